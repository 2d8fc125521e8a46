"""The shapes that props are built from. Solids stand on the origin unless they say otherwise."""
from itertools import product

import numpy as np

from .mesh import Mesh, polygons, unit

SPAN = 0.6  # Long faces are cut at least this often, to have vertices for baked light.


def _cut(face, axis, level):
    """The pieces of a convex face on either side of a plane."""
    below, above = [], []
    for a, b in zip(face, face[1:] + face[:1]):
        (below if a[axis] < level else above).append(a)
        if (a[axis] < level) != (b[axis] < level):
            crossing = a + (b - a) * (level - a[axis]) / (b[axis] - a[axis])
            below.append(crossing)
            above.append(crossing)
    return [piece for piece in (below, above) if len(piece) > 2]


def solid(faces, finish):
    """Convex faces given by their corners, cut every `SPAN` and welded."""
    faces = [[np.array(corner, float) for corner in face] for face in faces]
    corners = np.concatenate(faces)
    for axis, (low, high) in enumerate(zip(corners.min(0), corners.max(0))):
        for level in np.linspace(low, high, int((high - low) / SPAN - 1e-6) + 2)[1:-1]:
            faces = [piece for face in faces for piece in _cut(face, axis, level)]
    index = {}
    faces = [[index.setdefault(tuple(corner.round(6)), len(index)) for corner in face] for face in faces]
    return polygons(list(index), faces, finish)


def box(width, depth, height, finish, bevel=0.0):
    half = np.array([width, depth, height]) / 2
    bevel = min(bevel, half.min() * 0.9)

    def corner(signs, axis):
        return np.array(signs) * (half - bevel * (np.arange(3) != axis))

    faces = [[corner(signs, axis) for axis in range(3)] for signs in product((-1, 1), repeat=3)] if bevel else []
    for axis in range(3):
        faces += [
            [corner(np.roll((side, a, b), axis), axis) for a, b in ((-1, -1), (1, -1), (1, 1), (-1, 1))]
            for side in (-1, 1)
        ]
        if bevel:
            faces += [
                [
                    corner(np.roll((end, a, b), axis), (axis + step) % 3)
                    for end, step in ((-1, 1), (1, 1), (1, 2), (-1, 2))
                ]
                for a, b in product((-1, 1), repeat=2)
            ]
    outward = [face if np.cross(face[1] - face[0], face[2] - face[0]) @ face[0] > 0 else face[::-1] for face in faces]
    return solid(outward, finish).at(z=half[2])


def prism(outline, thickness, finish):
    """An outline in x and z, every point of which can be seen from its first, given thickness along y."""
    x, z = np.array(outline, float).T
    if (x * np.roll(z, -1) - z * np.roll(x, -1)).sum() < 0:
        x, z = np.roll(x[::-1], 1), np.roll(z[::-1], 1)
    front, back = ([(a, y, b) for a, b in zip(x, z)] for y in (-thickness / 2, thickness / 2))
    faces = [(front[i], front[i - 1], back[i - 1], back[i]) for i in range(len(x))]
    for i in range(2, len(x)):
        faces += [(front[0], front[i - 1], front[i]), (back[0], back[i], back[i - 1])]
    return solid(faces, finish)


def loft(rings, finish, caps=(False, False)):
    """A skin over closed rings, which run anticlockwise seen from the direction they advance in."""
    count, sides = len(rings), len(rings[0])
    faces = [
        (r * sides + i, r * sides + (i + 1) % sides, (r + 1) * sides + (i + 1) % sides, (r + 1) * sides + i)
        for r in range(count - 1)
        for i in range(sides)
    ]
    faces += [
        face for face, wanted in zip((range(sides)[::-1], range((count - 1) * sides, count * sides)), caps) if wanted
    ]
    return polygons(np.concatenate(rings), faces, finish)


def _divided(points):
    points = np.array(points, float)
    runs = [
        np.linspace(a, b, int(np.linalg.norm(b - a) / SPAN) + 1, endpoint=False) for a, b in zip(points, points[1:])
    ]
    return np.concatenate(runs + [points[-1:]])


def _circle(sides):
    angles = (np.arange(sides) + 0.5) * 2 * np.pi / sides
    return np.stack([np.cos(angles), np.sin(angles)], 1)


def lathe(profile, finish, sides=10):
    """Turns (radius, z) points about z. The profile climbs the outside, and may go on down the inside."""
    return loft([np.c_[_circle(sides) * radius, np.full(sides, z)] for radius, z in _divided(profile)], finish)


def cylinder(radius, height, finish, sides=10):
    return loft(
        [np.c_[_circle(sides) * radius, np.full(sides, z)] for z, in _divided([[0], [height]])], finish, (True, True)
    )


def ellipsoid(radii, finish, sides=8):
    """Centred on the origin; one radius makes a ball."""
    angles = np.linspace(0, np.pi, sides * 2 // 3 + 1)
    return lathe(np.c_[np.sin(angles), -np.cos(angles)] * np.max(radii), finish, sides).scale(
        *np.ones(3) * radii / np.max(radii)
    )


def ring(radius, thickness, finish, sides=14, section=4):
    """A torus around z, centred on the origin."""
    profile = _circle(section) * thickness + (radius, 0)
    return loft([np.c_[_circle(sides) * r, np.full(sides, z)] for r, z in [*profile, profile[0]]], finish)


def _bent(points, bend, steps):
    path = [points[0]]
    for before, corner, after in zip(points, points[1:], points[2:]):
        start, end = (
            corner + unit(to - corner) * min(bend, np.linalg.norm(to - corner) * 0.48) for to in (before, after)
        )
        path += [(1 - t) ** 2 * start + 2 * t * (1 - t) * corner + t**2 * end for t in np.linspace(0, 1, steps + 1)]
    return path + [points[-1]]


def tube(points, radius, finish, bend=0.0, sides=6, steps=3):
    """Follows the points, rounding corners by `bend`. With a radius for each point it tapers."""
    path = np.c_[np.array(points, float), np.ones(len(points)) * radius]
    path = _divided(_bent(path, bend, steps) if bend else path)
    runs = unit(np.diff(path[:, :3], axis=0))
    headings = unit(np.r_[runs[:1], runs] + np.r_[runs, runs[-1:]])
    side = np.eye(3)[np.argmin(abs(headings[0]))]
    rings = []
    for point, heading in zip(path, headings):
        side = unit(side - heading * (side @ heading))
        rings.append(point[:3] + _circle(sides) @ [side, np.cross(heading, side)] * point[3])
    return loft(rings, finish, (sides > 4, sides > 4))


def rounded(levels, finish, corner=0.05, steps=2, caps=(True, True)):
    """A skin over rounded rectangles, each (width, depth, z), as in a tray, a bath or a casing."""

    def outline(width, depth, z):
        radius = min(corner, width * 0.49, depth * 0.49)
        return [
            (sx * (width / 2 - radius) + radius * np.cos(angle), sy * (depth / 2 - radius) + radius * np.sin(angle), z)
            for quarter, (sx, sy) in enumerate(((1, 1), (-1, 1), (-1, -1), (1, -1)))
            for angle in (quarter + np.linspace(0, 1, steps + 1)) * np.pi / 2
        ]

    return loft([outline(*level) for level in levels], finish, caps)


def cushion(width, depth, height, finish, puff=0.25):
    """A soft block; `puff` runs from 0.15 (a mattress) to 1 (an egg)."""

    def swell(value):
        return np.sign(value) * abs(value) ** puff

    around = swell(_circle(12).round(9))
    levels = (
        (0.5, -1),
        (0.97 - puff * 0.3, -0.9 + puff * 0.2),
        (1, -0.3),
        (1, 0.3),
        (0.97 - puff * 0.3, 0.9 - puff * 0.2),
        (0.5, 1),
    )
    rings = [
        np.c_[around / around.max() * size * (width / 2, depth / 2), np.full(12, (z + 1) * height / 2)]
        for size, z in levels
    ]
    return loft(rings, finish, (True, True))


def sheet(place, columns, rows, finish, picture=True):
    """A grid whose points are `place(u, v)` for u and v from 0 to 1. It faces the side from which u runs right and v up."""
    u, v = (axis.ravel() for axis in np.meshgrid(np.linspace(0, 1, columns + 1), np.linspace(0, 1, rows + 1)))
    first = [row * (columns + 1) + column for row in range(rows) for column in range(columns)]
    faces = [(i, i + 1, i + columns + 2, i + columns + 1) for i in first]
    return polygons(np.stack(np.broadcast_arrays(*place(u, v)), 1), faces, finish, np.c_[u, v] if picture else None)


def panel(width, height, finish):
    """A picture facing the front, centred on the origin."""
    return sheet(
        lambda u, v: ((u - 0.5) * width, 0, (v - 0.5) * height), int(width / SPAN) + 1, int(height / SPAN) + 1, finish
    )


def disc(radius, finish, sides=14):
    """A round picture facing the front, centred on the origin."""
    x, z = _circle(sides).T
    return polygons(np.c_[x * radius, np.zeros(sides), z * radius], [range(sides)], finish, _circle(sides) / 2 + 0.5)


def projected(mesh, finish):
    """The mesh with a picture cast on it from the front, filling its bounds."""
    low, high = mesh.bounds()
    return Mesh(
        polygons(part.points, part.triangles, finish, ((part.points - low) / (high - low))[:, ::2])
        for part in mesh.parts
    )
