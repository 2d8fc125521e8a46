"""Triangle meshes in Blender's axes (z up, a figure faces -y, its left is +x) and the simple shapes made of grids."""

from dataclasses import dataclass, field, replace

import numpy as np

# Textures repeat, so a sheet keeps off the top and bottom of its picture, or a solid collar would bleed into a torn hem.
HEM_MARGIN = 0.015


@dataclass(eq=False)
class Material:
    name: str
    colour: tuple = (1, 1, 1)  # sRGB; a fourth value makes it blended
    image: np.ndarray = None  # sRGB rows, top first; a fourth channel makes it alpha-tested
    roughness: float = 0.8
    glow: float = 0  # how strongly it shines in its own colour
    glow_image: np.ndarray = None  # or the light it gives off, where that differs from its colour
    normal_image: np.ndarray = None
    two_sided: bool = False


@dataclass(eq=False)
class Mesh:
    points: np.ndarray
    faces: np.ndarray
    normals: np.ndarray
    uvs: np.ndarray
    material: Material = None
    weights: dict = field(default_factory=dict)  # bone name -> one weight, or one for each point

    def moved(self, offset):
        return replace(self, points=self.points + offset)

    def scaled(self, factor):
        return replace(self, points=self.points * factor)

    def turned(self, rotation):
        return replace(self, points=rotation.apply(self.points), normals=rotation.apply(self.normals))

    def only(self, chosen_faces):
        used, faces = np.unique(self.faces[chosen_faces], return_inverse=True)
        return Mesh(self.points[used], faces.reshape(-1, 3), self.normals[used], self.uvs[used], self.material)

    def made_of(self, material):
        return replace(self, material=material)

    def bound(self, weights):
        """Skins the mesh to a bone's name or to a table of weights."""
        return replace(self, weights={weights: 1.0} if isinstance(weights, str) else weights)

    def with_mirror(self):
        """This left-hand mesh and its right-hand twin."""
        weights = {bone.replace("_l", "_r") if bone.endswith("_l") else bone: w for bone, w in self.weights.items()}
        return [
            self,
            Mesh(self.points * MIRROR, self.faces[:, ::-1], self.normals * MIRROR, self.uvs, self.material, weights),
        ]


def vec(*values):
    return np.array(values, float)


MIRROR = vec(-1, 1, 1)
LEFT, FORWARD, UP = vec(1, 0, 0), vec(0, -1, 0), vec(0, 0, 1)


def length(v):
    return np.sqrt(np.sum(np.square(v), axis=-1))


def unit(v):
    return np.asarray(v) / np.maximum(length(v), 1e-12)[..., None]


def ramp(value, start, end):
    """Eases from 0 at start to 1 at end; end may lie below start."""
    t = np.clip((value - start) / (end - start), 0, 1)
    return t * t * (3 - 2 * t)


def segment_distance(points, a, b):
    """The distance of each point to a segment, and how far along it (0 to 1) the nearest spot lies."""
    a, span = np.asarray(a), np.subtract(b, a)
    along = np.clip((points - a) @ span / (span @ span + 1e-12), 0, 1)
    return length(points - a - along[..., None] * span), along


def smooth_normals(points, faces):
    """Weighted by area, so that large panels stay flat beside their bevels."""
    a, b, c = points[faces].transpose(1, 0, 2)
    normals = np.zeros_like(points)
    np.add.at(normals, faces, np.cross(b - a, c - a)[:, None])
    normals[length(normals) < 1e-12] = UP
    return unit(normals)


def sheet(grid):
    """A surface through rows of points. It faces the side from which the rows run downward and the columns rightward."""
    rows, columns, _ = grid.shape
    index = np.arange(rows * columns).reshape(rows, columns)
    quads = np.stack([index[:-1, :-1], index[1:, :-1], index[1:, 1:], index[:-1, 1:]], -1).reshape(-1, 4)
    faces = np.concatenate([quads[:, :3], quads[:, [0, 2, 3]]])
    points = grid.reshape(-1, 3).astype(float)
    normals = smooth_normals(points, faces).reshape(grid.shape)
    if np.allclose(grid[:, 0], grid[:, -1]):
        normals[:, 0] = normals[:, -1] = unit(normals[:, 0] + normals[:, -1])
    uvs = np.stack(np.meshgrid(np.linspace(0, 1, columns), np.linspace(HEM_MARGIN, 1 - HEM_MARGIN, rows)), -1).reshape(
        -1, 2
    )
    return Mesh(points, faces, normals.reshape(-1, 3), uvs)


def quad(top_left, top_right, bottom_left, bottom_right):
    return sheet(np.array([[top_left, top_right], [bottom_left, bottom_right]], float))


def rings(centres, radii, tangents, side, sides):
    across = unit(np.cross(tangents, side))[:, None]
    other = np.cross(across, tangents[:, None])
    angle = np.linspace(0, 2 * np.pi, sides + 1)[None, :, None]
    return sheet(centres[:, None] + np.reshape(radii, (-1, 1, 1)) * (np.cos(angle) * across + np.sin(angle) * other))


def tube(path, radii, sides=6, side=(0.31, 0.83, 0.46)):
    """A tube along a path that never runs parallel to `side`."""
    path = np.array(path, float)
    return rings(path, radii, unit(np.gradient(path, axis=0)), side, sides)


def lathe(profile, sides=16):
    """Turns (distance forward, radius) pairs about the forward axis."""
    distances, radii = np.array(profile, float).T
    return rings(distances[:, None] * FORWARD, radii, np.tile(FORWARD, (len(radii), 1)), UP, sides)


def dome(radius, sides=12):
    """The front of an eyeball, its picture projected from ahead."""
    mesh = lathe([(radius * np.cos(a), radius * np.sin(a)) for a in np.linspace(1.7, 0, 6)], sides)
    return replace(mesh, normals=unit(mesh.points), uvs=0.5 + mesh.points[:, [0, 2]] * (1, -1) / (2 * radius))
