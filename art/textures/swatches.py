"""What props are made of. Any part of a swatch may end up on any face."""
from functools import partial

import numpy as np

from common.noise import smoothstep

from . import wear
from .atlas import GLASS, PROPS

large = PROPS.cell(512, metres=1.4)


def painted_steel(s, colour, rust_bias=-0.2):
    s.paint(colour, roughness=0.4)
    wear.mottle(s, 0.05)
    wear.scuffs(s)
    wear.drips(s, 0.4)
    wear.grime(s, 0.45)
    wear.rust(s, rust_bias)


def timber(s, colour, roughness):
    s.paint(wear.wood_grain(s, colour), roughness=roughness)
    s.relief += s.noise(0.012, (1, 14)) * 0.12
    wear.scuffs(s, 0.35)
    wear.grime(s, 0.45)
    s.paint("#8b8474", smoothstep(0.5, 2.5, s.noise(0.5, falloff=1.1)) * 0.25, 0.9)


def fabric(s, colour, stripe=None):
    s.paint(colour, roughness=0.95)
    if stripe:
        s.paint(stripe, smoothstep(0.3, 0.7, np.sin(s.x * 150)) * 0.7)
    creases = abs(s.noise(0.3, (1, 3), 3)) ** 0.8 + abs(s.noise(0.25, (2, 1), 3)) * 0.5
    s.relief += creases * 4
    s.shade(creases * 0.06 - 0.08)
    wear.mottle(s, 0.04)
    wear.water_stains(s, 0.45, size=0.6)
    wear.grime(s, 0.35)


def hide(s, colour):
    s.paint(colour, roughness=0.42)
    crazing = smoothstep(0.002, 0, s.cells(0.03)[2]) * smoothstep(0, 1.5, s.noise(0.4))
    s.paint("#93866a", crazing * 0.6, 0.9, -0.5)
    s.relief += s.noise(0.15, falloff=3) * 1.2
    wear.mottle(s, 0.1)
    wear.grime(s, 0.3)


def plain(s, colour, roughness, dirt=0.45):
    s.paint(colour, roughness=roughness)
    wear.mottle(s, 0.06, 0.2)
    wear.scuffs(s)
    wear.grime(s, dirt, size=0.25)


@large
def enamel(s):
    painted_steel(s, "#b5b4a4", -0.42)


@large
def teal(s):
    painted_steel(s, "#4e7674")


@large
def olive(s):
    painted_steel(s, "#6a7260", -0.4)


@large
def iron(s):
    painted_steel(s, "#393b3c")


@large
def rust(s):
    painted_steel(s, "#5d5246", 1.6)


@large
def steel(s):
    s.paint("#7f8585", roughness=0.26)
    s.shade(s.noise(0.01, (1, 30), 1) * 0.035 + s.noise(0.4, (1, 4), 2.5) * 0.08)
    wear.water_stains(s, 0.3, size=0.5)
    wear.scuffs(s)
    wear.grime(s, 0.4)
    wear.rust(s, -1.1)


@large
def wood(s):
    timber(s, "#553b29", 0.4)


@large
def pine(s):
    timber(s, "#927650", 0.75)


@large
def linen(s):
    fabric(s, "#bfbba8")


@large
def bloody_linen(s):
    fabric(s, "#b9b39e")
    wear.bloodstain(s, smoothstep(0.55, 0, np.hypot(s.x - 0.7, s.y - 0.8)) * 1.9 - 0.4)


@large
def ticking(s):
    fabric(s, "#b0a78d", "#5d6873")
    wear.water_stains(s, 0.8, 0.4, 0.8)
    wear.bloodstain(s, -0.8)


@large
def charcoal(s):
    timber(s, "#553b29", 0.8)
    wear.char(s, 1.3)


@large
def porcelain(s):
    s.paint("#cbccc1", roughness=0.15)
    wear.cracks(s, 0.3, -0.9)
    wear.drips(s, 0.55, -0.25, "#96703f")
    wear.water_stains(s, 0.4, size=0.5)
    wear.grime(s, 0.45)


@large
def curtain(s):
    fabric(s, "#8aa597")
    wear.drips(s)
    wear.mould(s, -0.5)


for name, painter in {
    "leather": partial(hide, colour="#4f2820"),
    "vinyl": partial(hide, colour="#3d5b55"),
    "black_vinyl": partial(hide, colour="#242627"),
    "blanket": partial(fabric, colour="#66707a"),
    "velvet": partial(fabric, colour="#611c1f"),
    "pink": partial(fabric, colour="#a38380"),
    "red": partial(painted_steel, colour="#7a261f"),
    "blue": partial(painted_steel, colour="#40648a"),
    "yellow": partial(painted_steel, colour="#b8962f"),
    "cardboard": partial(plain, colour="#8f7450", roughness=0.95),
    "plaster": partial(plain, colour="#9b968a", roughness=0.95, dirt=0.7),
    "plastic": partial(plain, colour="#a9a184", roughness=0.45),
}.items():
    PROPS.add(name, painter, (256, 256), 0.9)

for name, (colour, roughness) in {
    "rubber": ("#1e1e1f", 0.7),
    "bakelite": ("#1c1a19", 0.22),
    "brass": ("#917641", 0.25),
    "copper": ("#9a5d39", 0.3),
    "chrome": ("#a0a6a5", 0.15),
    "bone": ("#c6b995", 0.55),
    "wax": ("#cfc5a3", 0.4),
    "paper": ("#c4bda5", 0.95),
    "amber": ("#5d3210", 0.1),
    "bottle_green": ("#274632", 0.1),
    "blood": ("#470b08", 0.15),
    "murk": ("#1b2017", 0.05),
    "skin": ("#9a9c90", 0.55),
    "fur": ("#7d5a36", 1.0),
    "dead_leaf": ("#574826", 0.9),
    "void": ("#070707", 1.0),
    "pickle": ("#8a8339", 0.1),
    "dark_glass": ("#182022", 0.05),
    "terracotta": ("#84503a", 0.9),
    "hair": ("#241812", 0.5),
}.items():
    PROPS.add(name, partial(plain, colour=colour, roughness=roughness, dirt=0.6), (128, 128), 0.4)


@GLASS.cell(256)
def glass(s):
    s.paint("#8fa6a0", 0.16, 0.08)
    s.paint("#6d6a55", smoothstep(-0.3, 2.5, s.noise(0.5, (1, 3), 1.2)) * 0.45)
