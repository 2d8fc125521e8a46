"""The brother's car: a square 1980s saloon, left-hand drive, with a cabin that is seen from the driver's seat."""

import numpy as np

from characters import car_cabin
from characters.mesh import MIRROR, Material, lathe, length, quad, ramp, vec
from characters.paint import Coat, noise, painted
from characters.rig import angles
from characters.sculpt import Clay, Shape, block, rod

HALF_WIDTH, NOSE, TAIL = 0.85, -2.25, 2.3
AXLES, TRACK, WHEEL_RADIUS = {"front": -1.42, "rear": 1.3}, 0.74, 0.32

# The foot and the top of each pillar on the left side, from the windscreen back.
PILLARS = [
    (vec(0.77, -0.88, 0.9), vec(0.63, -0.3, 1.38)),
    (vec(0.8, 0.36, 0.9), vec(0.645, 0.4, 1.39)),
    (vec(0.76, 1.5, 0.9), vec(0.62, 1.1, 1.38)),
]


def hull():
    box = block((-HALF_WIDTH, NOSE, 0.24), (HALF_WIDTH, TAIL, 0.93), 0.05)

    def distance(p):
        x, y, z = np.moveaxis(p, -1, 0)
        slope = 0.09 * np.maximum(-y - 0.9, 0) + 0.03 * np.maximum(y - 1.5, 0) + 0.03 * x * x
        flank = 0.16 * np.abs(z - 0.62) * (z > 0.62) + 0.4 * (z - 0.62) ** 2 * (z < 0.62) + 0.008 * y * y
        return box.distance(np.stack([np.abs(x) + flank, y, z + slope * ramp(z, 0.4, 0.7)], -1))

    return Shape(distance, box.low, box.high)


def wheel_arch(y, inner_wall):
    def distance(p):
        return np.maximum(length(p[..., 1:] - (y, WHEEL_RADIUS)) - 0.38, inner_wall - p[..., 0])

    return Shape(distance, (0.5, y - 0.4, 0), (0.9, y + 0.4, 0.72))


def sculpt_body():
    clay = Clay((-1.02, -2.4, 0.2), (1.02, 2.45, 1.48), 0.016)
    clay.add(hull())
    clay.cut(block((-0.735, -0.86, 0.32), (0.735, 1.44, 1.2), 0.04))
    clay.add(block((-0.665, -0.34, 1.365), (0.665, 1.15, 1.425), 0.029))
    for (foot, top), radius in zip(PILLARS, (0.03, 0.036, 0.04)):
        clay.add(rod(foot, top, radius), 0.03, mirror=True)
    for shift in (0.06, 0.12, 0.18):
        clay.add(
            rod(PILLARS[2][0] + (0.05 * shift, -shift, 0), PILLARS[2][1] - (0, 0.7 * shift, 0), 0.035),
            0.04,
            mirror=True,
        )
    clay.cut(wheel_arch(AXLES["front"], 0.56), 0.01, mirror=True)
    clay.cut(wheel_arch(AXLES["rear"], 0.76), 0.01, mirror=True)
    for start, end in ((NOSE - 0.1, NOSE + 0.3), (TAIL - 0.3, TAIL + 0.1)):
        clay.add(block((-0.85, start, 0.37), (0.85, end, 0.5), 0.035))
    clay.add(block((0.81, -0.7, 0.93), (0.98, -0.64, 1.04), 0.025), mirror=True)
    return clay


def paint_body(clay, p):
    x, y, z = np.abs(p[:, 0]), p[:, 1], p[:, 2]

    def line(value, at, width=0.009):
        return ramp(np.abs(value - at), width, width * 0.5)

    flank, trim = (x > 0.76) & (z < 0.92), (0.06, 0.06, 0.06)
    coat = Coat(p, (0.3, 0.09, 0.08))
    coat.cover(trim, flank * (z > 0.3) * (line(y, -0.84) + line(y, 0.36) + line(y, 1.22) * (z > 0.7)))
    coat.cover(
        trim,
        (z > 0.7)
        * (z < 0.95)
        * ((line(x, 0.68) * ((y < -0.98) | (y > 1.6))) + (x < 0.68) * (line(y, -0.98) + line(y, 1.6))),
    )
    coat.cover(
        trim,
        flank * line(z, 0.57, 0.028)
        + line(z, 0.435, 0.08) * ((y < NOSE + 0.31) | (y > TAIL - 0.31))
        + (x > 0.8) * (z > 0.92) * (y < -0.6),
    )
    coat.cover(
        (0.62, 0.62, 0.6),
        flank * (line(z, 0.6, 0.008) + line(z, 0.8, 0.016) * (line(y, 0.2, 0.08) + line(y, 1.06, 0.08))),
    )
    coat.cover((0.2, 0.17, 0.13), 0.8 * ramp(z + 0.05 * noise(p, (0.1, 0.3, 0.1), 4), 0.52, 0.22))
    glasshouse = np.interp(z, (0.85, 0.92, 1.39), (0.745, 0.79, 0.65))
    inside = (
        (x < glasshouse)
        & (y > np.interp(z, (0.9, 1.39), (-0.895, -0.32)))
        & (y < np.interp(z, (0.9, 1.39), (1.5, 1.1)))
        & (z < 1.395)
    )
    coat.cover((0.2, 0.195, 0.18), inside)
    coat.shade((1 + 0.035 * noise(p, 0.05, 4)) * (1 - 1.2 * np.clip(clay.hollowness(p, 0.05), 0, 1)))
    return coat.rgb


def panel(y, left, right, bottom, top, material):
    """An upright rectangle on the nose or the tail, facing away from the car."""
    first, second = (left, right) if y < 0 else (right, left)
    return quad((first, y, top), (second, y, top), (first, y, bottom), (second, y, bottom)).made_of(material)


def ribbed(name, colour, ribs, glow=0):
    """Fluted glass or a slatted grille in a dark frame. ribs: how many across and down."""
    u, v = np.meshgrid(*[np.linspace(-1, 1, 64)] * 2)
    shade = (
        (0.75 + 0.25 * np.cos(u * np.pi * ribs[0]))
        * (0.6 + 0.4 * np.cos(v * np.pi * ribs[1]))
        * (1.15 - 0.35 * (u * u + v * v))
    )
    return Material(
        name, image=(shade * (np.abs(u) < 0.94) * (np.abs(v) < 0.88))[..., None] * colour, roughness=0.3, glow=glow
    )


def lamps():
    front, back, amber = NOSE - 0.004, TAIL + 0.004, ribbed("car_indicator", (0.8, 0.4, 0.05), (4, 0), 0.15)
    return {
        "headlamps": panel(
            front, 0.38, 0.66, 0.57, 0.73, ribbed("car_headlamp", (1.2, 1.1, 0.9), (9, 0), 1)
        ).with_mirror(),
        "tail_lamps": panel(
            back, 0.3, 0.66, 0.64, 0.78, ribbed("car_tail_lamp", (1, 0.06, 0.03), (3, 0), 1)
        ).with_mirror(),
        "trim": [
            *panel(front, 0.665, 0.755, 0.57, 0.73, amber).with_mirror(),
            *panel(back, 0.665, 0.755, 0.64, 0.78, amber).with_mirror(),
            panel(front, -0.37, 0.37, 0.56, 0.735, ribbed("car_grille", (0.3, 0.3, 0.3), (0, 6))),
            panel(back, -0.24, 0.24, 0.63, 0.75, car_cabin.number_plate()),
        ],
    }


def windows():
    glass = Material("car_glass", (0.1, 0.14, 0.14, 0.2), roughness=0.1, two_sided=True)
    (front_foot, front_top), _, (rear_foot, rear_top) = PILLARS
    across = [quad(top, top * MIRROR, foot, foot * MIRROR).made_of(glass) for foot, top in (PILLARS[0], PILLARS[2])]
    return (
        across
        + quad(front_top, rear_top, front_foot + (0.02, 0, 0), rear_foot + (0.03, 0, 0)).made_of(glass).with_mirror()
    )


def paint_wheel(p):
    radius, around = length(p[:, [0, 2]]), np.arctan2(p[:, 0], p[:, 2])
    coat = Coat(p, (0.075, 0.075, 0.075))
    coat.shade(1 + 0.4 * np.sign(np.sin(around * 36)) * (radius > 0.305))
    coat.cover((0.55, 0.55, 0.53), radius < 0.195)
    coat.cover(
        (0.03, 0.03, 0.03),
        (np.abs(radius - 0.145) < 0.02) * (np.sin(around * 12) > 0.1) + (np.abs(radius - 0.06) < 0.004),
    )
    coat.cover((0.2, 0.17, 0.13), 0.5 * ramp(noise(p, 0.06, 4), -0.5, 1.5))
    return coat.rgb


def wheels():
    profile = [
        (0.1, 0),
        (0.1, 0.06),
        (0.085, 0.12),
        (0.07, 0.18),
        (0.09, 0.195),
        (0.1, 0.26),
        (0.08, 0.31),
        (0.05, WHEEL_RADIUS),
        (-0.08, WHEEL_RADIUS),
        (-0.09, 0),
    ]
    pair = painted(lathe(profile[::-1], 20), "car_wheel", 256, paint_wheel).turned(angles(yaw=90)).with_mirror()
    for axle, y in AXLES.items():
        for side, x, wheel in zip("lr", (TRACK, -TRACK), pair):
            yield {"name": f"wheel_{axle}_{side}", "offset": (x, y, WHEEL_RADIUS), "meshes": [wheel]}


def build():
    clay = sculpt_body()
    body = painted(clay.mesh(4200), "car_paint", 1024, lambda p: paint_body(clay, p), roughness=0.3)
    parts = {"body": [body], "windows": windows(), **lamps()}
    marks = {"beam_l": (0.52, NOSE - 0.05, 0.65), "beam_r": (-0.52, NOSE - 0.05, 0.65)}
    nodes = [{"name": name, "meshes": meshes} for name, meshes in parts.items()]
    return [*nodes, *({"name": name, "offset": place} for name, place in marks.items()), *wheels(), *car_cabin.build()]
