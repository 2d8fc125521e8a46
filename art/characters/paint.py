"""Painting in three dimensions: a painter gives the colour at points of a surface, so patterns cross the seams."""

import numpy as np
from scipy import ndimage, spatial

from characters.mesh import Material, length, ramp, segment_distance, unit

BLOOD = (0.30, 0.025, 0.02)
OLD_BLOOD = (0.13, 0.025, 0.02)
SOOT = (0.035, 0.03, 0.03)

_VOLUME = ndimage.gaussian_filter(np.random.default_rng(1987).normal(size=(96,) * 3), 2, mode="wrap")
_VOLUME /= _VOLUME.std()
_PLATES = spatial.cKDTree(np.random.default_rng(40).uniform(0, 16, (16**3, 3)), boxsize=16)


def noise(points, size, octaves=3, seed=0):
    """Mean 0, deviation 1, with blobs about `size` across (one size, or one for each axis)."""
    at = (points / size * 6).T
    layers = [
        ndimage.map_coordinates(_VOLUME, (at * 2.1**i + 17.3 * seed + 29 * i) % 96, order=1, mode="grid-wrap")
        for i in range(octaves)
    ]
    strengths = 0.58 ** np.arange(octaves)
    return strengths @ layers / length(strengths)


def veins(points, size, width, seed=0):
    return ramp(np.abs(noise(points, size, 3, seed)), width, 0)


def cracks(points, size):
    """0 on the seams between plates about `size` across, rising toward their middles."""
    bent = points / size + 0.1 * noise(points, size, 2)[:, None]
    distances, _ = _PLATES.query(bent % 16, k=2)
    return distances[:, 1] - distances[:, 0]


def blot(points, centre, radii):
    """0 at the centre, 1 on the rim."""
    return length((points - centre) / radii)


def stroke(points, a, b, width):
    return ramp(segment_distance(points, a, b)[0], width, width * 0.4)


class Coat:
    """The colours of a list of points, built up in layers."""

    def __init__(self, points, colour):
        self.rgb = np.tile(np.array(colour, float), (len(points), 1))

    def cover(self, colour, amount):
        self.rgb += (np.array(colour) - self.rgb) * np.clip(amount, 0, 1)[:, None]

    def shade(self, factor):
        self.rgb *= np.clip(factor, 0, 1.6)[:, None]

    def stain(self, colour, level, strength):
        """Soaks the places where level is above 0, leaving a darker tide line."""
        self.cover(colour, strength * (0.55 * ramp(level, 0, 0.1) + 0.4 * ramp(np.abs(level), 0.1, 0)))

    def cut_out(self, keep):
        return np.column_stack([self.rgb, keep])


def texel_points(mesh, size):
    """Which texels the mesh covers, and where in space each lies."""
    covered, points = np.zeros((size, size), bool), np.zeros((size, size, 3))
    for corners, places in zip(mesh.uvs[mesh.faces] * size - 0.5, mesh.points[mesh.faces]):
        basis = np.column_stack([corners, np.ones(3)])
        if abs(np.linalg.det(basis)) < 1e-6:
            continue
        low, high = np.clip([np.floor(corners.min(0)), np.ceil(corners.max(0))], 0, size - 1).astype(int)
        y, x = np.mgrid[low[1] : high[1] + 1, low[0] : high[0] + 1]
        shares = np.stack([x, y, np.ones_like(x)], -1) @ np.linalg.inv(basis)
        inside = shares.min(-1) > -0.02
        covered[y[inside], x[inside]] = True
        points[y[inside], x[inside]] = shares[inside] @ places
    return covered, points[covered]


def normal_map(height):
    """Half the size of the heights, which are measured in texels."""
    down, across = np.gradient(ndimage.gaussian_filter(height, 1)[::2, ::2])
    return 0.5 + 0.5 * unit(np.stack([-across, down, np.full_like(down, 2)], -1))


def painted(mesh, name, size, painter, glow_painter=None, relief=0, **finish):
    """The mesh with a material of its own, whose picture painter(points) colours. With relief, dark marks are sunk into it."""
    covered, points = texel_points(mesh, size)
    nearest = tuple(ndimage.distance_transform_edt(~covered, return_distances=False, return_indices=True))

    def picture(colours):
        image = np.zeros((size, size, colours.shape[1]))
        image[covered] = colours
        return image[nearest]

    glow = picture(glow_painter(points)) if glow_painter else None
    image = picture(painter(points))
    normals = normal_map(image.mean(-1) * relief) if relief else None
    return mesh.made_of(Material(name, image=image, glow_image=glow, normal_image=normals, **finish))
