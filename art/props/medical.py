"""The theatre, the X-ray room, the laboratory and the consulting room."""
import numpy as np

from common.mesh import Mesh
from common.shapes import box, cushion, cylinder, disc, ellipsoid, lathe, panel, prism, ring, rounded, tube

from .beds import cuff, strap
from .cloth import drape
from .fittings import (
    boss,
    bottle_row,
    castor,
    corners,
    drawer_front,
    gauge,
    handwheel,
    hoop,
    knob,
    legs,
    plate,
    post,
    rod,
    star_base,
    tray,
)
from .keepsakes import skull
from .registry import clutter, furniture, on_ceiling, on_top, on_wall
from .storage import specimen_jar


@on_top
def instrument_tray():
    scissors = Mesh(
        ring(0.014, 0.003, "chrome", 6, 3).at(0.018, -0.07),
        tube([(0.014, -0.056, 0), (-0.012, 0.08, 0)], [0.004, 0.002], "chrome", sides=3),
    ).pair()
    saw = prism(
        [(-0.1, 0), (0.06, 0), (0.06, 0.012), (0.12, 0.012), (0.12, 0.036), (-0.1, 0.045)], 0.004, "chrome"
    ).turn(x=90, z=80)
    yield tray(0.42, 0.28, 0.025, "steel")
    yield cylinder(0.07, 0.002, "blood", 7).scale(1.4, 1, 1).at(0.03, 0.02, 0.005)
    yield Mesh(
        scissors.at(x=-0.13),
        saw.at(x=0.1),
        tube([(0, -0.08, 0), (0, 0.04, 0), (0.004, 0.08, 0)], [0.005, 0.006, 0.001], "chrome", sides=3)
        .row(3, x=0.035)
        .at(x=-0.02),
    ).at(z=0.012)


@furniture
def trolley():
    yield corners(castor(0.035), 0.68, 0.42)
    yield hoop(0.42, 0.92, 0.012, "steel", 0.06, foot=0.1).turn(z=90).row(2, x=0.68)
    yield tray(0.7, 0.45, 0.03, "steel").row(2, z=0.52).at(z=0.54)
    yield Mesh(instrument_tray()).at(-0.08, 0, 0.806)
    yield Mesh(bottle_row(0.4, "trolley", 3)).at(z=0.286)


@furniture
def operating_table():
    yield rounded([(0.6, 1, 0), (0.6, 1, 0.07), (0.3, 0.42, 0.17), (0.26, 0.36, 0.5)], "enamel", 0.1)
    yield cylinder(0.09, 0.3, "chrome").at(z=0.5)
    yield box(0.36, 0.6, 0.09, "steel", 0.02).at(z=0.72)
    yield handwheel(0.11, "chrome").turn(z=90).at(0.18, 0.1, 0.7)
    for y, length, tilt, z in ((0, 0.9, 0, 0.81), (-0.72, 0.52, 12, 0.755), (0.72, 0.52, 14, 0.875)):
        yield Mesh(
            box(0.58, length, 0.035, "steel", 0.01), cushion(0.54, length - 0.02, 0.06, "black_vinyl", 0.2).at(z=0.035)
        ).turn(x=tilt).at(0, y, z)
    yield drape(0.58, 0.8, 0.4, "bloody_linen", grid=(12, 8)).at(0, -0.04, 0.905)
    yield cushion(0.22, 0.16, 0.07, "black_vinyl", 0.6).turn(x=14).at(0, 0.85, 0.99)
    yield Mesh(box(0.11, 0.42, 0.03, "black_vinyl", 0.01), cuff().at(0, -0.12, 0.06)).turn(z=28).at(
        0.37, 0.33, 0.87
    ).pair()


@on_ceiling
def surgical_lamp():
    yield lathe([(0, -0.3), (0.05, -0.3), (0.05, -0.06), (0.16, -0.04), (0.16, 0)], "enamel")
    yield tube([(0, 0, -0.27), (0.48, 0, -0.34), (0.5, 0, -0.7), (0.05, 0, -0.76)], 0.028, "enamel", 0.12)
    bulb = Mesh(ring(0.095, 0.012, "chrome", 10, 3), disc(0.09, "lit_white", 10).turn(x=90)).at(z=-0.008)
    head = Mesh(
        lathe([(0, 0), (0.42, 0), (0.45, -0.02), (0.46, 0.02), (0.36, 0.14), (0.15, 0.22), (0, 0.23)], "enamel", 16),
        bulb.at(x=0.27).around(6),
        cylinder(0.02, 0.14, "chrome", 6).at(z=-0.14),
    )
    yield head.turn(x=-20).at(0, -0.07, -0.96)


def gas_cylinder(height, finish):
    return Mesh(
        lathe([(0.11, 0), (0.11, height - 0.26), (0.085, height - 0.17), (0.03, height - 0.12)], finish),
        cylinder(0.025, 0.1, "brass", 6).at(z=height - 0.13),
        cylinder(0.045, 0.015, "iron", 6).at(z=height - 0.03),
        gauge(0.04).at(0.04, -0.02, height - 0.08),
    )


@furniture
def gas_cylinders():
    return gas_cylinder(1.4, "teal").at(x=-0.13), gas_cylinder(1.25, "iron").turn(z=30).at(0.13, 0.02)


@furniture
def anaesthesia_machine():
    yield corners(castor(), 0.46, 0.42)
    yield box(0.54, 0.48, 0.66, "enamel", 0.015).at(z=0.14)
    yield drawer_front(0.48, 0.18, "enamel").row(3, z=0.2).at(0, -0.24, 0.47)
    yield tray(0.58, 0.52, 0.025, "steel").at(z=0.8)
    yield hoop(0.5, 1.2, 0.014, "steel", 0.03, 0.8).at(y=0.18)
    yield box(0.54, 0.24, 0.27, "enamel", 0.015).at(0, 0.12, 1.18)
    yield panel(0.48, 0.23, "control_panel").at(0, -0.002, 1.315)
    yield gas_cylinder(1, "blue").scale(0.7, 0.7, 1).at(-0.35, 0.08, 0.12)
    yield lathe([(0.075 - i % 2 * 0.02, i * 0.025) for i in range(9)] + [(0, 0.2)], "rubber", 8).at(0.14, -0.04, 0.82)
    yield gauge(0.05).row(2, x=0.13).at(-0.1, 0.17, 1.08)
    yield tube(
        [(0.14, -0.04, 1.02), (0.33, -0.12, 1.12), (0.36, -0.22, 0.45), (0.2, -0.29, 0.62)], 0.016, "rubber", 0.2
    )
    yield ellipsoid((0.05, 0.035, 0.065), "rubber", 6).at(0.19, -0.3, 0.66)


@furniture
def xray_machine():
    yield box(0.55, 1.4, 0.68, "enamel", 0.04).at(x=-0.3)
    yield box(0.8, 2.1, 0.09, "steel", 0.025).at(-0.3, 0, 0.68)
    yield box(0.62, 1.9, 0.008, "black_vinyl").at(-0.3, 0, 0.77)
    yield box(0.32, 1.7, 0.06, "iron", 0.015).at(x=0.55)
    yield box(0.16, 0.2, 2.34, "enamel", 0.025).at(0.55, 0.2, 0.06)
    yield box(0.25, 0.29, 0.36, "teal", 0.03).at(0.55, 0.2, 1.66)
    yield tube([(0.5, 0.2, 1.85), (-0.2, 0.2, 1.85)], 0.05, "chrome", sides=8)
    yield handwheel(0.09, "chrome").at(0.55, 0.055, 1.82)
    head = [
        cushion(0.26, 0.26, 0.56, "enamel", 0.9).turn(x=90).at(0, 0.28, 0.22),
        box(0.24, 0.24, 0.16, "teal", 0.02).at(z=-0.04),
        lathe([(0, -0.22), (0.11, -0.22), (0.06, -0.04)], "iron"),
        panel(0.19, 0.095, "danger_sign").at(0, -0.122, 0.04),
    ]
    yield Mesh(head).at(-0.3, 0.2, 1.63)
    yield (
        tube(
            [
                (-0.3, 0.2 + side * 0.22, 1.95),
                (-0.2, 0.2 + side * 0.3, 2.35),
                (0.25, 0.2 + side * 0.2, 2.05),
                (0.55, 0.2, 2.38),
            ],
            0.018,
            "rubber",
            0.25,
            5,
        )
        for side in (-1, 1)
    )


@on_wall
def lightbox():
    yield plate(1.06, 0.58, 0.09, "enamel", 0.012)
    yield panel(0.98, 0.49, "lit_films").at(y=-0.092)
    yield plate(0.05, 0.03, 0.1, "chrome").row(4, x=0.25).at(z=0.25)


@furniture
def exam_couch():
    yield legs(0.56, 1.6, 0.66, "enamel", 0.025)
    yield box(0.62, 1.7, 0.06, "enamel").at(z=0.62)
    yield box(0.56, 0.8, 0.36, "enamel").at(0, -0.1, 0.26)
    yield drawer_front(0.72, 0.15, "enamel").row(2, z=0.17).turn(z=90).at(0.28, -0.1, 0.44).pair()
    yield cushion(0.66, 1.25, 0.1, "leather", 0.2).at(0, -0.3, 0.68)
    yield cushion(0.66, 0.66, 0.1, "leather", 0.2).at(y=0.33).turn(x=30).at(0, 0.33, 0.68)
    yield rod((0.2, 0.8, 0.66), (0.2, 0.78, 0.94), 0.01, "steel").pair()
    yield drape(0.42, 1.15, 0.01, "linen", grid=(6, 6)).at(0, -0.3, 0.785)


@clutter
def scales():
    yield box(0.38, 0.5, 0.08, "enamel", 0.02)
    yield box(0.3, 0.32, 0.015, "rubber").at(0, -0.06, 0.08)
    yield box(0.07, 0.06, 1.2, "enamel", 0.012).at(0, 0.2, 0.08)
    yield Mesh(boss(0.19, 0.1, "enamel", 16), disc(0.165, "gauge_face", 16).at(y=-0.102)).at(0, 0.25, 1.42)


def long_bone(*joints, radius=0.013):
    for a, b in zip(np.array(joints), np.array(joints[1:])):
        yield tube(
            [a + (b - a) * t for t in (0.02, 0.2, 0.8, 0.98)], np.array([1.8, 1, 0.9, 1.7]) * radius, "bone", sides=4
        )


@clutter
def skeleton():
    yield star_base(0.24, "iron")
    yield tube([(0, 0, 0.1), (0, 0.14, 0.3), (0, 0.14, 1.86), (0, 0, 1.86), (0, 0, 1.78)], 0.008, "iron", sides=4)
    yield skull(detail=8).turn(x=12, z=-15).at(0, -0.01, 1.59)
    yield tube(
        [(0, 0.05 + np.sin(i / 2.6) * 0.02, 1.0 + i * 0.036) for i in range(18)],
        0.016 + np.arange(18) % 2 * 0.007,
        "bone",
        sides=4,
    )
    side = [
        tube(
            [(0, 0.06, z), (reach, 0.06, z - 0.01), (reach * 1.05, -0.05, z - 0.04), (0.01, -0.1, z - 0.045)],
            0.008,
            "bone",
            0.05,
            3,
            1,
        )
        for z, reach in zip(np.linspace(1.49, 1.26, 7), (0.07, 0.1, 0.12, 0.13, 0.135, 0.135, 0.125))
    ]
    side += [
        long_bone((0.01, -0.06, 1.5), (0.18, 0.02, 1.5), radius=0.007),
        long_bone((0.18, 0.02, 1.5), (0.21, 0.03, 1.2), (0.22, -0.02, 0.95), radius=0.011),
        long_bone((0.1, 0, 0.95), (0.08, -0.02, 0.56), (0.08, 0.01, 0.21), radius=0.015),
        ellipsoid((0.065, 0.025, 0.075), "bone", 6).turn(y=25, z=-30).at(0.075, 0.025, 1.02),
        (
            tube([(0.22, -0.02, 0.95), (0.22 + x, -0.03, 0.86), (0.22 + x, -0.01, 0.79)], 0.005, "bone", sides=3)
            for x in (-0.027, -0.009, 0.009, 0.027)
        ),
        (tube([(0.08, 0.02, 0.21), (0.085 + x, -0.14, 0.15)], 0.008, "bone", sides=3) for x in (-0.025, 0, 0.025)),
    ]
    yield Mesh(side).pair()
    yield box(0.025, 0.012, 0.2, "bone").at(0, -0.1, 1.27)


@furniture
def shock_chair():
    yield legs(0.56, 0.54, 0.7, "wood", 0.04)
    yield box(0.6, 0.58, 0.06, "wood", 0.012).at(z=0.44)
    yield box(0.09, 0.66, 0.04, "wood", 0.012).at(0.29, -0.02, 0.7).pair()
    yield Mesh(
        box(0.06, 0.05, 0.95, "wood").row(2, x=0.5),
        box(0.46, 0.025, 0.11, "wood").row(4, z=0.22).at(z=0.48),
        Mesh(strap(0.5, 0.06)).turn(x=90).at(0, -0.07, 0.42),
    ).turn(x=-6).at(0, 0.27, 0.48)
    yield Mesh(cuff().at(0.29, -0.2, 0.78), cuff().turn(x=90).at(0.22, -0.32, 0.18)).pair()
    yield box(0.56, 0.04, 0.08, "wood").at(0, -0.27, 0.14)
    yield lathe([(0.115, 0), (0.1, 0.06), (0.05, 0.11), (0, 0.12)], "copper").two_sided().at(0, 0.16, 1.3)
    yield tube([(0, 0.38, 1.2), (0, 0.38, 1.52), (0, 0.16, 1.52), (0, 0.16, 1.4)], 0.012, "steel", 0.06, 5, 2)
    yield tube(
        [(0.11, 0.16, 1.33), (0.32, 0.2, 1.35), (0.36, 0.42, 0.6), (0.1, 0.42, 0.3)], 0.007, "red", 0.2, 4
    ).pair()
    yield box(0.4, 0.16, 0.26, "iron", 0.01).at(0, 0.38, 0.1)


@on_top
def microscope():
    yield box(0.13, 0.18, 0.025, "iron", 0.01)
    yield tube([(0, 0.06, 0.02), (0, 0.1, 0.15), (0, 0.06, 0.26), (0, 0, 0.25)], 0.017, "iron", 0.07)
    yield box(0.11, 0.12, 0.008, "iron").at(0, 0.01, 0.11)
    yield lathe(
        [
            (0, 0),
            (0.008, 0),
            (0.01, 0.04),
            (0.026, 0.05),
            (0.018, 0.07),
            (0.018, 0.18),
            (0.012, 0.19),
            (0.014, 0.23),
            (0, 0.23),
        ],
        "brass",
        8,
    ).turn(x=-12).at(0, -0.03, 0.13)
    yield knob(0.018, "brass").turn(z=90).at(0.012, 0.07, 0.2).pair()


@furniture
def lab_bench():
    yield box(2.1, 0.66, 0.78, "teal").at(z=0.08)
    yield box(2.04, 0.56, 0.08, "iron")
    yield box(2.2, 0.75, 0.04, "bakelite", 0.012).at(z=0.86)
    yield Mesh(
        drawer_front(0.49, 0.14, "teal").at(z=0.76),
        plate(0.49, 0.55, 0.018, "teal").at(z=0.39),
        knob(0.014, "chrome").at(0.19, -0.018, 0.6),
    ).row(4, x=0.52).at(y=-0.33)
    yield post(0.9, 1.32, 0.014, "steel").row(2, x=2).at(y=0.28)
    yield box(2.1, 0.18, 0.02, "wood").at(0, 0.28, 1.3)
    yield Mesh(bottle_row(1.2, "reagents", 6)).scale(1, 0.8, 1).at(-0.3, 0.28, 1.32)
    flask = lathe([(0.075, 0), (0.02, 0.14), (0.02, 0.21), (0, 0.21)], "pickle", 8)
    stand = Mesh(
        box(0.14, 0.2, 0.012, "iron"),
        post(0, 0.5, 0.006, "steel").at(y=0.08),
        rod((0, 0.08, 0.33), (0, -0.02, 0.33), 0.006, "steel"),
        ellipsoid(0.065, "amber").at(0, -0.02, 0.24),
        tube([(0, -0.02, 0.28), (0, -0.02, 0.42), (0.26, -0.02, 0.34), (0.27, -0.02, 0.2)], 0.008, "wax", 0.05, 4, 2),
        flask.at(0.27, -0.02),
    )
    yield Mesh(
        stand.at(x=0.1), Mesh(microscope()).turn(z=160).at(-0.6, -0.08), specimen_jar(0.1, 0.28).at(0.85, 0.05)
    ).at(z=0.9)
