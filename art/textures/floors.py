"""Surfaces that repeat both ways: floors, ceilings, masonry and trim."""
import numpy as np

from common.noise import smoothstep

from . import swatches, wear
from .surface import rgb


def trodden(s, amount=0.6):
    wear.mottle(s)
    wear.scuffs(s, -0.3)
    wear.water_stains(s, 0.3)
    wear.grime(s, amount, 0.2)
    s.paint("#8f8a7a", smoothstep(2.5, 2.9, s.noise(0.02, falloff=2.5) + s.noise(0.6) * 0.45) * 0.7, 0.95, 1.5)
    wet = smoothstep(0.9, 1.3, s.noise(0.9, falloff=2.2))
    s.shade(-0.15 * wet)
    s.roughness += (0.15 - s.roughness) * wet


def linoleum(s):
    s.paint("#6a7a68", roughness=0.4)
    s.shade(s.noise(0.03, (1, 6), 1.2) * 0.06 - smoothstep(0.006, 0.002, s.x % 1) * 0.6)
    s.relief += s.noise(0.3, falloff=3) * 1.2
    wear.flake(s, -0.75, ("#55503f", "#3d3931"))
    wear.cracks(s, 0.6)
    trodden(s)


def checker(s):
    size = 1 / 3
    _, column, row, _ = wear.grid(s, size, size)
    wear.tiles(
        s,
        np.where(((column + row) % 2)[..., None], rgb("#a9a68f"), rgb("#343d3c")),
        size,
        size,
        roughness=0.33,
        variety=0.07,
    )
    s.shade(s.noise(0.04, (4, 1), 1.2) * 0.05)
    wear.cracks(s, 0.5, 0.2)
    trodden(s)


def terrazzo(s):
    s.paint("#969080", roughness=0.3)
    for colour in ("#c9c3b0", "#42423e", "#7d5545", "#b5b09f"):
        s.paint(colour, smoothstep(1.25, 1.45, s.noise(0.03, falloff=3.5)) * 0.85)
    joint = wear.grid(s, 1, 1)[0]
    s.stain("#6f827a", (joint < 0.07) * 1.0)
    s.paint("#5d4b26", smoothstep(0.006, 0.003, joint), raise_by=-1)
    wear.cracks(s, 0.8, 0.4)
    trodden(s)


def parquet(s):
    """Herringbone: boards four widths long, stepping diagonally."""
    width = 1 / 12
    u, v = s.x / width, s.y / width
    i, j = u.astype(int), v.astype(int)
    step = (i - j) % 8
    lying = step < 4
    along = np.where(lying, step + u % 1, 7 - step + v % 1)
    across = np.where(lying, v % 1, u % 1)
    joint = np.minimum(2 - abs(along - 2), 0.5 - abs(across - 0.5)) * width
    tone = s.rng.standard_normal((24, 24))[np.where(lying, i - step, i) % 24, np.where(lying, j, j - 7 + step) % 24]
    s.paint(wear.wood_grain(s, "#73512f", tone), roughness=0.4)
    s.paint(wear.wood_grain(s, "#6a482b", tone, upright=False), lying)
    s.shade(tone * 0.11 - smoothstep(0.004, 0.001, joint) * 0.7)
    s.relief += smoothstep(0, 0.004, joint) * (1.5 + tone * 0.4)
    trodden(s, 0.5)


def floor_tile(s):
    wear.tiles(s, "#9ea8a1", 0.125, 0.125, variety=0.06)
    joint_x, joint_y = (abs((axis + 0.125) % 0.25 - 0.125) for axis in (s.x, s.y))
    s.paint("#263535", smoothstep(0.036, 0.032, joint_x + joint_y))
    wear.cracks(s, 0.6)
    wear.mould(s, -0.5)
    trodden(s)


def quarry(s):
    wear.tiles(s, "#745041", 0.2, 0.2, roughness=0.5, variety=0.1, grout="#2a2620")
    wear.cracks(s, 0.6)
    trodden(s)


def burnt_floor(s):
    checker(s)
    wear.char(s, 0.5)


def brick(s):
    joint, _, _, each = wear.grid(s, 0.25, 1 / 12, 0.5)
    face = smoothstep(0.004, 0.009, joint + s.noise(0.05) * 0.0016)
    s.paint("#69645a", roughness=0.95)
    s.paint(rgb("#6f4a3c") * (1 + each() * 0.14)[..., None], face, 0.85, 6)
    s.stain("#8a8f96", smoothstep(0.6, 2, each()) * face)
    s.relief += s.noise(0.04) * 0.5
    s.paint("#aaa79a", smoothstep(0.8, 2.6, s.noise(0.7, (1, 2), 1.1)) * 0.6)
    wear.mottle(s, 0.1, 0.2)
    wear.drips(s)
    wear.mould(s, -0.4)


def concrete(s):
    s.paint("#85847b", roughness=0.85)
    pits = smoothstep(2.4, 3, s.noise(0.02, falloff=2.5))
    s.shade(-pits * 0.5)
    s.relief += s.noise(0.15, falloff=1.4) * 0.6 - pits * 2
    wear.mottle(s, 0.09)
    wear.cracks(s, 0.8, 0.3)
    wear.water_stains(s, 0.3)
    wear.grime(s)


def plaster(s):
    s.paint("#b2b0a0")
    wear.flake(s, -0.15)
    wear.cracks(s)
    wear.mottle(s, 0.04)
    wear.water_stains(s, 0.55)
    wear.mould(s, -0.6)


def ceiling_tile(s):
    joint, _, _, each = wear.grid(s, 0.6, 0.6)
    s.paint("#aeac9b", roughness=0.95)
    s.shade(each() * 0.06 - smoothstep(1.4, 2.2, s.noise(0.012, falloff=2)) * 0.25)
    wear.water_stains(s, 0.75, each() * 0.45, 0.7)
    wear.mould(s, each() * 0.3 - 0.6)
    s.shade(-smoothstep(0.04, 0.012, joint) * 0.55)
    s.paint("#87857a", joint < 0.013, 0.5, 4)
    wear.grime(s, 0.4)


def asphalt(s):
    s.paint("#3d3e40", roughness=0.55)
    grit = s.noise(0.02, falloff=1)
    puddle = smoothstep(0.6, 0.9, s.noise(1.6, falloff=2.2))
    s.shade(grit * 0.16 * (1 - puddle * 0.7))
    s.relief += grit * (1 - puddle) * 0.9
    wear.mottle(s, 0.1)
    wear.cracks(s, 0.8, 0.6)
    s.paint("#1f2224", puddle * 0.6)
    s.roughness += (0.08 - s.roughness) * puddle


# Name: painter, metres a repeat.
REPEATING = {
    "floor_linoleum": (linoleum, 2),
    "floor_checker": (checker, 2),
    "floor_terrazzo": (terrazzo, 2),
    "floor_parquet": (parquet, 2),
    "floor_tile": (floor_tile, 2),
    "floor_quarry": (quarry, 2),
    "floor_charred": (burnt_floor, 2),
    "brick": (brick, 2),
    "concrete": (concrete, 2),
    "ceiling_plaster": (plaster, 2),
    "ceiling_tile": (ceiling_tile, 2.4),
    "asphalt": (asphalt, 4),
    "painted_metal": (swatches.enamel, 1),
    "rust": (swatches.rust, 1),
    "wood": (swatches.wood, 1),
}
