"""Lays a mesh's finishes out in the atlases."""
import numpy as np

from common.mesh import Primitive
from common.noise import seeded

from . import swatches, faces, decals, glow  # Importing them fills the atlases.
from .atlas import CELLS

GRAINED = ("wood", "pine", "ticking")
SMALL_PART = 0.3
ATLASES = {cell.atlas.material: cell.atlas for cell in CELLS.values()}


def _swatch_coordinates(part, cell, rng):
    """Projects each triangle along its nearest axis onto a random patch of the cell.

    Grain runs along the part and drips run down it. A small part is seen from close by, so it gets more pixels a metre.
    """
    corners = part.unplaced[part.triangles] - part.unplaced.min(0)
    size = np.ptp(part.unplaced, axis=0)
    facing = abs(np.cross(corners[:, 1] - corners[:, 0], corners[:, 2] - corners[:, 0])).argmax(1)
    coordinates = np.empty(corners.shape[:2] + (2,))
    for axis in range(3):
        plane = sorted({0, 1, 2} - {axis}, key=size.__getitem__ if cell.name in GRAINED else None)
        extent = np.maximum(cell.extent * np.clip(size.max() / SMALL_PART, 0.4, 1), size[plane])
        coordinates[facing == axis] = (
            corners[facing == axis][..., plane] + rng.random(2) * (extent - size[plane])
        ) / extent
    return coordinates


def primitives(mesh):
    """The mesh as one `Primitive` for each material that it uses."""
    rng = seeded("mapping")
    corners = {}
    for part in mesh.parts:
        cell = CELLS[part.finish]
        local = _swatch_coordinates(part, cell, rng) if part.uv is None else part.uv[part.triangles]
        rows = np.dstack([part.points[part.triangles], part.corner_normals(), cell.uv(local)])
        corners.setdefault(cell.atlas.material, []).append(rows.reshape(-1, 8))
    return {material: _indexed(np.concatenate(rows)) for material, rows in corners.items()}


def _indexed(corners):
    vertices, indices = np.unique(corners.round(5).astype(np.float32), axis=0, return_inverse=True)
    return Primitive(vertices[:, :3], vertices[:, 3:6], vertices[:, 6:], indices.reshape(-1, 3))
