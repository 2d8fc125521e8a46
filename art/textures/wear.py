"""What decades of damp do to a surface. A `bias` is in deviations of the noise: higher means more of the effect."""
import numpy as np

from common.noise import smoothstep

from .surface import rgb

DRIED_BLOOD = "#3d0c09"


def mottle(s, amount=0.07, size=0.6):
    s.shade(s.noise(size, falloff=1.3) * amount + s.noise(0.02, falloff=0.8) * amount * 0.3)
    s.roughness += s.noise(size / 2) * 0.05


def grime(s, amount=0.5, bias=0.0, size=0.7, colour="#6b604a"):
    dirt = smoothstep(-0.6, 2.0, s.noise(size, falloff=1.25) + bias) * amount
    s.stain(colour, dirt)
    s.roughness += (0.9 - s.roughness) * dirt


def drips(s, amount=0.6, bias=0.0, colour="#75603c"):
    runs = s.noise(0.09, (1, 22), 1.3) * 0.75 + s.noise(0.9, (1, 3), 2.4) * 0.65 + bias
    s.stain(colour, smoothstep(0.3, 2.2, runs) * amount)


def water_stains(s, amount=0.5, bias=0.0, size=1.2, stretch=(1, 1)):
    damp = s.noise(size, stretch, 2.0) + bias
    for level in (0.7, 1.15, 1.7):
        inside = smoothstep(level, level + 0.03, damp)
        s.stain("#a88c58", inside * amount * (0.25 + 0.7 * smoothstep(level + 0.2, level, damp)))


def mould(s, bias=0.0):
    growth = s.noise(0.7, falloff=1.8) * 0.7 + s.noise(0.025, falloff=1.4) * 0.45 + bias
    s.stain("#69704f", smoothstep(0.0, 1.5, growth) * 0.7)
    s.paint("#161a12", smoothstep(1.0, 2.1, growth) * 0.85, roughness=0.95)


def flake(s, bias=0.0, layers=("#a39c88", "#6e675a")):
    """Paint comes away in whole chips, down through the given layers; the chips around the hole craze and curl."""
    cell, centres, border = s.cells(0.045)
    decay = s.noise(0.9, (1, 1.6), 1.7) + bias
    chips = s.at(decay, centres)[cell] * 0.75 + decay * 0.25
    crazing = smoothstep(0.0022, 0.0005, border) * smoothstep(0.5, 1.1, decay)
    s.shade(-0.4 * crazing)
    s.relief += smoothstep(0.008, 0, border) * smoothstep(0.4, 1.1, decay) * 0.7
    for depth, colour in enumerate(layers):
        bare = (chips + depth * s.noise(0.2) * 0.2 > 1.1 + depth * 0.5).astype(np.float32)
        rim = s.blur(bare, 0.005)
        s.shade(rim * (1 - bare) * 0.45)
        s.paint(rgb(colour) * (1 + s.noise(0.15, falloff=1.0) * 0.08)[..., None], bare, roughness=0.95, raise_by=-1.8)
        s.shade(-bare * (1 - np.roll(rim, 1, 0)) * 0.75)


def cracks(s, size=0.9, bias=0.0):
    border = s.cells(size, 0.045)[2]
    crack = smoothstep(1.3 / s.density, 0, border) * smoothstep(0.2, 0.9, s.noise(size, falloff=2.5) + bias)
    s.shade(-0.7 * crack - s.blur(crack, 0.012) * 0.7)
    s.relief -= crack * 2


def rust(s, bias=0.0):
    decay = s.noise(0.3, falloff=1.15) * 0.75 + s.noise(0.7, falloff=2.6) * 0.66 + bias
    eaten = smoothstep(1.25, 1.4, decay)
    bleed = sum(np.roll(eaten, step, 0) for step in range(0, int(0.16 * s.density), 2)) / (0.05 * s.density)
    s.stain("#b07c48", smoothstep(0.5, 1.5, decay) * 0.6 + bleed * smoothstep(-1, 1, s.noise(0.03, (1, 20))) * 0.7)
    tone = smoothstep(-1.5, 1.5, s.noise(0.08, falloff=1.0))[..., None]
    s.paint(rgb("#2c1c14") * (1 - tone) + rgb("#65402a") * tone, eaten, roughness=0.95, raise_by=-0.7)
    s.relief += eaten * s.noise(0.015) * 0.25


def scuffs(s, amount=0.2):
    """Short scratches both ways; a negative amount makes them dark."""
    for stretch in ((14, 1), (1, 14)):
        s.shade(smoothstep(2.3, 3.2, s.noise(0.012, stretch) + s.noise(0.5) * 0.5) * amount)


def bloodstain(s, bias=0.0):
    soak = s.noise(0.7, falloff=1.9) + s.noise(0.02) * 0.08 + bias
    s.stain("#b08860", smoothstep(0.5, 1.2, soak) * 0.7)
    s.paint("#5a150e", smoothstep(1.05, 1.3, soak) * 0.85)
    s.paint(DRIED_BLOOD, smoothstep(1.3, 1.9, soak), roughness=0.45)


def wood_grain(s, colour, offset=0.0, upright=True):
    """The colour of wood; boards with different offsets get different figures."""
    stretch = (1, 12) if upright else (12, 1)
    rings = np.sin(s.noise(0.22, stretch, 2.6) * 14 + offset * 40)
    return (
        rgb(colour) * (1 + rings * 0.07 + s.noise(0.012, stretch, 1.0) * 0.08 + s.noise(0.2, stretch) * 0.08)[..., None]
    )


def grid(s, width, height, stagger=0.0):
    """Lays rectangles: each pixel's distance to a joint, its column and row, and a function giving a number per piece."""
    row = (s.y // height).astype(int)
    x = (s.x + row % 2 * stagger * width) % s.extent[0]
    column = (x // width).astype(int)
    joint = np.minimum(width / 2 - abs(x % width - width / 2), height / 2 - abs(s.y % height - height / 2))
    return joint, column, row, lambda: s.rng.standard_normal((row.max() + 1, column.max() + 1))[row, column]


def tiles(s, colour, width, height, stagger=0.0, mask=1.0, grout="#39352b", roughness=0.22, variety=0.045):
    joint, _, _, each = grid(s, width, height, stagger)
    s.paint(rgb(colour) * (1 + each() * variety)[..., None], mask, roughness)
    s.stain("#b3a27a", smoothstep(0.8, 2.5, each()) * mask * 0.6)
    s.stain("#7a6f55", smoothstep(0.022, 0, joint + s.noise(0.3) * 0.007) * mask * 0.55)
    s.relief += (smoothstep(0.001, 0.009, joint) * 2.2 + each() * joint * 9) * mask
    chipped = joint - smoothstep(1.7, 3, s.noise(0.06)) * 0.02
    s.paint(grout, smoothstep(0.0045, 0.002, chipped) * mask, roughness=0.95)


def char(s, bias=0.0):
    burn = smoothstep(-1.0, 0.7, s.noise(0.8, (1, 2.5), 1.4) + bias)
    scales = smoothstep(0, 0.007, s.cells(0.05, 0.08)[2])
    s.stain("#6e4a28", smoothstep(0, 0.5, burn))
    s.paint(
        rgb("#2b2927") * (0.45 + 0.65 * scales + s.noise(0.1) * 0.15)[..., None],
        smoothstep(0.3, 1, burn),
        roughness=0.7,
    )
    s.relief += scales * smoothstep(0.6, 1, burn) * 2.5
    s.paint("#77746d", smoothstep(0.7, 2.6, s.noise(0.4, falloff=1.0)) * burn * 0.6, roughness=1)
