"""Washing, bathing and the laundry."""
from common.mesh import Mesh
from common.shapes import box, cylinder, lathe, panel, prism, ring, rounded, tube

from .cloth import hanging, heap
from .fittings import castor, corners, frame, gauge, handwheel, plate, post, rod, tap
from .registry import clutter, furniture, on_wall


@furniture
def toilet():
    bowl = lathe(
        [(0.14, 0), (0.1, 0.08), (0.11, 0.2), (0.18, 0.33), (0.19, 0.4), (0.145, 0.4), (0.09, 0.27)], "porcelain", 12
    )
    yield Mesh(
        bowl, cylinder(0.105, 0.01, "murk").at(z=0.28), ring(0.16, 0.035, "wood", 12).scale(1, 1, 0.45).at(z=0.41)
    ).scale(1, 1.25, 1).at(y=-0.1)
    yield box(0.2, 0.22, 0.38, "porcelain", 0.04).at(y=0.18)
    yield tube([(0, 0.2, 0.36), (0, 0.31, 0.45), (0, 0.31, 1.85)], 0.018, "rust", 0.08)
    yield rounded([(0.36, 0.15, 1.82), (0.44, 0.2, 2.06), (0.46, 0.22, 2.07), (0.44, 0.2, 2.1)], "iron", 0.04).at(
        y=0.24
    )
    yield Mesh(post(1.35, 2.04, 0.004, "chrome"), cylinder(0.014, 0.09, "porcelain", 6).at(z=1.27)).at(0.24, 0.2)


@furniture
def stall():
    yield box(0.03, 1.34, 1.72, "teal").at(0, 0.03, 0.2)
    yield box(0.06, 0.06, 2, "teal", 0.01).at(y=-0.67)
    yield post(0, 0.2, 0.018, "steel").at(y=0.55)
    yield cylinder(0.05, 0.11, "paper", 8).turn(x=90).at(0.07, 0.1, 0.75)


@on_wall
def sink():
    """The rim is 0.2 m above the origin."""
    yield rounded(
        [(0.25, 0.2, 0), (0.54, 0.42, 0.1), (0.6, 0.48, 0.19), (0.58, 0.46, 0.2), (0.5, 0.36, 0.2), (0.36, 0.24, 0.07)],
        "porcelain",
        0.1,
    ).at(y=-0.24)
    yield box(0.58, 0.08, 0.1, "porcelain", 0.02).at(0, -0.04, 0.15)
    yield tap().row(2, x=0.24).at(0, -0.05, 0.24)
    yield cylinder(0.09, 0.003, "blood", 9).scale(1.5, 1, 1).at(0, -0.24, 0.072)
    yield tube(
        [(0, -0.24, 0), (0, -0.24, -0.3), (0, -0.12, -0.3), (0, -0.12, -0.17), (0, 0, -0.17)],
        0.02,
        "rust",
        0.06,
        steps=2,
    )
    yield rod((0.2, 0, -0.15), (0.2, -0.3, 0.08), 0.012, "iron").pair()


@on_wall
def mirror():
    yield frame(0.56, 0.76, 0.025, 0.025, "steel")
    yield plate(0.52, 0.72, 0.004, "charcoal")
    yield box(0.56, 0.1, 0.012, "porcelain").at(0, -0.05, -0.42)
    for tilt, shard in enumerate(
        (
            [(0.05, 0.06), (-0.25, 0.35), (-0.25, -0.2)],
            [(0.05, 0.05), (-0.25, -0.21), (-0.25, -0.35), (0.02, -0.35)],
            [(0.06, 0.07), (0.25, 0.2), (0.25, 0.35), (-0.24, 0.35)],
            [(0.12, -0.12), (0.03, -0.35), (0.25, -0.35), (0.25, -0.02)],
        )
    ):
        yield prism(shard, 0.003, "silvering").turn(z=tilt * 0.8 - 1.2).at(y=-0.012)


@on_wall
def shower():
    yield tube([(0, -0.04, -0.5), (0, -0.04, 0.65), (0, -0.36, 0.65), (0, -0.36, 0.55)], 0.014, "rust", 0.1)
    yield lathe([(0, 0.48), (0.1, 0.48), (0.09, 0.51), (0.015, 0.56)], "steel").at(y=-0.36)
    yield rod((-0.14, -0.04, -0.5), (0.14, -0.04, -0.5), 0.018, "rust")
    yield handwheel(0.05, "chrome").row(2, x=0.24).at(0, -0.05, -0.5)
    yield gauge(0.06).at(0, -0.05, -0.2)


@furniture
def bathtub():
    yield rounded(
        [
            (0.45, 1.25, 0.12),
            (0.66, 1.55, 0.22),
            (0.76, 1.7, 0.62),
            (0.85, 1.8, 0.64),
            (0.83, 1.78, 0.68),
            (0.72, 1.66, 0.67),
            (0.66, 1.58, 0.45),
        ],
        "porcelain",
        0.32,
        4,
    )
    yield rounded([(0.67, 1.59, 0.46), (0.68, 1.6, 0.48)], "murk", 0.32, 4)
    yield tube(
        [(0.24, 0.52, 0.22), (0.31, 0.6, 0.12), (0.3, 0.6, 0.04), (0.33, 0.63, 0)], [0.06, 0.04, 0.022, 0.04], "iron"
    ).pair().ends()
    yield Mesh(post(0, 0.8, 0.016, "rust"), tap().scale(1.5, 1.5, 1.5).at(z=0.76)).row(2, x=0.2).at(y=0.91)
    yield box(0.88, 0.08, 0.008, "leather").row(2, y=0.4).at(0, -0.1, 0.68)


@furniture
def washing_machine():
    yield box(0.84, 0.72, 0.1, "iron")
    yield box(0.9, 0.78, 1.2, "enamel", 0.035).at(z=0.1)
    yield panel(0.5, 0.2, "control_panel").at(-0.1, -0.392, 1.14)
    yield gauge(0.06).at(0.3, -0.39, 1.14)
    porthole = Mesh(
        lathe([(0.33, 0), (0.32, 0.05), (0.25, 0.06), (0.23, 0.02)], "steel", 16),
        lathe([(0.235, 0.02), (0.14, 0.05), (0, 0.06)], "dark_glass", 16),
    ).turn(x=90)
    yield Mesh(
        porthole, plate(0.08, 0.2, 0.07, "iron", 0.01).at(x=-0.33), plate(0.04, 0.16, 0.1, "chrome", 0.012).at(x=0.3)
    ).at(0, -0.39, 0.64)
    yield panel(0.6, 0.1, "grille").at(0, -0.392, 0.2)


@furniture
def laundry_cart():
    yield corners(Mesh(castor(), post(0.12, 0.8, 0.014, "steel")), 0.86, 0.56)
    yield rounded(
        [(0.92, 0.62, 0.78), (0.92, 0.62, 0.81), (0.86, 0.56, 0.81), (0.84, 0.54, 0.6)], "steel", caps=(False, False)
    )
    yield rounded([(0.7, 0.42, 0.16), (0.86, 0.57, 0.25), (0.82, 0.53, 0.55), (0.88, 0.58, 0.79)], "blanket", 0.08)
    yield heap(0.42, 0.2, "linen").scale(1, 0.68, 1).at(z=0.79)
    yield hanging(0.42, 0.5, "bloody_linen", 2).at(0.1, -0.335, 0.84)


@clutter
def laundry_pile():
    yield heap(0.5, 0.3, "linen")
    yield heap(0.34, 0.2, "bloody_linen").at(0.35, -0.25)
    yield heap(0.3, 0.16, "curtain").at(-0.38, -0.15)
