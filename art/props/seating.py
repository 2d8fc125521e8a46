"""Chairs, benches and tables."""
import numpy as np

from common.mesh import Mesh
from common.shapes import box, cushion, cylinder, lathe, ring, sheet, tube

from .fittings import castor, hoop, legs, post, rod, star_base
from .registry import clutter, furniture, on_top, prop


@clutter
def chair():
    yield tube([(0.19, 0.24, 0), (0.19, 0.19, 0.45), (0.19, 0.26, 0.88)], 0.023, "wood", sides=4).pair()
    yield Mesh(
        post(0, 0.44, 0.023, "wood").at(0.19, -0.18), rod((0.19, -0.18, 0.2), (0.19, 0.21, 0.2), 0.012, "wood")
    ).pair()
    yield box(0.44, 0.43, 0.035, "wood", 0.012).at(z=0.43)
    yield box(0.42, 0.025, 0.08, "wood", 0.008).at(0, 0.255, 0.81)
    yield box(0.035, 0.012, 0.37, "wood").turn(x=-9).row(3, x=0.09).at(0, 0.195, 0.46)


@clutter
def chair_fallen():
    return Mesh(chair()).turn(x=-82, z=20).grounded()


@clutter
def chair_burnt():
    return Mesh(chair()).made_of("charcoal").turn(y=88).grounded()


@clutter
def stool():
    yield lathe([(0, 0.53), (0.17, 0.53), (0.18, 0.57), (0.14, 0.595), (0, 0.6)], "black_vinyl", 12)
    yield tube([(0.03, 0, 0.52), (0.12, 0, 0.5), (0.22, 0, 0)], 0.012, "enamel", sides=5).around(4)
    yield ring(0.175, 0.008, "enamel", 10).at(z=0.2)


@clutter
def office_chair():
    yield star_base(0.28, "iron")
    yield cylinder(0.025, 0.34, "steel", 6).at(z=0.1)
    yield cushion(0.48, 0.46, 0.09, "leather", 0.35).at(z=0.43)
    yield cushion(0.44, 0.4, 0.07, "leather", 0.4).turn(x=82).at(0, 0.28, 0.8)
    yield tube([(0, 0, 0.42), (0, 0.27, 0.42), (0, 0.3, 0.8)], 0.018, "iron", 0.06)
    yield tube(
        [(0.22, -0.12, 0.46), (0.28, -0.14, 0.67), (0.27, 0.2, 0.67), (0.2, 0.26, 0.7)], 0.016, "iron", 0.06, 5, 2
    ).pair()


def upholstered(seats, finish, height):
    width = seats * 0.55
    yield legs(width + 0.14, 0.62, 0.12, "wood")
    yield box(width + 0.2, 0.74, 0.2, finish, 0.03).at(z=0.11)
    yield cushion(0.56, 0.64, 0.15, finish, 0.3).row(seats, x=0.55).at(0, -0.08, 0.3)
    yield cushion(0.58, height - 0.36, 0.2, finish, 0.35).turn(x=80).row(seats, x=0.55).at(0, 0.39, height / 2 + 0.16)
    yield Mesh(
        box(0.11, 0.72, 0.3, finish, 0.02).at(z=0.28),
        cushion(0.17, 0.16, 0.76, finish, 0.8).turn(x=90).at(0.015, 0.37, 0.58),
    ).at(x=width / 2 + 0.06).pair()


@furniture
def armchair():
    return upholstered(1, "leather", 1.05)


@furniture
def sofa():
    return upholstered(3, "vinyl", 0.88)


@furniture
def bench():
    """A row of waiting-room seats, one of which has lost its back."""
    seat, back = cushion(0.46, 0.43, 0.05, "vinyl", 0.3).at(0, -0.03, 0.42), cushion(
        0.45, 0.28, 0.04, "vinyl", 0.3
    ).turn(x=80).at(0, 0.25, 0.72)
    stays = tube([(0.12, -0.1, 0.41), (0.12, 0.22, 0.41), (0.12, 0.275, 0.8)], 0.011, "iron", sides=4).pair()
    yield Mesh(seat, stays).row(4, x=0.5)
    yield (back.at(x=x) for x in (-0.75, -0.25, 0.75))
    yield box(1.9, 0.06, 0.05, "iron").at(z=0.355)
    yield hoop(0.46, 0.36, 0.018, "iron", 0.14).turn(z=90).row(2, x=1.5)


@prop("floor", blocks=True, exported=True)
def wheelchair():
    wheel = (
        Mesh(
            ring(0.29, 0.016, "rubber", 18),
            ring(0.255, 0.008, "chrome", 16, 3).at(z=0.04),
            cylinder(0.03, 0.05, "steel", 6).at(z=-0.02),
            tube([(0, 0.02, 0.015), (0.28, 0, 0)], 0.0035, "chrome", sides=3).around(14),
        )
        .turn(y=90)
        .at(0.29, 0.15, 0.305)
    )
    side = [
        wheel,
        castor(0.065).at(0.23, -0.29),
        tube([(0.23, 0.18, 0.2), (0.23, 0.24, 0.93), (0.23, 0.36, 0.93)], 0.013, "steel", 0.05),
        tube([(0.23, 0.31, 0.93), (0.23, 0.41, 0.93)], 0.018, "rubber"),
        tube([(0.23, 0.2, 0.49), (0.23, -0.3, 0.5), (0.2, -0.44, 0.12)], 0.013, "steel", 0.07),
        tube([(0.23, 0.21, 0.7), (0.24, -0.2, 0.7), (0.23, -0.28, 0.18)], 0.012, "steel", 0.07),
        rod((0.23, 0.3, 0.22), (0.23, -0.28, 0.22), 0.012, "steel"),
        box(0.055, 0.3, 0.025, "black_vinyl", 0.01).at(0.24, 0, 0.71),
        box(0.16, 0.14, 0.012, "steel").turn(x=-10).at(0.125, -0.48, 0.11),
        rod((0.23, 0, 0.22), (-0.23, 0.02, 0.47), 0.011, "steel"),
    ]
    yield Mesh(side).pair()
    yield sheet(
        lambda u, v: ((u - 0.5) * 0.46, v * 0.46 - 0.26, 0.51 - np.sin(u * np.pi) * 0.04), 5, 1, "vinyl", False
    ).two_sided()
    yield sheet(
        lambda u, v: ((u - 0.5) * 0.46, 0.2 + v * 0.03 + np.sin(u * np.pi) * 0.05, 0.57 + v * 0.31),
        5,
        1,
        "vinyl",
        False,
    ).two_sided()


@furniture
def table():
    yield box(1.6, 0.8, 0.035, "pine", 0.01).at(z=0.725)
    yield box(1.42, 0.64, 0.09, "wood").at(z=0.635)
    yield legs(1.42, 0.64, 0.72, "wood", 0.038)


@furniture
def canteen_table():
    yield box(2, 0.75, 0.035, "plastic", 0.01).at(z=0.725)
    yield box(2, 0.26, 0.035, "pine", 0.01).at(0, 0.62, 0.43).ends()
    yield Mesh(hoop(1.24, 0.41, 0.02, "teal", 0.08), hoop(0.5, 0.71, 0.02, "teal", 0.05, foot=0.41)).turn(z=90).row(
        2, x=1.5
    )
    yield Mesh(dishes()).at(0.45, -0.1, 0.76)


@on_top
def dishes():
    dish = lathe([(0.06, 0), (0.115, 0.022), (0.07, 0.008), (0, 0.008)], "porcelain")
    yield (dish.at(0.005 * np.sin(i * 2), 0, i * 0.014) for i in range(3))
    yield cylinder(0.055, 0.004, "murk", 7).at(z=0.037)
    yield Mesh(
        lathe([(0.034, 0), (0.04, 0.09), (0.035, 0.09), (0.03, 0.04), (0, 0.04)], "enamel", 8),
        ring(0.026, 0.005, "enamel", 6, 3).turn(x=90).at(0.045, 0, 0.048),
    ).at(0.2, 0.08)
    yield box(0.018, 0.18, 0.004, "chrome").turn(z=20).at(-0.17, -0.02)
