"""Modelling in clay: distance fields blended on a grid, then meshed, thinned and unwrapped by Blender."""

import bpy
import numpy as np
from scipy import ndimage

from characters.mesh import MIRROR, Mesh, length, segment_distance, smooth_normals


class Shape:
    def __init__(self, distance, low, high):
        self.distance, self.low, self.high = distance, np.array(low), np.array(high)

    def mirrored(self):
        corners = np.array([self.low, self.high]) * MIRROR
        return Shape(lambda p: self.distance(p * MIRROR), corners.min(0), corners.max(0))


def egg(centre, radii):
    centre, radii = np.array(centre), np.ones(3) * radii

    def distance(p):
        scaled = length((p - centre) / radii)
        return scaled * (scaled - 1) / np.maximum(length((p - centre) / radii**2), 1e-9)

    return Shape(distance, centre - radii, centre + radii)


def rod(a, b, radius, end_radius=None):
    end_radius = end_radius or radius

    def distance(p):
        away, along = segment_distance(p, a, b)
        return away - radius - along * (end_radius - radius)

    reach = max(radius, end_radius)
    return Shape(distance, np.minimum(a, b) - reach, np.maximum(a, b) + reach)


def block(low, high, rounding):
    centre, half = np.add(low, high) / 2, np.subtract(high, low) / 2 - rounding

    def distance(p):
        beyond = np.abs(p - centre) - half
        return length(np.maximum(beyond, 0)) + np.minimum(beyond.max(-1), 0) - rounding

    return Shape(distance, low, high)


def smooth_min(a, b, blend):
    return np.minimum(a, b) - np.maximum(blend - np.abs(a - b), 0) ** 2 / (4 * blend)


class Clay:
    """A box of space, sampled every `step` metres, to which shapes are added and from which they are cut."""

    def __init__(self, low, high, step):
        self.low, self.step = np.array(low, float), step
        self.field = np.ones(np.ceil((high - self.low) / step).astype(int), np.float32)

    def add(self, shape, blend=0.001, mirror=False):
        self._blend(shape, blend, mirror, 1)

    def cut(self, shape, blend=0.001, mirror=False):
        self._blend(shape, blend, mirror, -1)

    def _blend(self, shape, blend, mirror, sign):
        for each in [shape, shape.mirrored()] if mirror else [shape]:
            margin = 1.5 * blend + 5 * self.step
            first, last = (
                np.clip((c - self.low) / self.step, 0, self.field.shape).astype(int)
                for c in (each.low - margin, each.high + margin)
            )
            region = tuple(map(slice, first, last))
            points = self.low + np.moveaxis(np.mgrid[region], 0, -1) * self.step
            self.field[region] = sign * smooth_min(sign * self.field[region], each.distance(points), blend)

    def emboss(self, height):
        """Raises the surface by height(points), which stays within a few steps."""
        near = np.abs(self.field) < 5 * self.step
        self.field[near] -= height(self.low + np.argwhere(near) * self.step)

    def hollowness(self, points, radius):
        """Above 0 in creases of about that radius, below 0 on ridges."""
        solid = np.clip(0.5 - self.field / (2 * self.step), 0, 1)
        blurred = ndimage.gaussian_filter(solid, radius / self.step, truncate=2.5)
        return 2 * ndimage.map_coordinates(blurred, self._settle(points), order=1) - 1

    def _settle(self, points):
        """Grid coordinates of the spots on the true surface nearest to points of the thinned mesh."""
        at = ((points - self.low) / self.step).T
        slopes = np.gradient(self.field)
        for _ in range(2):
            slope = np.array([ndimage.map_coordinates(s, at, order=1) for s in slopes])
            move = slope * ndimage.map_coordinates(self.field, at, order=1) / (np.sum(slope**2, 0) + 1e-9)
            at = at - np.clip(move, -2, 2)
        return at

    def mesh(self, triangles):
        cells, quads = surface_net(np.pad(self.field, 1, constant_values=1))
        return thin_and_unwrap(self.low + (cells - 1) * self.step, quads, triangles)


def surface_net(field):
    """One point in each cell that the surface crosses, and one quad across each grid edge that it crosses."""
    quads, crossings = [], []
    for axis in range(3):
        along, u, v = np.roll(np.eye(3, dtype=int), -axis, 0)
        edges = np.argwhere(np.diff(field < 0, axis=axis))
        here, there = field[tuple(edges.T)], field[tuple((edges + along).T)]
        around = np.stack([np.ravel_multi_index((edges - shift).T, field.shape) for shift in (u + v, v, 0, u)], 1)
        quads.append(np.where((here < 0)[:, None], around, around[:, ::-1]))
        crossings.append(edges + along * (here / (here - there))[:, None])
    cells, corners = np.unique(np.concatenate(quads), return_inverse=True)
    corners = corners.reshape(-1, 4)
    points = np.zeros((len(cells), 3))
    np.add.at(points, corners, np.concatenate(crossings)[:, None])
    return points / np.bincount(corners.ravel())[:, None], corners


def thin_and_unwrap(points, quads, triangles):
    # Blender's decimation treats tiny errors as none, so small things are thinned enlarged.
    enlarge = 20 / np.ptp(points, axis=0).max()
    data = bpy.data.meshes.new("clay")
    data.from_pydata((points * enlarge).tolist(), [], quads.tolist())
    bpy.ops.object.select_all(action="DESELECT")
    thing = bpy.data.objects.new("clay", data)
    bpy.context.collection.objects.link(thing)
    bpy.context.view_layer.objects.active = thing
    thing.select_set(True)
    thinning = thing.modifiers.new("thin", "DECIMATE")
    thinning.ratio, thinning.use_collapse_triangulate = triangles / (2 * len(quads)), True
    bpy.ops.object.modifier_apply(modifier="thin")
    bpy.ops.object.mode_set(mode="EDIT")
    bpy.ops.mesh.select_all(action="SELECT")
    bpy.ops.uv.smart_project(angle_limit=1.15, island_margin=0.008)
    bpy.ops.object.mode_set(mode="OBJECT")

    points = np.array([vertex.co for vertex in thing.data.vertices]) / enlarge
    corners = np.array(
        [(loop.vertex_index, *uv.uv) for loop, uv in zip(thing.data.loops, thing.data.uv_layers[0].data)]
    )
    bpy.data.objects.remove(thing)
    normals = smooth_normals(points, corners[:, 0].astype(int).reshape(-1, 3))
    distinct, faces = np.unique(corners, axis=0, return_inverse=True)
    source = distinct[:, 0].astype(int)
    return Mesh(points[source], faces.reshape(-1, 3), normals[source], distinct[:, 1:])
