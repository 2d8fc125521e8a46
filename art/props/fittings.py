"""Pieces that many props share. Those fixed to a face are centred on the origin and stand out to the front."""
import numpy as np

from common.mesh import Mesh
from common.noise import seeded
from common.shapes import box, cylinder, disc, lathe, panel, ring, rounded, sheet, tube


def plate(width, height, depth, finish, bevel=0.0):
    return box(width, depth, height, finish, bevel).at(0, -depth / 2, -height / 2)


def boss(radius, depth, finish, sides=8):
    return cylinder(radius, depth, finish, sides).turn(x=90)


def knob(radius, finish):
    return lathe(
        [
            (radius * 0.4, 0),
            (radius * 0.4, radius * 0.8),
            (radius, radius * 1.2),
            (radius * 0.8, radius * 1.8),
            (0, radius * 2),
        ],
        finish,
        6,
    ).turn(x=90)


def pull(width, finish="chrome", radius=0.007):
    return tube(
        [(-width / 2, 0, 0), (-width * 0.42, -radius * 5, 0), (width * 0.42, -radius * 5, 0), (width / 2, 0, 0)],
        radius,
        finish,
        sides=4,
    )


def frame(width, height, bar, depth, finish, bevel=0.0):
    return Mesh(
        plate(bar, height, depth, finish, bevel).row(2, x=width - bar),
        plate(width - 2 * bar, bar, depth, finish, bevel).row(2, z=height - bar),
    )


def drawer_front(width, height, finish, handle="chrome"):
    return Mesh(plate(width, height, 0.018, finish), pull(min(0.13, width / 2), handle).at(y=-0.018))


def panelled_front(width, height, finish):
    return Mesh(
        frame(width, height, 0.06, 0.024, finish),
        plate(width - 0.12, height - 0.12, 0.006, finish),
        plate(width - 0.19, height - 0.19, 0.018, finish, 0.008),
    )


def gauge(radius):
    return Mesh(
        boss(radius, radius * 0.6, "brass", 10), disc(radius * 0.86, "gauge_face", 10).at(y=-radius * 0.6 - 0.002)
    )


def handwheel(radius, finish="red"):
    spokes = tube([(0, 0, radius * 0.5), (radius, 0, radius * 0.7)], radius * 0.08, finish, sides=3).around(5)
    return Mesh(
        ring(radius, radius * 0.12, finish, 10).at(z=radius * 0.7),
        spokes,
        cylinder(radius * 0.2, radius * 0.7, "iron", 5),
    ).turn(x=90)


def tap():
    """Stands on the origin."""
    return Mesh(
        tube([(0, 0, 0), (0, 0, 0.07), (0, -0.09, 0.07), (0, -0.1, 0.04)], 0.012, "chrome", sides=5),
        rod((-0.03, 0, 0.085), (0.03, 0, 0.085), 0.007, "chrome"),
        rod((0, -0.03, 0.085), (0, 0.03, 0.085), 0.007, "chrome"),
    )


def castor(radius=0.045):
    """Stands on the origin and is three radii high."""
    return Mesh(
        cylinder(radius, radius * 0.6, "rubber", 8).at(z=-radius * 0.3).turn(y=90).at(0, radius * 0.3, radius),
        tube([(0, radius * 0.3, radius), (0, 0, radius * 3)], [radius * 0.65, radius * 0.4], "steel", sides=4),
    )


def corners(piece, width, depth):
    return piece.row(2, x=width).row(2, y=depth)


def legs(width, depth, height, finish, thickness=0.03):
    return corners(lathe([(thickness * 0.75, 0), (thickness * 1.2, height)], finish, 4), width, depth)


def hoop(width, height, radius, finish, bend=0.12, foot=0.0):
    """An upside-down U."""
    return tube(
        [(-width / 2, 0, foot), (-width / 2, 0, height), (width / 2, 0, height), (width / 2, 0, foot)],
        radius,
        finish,
        bend,
    )


def rod(start, end, radius, finish):
    return tube([start, end], radius, finish, sides=4)


def post(low, high, radius, finish):
    return rod((0, 0, low), (0, 0, high), radius, finish)


def star_base(radius, finish):
    return Mesh(rod((0, 0, 0.13), (radius, 0, 0.08), 0.017, finish), castor(0.025).at(x=radius)).around(5)


def tray(width, depth, height, finish, corner=0.03):
    return rounded(
        [
            (width - height, depth - height, 0),
            (width, depth, height),
            (width - 0.015, depth - 0.015, height),
            (width - height - 0.015, depth - height - 0.015, 0.005),
        ],
        finish,
        corner,
        1,
    )


def carcass(width, depth, height, finish, wall=0.02, shelves=()):
    """A case open to the front."""
    return Mesh(
        box(wall, depth, height, finish).row(2, x=width - wall),
        box(width - 2 * wall, wall, height, finish).at(y=(depth - wall) / 2),
        (box(width - 2 * wall, depth - wall, wall, finish).at(0, -wall / 2, z) for z in (0, *shelves, height - wall)),
    )


def bottle(radius, height, finish):
    yield lathe(
        [(radius, 0), (radius, height * 0.62), (radius * 0.38, height * 0.78), (radius * 0.42, height), (0, height)],
        finish,
        6,
    ).turn(z=30)
    yield panel(radius, height * 0.36, "card").at(0, -radius * 0.87 - 0.002, height * 0.32)


def bottle_row(width, seed, count):
    rng = seeded(seed)
    for x in np.linspace(-width / 2, width / 2, count):
        finish = rng.choice(("amber", "amber", "bottle_green", "porcelain", "blue"))
        yield Mesh(bottle(rng.uniform(0.03, 0.05), rng.uniform(0.12, 0.27), finish)).turn(z=rng.normal(0, 15)).at(
            x + rng.normal(0, 0.02), rng.normal(0, 0.04)
        )


def screen_set(width, screen, finish="plastic"):
    """A picture tube in its case, standing on the origin."""
    height, depth = width * 0.8, width * 0.85
    case = rounded(
        [
            (width * 0.6, height * 0.6, -depth / 2),
            (width, height, 0),
            (width, height, depth / 2),
            (width * 0.9, height * 0.88, depth / 2 + 0.008),
        ],
        finish,
        0.025,
    )
    bulge = sheet(
        lambda u, v: (
            (u - 0.5) * width * 0.72,
            -0.012 * (np.sin(u * np.pi) + np.sin(v * np.pi)) * width / 0.4,
            (v - 0.5) * height * 0.72,
        ),
        3,
        3,
        screen,
    )
    front = Mesh(plate(width * 0.77, height * 0.79, 0.003, "bakelite"), bulge.at(y=-0.005)).at(x=-width * 0.05)
    dials = boss(width * 0.03, 0.015, "bakelite", 6).row(3, z=height * 0.17).at(width * 0.39, 0, -height * 0.12)
    return Mesh(case.turn(x=90), Mesh(front, dials).at(y=-depth / 2 - 0.008)).at(z=height / 2)


def candle(height, lit=True):
    yield lathe([(0.032, 0), (0.019, 0.012), (0.018, height), (0, height - 0.008)], "wax", 6)
    if lit:
        yield lathe([(0, 0), (0.009, 0.014), (0, 0.05)], "lit_amber", 4).at(z=height)
