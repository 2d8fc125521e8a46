"""Walls, each three metres square: they repeat sideways and run once from floor to ceiling."""
from functools import partial

import numpy as np

from common.noise import smoothstep

from . import wear
from .pen import drawing
from .surface import rgb

HEIGHT = 3.0


def band(s, low, high):
    return ((s.y > low) & (s.y <= high)).astype(np.float32)


def moulding(s, colour, low, high, depth=9):
    profile = np.sqrt(np.clip(1 - ((s.y - (low + high) / 2) / (high - low) * 2) ** 4, 0, 1))
    s.paint(colour, band(s, low, high), roughness=0.5)
    s.relief += profile * depth
    s.shade(band(s, high - 0.009, high) * 0.35 - smoothstep(low - 0.035, low, s.y) * (s.y < low) * 0.5)


def neglect(s, amount=1.0):
    """Damp comes down from the ceiling and up from the floor."""
    top, bottom = smoothstep(1.9, HEIGHT, s.y), smoothstep(0.7, 0, s.y)
    wear.mottle(s, 0.05)
    wear.water_stains(s, 0.45 * amount, top * 1.2 + bottom * 0.7 - 0.5, 0.9, (1, 3))
    wear.drips(s, 0.7 * amount, top * 0.9 - 0.1)
    wear.grime(s, 0.5 * amount, bottom * 1.5 - 0.3)
    wear.mould(s, top**2 * 1.2 + bottom * 1.1 - 0.85)


def painted(s, upper, lower, stripe, dado=1.2):
    s.paint(upper, roughness=0.7)
    s.paint(lower, s.y < dado, roughness=0.4)
    s.paint(stripe, band(s, dado, dado + 0.06))
    s.relief += s.noise(0.12, falloff=2) * 0.35
    wear.scuffs(s, -0.3)
    wear.flake(s, smoothstep(0.6, 0, s.y) * 0.5 + smoothstep(2, HEIGHT, s.y) * 0.3 - 0.1)
    wear.cracks(s)
    moulding(s, "#2e2c27", -0.1, 0.13)
    neglect(s)


def tiled(s, colour, trim, size, stagger, top):
    s.paint("#aaa790")
    wear.flake(s, 0.1)
    tiled_part = band(s, 0, top)
    s.relief *= 1 - tiled_part
    is_trim = (band(s, top - size[1], top) + band(s, 0, 0.15) + band(s, 1.2, 1.2 + size[1]))[..., None]
    wear.tiles(s, rgb(colour) * (1 - is_trim) + rgb(trim) * is_trim, *size, stagger, tiled_part)
    _, _, _, each = wear.grid(s, *size, stagger)
    fallen = (each() > 2.5) * tiled_part
    s.paint(rgb("#6a6455") * (1 + np.sin(s.y * 380) * 0.12 + s.noise(0.05) * 0.1)[..., None], fallen, 0.95, -4)
    wear.cracks(s, 0.6)
    neglect(s, 0.9)


def papered(s, repeat):
    """Seams, and strips torn away along them."""
    seam = abs((s.x + repeat / 2) % repeat - repeat / 2)
    s.shade(-smoothstep(0.004, 0.001, seam) * 0.35)
    tear = s.noise(0.6, (1, 3), 1.9) + smoothstep(0.2, 0, seam) * 0.6
    s.paint("#c2b9a0", tear > 1.5)
    s.paint(rgb("#7d7461") * (1 + s.noise(0.2, falloff=1) * 0.08)[..., None], tear > 1.62, 0.95, -1.2)


def nursery(s):
    s.paint("#c4b394")
    s.paint("#a9b3a6", s.x % 0.25 < 0.125)
    with drawing(s, 0.8) as pen:
        for column, row in np.ndindex(8, 6):
            x, y = (column + 0.25 + row % 2 * 0.5) / 8, 0.05 + row * 0.105
            (moon, rabbit, balloon)[(column % 2 + row) % 3](pen, x, y)
    papered(s, 0.75)
    s.paint("#96696a", s.y < 0.95, 0.45)
    s.shade(-smoothstep(0.006, 0.002, s.x % 0.125) * (s.y < 0.95) * 0.5)
    wear.flake(s, np.where(s.y < 0.95, 0, -2))
    moulding(s, "#b5ad98", 0.95, 1.03)
    moulding(s, "#8d8573", -0.1, 0.14)
    neglect(s)


def moon(pen, x, y):
    pen.ink("#c9962e").line(
        [*pen.arc(x, y, 0.022, start=50, end=310), *pen.arc(x + 0.012, y, 0.017, start=280, end=80)], 0
    )
    star = [(x + 0.018 + np.sin(i * 2.513) * 0.009, y - np.cos(i * 2.513) * 0.009) for i in range(5)]
    pen.line(star, 0)


def rabbit(pen, x, y):
    pen.ink("#ece4d2")
    for dx, dy, rx, ry in (
        (0, 0.012, 0.015, 0.016),
        (0, -0.008, 0.011, 0.01),
        (-0.005, -0.026, 0.0035, 0.012),
        (0.006, -0.026, 0.0035, 0.012),
        (-0.011, 0.027, 0.008, 0.004),
        (0.011, 0.027, 0.008, 0.004),
    ):
        pen.oval(x + dx, y + dy, rx, ry)
    for side in (-1, 1):
        pen.ink("#301414").oval(x + side * 0.0045, y - 0.009, 0.002)


def balloon(pen, x, y):
    pen.ink("#4b4038").shaky([(x, y), (x + 0.004, y + 0.02), (x - 0.002, y + 0.036)], 0.0012, 0.0006)
    pen.ink("#a2443a").oval(x, y - 0.008, 0.013, 0.017)


def panelling(s, top, width):
    joint, _, _, each = wear.grid(s, width, top / round(top / 1.05))
    below = band(s, 0, top)
    s.paint(wear.wood_grain(s, "#5a3b25", each() * (joint > 0.07)), below, 0.38)
    s.relief = (
        s.relief * (1 - below) + (smoothstep(0.085, 0.065, joint) * 10 + smoothstep(0.1, 0.14, joint) * 6) * below
    )
    s.shade((smoothstep(0.008, 0, abs(joint - 0.063)) * 0.3 - smoothstep(0.022, 0, abs(joint - 0.088)) * 0.55) * below)
    moulding(s, "#402a1b", top, top + 0.08)
    moulding(s, "#33221a", -0.1, 0.12)


def panel(s):
    s.paint("#9a8f72")
    wear.flake(s)
    panelling(s, 2.1, 0.6)
    wear.scuffs(s, 0.3)
    neglect(s, 0.7)


def damask(s):
    u, v = s.x * 2 * np.pi / 0.3, s.y * 2 * np.pi / 0.45
    lattice = np.cos(u) + np.cos(v)
    leaves = abs(lattice) + 0.3 * np.cos(5 * u) * np.cos(4 * v) + 0.15 * np.cos(9 * v)
    s.paint("#5f2c2a")
    s.paint(
        "#8f6d49",
        smoothstep(0.95, 1.1, leaves) * smoothstep(1.95, 1.8, leaves) * 0.7
        + smoothstep(0.14, 0.06, abs(lattice)) * 0.5,
        0.5,
    )
    papered(s, 0.6)
    panelling(s, 1.0, 0.6)
    neglect(s, 0.8)


def padded(s):
    pitch = 0.375
    u, v = (s.x + s.y) / pitch, (s.x - s.y) / pitch
    swell = abs(np.sin(u * np.pi) * np.sin(v * np.pi)) ** 0.45
    button = np.hypot(u - u.round(), v - v.round())
    s.paint("#b9b096", roughness=0.65)
    s.shade(swell * 0.5 - 0.45)
    s.relief += swell * 34 + s.noise(0.08, falloff=2.4) * 0.9
    s.paint("#3b3327", smoothstep(0.075, 0.06, button), raise_by=8)
    s.paint(
        wear.DRIED_BLOOD,
        smoothstep(2.3, 2.9, s.noise(0.02, (1, 14)) * 0.7 + s.noise(0.5, falloff=3)) * band(s, 0.4, 1.8) * 0.8,
    )
    neglect(s)


def charred(s):
    painted(s, "#9d9a86", "#4d625c", "#2a302e")
    wear.flake(s, 0.7)
    wear.char(s, s.y * 0.55 - 0.55)


WALLS = {
    "wall_teal": partial(painted, upper="#b0ae96", lower="#3f6a68", stripe="#1f2f30"),
    "wall_green": partial(painted, upper="#a9b59b", lower="#587550", stripe="#2c3b29", dado=1.45),
    "wall_ochre": partial(painted, upper="#bdae88", lower="#866636", stripe="#47261c", dado=1.05),
    "wall_blue": partial(painted, upper="#a9b2b2", lower="#48627d", stripe="#c0bba8", dado=1.3),
    "wall_tile_white": partial(tiled, colour="#c2c2b3", trim="#2f3836", size=(0.15, 0.15), stagger=0, top=2.1),
    "wall_tile_green": partial(tiled, colour="#739a85", trim="#2d4c41", size=(0.2, 0.1), stagger=0.5, top=3.0),
    "wall_tile_blue": partial(tiled, colour="#8aabb5", trim="#2f4d68", size=(0.1, 0.1), stagger=0, top=2.4),
    "wall_nursery": nursery,
    "wall_panel": panel,
    "wall_damask": damask,
    "wall_padded": padded,
    "wall_charred": charred,
}
