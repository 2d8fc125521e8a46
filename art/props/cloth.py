"""Sheets, curtains and what lies under them."""
import numpy as np

from common.mesh import Mesh
from common.noise import seeded, smoothstep
from common.shapes import ellipsoid, sheet, tube

# A body on its back, head towards +y: bumps of (x, y, half width, half length, height).
BODY = (
    (0, 0.72, 0.11, 0.13, 0.22),
    (0, 0.7, 0.035, 0.05, 0.255),
    (0, 0.34, 0.23, 0.24, 0.23),
    (0, 0.0, 0.2, 0.3, 0.18),
    (0.09, -0.42, 0.09, 0.36, 0.15),
    (0.11, -0.82, 0.06, 0.07, 0.25),
    (0.25, 0.15, 0.06, 0.34, 0.11),
)


def body_height(x, y):
    return np.max(
        [
            height * np.exp(-0.6 * (((abs(x) - cx) / rx) ** 2 + ((y - cy) / ry) ** 2) ** 1.4)
            for cx, cy, rx, ry, height in BODY
        ],
        0,
    )


def wrinkles(seed, x, y, frequency=14):
    """Crossing ridges, from about -1 to 1."""
    rng = seeded(seed)
    waves = [
        0.6 - abs(np.sin(x * a + y * b + phase + np.sin(y * a * 0.5)))
        for a, b, phase in rng.normal(0, frequency / 2, (4, 3))
    ]
    return sum(waves) / 1.4


def drape(width, length, drop, finish, over=None, grid=(12, 12)):
    """A cloth lying on z = 0 and hanging down both sides, in folds. `over(x, y)` is the height of what it covers."""

    def place(u, v):
        side = np.sign(u - 0.5)
        across = np.interp(abs(u - 0.5), (0, 1 / 3, 0.5), (0, width / 2, width / 2 + drop))
        x, y = side * np.minimum(across, width / 2), (v - 0.5) * length
        hang = (across - abs(x)) / drop
        fold = np.sin(y * 19 + side + np.sin(y * 7) * 2)
        z = 0.015 + wrinkles(finish, x, y) * 0.014 + (over(x, y) if over else 0) * (1 - hang)
        return (
            x + side * np.sqrt(hang) * (0.04 + fold * 0.025),
            y + wrinkles("hem", x, y, 5) * 0.03,
            z - hang * drop * (0.85 + 0.15 * np.sin(y * 3 + side)),
        )

    return sheet(place, *grid, finish)


def shroud(width, drop, finish="bloody_linen"):
    return drape(width, 1.95, drop, finish, body_height, (18, 26))


def hanging(width, height, finish, folds=6, ragged=0.0):
    """Hangs from z = 0 in the plane y = 0."""

    def place(u, v):
        wave = np.sin(u * folds * 2 * np.pi + np.sin(u * 9) + (1 - v) * np.sin(u * 5) * 1.5)
        length = height * (1 - ragged * seeded(finish).random(len(u)) * smoothstep(0.3, 0, v))
        return (u - 0.5) * width * (0.92 + 0.08 * v), wave * (0.05 - 0.03 * v), (v - 1) * length

    return sheet(place, folds * 4, int(height / 0.6) + 1, finish).two_sided()


def heap(radius, height, finish):
    def place(u, v):
        x, y = np.cos(u * 2 * np.pi) * (1 - v), np.sin(u * 2 * np.pi) * (1 - v)
        lump = 1 + wrinkles(finish, x, y, 4) * 0.3
        return x * radius * (0.6 + 0.4 * lump), y * radius * (0.6 + 0.4 * lump), smoothstep(0, 0.9, v) * height * lump

    return sheet(place, 16, 6, finish, picture=False)


def limp_arm():
    """From a shoulder at the origin, over an edge to the right and down."""
    arm = tube(
        [(0, 0, 0), (0.17, -0.1, -0.03), (0.21, -0.13, -0.2), (0.21, -0.14, -0.36)], [0.042, 0.04, 0.034, 0.022], "skin"
    )
    fingers = tube(
        [(0.21, -0.14, -0.43), (0.205, -0.14, -0.49), (0.185, -0.14, -0.53)], [0.01, 0.009, 0.006], "skin", sides=4
    ).row(4, y=0.021, z=0.006)
    return Mesh(arm, ellipsoid((0.018, 0.044, 0.06), "skin", 6).at(0.21, -0.14, -0.4), fingers)
