"""The places that more than one picture shows."""
import numpy as np

from characters.mesh import tube, unit, vec
from common.noise import seeded

from . import stage

HALF_WIDTH, HEIGHT = 1.6, 3
FACADE = 24


def room(half_width, depth, walls, floor):
    stage.box((-half_width, -4, -0.1), (half_width, depth, 0), floor)
    stage.box((-half_width, -4, HEIGHT), (half_width, depth, HEIGHT + 0.1), "ceiling_tile")
    stage.box((-half_width, depth, 0), (half_width, depth + 0.1, HEIGHT), walls)
    for x in (-half_width - 0.1, half_width):
        stage.box((x, -4, 0), (x + 0.1, depth, HEIGHT), walls)


def corridor(depth, walls="wall_teal", floor="floor_checker"):
    room(HALF_WIDTH, depth, walls, floor)
    for y in np.arange(1.5, depth - 1, 3.4):
        stage.prop("door_ward", (-HALF_WIDTH, y, 0), 90)
        stage.prop("door_ward", (HALF_WIDTH, y + 1.9, 0), -90)
        stage.prop("ceiling_lamp_off", (0, y + 1, HEIGHT))
        stage.prop("pipes", (-1.2, y, HEIGHT), 90)
        stage.prop("papers", (np.sin(y), y, 0), 70 * y)


def branch(rng, start, way, reach, radius, bark):
    path = [start]
    for _ in range(3):
        way = unit(way + rng.normal(0, 0.2, 3))
        path.append(path[-1] + way * reach / 3)
    limb = tube(path, np.linspace(radius, radius * 0.62, 4), 5)
    stage.mesh(limb.points, limb.faces, bark)
    if radius > 0.02:
        for fork in (path[-1], path[-1], path[-2])[: rng.integers(2, 4)]:
            branch(rng, fork, unit(way + rng.normal(0, 0.5, 3) + (0, 0, 0.1)), reach * 0.74, radius * 0.6, bark)


def roof(left, right, front, back, eaves, rise, hip):
    middle = (front + back) / 2
    points = [(left, front, eaves), (right, front, eaves), (right, back, eaves), (left, back, eaves)]
    points += [(left + hip, middle, eaves + rise), (right - hip, middle, eaves + rise)]
    faces = [(0, 1, 5), (0, 5, 4), (1, 2, 5), (2, 3, 4), (2, 4, 5), (3, 0, 4)]
    stage.mesh(points, faces, stage.plain("#2a3033", 0.45), smooth=False)


def wing(left, right, front, floors, rise, pane):
    """`pane(x, floor)` gives each window's material."""
    stone, top = stage.plain("#8a8a7c"), floors * 3.6 + 0.8
    stage.box((left, front, 0), (right, front + 8, top), "brick")
    roof(left - 0.5, right + 0.5, front - 0.5, front + 8.5, top, rise, min(3, (right - left) / 2 + 0.45))
    for floor in range(floors):
        sill = floor * 3.6 + 1.5
        stage.box((left - 0.2, front - 0.25, sill + 2.6), (right + 0.2, front, sill + 2.9), stone)
        for x in np.linspace(left, right, round((right - left) / 2.2) * 2 + 1)[1::2]:
            stage.box((x - 0.7, front - 0.05, sill - 0.15), (x + 0.7, front, sill + 2.15), stone)
            for across, up in np.ndindex(2, 3):
                corner = vec(x - 0.54 + 0.58 * across, front - 0.07, sill + 0.68 * up)
                stage.box(corner, corner + (0.5, 0.01, 0.6), pane(x, floor))


def grounds(pane):
    """The hospital, the yard before it and its dead trees."""
    stage.box((-60, -30, -0.1), (60, FACADE + 8, 0), "asphalt")
    wing(-3.2, 3.2, FACADE - 2, 4, 7, pane)
    for side in (-1, 1):
        wing(*sorted((3.2 * side, 14 * side)), FACADE, 3, 3, pane)
        wing(*sorted((14 * side, 20.5 * side)), FACADE - 3, 3, 5, pane)
        stage.box((9 * side - 0.6, FACADE + 2, 12), (9 * side + 0.6, FACADE + 3, 17), "brick")
    stage.box((-1.6, FACADE - 2.4, 0), (1.6, FACADE - 2, 3.6), stage.plain("#0a0908"))
    for low, high in (((-0.1, 0, 22), (0.1, 0.2, 25)), ((-0.8, 0, 23.8), (0.8, 0.2, 24))):
        stage.box(vec(*low) + (0, FACADE + 2, 0), vec(*high) + (0, FACADE + 2, 0), "rust")
    trees((-9, 7), (10, 9))


def trees(*places):
    for x, y in places:
        branch(seeded(f"tree{x}"), vec(x, y, 0), vec(0, 0, 1), 3.4, 0.3, stage.plain("#181512"))


def gate(swing):
    """Across y = 0, its leaves opened by `swing` degrees."""
    stage.prop("gate_left", (-1.6, 0, 0), swing)
    stage.prop("gate_right", (1.6, 0, 0), -swing)
    iron = stage.plain("#1b1a19", 0.4)
    for side in (-1, 1):
        stage.box((2 * side - 0.36, -0.36, 0), (2 * side + 0.36, 0.36, 3), "brick")
        roof(2 * side - 0.48, 2 * side + 0.48, -0.48, 0.48, 3, 0.5, 0.47)
        stage.box((min(2 * side, 14 * side), -0.2, 0), (max(2 * side, 14 * side), 0.2, 0.6), "brick")
        stage.box((min(2 * side, 14 * side), -0.02, 2.1), (max(2 * side, 14 * side), 0.02, 2.15), iron)
        for x in side * np.arange(2.5, 14, 0.2):
            bar = tube([(x, 0, z) for z in (0.6, 2.3, 2.34, 2.55)], (0.016, 0.016, 0.04, 0.001), 4)
            stage.mesh(bar.points, bar.faces, iron)
