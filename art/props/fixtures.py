"""What is fixed to walls and ceilings."""
import numpy as np

from common.mesh import Mesh
from common.noise import seeded
from common.shapes import box, cylinder, disc, ellipsoid, lathe, panel, ring, tube

from .fittings import boss, frame, gauge, handwheel, plate, post, pull, rod
from .items import key_shape
from .office import finger_dial, handset
from .registry import on_ceiling, on_wall


@on_wall
def radiator():
    fin = lathe([(0, -0.35), (0.03, -0.32), (0.03, 0.32), (0, 0.35)], "enamel", 6).scale(0.85, 2.4, 1)
    yield Mesh(fin.row(13, x=0.07), tube([(-0.47, 0, 0), (0.47, 0, 0)], 0.024, "rust").row(2, z=0.54)).at(y=-0.1)
    yield tube([(0.46, -0.1, -0.27), (0.52, -0.1, -0.27), (0.52, -0.1, -0.5)], 0.014, "rust", sides=5)
    yield handwheel(0.035, "iron").turn(z=90).at(0.47, -0.1, 0.27)


def caged_bulb(light):
    """Hangs below the origin."""
    cage = tube([(0.07, 0, -0.04), (0.075, 0, -0.16), (0, 0, -0.22)], 0.004, "iron", sides=3).around(6)
    return Mesh(
        cylinder(0.08, 0.05, "iron", 8).at(z=-0.05),
        ellipsoid((0.055, 0.055, 0.08), light, 6).at(z=-0.11),
        cage,
        ring(0.075, 0.004, "iron", 6, 3).at(z=-0.12),
    )


@on_wall
def wall_lamp():
    yield boss(0.06, 0.02, "brass")
    yield tube([(0, 0, 0), (0, -0.14, -0.06), (0, -0.14, 0.03)], 0.009, "brass", 0.06, 5)
    yield lathe([(0, 0.02), (0.04, 0.03), (0.075, 0.09), (0.07, 0.15), (0.09, 0.19), (0, 0.17)], "lit_amber", 8).at(
        y=-0.14
    )


@on_wall
def wall_lamp_red():
    return caged_bulb("lit_red").turn(x=-90)


@on_ceiling
def cage_lamp():
    return post(-0.2, 0, 0.008, "rubber"), caged_bulb("lit_amber").at(z=-0.2)


@on_ceiling
def pendant_lamp():
    yield post(-0.5, 0, 0.006, "rubber")
    yield cylinder(0.05, 0.03, "iron", 8).at(z=-0.03)
    yield ellipsoid(0.045, "lit_amber", 6).at(z=-0.65)
    yield lathe([(0.22, -0.66), (0.17, -0.6), (0.05, -0.55), (0.03, -0.48), (0, -0.48)], "teal", 12).two_sided()


def strip_light(first, second):
    yield box(1.3, 0.24, 0.05, "enamel", 0.015).at(z=-0.05)
    yield box(0.03, 0.18, 0.05, "enamel").row(2, x=1.22).at(z=-0.1)
    yield (tube([(-0.6, y, -0.078), (0.6, y, -0.078)], 0.019, finish) for y, finish in ((-0.05, first), (0.05, second)))


@on_ceiling
def ceiling_lamp():
    return strip_light("lit_white", "lit_white")


@on_ceiling
def ceiling_lamp_off():
    return strip_light("porcelain", "plaster")


@on_ceiling
def ceiling_lamp_hanging():
    yield Mesh(strip_light("lit_white", "plaster")).at(x=0.6).turn(y=30).at(-0.55, 0, -0.08)
    yield post(-0.09, 0, 0.006, "iron").at(x=-0.54)
    yield tube([(0.45, 0, -0.66), (0.62, 0, -0.4), (0.55, 0, 0)], 0.006, "rubber", 0.2, 4)


@on_ceiling
def cables():
    for y, points in enumerate(
        (
            [(-0.6, 0), (-0.35, -0.7), (0.2, -0.6), (0.5, 0)],
            [(-0.3, 0), (-0.1, -0.4), (0.3, -0.35), (0.65, 0)],
            [(0.1, 0), (0.16, -0.4), (0.06, -0.7), (0.12, -0.95)],
        )
    ):
        yield tube([(x, y * 0.07 + z * 0.1, z) for x, z in points], 0.008, "rubber", 0.35, 4)


@on_ceiling
def pipes():
    for y, radius, finish in ((-0.17, 0.06, "rust"), (0, 0.035, "copper"), (0.15, 0.05, "enamel")):
        yield Mesh(
            cylinder(radius, 3, finish, 8).at(z=-1.5), cylinder(radius * 1.35, 0.06, "iron", 8).at(z=y * 5)
        ).turn(y=90).at(0, y, -0.24 + radius)
    yield Mesh(box(0.04, 0.52, 0.015, "iron").at(z=-0.255), post(-0.25, 0, 0.007, "iron").row(2, y=0.5)).row(2, x=2)


@on_wall
def exit_sign():
    return plate(0.42, 0.22, 0.07, "iron", 0.012), panel(0.37, 0.18, "exit_letters").at(y=-0.072)


@on_wall
def extinguisher():
    body = [
        lathe([(0, -0.28), (0.08, -0.27), (0.08, 0.14), (0.06, 0.19), (0.02, 0.22), (0.02, 0.27), (0, 0.27)], "red"),
        panel(0.07, 0.14, "checklist_page").at(y=-0.082),
        gauge(0.02).at(0, -0.02, 0.24),
        rod((-0.02, 0, 0.27), (0.11, 0, 0.32), 0.009, "iron"),
        rod((0, 0, 0.26), (0.11, 0, 0.25), 0.008, "iron"),
        tube([(0, 0, 0.24), (-0.12, 0, 0.24), (-0.1, -0.02, -0.12)], 0.011, "rubber", 0.09, 5),
    ]
    return Mesh(body).at(y=-0.095), plate(0.06, 0.3, 0.02, "iron")


@on_wall
def clock():
    return Mesh(
        lathe([(0.21, 0), (0.205, 0.06), (0.185, 0.065), (0.18, 0.04)], "bakelite", 18).turn(x=90),
        disc(0.185, "clock_face", 18).at(y=-0.042),
    ).turn(y=6)


@on_wall
def notice_board():
    rng = seeded("notices")
    yield frame(1.3, 0.9, 0.04, 0.03, "wood")
    yield plate(1.24, 0.84, 0.012, "cardboard")
    for index, notice in enumerate(
        ("paper_form", "newspaper", "poster_hands", "chart_sleep", "paper_letter", "drawing_family")
    ):
        yield panel(0.38, 0.38, notice).turn(y=rng.normal(0, 6)).at(
            index % 3 * 0.38 - 0.38 + rng.normal(0, 0.03), -0.015 - index * 0.001, 0.19 - index // 3 * 0.38
        )


@on_wall
def portrait():
    return Mesh(
        frame(0.9, 1.05, 0.08, 0.06, "brass", 0.02),
        frame(0.76, 0.91, 0.025, 0.035, "wood"),
        panel(0.72, 0.87, "director_painting").at(y=-0.02),
    ).turn(y=-3)


@on_wall
def fuse_box():
    yield plate(0.5, 0.65, 0.14, "olive", 0.012)
    yield plate(0.44, 0.59, 0.155, "olive", 0.006)
    yield panel(0.24, 0.12, "danger_sign").at(0, -0.157, -0.12)
    yield gauge(0.055).row(2, x=0.2).at(0, -0.155, 0.15)
    yield post(0.32, 1.5, 0.016, "steel").row(3, x=0.13).at(y=-0.04)
    yield rod((0.26, -0.07, 0), (0.28, -0.2, 0.14), 0.01, "steel")
    yield ellipsoid(0.025, "red", 6).at(0.28, -0.2, 0.14)


@on_wall
def vent():
    yield frame(0.56, 0.36, 0.03, 0.035, "enamel")
    yield panel(0.5, 0.3, "void").at(y=-0.003)
    yield box(0.5, 0.035, 0.004, "enamel").turn(x=40).row(6, z=0.05).at(y=-0.018)


@on_wall
def wall_phone():
    """The receiver dangles on its cord."""
    yield plate(0.17, 0.28, 0.09, "bakelite", 0.02)
    yield finger_dial().at(0, -0.09, -0.03)
    yield pull(0.08).at(0, -0.09, 0.09)
    yield tube(
        [(np.cos(i * 2.1) * 0.009, np.sin(i * 2.1) * 0.009 - 0.05, -0.14 - i * 0.014) for i in range(33)],
        0.0035,
        "rubber",
        sides=3,
    )
    yield handset().turn(y=90, z=60).at(0, -0.06, -0.69)


@on_wall
def key_rack():
    yield plate(0.5, 0.4, 0.02, "wood", 0.008)
    for column, row in np.ndindex(4, 2):
        hook = [rod((0, 0, 0), (0, -0.03, 0.012), 0.004, "brass"), panel(0.05, 0.025, "card").at(0, -0.002, 0.035)]
        yield Mesh(
            hook,
            [key_shape("iron").scale(0.7, 0.7, 0.7).turn(y=90, z=90).at(0, -0.02, -0.04)] * ((column + row) % 3 == 0),
        ).at(column * 0.11 - 0.165, -0.02, row * 0.18 - 0.06)


@on_wall
def first_aid():
    yield plate(0.38, 0.44, 0.13, "enamel", 0.015)
    yield plate(0.2, 0.065, 0.133, "red")
    yield plate(0.065, 0.2, 0.134, "red")
    yield pull(0.08).turn(y=90).at(0.155, -0.13)


@on_wall
def window():
    yield frame(1.3, 1.5, 0.07, 0.06, "enamel")
    yield panel(1.18, 1.38, "dark_glass").at(y=-0.01)
    yield plate(0.03, 1.38, 0.035, "enamel").row(2, x=0.4)
    yield plate(1.18, 0.045, 0.045, "enamel")
    yield plate(1.42, 0.05, 0.14, "plaster", 0.012).at(z=-0.77)
    yield post(-0.75, 0.75, 0.01, "rust").row(7, x=0.165).at(y=-0.07)


def boards(width, heights, seed):
    rng = seeded(seed)
    for index, z in enumerate(heights):
        nails = boss(0.008, 0.027, "iron", 5).row(2, x=width - 0.16).row(2, z=0.07)
        yield Mesh(plate(width, rng.uniform(0.14, 0.2), 0.024, "pine"), nails).turn(y=rng.normal(0, 9)).at(
            rng.normal(0, 0.02), -(index % 2) * 0.025, z
        )


@on_wall
def window_boarded():
    return window(), Mesh(boards(1.45, (-0.5, -0.15, 0.2, 0.52), "window")).at(y=-0.08)


@on_wall
def handrail():
    yield tube([(-1, 0, 0), (-1, -0.08, 0), (1, -0.08, 0), (1, 0, 0)], 0.022, "wood", 0.04, steps=2)
    yield rod((0, 0, -0.06), (0, -0.08, -0.01), 0.008, "steel").row(2, x=1.2)
