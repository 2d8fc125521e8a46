"""Beds and what stands around them."""
import numpy as np

from common.mesh import Mesh
from common.shapes import box, cushion, cylinder, ellipsoid, panel, prism, ring, sheet, tube

from .cloth import drape, hanging, limp_arm, shroud, wrinkles
from .fittings import castor, corners, drawer_front, hoop, knob, legs, plate, post, rod, star_base
from .registry import clutter, furniture, on_ceiling

BED_TOP = 0.62


def bedstead(finish="enamel"):
    for y, height in ((1.02, 1.12), (-1.02, 0.88)):
        yield Mesh(
            hoop(0.92, height, 0.02, finish, 0.16, foot=0.12),
            post(0.45, height, 0.01, finish).row(5, x=0.15),
            rod((-0.46, 0, 0.45), (0.46, 0, 0.45), 0.016, finish),
            castor().row(2, x=0.92),
        ).at(y=y)
    yield box(0.03, 2.04, 0.05, finish).at(0.45, 0, 0.42).pair()


def springs(finish, sag):
    yield tube([(-0.45, 0, 0.46), (0, 0, 0.46 - sag), (0.45, 0, 0.46)], 0.006, finish, sides=3).row(13, y=0.15)
    for x in np.linspace(-0.34, 0.34, 6):
        yield tube(
            [
                (x, -1, 0.46),
                (x, -0.8, 0.46 - sag * (1 - abs(x) / 0.45)),
                (x, 0.8, 0.46 - sag * (1 - abs(x) / 0.45)),
                (x, 1, 0.46),
            ],
            0.006,
            finish,
            sides=3,
        )


def pillow():
    return cushion(0.6, 0.38, 0.12, "linen", 0.5).turn(x=8, z=7)


@clutter
def mattress():
    return cushion(0.88, 1.96, 0.15, "ticking", 0.16)


def made_bed():
    return Mesh(bedstead(), mattress().at(z=0.47))


@furniture
def bed():
    yield made_bed()
    yield pillow().at(0, 0.74, BED_TOP)
    yield drape(0.88, 1.35, 0.3, "linen", lambda x, y: 0.03 + wrinkles("slept in", x, y, 8) * 0.03).at(0, -0.1, BED_TOP)
    yield drape(0.92, 0.55, 0.26, "blanket", grid=(12, 5)).at(0, -0.66, BED_TOP + 0.06)
    yield Mesh(plate(0.24, 0.32, 0.008, "pine"), panel(0.21, 0.27, "checklist_page").at(y=-0.01)).turn(y=5).at(
        0.1, -1.04, 0.7
    )


@furniture
def bed_bare():
    return bedstead(), springs("rust", 0.05), cylinder(0.19, 0.84, "ticking").turn(y=90).at(-0.42, 0.72, 0.63)


@furniture
def bed_body():
    return made_bed(), shroud(0.88, 0.3).at(z=BED_TOP)


@furniture
def bed_burnt():
    wreck = Mesh(
        bedstead("rust"),
        springs("charcoal", 0.16),
        cushion(0.75, 0.9, 0.1, "charcoal", 0.5).turn(x=6, z=12).at(0, 0.45, 0.38),
    )
    return wreck.warp(
        lambda points: points + np.outer(points[:, 2] ** 2, (0.07, 0, -0.08)) * np.sin(points[:, 1:2] * 1.3 + 0.6)
    )


def strap(width, drop):
    yield box(width, 0.07, 0.008, "leather")
    yield box(0.008, 0.07, drop, "leather").at(width / 2, 0, -drop).pair()
    yield ring(0.045, 0.006, "chrome", 4).at(0.12, 0, 0.012)


def cuff():
    return ring(0.045, 0.012, "leather", 8).scale(1, 1, 3).turn(x=90)


@furniture
def bed_straps():
    yield made_bed()
    yield drape(0.88, 1.7, 0.12, "bloody_linen").at(z=BED_TOP - 0.005)
    yield Mesh(strap(0.98, 0.22)).row(3, y=0.5).at(z=BED_TOP + 0.03)
    yield Mesh(cuff().at(0.36, 0.2, BED_TOP + 0.07), cuff().at(0.2, -0.78, BED_TOP + 0.07)).pair()


@furniture
def cot():
    yield Mesh(
        hoop(0.7, 1.1, 0.016, "enamel"),
        post(0.42, 1.1, 0.008, "enamel").row(5, x=0.11),
        post(-0.35, 0.35, 0.012, "enamel").turn(y=90).at(z=0.42),
    ).at(y=0.65).ends()
    yield Mesh(
        post(0.42, 0.95, 0.008, "enamel").row(11, y=0.11),
        rod((0, -0.65, 0.685), (0, 0.65, 0.685), 0.014, "enamel").row(2, z=0.53),
    ).at(x=0.35).pair()
    yield cushion(0.66, 1.26, 0.1, "ticking", 0.18).at(z=0.43)
    yield drape(0.56, 0.8, 0.03, "pink", lambda x, y: 0.13 * np.exp(-((x / 0.14) ** 2) - (y / 0.26) ** 2), (12, 8)).at(
        0, -0.1, 0.53
    )


@furniture
def bedside_cabinet():
    yield legs(0.36, 0.34, 0.14, "enamel", 0.02)
    yield box(0.43, 0.4, 0.62, "enamel", 0.012).at(z=0.14)
    yield box(0.46, 0.44, 0.025, "steel", 0.008).at(z=0.76)
    yield Mesh(
        panel(0.38, 0.56, "void").at(0, -0.002, 0.45), drawer_front(0.39, 0.13, "enamel").at(0, -0.004, 0.67)
    ).at(y=-0.2)
    yield Mesh(plate(0.39, 0.42, 0.016, "enamel"), knob(0.014, "chrome").at(0.15, -0.016, 0.08)).at(x=0.195).turn(
        z=-12
    ).at(-0.195, -0.204, 0.38)


@furniture
def privacy_screen():
    leaf = Mesh(
        hoop(0.6, 1.78, 0.013, "enamel", 0.06),
        rod((-0.3, 0, 0.3), (0.3, 0, 0.3), 0.01, "enamel"),
        hanging(0.56, 1.42, "curtain", 3).at(z=1.75),
    )
    return Mesh(leaf, leaf.at(x=0.3).turn(z=-25).at(x=0.31), leaf.at(x=-0.3).turn(z=-18).at(x=-0.31))


@clutter
def drip_stand():
    yield star_base(0.24, "steel")
    yield post(0.1, 1.86, 0.013, "steel")
    yield tube([(0, 0, 1.82), (0.16, 0, 1.82), (0.19, 0, 1.86), (0.17, 0, 1.9)], 0.006, "steel", sides=4).pair()
    yield cushion(0.13, 0.22, 0.05, "wax", 0.4).turn(x=90).at(0.16, 0.025, 1.69)
    yield cushion(0.125, 0.12, 0.06, "blood", 0.4).turn(x=90).at(0.16, 0.03, 1.63)
    yield tube([(0.16, 0, 1.58), (0.18, 0, 0.7), (0.08, -0.12, 0.6), (0.03, -0.06, 1.0)], 0.004, "blood", 0.2, 3)


@furniture
def gurney():
    yield corners(Mesh(castor(0.06), post(0.17, 0.76, 0.02, "steel")), 0.54, 1.4)
    yield rod((0.27, -0.7, 0.25), (0.27, 0.7, 0.7), 0.012, "steel").pair()
    yield box(0.56, 1.42, 0.02, "steel").at(z=0.24)
    yield box(0.66, 1.95, 0.04, "steel", 0.012).at(z=0.74)
    yield cushion(0.62, 1.9, 0.07, "vinyl", 0.16).at(z=0.78)
    yield hoop(0.5, 0.16, 0.013, "steel", 0.05).turn(x=35).at(0, -0.96, 0.76).ends()
    yield hoop(0.95, 0.2, 0.012, "steel", 0.06).turn(z=90).at(-0.34, 0, 0.77)


@furniture
def gurney_body():
    return gurney(), shroud(0.66, 0.25).at(z=0.85), limp_arm().at(0.21, 0.35, 0.87)


@clutter
def body_sheeted():
    return shroud(0.8, 0.02).at(z=0.012)


@on_ceiling
def curtain():
    yield rod((-1, 0, -0.3), (1, 0, -0.3), 0.014, "steel")
    yield post(-0.3, 0, 0.01, "steel").row(2, x=1.9)
    yield hanging(1.8, 2.25, "curtain", 7, 0.12).at(z=-0.32)


@on_ceiling
def hanging_sheets():
    yield rod((-1.3, 0, -0.6), (1.3, 0, -0.6), 0.012, "rust")
    yield post(-0.6, 0, 0.006, "rust").row(2, x=2.5)
    yield hanging(1.1, 1.7, "bloody_linen", 3, 0.05).at(-0.6, 0, -0.59)
    yield hanging(1.0, 1.45, "linen", 3, 0.15).at(0.62, 0, -0.59)


@furniture
def rocking_horse():
    rocker = [(y, 0, 0.02 + y * y * 0.55) for y in np.linspace(-0.55, 0.55, 9)]
    horse = [
        tube(rocker, 0.022, "red", sides=4).at(y=0.15).ends(),
        box(0.06, 0.32, 0.015, "red").row(2, x=0.66).at(z=0.09),
        tube(
            [(-0.26, 0, 0.52), (-0.18, 0, 0.52), (0, 0, 0.49), (0.17, 0, 0.52), (0.26, 0, 0.66), (0.3, 0, 0.78)],
            [0.05, 0.105, 0.095, 0.11, 0.065, 0.045],
            "enamel",
            sides=8,
        ),
        tube([(0.27, 0, 0.8), (0.34, 0, 0.76), (0.46, 0, 0.66)], [0.04, 0.058, 0.03], "enamel", sides=8),
        tube([(0.16, 0.05, 0.48), (0.27, 0.11, 0.3), (0.33, 0.14, 0.1)], [0.05, 0.025, 0.02], "enamel", sides=5)
        .pair()
        .ends(),
        Mesh(
            ellipsoid(0.014, "bakelite", 6).at(0.35, 0.047, 0.775),
            tube([(0.28, 0.025, 0.82), (0.27, 0.04, 0.89)], [0.018, 0.003], "enamel", sides=4),
        ).ends(),
        prism(
            [(0.2, 0.66), (0.08, 0.6), (0.15, 0.68), (0.14, 0.73), (0.2, 0.76), (0.21, 0.83), (0.3, 0.84)],
            0.025,
            "hair",
        ),
        tube([(-0.26, 0, 0.55), (-0.36, 0, 0.54), (-0.4, 0, 0.28)], [0.015, 0.035, 0.008], "hair", 0.08),
        sheet(lambda u, v: ((u - 0.6) * 0.22, -np.cos(v * np.pi) * 0.11, 0.5 + np.sin(v * np.pi) * 0.11), 1, 6, "red"),
    ]
    return Mesh(horse).turn(z=-90)
