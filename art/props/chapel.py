"""The chapel."""
import numpy as np

from common.mesh import Mesh
from common.noise import seeded
from common.shapes import box, lathe, prism, projected, ring, tube

from .cloth import drape
from .fittings import candle, panelled_front, plate, tray
from .registry import clutter, furniture, on_top, on_wall


@furniture
def pew():
    end = prism(
        [
            (0.1, 0.3),
            (-0.26, 0),
            (0.28, 0),
            (0.25, 0.45),
            (0.33, 0.92),
            (0.27, 0.98),
            (0.19, 0.93),
            (0.1, 0.66),
            (-0.2, 0.64),
            (-0.27, 0.56),
            (-0.22, 0.3),
            (-0.26, 0),
        ],
        0.05,
        "wood",
    )
    yield end.turn(z=90).row(2, x=2.15)
    yield box(2.1, 0.42, 0.04, "wood", 0.012).at(0, -0.02, 0.42)
    yield box(2.1, 0.03, 0.1, "wood").at(z=0.14)
    yield Mesh(
        box(2.1, 0.022, 0.14, "wood").row(2, z=0.16).at(z=0.14), box(2.1, 0.05, 0.06, "wood", 0.015).at(z=0.38)
    ).turn(x=-9).at(0, 0.19, 0.47)
    yield box(0.12, 0.17, 0.03, "black_vinyl").turn(z=25).at(0.5, -0.05, 0.46)


def crucifix(height, finish):
    return Mesh(
        plate(height * 0.07, height, height * 0.04, finish, height * 0.008),
        plate(height * 0.58, height * 0.07, height * 0.045, finish, height * 0.008).at(z=height * 0.2),
    )


@on_wall
def cross():
    return crucifix(1.3, "wood"), ring(0.2, 0.018, "brass").turn(x=90).at(0, -0.02, 0.26)


@furniture
def altar():
    yield box(1.8, 0.8, 0.12, "plaster", 0.02)
    yield box(1.56, 0.6, 0.8, "wood").at(z=0.12)
    yield panelled_front(0.52, 0.76, "wood").row(3, x=0.52).at(0, -0.3, 0.52)
    yield box(1.74, 0.76, 0.07, "plaster", 0.02).at(z=0.92)
    yield drape(1.74, 0.6, 0.4, "linen", grid=(12, 6)).at(z=0.99)
    yield drape(0.76, 0.5, 0.5, "velvet", grid=(12, 5)).turn(z=90).at(z=1.015)
    yield lathe([(0.1, 0), (0.08, 0.04), (0.02, 0.08), (0.02, 0.14)], "brass", 8).at(0, 0.2, 1.03)
    yield crucifix(0.58, "brass").at(0, 0.21, 1.42)
    stick = lathe(
        [(0.07, 0), (0.015, 0.05), (0.03, 0.14), (0.012, 0.18), (0.015, 0.28), (0.05, 0.3), (0, 0.3)], "brass", 8
    )
    yield Mesh(stick, Mesh(candle(0.2)).at(z=0.3)).row(2, x=1.2).at(0, 0.12, 1.01)


@on_top
def candles():
    return (
        Mesh(candle(height)).at(x, y)
        for x, y, height in ((0, 0, 0.2), (0.07, 0.03, 0.12), (-0.06, -0.04, 0.07), (0.03, -0.08, 0.1))
    )


@clutter
def candle_stand():
    rng = seeded("votive")
    yield tube(
        [(0.27, -0.2, 0), (0.27, -0.12, 0.85), (0.27, 0.14, 1.12), (0.27, 0.2, 0)], 0.012, "iron", sides=4
    ).pair()
    for tier in range(3):
        lights = (Mesh(candle(rng.uniform(0.04, 0.17), rng.random() < 0.6)).at(x) for x in np.linspace(-0.22, 0.22, 5))
        yield Mesh(tray(0.6, 0.11, 0.015, "iron"), lights).at(0, tier * 0.12 - 0.12, 0.86 + tier * 0.12)


@on_wall
def stained_glass():
    arch = [(0.9 * np.cos(angle) - 0.45, 0.2 + 0.9 * np.sin(angle)) for angle in np.linspace(0, np.pi / 3, 5)]
    outline = [(-0.45, -0.98), (0.45, -0.98), *arch, *[(-x, z) for x, z in arch[-2::-1]]]
    yield projected(prism(outline, 0.01, "leaded_glass"), "leaded_glass").at(y=-0.012)
    yield tube([(x * 1.04, -0.02, z) for x, z in outline[1:] + outline[:1]], 0.045, "plaster")
    yield plate(1.1, 0.07, 0.12, "plaster", 0.015).at(z=-1)
