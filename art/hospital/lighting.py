"""Lights a room: its lamps and the moon with soft shadows, one bounce, and a faint glow from nowhere."""
from dataclasses import dataclass

import numpy as np
from scipy import ndimage

from .geometry import joined, lattice, unit
from .rays import NOTHING, Tracer

COLOURS = {name: np.array(colour) for name, colour in {
    "sick": (0.72, 1, 0.55), "amber": (1, 0.58, 0.22), "cold": (0.42, 0.85, 0.9), "moon": (0.42, 0.64, 1),
    "bone": (1, 0.93, 0.76),
    "red": (1, 0.06, 0.04), "fire": (1, 0.33, 0.07), "green": (0.25, 1, 0.42), "rose": (1, 0.45, 0.42)}.items()}

TEXELS_PER_METRE = 13
BORDER = 2  # Texels around each panel, so that filtering does not reach the next one.
LIGHTMAP_WIDTH = 512
LAMP_POWER, LAMP_RADIUS, LAMP_SOFTNESS = 2.0, 0.11, 0.7
LAMP_REACH = 3.4  # Beyond this, light dies away far faster than in life: each lamp makes a pool with darkness between.
FLICKER_SHARE = 0.15  # A flickering lamp is drawn in real time; only this much of it is baked.
MOONLIGHT = COLOURS["moon"] * 1.3
# What an open surface gets with no lamp near. It is faint: the game's ambient light, which follows the brightness
# option, shows the way, so that a player who needs more light can have it.
GLOOM = np.array([0.0015, 0.0035, 0.0045])
GLOOM_REACH = 1.1
REFLECTANCE = 0.14
BOUNCE_CELL = 0.6
SHADOW_RAYS, BOUNCE_RAYS = 8, 28
GOLDEN = (np.sqrt(5) - 1) / 2


@dataclass
class Chart:
    """Where a panel lies in the lightmap."""
    left: int
    top: int
    texels: tuple

    @property
    def padded(self):
        return np.s_[self.top:self.top + self.texels[1] + 2 * BORDER, self.left:self.left + self.texels[0] + 2 * BORDER]

    def pixel(self, shares):
        return np.array([self.left, self.top]) + BORDER + np.clip(shares, 0, 1) * self.texels


def pack(panels):
    """Shelves of charts, tallest first. Returns them by panel, and the lightmap's height."""
    charts, left, top, bottom = {}, 0, 0, 0
    for panel in sorted(panels, key=lambda panel: -panel.size[1]):
        texels = tuple(max(2, round(metres * TEXELS_PER_METRE)) for metres in panel.size)
        if left + texels[0] + 2 * BORDER > LIGHTMAP_WIDTH:
            left, top = 0, bottom
        charts[panel] = Chart(left, top, texels)
        left += texels[0] + 2 * BORDER
        bottom = max(bottom, top + texels[1] + 2 * BORDER)
    return charts, -(-bottom // 16) * 16


def lamplight(tracer, rng, points, normals, lamp, near):
    offsets = lamp.position - points
    squared = (offsets**2).sum(1)
    towards = unit(offsets)
    shade = 1 - lamp.downward + lamp.downward * towards[:, 1].clip(0) * 1.3
    light = (normals * towards).sum(1).clip(0) * shade * lamp.strength * LAMP_POWER / (squared + LAMP_SOFTNESS)
    light *= (FLICKER_SHARE if lamp.flickers else 1) / (1 + (squared / LAMP_REACH**2)**2)
    lit = np.flatnonzero(light > 0.002)
    seen = np.zeros(len(points))
    for _ in range(SHADOW_RAYS):
        seen[lit] += tracer.clear(points[lit], offsets[lit] + rng.normal(0, LAMP_RADIUS, 3) * (1, 0.25, 1), 1,
                                  near[lit] / np.sqrt(squared[lit]))
    return (light * seen / SHADOW_RAYS)[:, None] * lamp.colour


def moonlight(tracer, rng, points, normals, beam):
    distance = (beam.centre - points) @ beam.normal / (beam.to_moon @ beam.normal)
    crossing = points + distance[:, None] * beam.to_moon
    lit = np.flatnonzero((distance > 0) & (np.abs(crossing - beam.centre) < beam.half_size + 0.05).all(1))
    seen = np.zeros(len(points))
    for _ in range(SHADOW_RAYS):
        seen[lit] += tracer.clear(points[lit], beam.to_moon + rng.normal(0, 0.012, 3), distance[lit] + 0.6)
    return ((normals @ beam.to_moon).clip(0) * seen / SHADOW_RAYS)[:, None] * MOONLIGHT


class Radiance:
    """The direct light in a room, averaged over coarse cells and the six ways a surface can face."""

    def __init__(self, points, normals, light):
        self.low = points.min(0)
        self.shape = (*(((points.max(0) - self.low) // BOUNCE_CELL).astype(int) + 1), 6)
        cells, size = self._cells(points, normals), np.prod(self.shape)
        counts = np.bincount(cells, minlength=size)[:, None]
        sums = np.stack([np.bincount(cells, channel, size) for channel in light.T], 1)
        self.mean = light.mean(0)
        self.light = np.where(counts > 0, sums / counts.clip(1), self.mean)

    def _cells(self, points, normals):
        axis = np.abs(normals).argmax(1)
        facing = axis * 2 + (normals[np.arange(len(axis)), axis] > 0)
        return np.ravel_multi_index((*((points - self.low) / BOUNCE_CELL).astype(int).T, facing), self.shape,
                                    mode="clip")

    def at(self, points, normals):
        return self.light[self._cells(points, normals)]


def indirect_light(tracer, points, normals, radiance, near, twist):
    tangents = unit(np.cross(normals, [0.31, 0.83, 0.46]))
    bitangents = np.cross(normals, tangents)
    total = np.zeros_like(points)
    for ray in range(BOUNCE_RAYS):
        radius, angle = np.sqrt((ray + 0.5) / BOUNCE_RAYS), 2 * np.pi * (ray * GOLDEN + twist[:, None])
        directions = (tangents * np.cos(angle) + bitangents * np.sin(angle)) * radius + normals * np.sqrt(1 - radius**2)
        hits = tracer.hits(points, directions, 12, near)
        facing = hits["normal"] * -np.sign((hits["normal"] * directions).sum(1))[:, None]
        bounced = radiance.at(points + directions * hits["far"][:, None], facing)
        bounced[hits["geometry"] == NOTHING] = radiance.mean
        openness = (hits["far"] / GLOOM_REACH).clip(0, 1)[:, None]
        total += bounced * REFLECTANCE * (0.3 + 0.7 * openness) + GLOOM * openness
    return total / BOUNCE_RAYS


def texel_centres(panel, chart):
    return panel.point(lattice(*((np.arange(count) + 0.5) / count * metres
                                 for count, metres in zip(chart.texels, panel.size))))


def kept_inside(room, points):
    """Corners that are buried in a wall take the light of the air just in front of it."""
    x0, z0, x1, z1 = room.inside
    floor = np.interp(points[:, 2], *zip(*room.profile))
    gap = 0.02
    return np.stack([points[:, 0].clip(x0 + gap, x1 - gap), points[:, 1].clip(floor + gap, floor + room.height - gap),
                     points[:, 2].clip(z0 + gap, z1 - gap)], 1)


@dataclass
class Baked:
    lightmap: np.ndarray
    charts: dict
    vertex_light: dict  # By part.


def bake(interior, neighbours):
    """`neighbours` are the interiors whose lamps shine in through an arch or a doorway."""
    charts, height = pack(interior.panels)
    solids = [part for part in interior.parts if part.panel is None]
    groups = [(texel_centres(panel, chart), panel.normal)
              for panel, chart in charts.items()] + [(part.positions, part.normals) for part in solids]
    normals = np.concatenate([np.broadcast_to(normal, points.shape) for points, normal in groups])
    points = kept_inside(interior.room, np.concatenate([points for points, _ in groups]) + normals * 0.015)
    ends = np.cumsum([len(points) for points, _ in groups])
    is_vertex = np.arange(len(points)) >= ends[len(charts) - 1]
    direct, indirect = (np.split(light, ends[:-1]) for light in gather(interior, neighbours, points, normals,
                                                                       is_vertex))

    lightmap = np.zeros((height, LIGHTMAP_WIDTH, 3))
    for chart, sharp, soft in zip(charts.values(), direct, indirect):
        sharp, soft = (light.reshape(*chart.texels, 3).swapaxes(0, 1) for light in (sharp, soft))
        light = ndimage.gaussian_filter(sharp, (0.55, 0.55, 0),
                                        mode="nearest") + ndimage.gaussian_filter(soft, (1.5, 1.5, 0), mode="nearest")
        lightmap[chart.padded] = np.pad(light, ((BORDER,) * 2, (BORDER,) * 2, (0, 0)), "edge")
    return Baked(lightmap, charts, {part: sharp + soft for part, sharp,
                                    soft in zip(solids, direct[len(charts):], indirect[len(charts):])})


def gather(interior, neighbours, points, normals, is_vertex):
    """The direct and the indirect light at each point."""
    rng, around = interior.rng, [interior, *neighbours]
    positions, _, _, triangles = joined([part for each in around
                                         for part in each.parts + each.blinds if part.casts_shadow])
    near = np.where(is_vertex, 0.06, 0)  # A prop's corners often lie just inside another of its pieces.
    twist = np.where(is_vertex, 0, rng.random(len(points)))  # Noise blurs away in a lightmap, but would blotch a prop.
    with Tracer(positions, triangles) as tracer:
        direct = np.zeros_like(points)
        for each in around:
            direct += sum(lamplight(tracer, rng, points, normals, lamp, near) for lamp in each.lamps)
            direct += sum(moonlight(tracer, rng, points, normals, beam) for beam in each.moonbeams)
        return direct, indirect_light(tracer, points, normals, Radiance(points, normals, direct), near, twist)
