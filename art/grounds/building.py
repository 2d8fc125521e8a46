"""The hospital's front, and its wall with the gateway at the origin."""
import numpy as np

from hospital import pictures
from hospital.geometry import EAST, NORTH, block, picture, sheet, tube, unit
from hospital.plan import UP

GATEWAY = 4.4
FRONT = 24  # Of the building.
STOREY, BAY = 3.8, 3.2
WALL_HEIGHT, WALL_LENGTH, RAILED_LENGTH = 1.3, 40, 22
NIGHT_WARD = ((3.2, 3), (0, 3), (-3.2, 3))  # The x and the storey of the windows that still glow.


def mass(material, x, bottom, z, size):
    """A large box that stands at `bottom` with the middle of its south face at (x, z)."""
    return block(material, np.array([x, bottom + size[1] / 2, z + size[2] / 2]), np.diag(size).astype(float),
                 edge=np.inf)


def railings(rng, start, side):
    """Iron bars on the wall, from x = start outwards, some of them bent."""
    for along in np.arange(0.6, RAILED_LENGTH, 0.24):
        foot = np.array([start + side * along, WALL_HEIGHT, 0])
        tip = foot + UP * rng.uniform(1.6, 1.7) + rng.normal(0, 0.12 if rng.random() < 0.1 else 0.008, 3)
        yield tube("rust", [foot, tip], 0.022, sides=3, edge=np.inf)
    for height in (0.3, 1.35):
        yield from mass("rust", start + side * RAILED_LENGTH / 2, WALL_HEIGHT + height, -0.02, (RAILED_LENGTH, 0.05, 0.04))


def pier(x, height):
    yield from mass("brick", x, 0, -0.45, (0.9, height, 0.9))
    yield from mass("concrete", x, height, -0.55, (1.1, 0.2, 1.1))


def boundary_wall(rng, board):
    for side in (-1, 1):
        start = side * (GATEWAY / 2 + 0.45)
        middle = start + side * WALL_LENGTH / 2
        yield from mass("brick", middle, 0, -0.2, (WALL_LENGTH, WALL_HEIGHT, 0.4))
        yield from mass("concrete", middle, WALL_HEIGHT, -0.28, (WALL_LENGTH, 0.12, 0.56))
        yield from railings(rng, start, side)
        for along in np.linspace(0, RAILED_LENGTH, 5):
            yield from pier(start + side * along, 2.8 if along else 3.6)
        yield from mass("pane_amber", start, 3.8, -0.13, (0.26, 0.36, 0.26))
        yield from mass("rust", start, 4.16, -0.2, (0.4, 0.08, 0.4))
    sign = board.place(pictures.Sign("SAINT ODILE'S HOSPITAL", dark=True))
    yield picture("signs", np.array([0, 4.1, -0.05]), EAST * 3.6, UP * 3.6 * pictures.SIGN_SHAPE, sign)
    yield from mass("rust", 0, 3.62, -0.04, (GATEWAY, 0.09, 0.08))


def roof(x, bottom, z, width, height):
    """A gable towards the road."""
    for side in (-1, 1):
        slope = np.array([-side * width / 2, height, 0])
        yield sheet("asphalt", np.array([x + side * width / 2, bottom, z - 0.4]), slope, NORTH * 12,
                    unit(np.cross(slope, NORTH) * side), edge=np.inf)
    gable = sheet("brick", np.array([x - width / 2, bottom, z]), EAST * width, UP * height, -NORTH, edge=np.inf)
    gable.positions[1::2, 0] = x
    gable.uvs = gable.positions[:, :2] / 2
    yield gable


def window(rng, x, storey, z):
    pane = "pane_red" if (round(x, 1), storey) in NIGHT_WARD else "pane_sick" if rng.random() < 0.09 else "void"
    bottom = storey * STOREY + 1.1
    yield picture(pane, np.array([x, bottom + 1, z - 0.03]), EAST * 1.3, UP * 2)
    yield from mass("concrete", x, bottom - 0.15, z - 0.2, (1.6, 0.15, 0.2)) + mass("concrete", x, bottom + 2,
                                                                                    z - 0.12, (1.6, 0.22, 0.12))
    yield from mass("rust", x, bottom, z - 0.08, (0.09, 2, 0.04)) + mass("rust", x, bottom + 1.25, z - 0.08,
                                                                         (1.3, 0.09, 0.04))


def wing(rng, x, z, bays, storeys, gabled):
    width, height = bays * BAY, storeys * STOREY
    yield from mass("brick", x, 0, z, (width, height, 12))
    for storey in range(storeys):
        yield from mass("concrete", x, (storey + 1) * STOREY - 0.2, z - 0.15, (width + 0.3, 0.25, 0.3))
        for bay in range(bays):
            yield from window(rng, x + (bay - (bays - 1) / 2) * BAY, storey, z)
    yield from roof(x, height, z, width + 0.8, width * 0.55) if gabled else mass("brick", x + 2, height, z + 3,
                                                                                 (1.2, 3.4, 1.2))


def building(rng):
    yield from wing(rng, 0, FRONT - 2, 3, 4, gabled=True)
    for side in (-1, 1):
        yield from wing(rng, side * 11.2, FRONT, 4, 3, gabled=False)
        yield from wing(rng, side * 20.8, FRONT - 1.5, 2, 3, gabled=True)
    yield from mass("concrete", 0, 0, FRONT - 4, (5, 3.7, 2))
    yield picture("void", np.array([0, 1.25, FRONT - 4.03]), EAST * 2.2, UP * 2.5)
    for x in (-0.75, -0.25, 0.25, 0.75):
        yield picture("pane_sick", np.array([x, 2.85, FRONT - 4.03]), EAST * 0.4, UP * 0.4)
