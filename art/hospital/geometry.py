"""The pieces a room is made of. Texture coordinates have v upwards; triangles face the way their normals do."""
from dataclasses import dataclass, field
from typing import Optional

import numpy as np

from common.noise import seeded
from textures.materials import MATERIALS

from .plan import UP

LONGEST_EDGE = 0.8  # Light is kept at the corners of whatever has no lightmap, so they must not lie far apart.
EAST, NORTH = np.array([1.0, 0, 0]), np.array([0.0, 0, 1])


def unit(vectors):
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-9)


def yaw(degrees):
    """The matrix that turns row vectors: forward goes towards the right."""
    cos, sin = np.cos(np.radians(degrees)), np.sin(np.radians(degrees))
    return np.array([[cos, 0, -sin], [0, 1, 0], [sin, 0, cos]])


@dataclass(eq=False)
class Panel:
    """A flat stretch of wall, floor or ceiling that has its own patch of the room's lightmap."""
    origin: np.ndarray
    across: np.ndarray
    along: np.ndarray
    normal: np.ndarray
    size: tuple

    def point(self, local):
        return self.origin + local[..., :1] * self.across + local[..., 1:] * self.along

    def local(self, points):
        return np.linalg.lstsq(np.stack([self.across, self.along], 1), (points - self.origin).T, rcond=None)[0].T

    def holds(self, point):
        local = self.local(point[None])[0]
        return abs((point - self.origin) @ self.normal) < 0.05 and (local >= 0).all() and (local <= self.size).all()


@dataclass(eq=False)
class Part:
    material: str
    positions: np.ndarray
    normals: np.ndarray
    uvs: np.ndarray
    triangles: np.ndarray
    panel: Optional[Panel] = None  # Without one, the light is kept in the vertices.
    casts_shadow: bool = True

    def placed(self, position, turn):
        rotation = yaw(turn)
        return Part(self.material, self.positions @ rotation + position, self.normals @ rotation, self.uvs,
                    self.triangles)


@dataclass
class Lamp:
    position: np.ndarray
    colour: np.ndarray
    strength: float
    downward: float = 0  # 0 shines all round, 1 only below itself.
    flickers: bool = False


@dataclass
class Moonbeam:
    """Parallel light through one window."""
    centre: np.ndarray
    normal: np.ndarray
    half_size: np.ndarray
    to_moon: np.ndarray


@dataclass(eq=False)
class Interior:
    """Everything that has been built in one room."""
    room: object
    parts: list = field(default_factory=list)
    panels: list = field(default_factory=list)
    lamps: list = field(default_factory=list)
    moonbeams: list = field(default_factory=list)
    blinds: list = field(default_factory=list)  # Stop light in the bake and are not drawn: closed doors, lockers.
    barriers: list = field(default_factory=list)  # What the player and the interaction ray collide with.
    obstacles: list = field(default_factory=list)  # Furniture, which only stops walking.
    lockers: list = field(default_factory=list)  # (position, turn)

    def __post_init__(self):
        self.rng = seeded(self.room.name)

    def lay_on_panel(self, part):
        """A decal takes the light of the surface behind it."""
        part.panel = next((panel for panel in self.panels if panel.holds(part.positions.mean(0))), None)
        part.casts_shadow = False
        self.parts.append(part)


def grid_triangles(columns, rows):
    index = np.arange(columns * rows).reshape(columns, rows)
    a, b, c, d = (corner.ravel() for corner in (index[:-1, :-1], index[1:, :-1], index[1:, 1:], index[:-1, 1:]))
    return np.stack([a, b, c, a, c, d], 1).reshape(-1, 3)


def lattice(first, second):
    return np.stack(np.meshgrid(first, second, indexing="ij"), -1).reshape(-1, 2)


def sheet(material, origin, across, along, normal, uv=None, edge=LONGEST_EDGE):
    """A parallelogram. `uv` is the (low, high) corners of a picture; without it the material repeats by its size."""
    lengths = np.linalg.norm([across, along], axis=1)
    counts = np.ceil(lengths / edge).astype(int).clip(1) + 1
    shares = lattice(*(np.linspace(0, 1, count) for count in counts))
    positions = origin + shares[:, :1] * across + shares[:, 1:] * along
    if uv is None:
        uvs = positions @ unit(np.array([across, along])).T / repeat_of(material)
    else:
        uvs = np.array(uv[0]) + shares * np.subtract(uv[1], uv[0])
    return Part(material, positions, np.tile(normal, (len(positions), 1)), uvs, grid_triangles(*counts))


def picture(material, centre, right, up, uv=((0, 0), (1, 1))):
    """A sheet around its centre that reads the right way round from the front."""
    return sheet(material, centre - right / 2 - up / 2, right, up, unit(np.cross(up, right)), uv)


def repeat_of(material):
    return MATERIALS[material].tile if material in MATERIALS else 1


def block(material, centre, edges, hidden=(), edge=LONGEST_EDGE):
    """A box from its three edges, the upright one second. Faces that look in a `hidden` direction are left out."""
    faces = []
    for facing, first, second in ((0, 2, 1), (1, 0, 2), (2, 0, 1)):
        for sign in (1, -1):
            normal = unit(edges[facing]) * sign
            if not any(normal @ direction > 0.9 for direction in hidden):
                corner = centre + (edges[facing] * sign - edges[first] - edges[second]) / 2
                faces.append(sheet(material, corner, edges[first], edges[second], normal, edge=edge))
    return faces


def box(material, corner, opposite, hidden=()):
    return block(material, (corner + opposite) / 2, np.diag(np.abs(opposite - corner)), hidden)


def wall_box(material, wall, span, heights, depths):
    """A box against a wall, without a back. On a staircase it follows the slope."""
    start, end = (wall.point(along, np.mean(heights), np.mean(depths)) for along in span)
    edges = np.array([end - start, UP * (heights[1] - heights[0]), wall.normal * (depths[1] - depths[0])])
    return block(material, (start + end) / 2, edges, hidden=[-wall.normal])


def upright(faces, floor):
    """Starts the faces' texture at the floor, as on a wall."""
    for face in faces:
        face.uvs[:, 1] -= floor / repeat_of(face.material)
    return faces


def tube(material, path, radius, sides=6, edge=LONGEST_EDGE):
    """A pipe along the points, with more rings where they lie far apart."""
    path = np.array(path, float)
    steps = [np.linspace(a, b, int(np.linalg.norm(b - a) / edge) + 1, endpoint=False) for a, b in zip(path, path[1:])]
    centres = np.concatenate(steps + [path[-1:]])
    tangents = unit(np.gradient(centres, axis=0))
    reference = min((UP, EAST, NORTH), key=lambda axis: np.abs(tangents @ axis).max())
    side = unit(np.cross(tangents, reference))
    angles = np.linspace(0, 2 * np.pi, sides + 1)[None, :, None]
    normals = side[:, None] * np.cos(angles) + np.cross(tangents, side)[:, None] * np.sin(angles)
    run = np.concatenate([[0], np.linalg.norm(np.diff(centres, axis=0), axis=1).cumsum()]) + centres[0].sum()
    uvs = lattice(run, angles.ravel() * radius)[:, ::-1] / repeat_of(material)
    positions = centres[:, None] + normals * radius
    return Part(material, positions.reshape(-1, 3), normals.reshape(-1, 3), uvs,
                grid_triangles(len(centres), sides + 1))


def joined(parts):
    """The parts' positions, normals, texture coordinates and triangles as one mesh."""
    starts = np.cumsum([0] + [len(part.positions) for part in parts])
    columns = [np.concatenate([getattr(part, name) for part in parts]) for name in ("positions", "normals", "uvs")]
    return (*columns, np.concatenate([part.triangles + start for part, start in zip(parts, starts)]))
