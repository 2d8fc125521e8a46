"""The boiler room and the kitchen."""
from common.mesh import Mesh
from common.shapes import box, cylinder, ellipsoid, lathe, panel, ring, rounded, tube

from .fittings import boss, bottle_row, gauge, handwheel, legs, plate, pull
from .registry import furniture, on_wall
from .seating import dishes


def flange(radius):
    return cylinder(radius * 1.6, 0.05, "iron", 8)


@furniture
def boiler():
    yield box(1.6, 2.4, 0.5, "charcoal", 0.03)
    drum = [
        lathe([(0, -1.32), (0.55, -1.28), (0.85, -1.15), (0.85, 1.2), (0.78, 1.24), (0, 1.24)], "rust", 18),
        lathe([(0.85, -0.05), (0.875, -0.04), (0.875, 0.04), (0.85, 0.05)], "iron", 18).row(4, z=0.74).at(z=0.04),
        lathe([(0.028, 0), (0, 0.025)], "iron", 5).at(0.72, 0, 1.24).around(22),
    ]
    yield Mesh(drum).turn(x=90).at(z=1.2)
    firebox = [
        plate(0.74, 0.56, 0.07, "iron", 0.025),
        panel(0.5, 0.26, "embers").at(y=-0.072),
        plate(0.04, 0.3, 0.095, "iron").row(7, x=0.085),
        pull(0.2, "steel", 0.012).at(0, -0.07, -0.21),
    ]
    yield Mesh(
        Mesh(firebox).at(z=0.95),
        gauge(0.11).row(2, x=0.5).at(z=1.58),
        panel(0.3, 0.15, "danger_sign").at(0, -0.004, 1.36),
    ).at(y=-1.24)
    yield cylinder(0.24, 1.05, "iron", 12).at(0, 0.7, 1.95)
    yield cylinder(0.29, 0.06, "rust", 12).at(0, 0.7, 2.4)
    yield tube([(0, -0.6, 2), (0, -0.6, 2.55), (0.7, -0.6, 2.55), (0.7, -0.6, 3)], 0.075, "copper", 0.2, 8)
    yield flange(0.075).at(0, -0.6, 2.1)
    yield handwheel(0.17).at(0, -0.67, 2.28)
    yield tube([(-0.8, -0.9, 1.4), (-0.94, -0.9, 1.4), (-0.94, -0.9, 0)], 0.04, "copper", 0.1)
    yield handwheel(0.1).at(-0.94, -0.94, 0.9)


@furniture
def water_tank():
    yield legs(0.56, 0.56, 0.4, "iron", 0.04)
    yield lathe(
        [(0, 0.22), (0.32, 0.28), (0.46, 0.42), (0.46, 2.1), (0.32, 2.28), (0.05, 2.35), (0.05, 3)], "olive", 14
    )
    yield ring(0.462, 0.018, "rust", 14).row(3, z=0.75).at(z=1.25)
    yield gauge(0.09).at(0, -0.45, 1.6)
    yield tube([(0.2, -0.38, 0.9), (0.2, -0.54, 0.9), (0.2, -0.54, 0)], 0.03, "copper", 0.07)
    yield handwheel(0.08).at(0.2, -0.56, 0.6)


@on_wall
def pipe_valves():
    for x, radius, finish, valve in (
        (-0.75, 0.07, "rust", -0.2),
        (-0.3, 0.04, "copper", 0.15),
        (0.2, 0.09, "olive", -0.35),
        (0.75, 0.05, "rust", 0),
    ):
        riser = [
            tube([(0, 0, -1.5), (0, 0, 1.5)], radius, finish, sides=8),
            flange(radius).row(2, z=0.32).at(z=valve - 0.025),
            ellipsoid(radius * 1.5, "iron").at(z=valve),
            handwheel(0.08 + radius).at(0, -radius * 1.3, valve),
        ]
        yield Mesh(riser).at(x, -0.15)
    yield tube([(-0.75, -0.15, 0.6), (0.75, -0.15, 0.6)], 0.035, "rust")
    yield gauge(0.08).row(2, x=1).at(-0.03, -0.18, 0.66)


def pot(radius, height):
    return Mesh(
        lathe([(radius, 0), (radius, height), (radius - 0.008, height), (radius - 0.008, height * 0.6)], "steel"),
        cylinder(radius - 0.004, 0.004, "murk").at(z=height * 0.6),
        pull(0.09, "iron").at(0, -radius * 0.92, height * 0.85).ends(),
    )


@furniture
def stove():
    yield legs(1.26, 0.6, 0.12, "iron", 0.04)
    yield box(1.4, 0.7, 0.76, "enamel", 0.015).at(z=0.12)
    yield box(1.42, 0.73, 0.03, "iron", 0.01).at(z=0.88)
    yield box(1.4, 0.04, 0.3, "enamel", 0.01).at(0, 0.33, 0.9)
    oven = Mesh(
        plate(0.62, 0.52, 0.03, "enamel", 0.012),
        panel(0.4, 0.2, "dark_glass").at(0, -0.032, -0.03),
        pull(0.46, radius=0.01).at(0, -0.03, 0.19),
    )
    yield oven.row(2, x=0.67).at(0, -0.35, 0.44)
    yield boss(0.024, 0.03, "bakelite", 6).row(6, x=0.21).at(0, -0.35, 0.8)
    yield Mesh(ring(0.1, 0.012, "rust", 8, 3), cylinder(0.04, 0.012, "rust", 6)).row(3, x=0.44).row(2, y=0.3).at(
        0, -0.02, 0.918
    )
    yield pot(0.17, 0.28).at(-0.44, 0.1, 0.93)
    yield pot(0.12, 0.1).at(0.44, -0.17, 0.93)


@furniture
def kitchen_counter():
    yield legs(1.7, 0.6, 0.86, "steel", 0.022)
    yield box(1.72, 0.62, 0.02, "steel").at(z=0.2)
    yield box(1.1, 0.7, 0.05, "steel", 0.01).at(0.35, 0, 0.85)
    yield box(1.8, 0.025, 0.16, "steel").at(0, 0.34, 0.88)
    yield rounded(
        [
            (0.56, 0.56, 0.6),
            (0.62, 0.62, 0.85),
            (0.7, 0.7, 0.85),
            (0.7, 0.7, 0.9),
            (0.58, 0.56, 0.9),
            (0.52, 0.5, 0.66),
        ],
        "steel",
        0.03,
        1,
    ).at(x=-0.55)
    yield tube([(-0.55, 0.3, 0.9), (-0.55, 0.3, 1.2), (-0.55, 0.08, 1.2), (-0.55, 0.08, 1.1)], 0.013, "chrome", 0.09)
    yield Mesh(dishes()).at(0.1, 0.1, 0.9)
    yield pot(0.18, 0.26).at(0.4, 0, 0.22)
    yield pot(0.13, 0.15).at(-0.1, -0.05, 0.22)
    cleaver = Mesh(plate(0.2, 0.1, 0.004, "chrome"), plate(0.13, 0.025, 0.018, "wood").at(0.16, 0.007, 0.035)).turn(
        y=-18, z=25
    )
    yield Mesh(box(0.4, 0.3, 0.04, "pine", 0.008), cylinder(0.1, 0.002, "blood", 7).at(z=0.04), cleaver.at(z=0.1)).at(
        0.62, -0.1, 0.9
    )


@furniture
def fridge():
    yield box(0.7, 0.58, 0.1, "iron")
    yield box(0.75, 0.6, 1.6, "enamel", 0.05).at(0, 0.04, 0.1)
    yield panel(0.66, 1.36, "void").at(0, -0.262, 0.96)
    yield panel(0.6, 0.1, "grille").at(0, -0.262, 0.2)
    yield Mesh(
        plate(0.72, 1.4, 0.08, "enamel", 0.035),
        pull(0.26, radius=0.012).turn(y=90).at(0.28, -0.08, 0.15),
        plate(0.16, 0.035, 0.085, "chrome").at(z=0.5),
    ).at(x=0.36).turn(z=-7).at(-0.36, -0.265, 0.97)


@furniture
def vending_machine():
    yield box(0.9, 0.55, 1.8, "red", 0.025).at(0, 0.1, 0.05)
    yield legs(0.78, 0.55, 0.06, "iron")
    yield panel(0.6, 0.95, "void").at(-0.1, -0.177, 1)
    yield box(0.9, 0.2, 0.36, "red", 0.015).at(0, -0.26, 1.49)
    yield box(0.9, 0.2, 0.48, "red", 0.015).at(0, -0.26, 0.05)
    yield box(0.24, 0.19, 0.97, "steel").at(0.32, -0.26, 0.52)
    yield box(0.04, 0.19, 0.97, "red").at(-0.42, -0.26, 0.52)
    yield (
        Mesh(box(0.6, 0.16, 0.012, "steel"), Mesh(bottle_row(0.44, f"drinks {z}", 4)).scale(1, 0.6, 1).at(z=0.012)).at(
            -0.1, -0.26, z
        )
        for z in (0.56, 0.87, 1.18)
    )
    yield Mesh(
        panel(0.76, 0.3, "drinks_sign").at(z=1.67),
        panel(0.6, 0.96, "glass").at(-0.1, 0.01, 1),
        panel(0.14, 0.2, "keypad_keys").at(0.32, 0, 1.15),
        plate(0.5, 0.15, 0.01, "bakelite").at(-0.1, 0, 0.3),
    ).at(y=-0.362)
