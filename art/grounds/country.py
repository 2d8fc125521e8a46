"""The road that runs north to the gate, and the dead woods around it."""
import numpy as np

from hospital.geometry import EAST, NORTH, Part, box, grid_triangles, sheet, tube, unit
from hospital.plan import UP

from .building import FRONT

ROAD_START, ROAD_WIDTH = -190, 5.6
MIDDLE, HORIZON = np.array([0, 0, -60.0]), 170  # The land is a disc of this radius.
POLE_SPACING, POLE_HEIGHT = 28, 7


def ground():
    corner = MIDDLE - (HORIZON, 0.04, HORIZON)
    yield sheet("floor_charred", corner, EAST * 2 * HORIZON, NORTH * 2 * HORIZON, UP, edge=20)
    yield sheet("asphalt", np.array([-ROAD_WIDTH / 2, 0, ROAD_START]), EAST * ROAD_WIDTH, NORTH * (FRONT - ROAD_START), UP, edge=20)
    for z in range(ROAD_START, -8, 6):
        yield sheet("painted_metal", np.array([-0.06, 0.02, z]), EAST * 0.12, NORTH * 2, UP, edge=np.inf)


def far_woods(rng, count=900):
    """A jagged ring that is lost in the fog. It joins the ground to the painted sky, whatever colour the fog has."""
    angles = np.linspace(0, 2 * np.pi, count)
    outwards = np.stack([np.cos(angles), np.zeros(count), np.sin(angles)], 1)
    heights = 9 + 2.5 * np.sin(3 * angles) + 1.5 * np.sin(8 * angles + 1) + rng.uniform(0, 2.2, count)
    feet = MIDDLE + outwards * HORIZON - UP
    positions = np.stack([feet, feet + heights[:, None] * UP], 1).reshape(-1, 3)
    return Part("void", positions, -outwards.repeat(2, 0), np.zeros((2 * count, 2)), grid_triangles(count, 2))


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


def weeds(rng, tufts=420, blades=9):
    """Dry stalks along both verges, a triangle each, facing both ways."""
    across = rng.choice((-1, 1), tufts) * (ROAD_WIDTH / 2 + 0.1 + rng.exponential(0.9, tufts))
    roots = np.stack([across, np.full(tufts, -0.05), rng.uniform(ROAD_START, -1, tufts)], 1).repeat(blades, 0)
    roots += rng.normal(0, 0.09, roots.shape) * (1, 0, 1)
    tips = roots + rng.normal(0, 0.17, roots.shape) + UP * rng.uniform(0.35, 0.8, (len(roots), 1))
    positions = np.stack([roots - EAST * 0.014, roots + EAST * 0.014, tips], 1).reshape(-1, 3)
    for facing in (-NORTH, NORTH):
        yield Part("wood", positions, np.tile(unit(facing + UP), (len(positions), 1)), positions[:, :2],
                   np.arange(len(positions)).reshape(-1, 3))


def telegraph_line(rng):
    feet = [np.array([4.1, 0, z]) for z in range(ROAD_START, -5, POLE_SPACING)]
    tops = [foot + UP * POLE_HEIGHT + rng.normal(0, 0.3, 3) for foot in feet]
    for foot, top in zip(feet, tops):
        yield tube("wood", [foot, top + UP * 0.5], 0.11, edge=np.inf)
        yield tube("wood", [top - EAST * 0.9, top + EAST * 0.9], 0.055, sides=4, edge=np.inf)
    sag = UP * 4 * (np.linspace(-0.5, 0.5, 9)[:, None] ** 2 - 0.25)
    for start, end in zip(tops, tops[1:]):
        for offset in (-0.8, 0.8):
            yield tube("void", np.linspace(start, end, len(sag)) + EAST * offset + sag, 0.02, sides=3, edge=np.inf)
