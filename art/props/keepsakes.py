"""Things to pick up and look at."""
from dataclasses import replace

import numpy as np

from common.mesh import Mesh
from common.noise import smoothstep
from common.shapes import box, cylinder, ellipsoid, lathe, panel, projected, ring, rounded, sheet, tube

from .fittings import boss, corners, frame, plate, rod
from .registry import item


def with_face(head, face, back):
    """Casts a face on the front half of a head of one part."""
    (part,) = projected(head, face).parts
    in_front = part.points[part.triangles, 1].mean(1) < 0
    return Mesh(
        replace(part, triangles=part.triangles[in_front]),
        replace(part, triangles=part.triangles[~in_front], finish=back, uv=None),
    )


@item
def doll():
    """Sits, with her head on one side."""
    locks = (
        tube(
            [
                (0, 0, 0.058),
                (np.cos(a) * 0.05, np.sin(a) * 0.05, 0.04),
                (np.cos(a) * 0.06, np.sin(a) * 0.058, -0.02),
                (np.cos(a) * 0.058, np.sin(a) * 0.06, -0.085 - np.sin(a * 9) * 0.015),
            ],
            [0.008, 0.016, 0.014, 0.003],
            "hair",
            sides=4,
        )
        for a in np.linspace(-0.45, 3.6, 13)
    )
    yield Mesh(
        with_face(ellipsoid((0.052, 0.052, 0.058), "wax", 14), "doll_face", "hair"),
        locks,
        ellipsoid((0.054, 0.054, 0.042), "hair", 10).at(0, 0.004, 0.034),
    ).turn(y=14).at(0.01, 0, 0.225)
    dress = lathe([(0, 0), (0.1, 0.004), (0.085, 0.04), (0.036, 0.1), (0.042, 0.15), (0.015, 0.172)], "pink", 16)
    yield dress.warp(
        lambda p: p
        * (1 + np.outer(np.cos(np.arctan2(p[:, 1], p[:, 0]) * 8 + 1.5) * smoothstep(0.1, 0, p[:, 2]), (0.09, 0.09, 0)))
    )
    yield ring(0.024, 0.009, "linen", 8).at(z=0.168)
    yield ring(0.038, 0.006, "velvet", 8).at(z=0.102)
    yield Mesh(
        ellipsoid(0.021, "pink", 6).at(0.046, 0, 0.145),
        tube([(0.05, 0, 0.14), (0.072, -0.015, 0.1), (0.066, -0.05, 0.07)], [0.012, 0.011, 0.008], "wax"),
        ellipsoid(0.012, "wax", 6).at(0.065, -0.056, 0.066),
        tube([(0.03, -0.05, 0.018), (0.05, -0.16, 0.014)], [0.017, 0.012], "wax"),
        ellipsoid((0.015, 0.014, 0.026), "bakelite", 6).at(0.052, -0.166, 0.026),
    ).pair()


@item
def teddy():
    """One eye is gone and the stuffing is coming out."""
    yield ellipsoid((0.075, 0.065, 0.095), "fur", 10).at(z=0.09)
    yield ellipsoid(0.02, "linen", 5).row(3, x=0.012, z=0.018).at(0.02, -0.055, 0.08)
    yield ring(0.042, 0.01, "velvet", 10).at(z=0.175)
    yield Mesh(
        ellipsoid((0.026, 0.028, 0.062), "fur").turn(x=-35, y=-28).at(0.085, -0.025, 0.115),
        ellipsoid((0.033, 0.07, 0.032), "fur").turn(z=22).at(0.06, -0.075, 0.032),
        ellipsoid((0.024, 0.01, 0.03), "cardboard", 6).turn(z=22).at(0.083, -0.136, 0.038),
    ).pair()
    head = [
        ellipsoid((0.066, 0.058, 0.058), "fur", 10),
        ellipsoid((0.025, 0.011, 0.025), "fur").at(0.05, 0, 0.05).pair(),
        ellipsoid((0.028, 0.028, 0.022), "cardboard").at(0, -0.048, -0.014),
        ellipsoid((0.011, 0.007, 0.008), "bakelite", 6).at(0, -0.074, -0.006),
        ellipsoid(0.009, "bakelite", 6).at(-0.026, -0.05, 0.016),
        rod((-0.01, 0, -0.01), (0.01, 0, 0.01), 0.002, "red").pair().at(0.026, -0.053, 0.016),
    ]
    yield Mesh(head).turn(x=10, y=-12).at(-0.006, -0.005, 0.225)


@item
def music_box():
    yield corners(ellipsoid(0.009, "brass", 6).at(z=0.008), 0.14, 0.09)
    yield rounded([(0.17, 0.12, 0.012), (0.17, 0.12, 0.08), (0.15, 0.1, 0.08), (0.15, 0.1, 0.065)], "wood", 0.008, 1)
    yield box(0.15, 0.1, 0.004, "velvet").at(z=0.066)
    yield Mesh(plate(0.17, 0.12, 0.014, "wood", 0.004), panel(0.11, 0.09, "children_photograph").at(y=-0.015)).at(
        z=0.06
    ).turn(x=-14).at(0, 0.072, 0.08)
    yield boss(0.01, 0.003, "brass").at(0, -0.06, 0.055)
    dancer = [
        lathe([(0.014, 0), (0.002, 0.005), (0.005, 0.04), (0.004, 0.048), (0.007, 0.06), (0, 0.066)], "wax", 6),
        lathe([(0, 0.034), (0.024, 0.036), (0.004, 0.045)], "pink"),
        ellipsoid(0.006, "wax", 6).at(z=0.071),
        tube([(0.005, 0, 0.06), (0.016, 0, 0.074), (0.003, 0, 0.088)], 0.002, "wax", sides=4).pair(),
    ]
    yield Mesh(dancer).at(z=0.07)
    yield tube([(0.085, 0, 0.045), (0.102, 0, 0.045), (0.102, -0.012, 0.066), (0.12, -0.012, 0.066)], 0.003, "brass")


@item
def pill_bottle():
    yield lathe([(0, 0), (0.028, 0), (0.03, 0.005), (0.03, 0.075), (0.02, 0.088), (0.02, 0.095)], "amber", 14)
    yield cylinder(0.024, 0.016, "plastic", 14).at(z=0.092)
    yield sheet(
        lambda u, v: (np.sin((u - 0.5) * 2.6) * 0.031, -np.cos((u - 0.5) * 2.6) * 0.031, 0.012 + v * 0.056),
        7,
        1,
        "label",
    )


@item
def syringe():
    pieces = [
        cylinder(0.011, 0.05, "pickle"),
        cylinder(0.011, 0.035, "porcelain").at(z=0.05),
        ring(0.011, 0.0008, "iron", 10, 3).row(6, z=0.011).at(z=0.04),
        box(0.044, 0.014, 0.004, "chrome").at(z=0.085),
        lathe(
            [
                (0, -0.075),
                (0.0012, -0.07),
                (0.0012, -0.018),
                (0.004, -0.016),
                (0.005, -0.006),
                (0.012, 0),
                (0.012, 0.005),
            ],
            "chrome",
            8,
        ),
        cylinder(0.003, 0.04, "chrome", 6).at(z=0.085),
        ring(0.012, 0.0022, "chrome", 10).turn(x=90).at(z=0.137),
    ]
    return Mesh(pieces).turn(x=90, z=70).grounded()


@item
def photograph():
    picture = Mesh(
        frame(0.19, 0.22, 0.02, 0.016, "brass", 0.005),
        plate(0.18, 0.21, 0.004, "cardboard"),
        panel(0.155, 0.185, "children_photograph").at(y=-0.006),
    )
    return picture.at(z=0.11).turn(x=-14), rod((0, 0.036, 0.14), (0, 0.11, 0), 0.007, "cardboard")


@item
def skull(detail=22):
    def sculpt(points):
        x, y, z = points.T
        jaw = smoothstep(0.05, -0.6, z)
        front = smoothstep(0, -0.4, y)
        hollows = sum(
            depth * np.exp(-(((abs(x) - cx) / size) ** 2) - ((z - cz) / size) ** 2)
            for cx, cz, size, depth in ((0.42, 0, 0.22, 0.4), (0, -0.3, 0.12, 0.15), (0.7, -0.3, 0.2, -0.15))
        )
        squared = (1 - np.minimum(z * z, 0.97)) ** (-0.28 * jaw)
        return np.c_[x * squared * (1 - 0.34 * jaw), y * squared * (1 - 0.55 * jaw) - 0.45 * jaw + hollows * front, z]

    return with_face(
        ellipsoid(0.1, "bone", detail).scale(10).warp(sculpt).scale(0.072, 0.092, 0.098), "skull_face", "bone"
    ).at(z=0.098)


@item
def ball():
    """Centred on the origin, so that it can roll."""
    (part,) = ellipsoid(0.11, "red", 18).parts
    striped = abs(part.points[part.triangles, 2].mean(1)) < 0.028
    return Mesh(
        replace(part, triangles=part.triangles[striped], finish="enamel"),
        replace(part, triangles=part.triangles[~striped]),
    ).turn(x=30, y=20)
