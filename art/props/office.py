"""Desks, counters and what is on them."""
import numpy as np

from common.mesh import Mesh
from common.noise import seeded
from common.shapes import box, cushion, cylinder, disc, ellipsoid, lathe, panel, prism, sheet, tube

from .fittings import boss, drawer_front, frame, legs, panelled_front, plate, rod, screen_set
from .registry import clutter, furniture, on_top


def pedestal(finish, handle, depth):
    return Mesh(
        box(0.42, depth, 0.62, finish).at(z=0.1),
        drawer_front(0.38, 0.18, finish, handle).row(3, z=0.2).at(0, -depth / 2, 0.41),
    )


@furniture
def desk():
    yield box(1.4, 0.7, 0.04, "pine", 0.012).at(z=0.72)
    yield pedestal("olive", "chrome", 0.62).at(x=0.46)
    yield legs(1.28, 0.56, 0.72, "olive", 0.022)
    yield box(0.9, 0.015, 0.42, "olive").at(-0.2, 0.29, 0.3)
    yield drawer_front(0.8, 0.08, "olive").at(-0.2, -0.28, 0.675)


@furniture
def director_desk():
    yield box(2, 0.95, 0.05, "wood", 0.02).at(z=0.73)
    yield box(1.1, 0.6, 0.003, "vinyl").at(z=0.78)
    yield box(1.86, 0.78, 0.08, "wood").at(z=0.65)
    yield Mesh(
        pedestal("wood", "brass", 0.82),
        box(0.48, 0.88, 0.1, "wood", 0.02),
        panelled_front(0.8, 0.6, "wood").turn(z=90).at(0.21, 0, 0.41),
    ).at(x=0.72).pair()
    yield panelled_front(0.62, 0.6, "wood").turn(z=180).row(3, x=0.62).at(0, 0.41, 0.41)
    yield box(1.1, 0.02, 0.6, "wood").at(0, 0.4, 0.11)


@furniture
def counter():
    """Visitors stand at the front; the desk is behind the high ledge."""
    yield box(2.94, 0.1, 1.06, "wood").at(y=-0.27)
    yield box(2.96, 0.16, 0.12, "iron").at(y=-0.28)
    yield box(3, 0.36, 0.045, "plastic", 0.015).at(0, -0.22, 1.055)
    yield panelled_front(0.73, 0.9, "wood").row(4, x=0.735).at(0, -0.32, 0.59)
    yield box(0.04, 0.6, 1.06, "wood").at(1.45, 0.08).pair()
    yield box(2.86, 0.6, 0.035, "pine").at(0, 0.08, 0.725)
    yield pedestal("wood", "brass", 0.54).turn(z=180).at(1.2, 0.07).pair()


@furniture
def security_desk():
    yield box(2, 0.8, 0.04, "iron", 0.012).at(z=0.72)
    yield pedestal("olive", "chrome", 0.7).at(x=0.76).pair()
    yield legs(1.86, 0.6, 0.12, "iron")
    for x, z, screen in (
        (-0.7, 0, "static"),
        (-0.26, 0, "dark_glass"),
        (0.18, 0, "static"),
        (-0.48, 0.345, "dark_glass"),
        (-0.04, 0.345, "static"),
    ):
        yield screen_set(0.42, screen, "olive").turn(z=-x * 14).at(x, 0.17, 0.76 + z)
    yield Mesh(box(0.6, 0.24, 0.04, "iron"), panel(0.57, 0.22, "control_panel").turn(x=-90).at(z=0.042)).turn(x=14).at(
        -0.25, -0.22, 0.77
    )


@on_top
def television():
    return screen_set(0.55, "static", "wood"), rod((0, 0.05, 0.42), (0.22, 0.08, 0.8), 0.004, "chrome").pair()


@on_top
def typewriter():
    yield prism([(-0.17, 0), (0.16, 0), (0.16, 0.13), (0, 0.13), (-0.03, 0.075), (-0.17, 0.025)], 0.32, "iron").turn(
        z=90
    )
    yield panel(0.29, 0.14, "key_rows").turn(x=-70.3).at(0, -0.1, 0.053)
    yield cylinder(0.026, 0.42, "rubber", 8).turn(y=90).at(-0.21, 0.1, 0.15)
    yield cylinder(0.032, 0.012, "chrome", 8).at(0.1, 0.035, 0.13).pair()
    yield rod((-0.2, 0.1, 0.17), (-0.23, -0.04, 0.18), 0.005, "chrome")
    yield sheet(
        lambda u, v: ((u - 0.5) * 0.21, 0.075 + v * v * 0.1, 0.15 + v * 0.2), 1, 3, "checklist_page"
    ).two_sided()


def handset():
    return Mesh(
        tube([(-0.085, 0, 0.02), (-0.05, 0, 0.042), (0.05, 0, 0.042), (0.085, 0, 0.02)], 0.014, "bakelite"),
        lathe([(0, 0), (0.031, 0), (0.028, 0.02), (0, 0.036)], "bakelite", 8).at(x=0.088).pair(),
    )


def finger_dial():
    return Mesh(
        boss(0.042, 0.006, "chrome", 10),
        disc(0.008, "void", 5).at(0.029, -0.007).turn(x=-90).around(9).turn(x=90),
        disc(0.015, "paper", 8).at(y=-0.007),
    )


@on_top
def telephone():
    yield prism([(-0.1, 0), (0.08, 0), (0.07, 0.09), (0.0, 0.09), (-0.1, 0.025)], 0.14, "bakelite").turn(z=90)
    yield finger_dial().turn(x=-57).at(0, -0.05, 0.058)
    yield handset().at(0, 0.035, 0.07)
    yield tube(
        [(-0.1, 0.035, 0.08), (-0.16, 0, 0.005), (-0.13, -0.1, 0.005), (-0.07, 0, 0.01)], 0.005, "rubber", 0.05, 4
    )


@on_top
def desk_bell():
    return lathe(
        [
            (0.05, 0),
            (0.05, 0.01),
            (0.036, 0.012),
            (0.044, 0.02),
            (0.034, 0.045),
            (0.004, 0.056),
            (0.004, 0.068),
            (0.011, 0.072),
            (0, 0.075),
        ],
        "brass",
    )


@on_top
def books():
    rng = seeded("books")
    for level, cover in enumerate(("leather", "vinyl", "black_vinyl", "velvet")):
        book = Mesh(
            box(0.16, 0.23, 0.032, "paper").at(z=0.004),
            box(0.17, 0.24, 0.004, cover).row(2, z=0.036).at(z=0.018),
            box(0.005, 0.24, 0.04, cover).at(x=-0.085),
        )
        yield book.turn(z=rng.normal(90, 16)).at(z=level * 0.04)


@furniture
def grandfather_clock():
    yield box(0.52, 0.34, 0.5, "wood", 0.02)
    yield panelled_front(0.42, 0.36, "wood").at(0, -0.17, 0.26)
    yield box(0.38, 0.26, 1, "wood").at(z=0.5)
    yield Mesh(
        frame(0.32, 0.9, 0.04, 0.035, "wood"),
        panel(0.26, 0.84, "void").at(y=-0.002),
        plate(0.012, 0.6, 0.01, "brass").at(z=0.1),
        boss(0.075, 0.02, "brass", 12).at(z=-0.24),
    ).at(0, -0.13, 1)
    yield box(0.5, 0.32, 0.46, "wood", 0.02).at(z=1.5)
    yield Mesh(boss(0.19, 0.012, "brass", 16), disc(0.17, "clock_face", 16).at(y=-0.014)).at(0, -0.16, 1.73)
    yield prism(
        [(0, 1.96), (0.28, 1.96), (0.28, 2), (0.1, 2.1), (0, 2.12), (-0.1, 2.1), (-0.28, 2), (-0.28, 1.96)],
        0.36,
        "wood",
    )
    yield ellipsoid(0.03, "brass", 6).at(0, -0.12, 2.15)


@clutter
def coat_stand():
    yield lathe([(0.2, 0), (0.18, 0.03), (0.03, 0.08), (0.018, 0.3), (0.018, 1.8), (0.03, 1.83), (0, 1.87)], "wood", 8)
    yield tube([(0, 0, 1.6), (0.15, 0, 1.62), (0.17, 0, 1.76)], 0.009, "wood", 0.07, 4).around(4)
    coat = lathe([(0, 0.6), (0.23, 0.55), (0.2, 1.0), (0.2, 1.48), (0.06, 1.62), (0, 1.68)], "linen", 16)
    pleated = coat.warp(lambda p: p * np.c_[np.ones(len(p)), 0.42 + 0.13 * np.sin(p[:, 0] * 45), np.ones(len(p))])
    yield Mesh(pleated, tube([(0.15, 0, 1.5), (0.23, -0.02, 1.3), (0.22, -0.06, 0.9)], 0.05, "linen").pair()).at(
        y=-0.13
    )


@clutter
def plant():
    rng = seeded("plant")
    yield lathe([(0.13, 0), (0.19, 0.32), (0.21, 0.32), (0.21, 0.37), (0.17, 0.37), (0.17, 0.32)], "terracotta")
    yield cylinder(0.175, 0.01, "charcoal").at(z=0.32)
    yield tube([(0, 0, 0.3), (0.02, 0, 0.8), (0, 0.02, 1.25)], [0.02, 0.014, 0.008], "dead_leaf", sides=5)
    for height in np.linspace(0.65, 1.25, 15):
        reach, droop = rng.uniform(0.22, 0.36), rng.uniform(0.4, 0.7)
        leaf = sheet(
            lambda u, v: (np.sin(v * 1.7) * reach, (0.5 - u) * 0.09 * np.sin(v * 2.9 + 0.15), v * 0.35 - v * v * droop),
            1,
            4,
            "dead_leaf",
        )
        yield leaf.two_sided().turn(z=height * 3200).at(z=height)


@clutter
def bin():
    yield lathe([(0.12, 0), (0.16, 0.36), (0.17, 0.37), (0.15, 0.37), (0.13, 0.2), (0, 0.2)], "olive")
    yield (
        cushion(0.11, 0.1, 0.09, "paper", 0.9).turn(x * 400, y * 300).at(x, y, z)
        for x, y, z in ((0.04, 0, 0.3), (-0.05, 0.04, 0.28), (0.22, -0.1, 0.01))
    )
