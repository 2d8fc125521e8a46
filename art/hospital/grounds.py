"""The hospital from outside, for the cut-scenes: a road runs north through dead woods to a gate at the origin."""
import cairo
import numpy as np
from scipy import ndimage

from common.noise import seeded

from . import pictures
from .geometry import EAST, NORTH, block, box, picture, sheet, tube, unit
from .models import BuildingWriter, batches
from .plan import UP

ROAD_START, ROAD_WIDTH = -170, 5.6
GATEWAY = 4.4
FRONT = 24  # Of the building.
STOREY, BAY = 3.8, 3.2
NIGHT_WARD = ((3.2, 3), (0, 3), (-3.2, 3))  # The x and the storey of the windows that still glow.


def ground():
    def strip(material, width, height):
        return sheet(material, np.array([-width / 2, height, ROAD_START]), EAST * width, NORTH * (FRONT - ROAD_START),
                     UP, edge=20)

    dashes = [sheet("painted_metal", np.array([-0.06, 0.02, z]), EAST * 0.12, NORTH * 2, UP, edge=np.inf)
              for z in range(ROAD_START, -8, 6)]
    return [strip("floor_charred", 160, -0.04), strip("asphalt", ROAD_WIDTH, 0), *dashes]


def bough(rng, start, direction, length, radius, depth):
    bend = start + direction * length / 2 + rng.normal(0, length * 0.05, 3)
    end = start + direction * length
    parts = [tube("floor_charred", [start, bend, end], radius, sides=5 if depth > 2 else 3, edge=np.inf)]
    for fork in (end, end, bend)[:3 if depth > 1 else 2 * depth]:
        parts += bough(rng, fork, unit(direction + rng.normal(0, 0.5, 3) + UP * 0.15), length * rng.uniform(0.55, 0.8),
                       radius * 0.55, depth - 1)
    return parts


def woods(rng):
    for z in np.arange(ROAD_START, -5, 7.0):
        for side in (-1, 1):
            foot = np.array([side * rng.uniform(4.6, 11), -0.1, z + rng.uniform(-3, 3)])
            yield from bough(rng, foot, unit(UP - EAST * side * rng.uniform(0, 0.25)), rng.uniform(3.4, 5), 0.22, 3)
            yield from bough(rng, foot + (side * rng.uniform(6, 16), 0, 3.5), UP, rng.uniform(4.5, 6.5), 0.3, 2)
            yield from box("painted_metal", np.array([side * 3.3 - 0.05, 0, z]),
                           np.array([side * 3.3 + 0.05, 0.8, z + 0.1]), hidden=[-UP])


def mass(material, x, bottom, z, size):
    """A large box that stands at `bottom` with the middle of its south face at (x, z)."""
    return block(material, np.array([x, bottom + size[1] / 2, z + size[2] / 2]), np.diag(size).astype(float),
                 edge=np.inf)


def boundary_wall(board):
    for side in (-1, 1):
        pier = side * (GATEWAY / 2 + 0.45)
        yield from mass("brick", pier + side * 20, 0, -0.2, (40, 2.4, 0.4)) + mass("concrete", pier + side * 20, 2.4,
                                                                                   -0.28, (40, 0.14, 0.56))
        yield from mass("brick", pier, 0, -0.45, (0.9, 3.6, 0.9)) + mass("concrete", pier, 3.6, -0.55, (1.1, 0.2, 1.1))
        yield from mass("pane_amber", pier, 3.8, -0.13, (0.26, 0.36, 0.26)) + mass("rust", pier, 4.16, -0.2,
                                                                                   (0.4, 0.08, 0.4))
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
    yield picture("pane_sick", np.array([0, 1.35, FRONT - 4.03]), EAST * 1.2, UP * 2.5)


def bolt(size=(256, 512)):
    rng, pen = seeded("bolt"), pictures.canvas(size, (0, 0, 0))
    pen.set_source_rgb(0.85, 0.92, 1)
    pen.set_line_join(cairo.LINE_JOIN_ROUND)
    trunk = np.array([size[0] / 2, 0]) + (rng.normal(0, 9, (40, 2)) + (0, 13)).cumsum(0)
    forks = [trunk[start] + (rng.normal(0, 6, (10, 2)) + (drift, 10)).cumsum(0) - (drift, 10)
             for start, drift in ((8, -7), (15, 7), (24, -5))]
    for path, width in zip([trunk, *forks], (3.5, 1.4, 1.6, 1.2)):
        pen.set_line_width(width)
        for point in path:
            pen.line_to(*point)
        pen.stroke()
    core = pictures.pixels(pen)
    return core + ndimage.gaussian_filter(core, (7, 7, 0)) * (1.2, 1.6, 2.4)


def make_grounds(folder):
    rng, board = seeded("grounds"), pictures.SignBoard()
    parts = [*ground(), *woods(rng), *boundary_wall(board), *building(rng)]
    pictures.save(board.picture(), folder / "signs.jpg")
    pictures.save(bolt(), folder / "bolt.jpg")
    writer = BuildingWriter(folder / "grounds.glb")
    writer.save_node("Grounds", [writer.textured_shape(batch) for batch in batches(parts)])
