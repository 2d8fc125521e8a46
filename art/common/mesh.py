"""Meshes as plain arrays, in Blender's space: metres, z up, the front towards -y."""
from dataclasses import dataclass, replace
from typing import NamedTuple, Optional

import numpy as np
from scipy.spatial.transform import Rotation

CREASE_COSINE = np.cos(np.radians(62))  # Faces that meet at a sharper angle keep their own normals.
SHEET_THICKNESS = 0.004


def unit(vectors):
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-12)


@dataclass(frozen=True)
class Part:
    """Triangles of one finish. With `uv` (0 to 1 for each point) they show it as a picture; without, as a swatch."""

    points: np.ndarray
    triangles: np.ndarray
    finish: str
    uv: Optional[np.ndarray] = None
    unplaced: Optional[np.ndarray] = None  # The points as they were made, so that a swatch turns with the part.

    def areas(self):
        """Each triangle's normal, as long as twice its area."""
        a, b, c = self.points[self.triangles].transpose(1, 0, 2)
        return np.cross(b - a, c - a)

    def corner_normals(self):
        """Weighted by area, so that a bevel looks rounded and the faces beside it stay flat."""
        areas = self.areas()
        facing = unit(areas)
        meeting = np.zeros((len(self.points), len(areas)), bool)
        meeting[self.triangles, np.arange(len(areas))[:, None]] = True
        return unit((meeting[self.triangles] & (facing @ facing.T > CREASE_COSINE)[:, None]) @ areas)


class Primitive(NamedTuple):
    """Indexed triangles of one material, anticlockwise from outside; v runs upwards."""

    positions: np.ndarray
    normals: np.ndarray
    uvs: np.ndarray
    triangles: np.ndarray


class Mesh:
    """Parts that move together. Every operation returns a new mesh."""

    def __init__(self, *pieces):
        """Gathers parts, meshes and any nesting of them."""
        self.parts = []
        for piece in pieces:
            self.parts += (
                [piece] if isinstance(piece, Part) else piece.parts if isinstance(piece, Mesh) else Mesh(*piece).parts
            )

    def warp(self, move):
        return Mesh(replace(part, points=move(part.points)) for part in self.parts)

    def at(self, x=0.0, y=0.0, z=0.0):
        return self.warp(lambda points: points + (x, y, z))

    def turn(self, x=0.0, y=0.0, z=0.0):
        """Degrees about x, then y, then z. `turn(x=90)` points what was upright to the front."""
        return self.warp(Rotation.from_euler("xyz", (x, y, z), degrees=True).apply)

    def scale(self, *factors):
        scaled = self.warp(lambda points: points * factors)
        return scaled.inside_out() if np.prod(factors) < 0 else scaled

    def inside_out(self):
        return Mesh(replace(part, triangles=part.triangles[:, ::-1]) for part in self.parts)

    def pair(self):
        """With its mirror image, left and right."""
        return Mesh(self, self.scale(-1, 1, 1))

    def ends(self):
        """With its mirror image, front and back."""
        return Mesh(self, self.scale(1, -1, 1))

    def row(self, count, x=0.0, y=0.0, z=0.0):
        """Copies a step apart, centred on where this one is."""
        return Mesh(self.at(x * i, y * i, z * i) for i in np.arange(count) - (count - 1) / 2)

    def around(self, count):
        return Mesh(self.turn(z=360 * i / count) for i in range(count))

    def two_sided(self):
        def backing(part):
            normals = np.zeros_like(part.points)
            np.add.at(normals, part.triangles, part.areas()[:, None])
            return replace(part, points=part.points - unit(normals) * SHEET_THICKNESS)

        return Mesh(self, Mesh(map(backing, self.parts)).inside_out())

    def made_of(self, finish):
        return Mesh(replace(part, finish=finish, uv=None) for part in self.parts)

    def bounds(self):
        points = np.concatenate([part.points for part in self.parts])
        return points.min(0), points.max(0)

    def grounded(self):
        """Centred on the origin and resting on z = 0."""
        low, high = self.bounds()
        return self.at(*-(low + high)[:2] / 2, -low[2])

    def triangle_count(self):
        return sum(len(part.triangles) for part in self.parts)


def polygons(points, faces, finish, uv=None):
    """A mesh of convex faces. Triangles without area, as at a lathe's poles, are dropped."""
    points = np.array(points, float)
    fans = np.array([(face[0], b, c) for face in faces for b, c in zip(face[1:], face[2:])])
    part = Part(points, fans, finish, None if uv is None else np.array(uv, float), points)
    return Mesh(replace(part, triangles=fans[np.linalg.norm(part.areas(), axis=1) > 1e-10]))
