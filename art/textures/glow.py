"""What shines with its own light."""
from functools import partial

import numpy as np

from common.noise import smoothstep

from . import prints, wear
from .atlas import GLOW
from .pen import drawing
from .surface import Surface, rgb


@GLOW.cell(256, 512)
def leaded_glass(s):
    cell, centres, border = s.cells(0.13, 0.02)
    colours = np.array([rgb(colour) for colour in ("#1b3470", "#214d66", "#6b1618", "#2a2a66", "#235037")])
    s.paint(colours[s.rng.integers(0, len(colours), len(centres))][cell])
    with drawing(s) as pen:
        pen.ink("#d9a232").oval(0.5, 0.28, 0.24)
        pen.ink("#a01f1c").line([(0.36, 0.33), (0.64, 0.33), (0.82, 0.92), (0.18, 0.92)], 0)
        pen.ink("#cfcab4").line([(0.45, 0.33), (0.55, 0.33), (0.6, 0.92), (0.4, 0.92)], 0)
        pen.ink("#d8b895").oval(0.5, 0.285, 0.11, 0.07)
        pen.ink("#111111").line([(0.39, 0.275), (0.61, 0.275)], 0.045)
        pen.oval(0.5, 0.28, 0.24, width=0.018)
    s.shade(s.rng.normal(0, 0.15, len(centres))[cell])
    s.paint("#050505", smoothstep(0.008, 0.004, border))
    wear.grime(s, 0.7)


@GLOW.cell(512, 256, metres=2)
def lit_films(s):
    s.paint("#8fa9ad")
    for index, film in enumerate((prints.xray_chest, prints.xray_skull)):
        picture = Surface(film.__name__, (256, 256), 1)
        picture.paint("#0b1217")
        film(picture)
        s.colour[12:244, index * 256 + 20 : index * 256 + 236] = picture.colour[12:244, 20:236]
    wear.grime(s, 0.3)


@GLOW.cell(256, 128)
def exit_letters(s):
    s.paint("#0c6b2f")
    with drawing(s) as pen:
        pen.ink("#d8ffe0").text("EXIT", 0.5, 0.78, 0.38)
    wear.grime(s, 0.6)


@GLOW.cell(128)
def static(s):
    s.paint("#4c6a60")
    s.shade(s.noise(0.01, (5, 1)) * 0.3 + np.sin(s.y * 9) * 0.2)
    s.shade(-smoothstep(0.3, 0.75, np.hypot(s.x - 0.5, s.y - 0.5)))


@GLOW.cell(128)
def tuning_dial(s):
    s.paint("#b57a28")
    with drawing(s) as pen:
        for index, x in enumerate(np.linspace(0.08, 0.92, 17)):
            pen.ink("#2a1806").line([(x, 0.25), (x, 0.5 if index % 4 else 0.75)], 0.012)
        pen.ink("#a01008").line([(0.62, 0.05), (0.62, 0.95)], 0.025)


def lamp(s, colour):
    s.paint(colour)
    wear.grime(s, 0.35)


for name, colour in (
    ("lit_white", "#dcf2e6"),
    ("lit_amber", "#ffc070"),
    ("lit_red", "#ff2814"),
    ("lit_green", "#38e060"),
    ("embers", "#d8480c"),
):
    GLOW.add(name, partial(lamp, colour=colour), (128, 128))
