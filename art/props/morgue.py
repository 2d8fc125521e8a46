"""Where the dead were kept."""
from common.mesh import Mesh
from common.shapes import box, cylinder, ellipsoid, panel, prism, rounded, tube

from .fittings import gauge, hoop, plate, pull, tap
from .registry import furniture, prop


def bare_feet():
    foot = Mesh(
        tube([(0, 0.22, 0.05), (0, 0.03, 0.045)], [0.05, 0.035], "skin"),
        tube(
            [(0, 0.02, 0), (0, 0, 0.06), (0.015, -0.02, 0.15), (0.02, -0.02, 0.19)], [0.025, 0.036, 0.042, 0.03], "skin"
        ),
        (
            ellipsoid(0.016 - toe * 0.002, "skin", 5).at(toe * 0.018 - 0.005, -0.025, 0.205 - toe * 0.008)
            for toe in range(4)
        ),
    )
    return Mesh(foot.at(x=0.08).pair(), panel(0.05, 0.08, "card").turn(y=12).at(0.08, -0.068, 0.14))


@furniture
def morgue_fridge():
    """Nine hatches; one hangs open with its tenant's feet showing."""
    hatch = Mesh(
        plate(0.64, 0.52, 0.05, "steel", 0.015),
        pull(0.2, radius=0.012).at(0.17, -0.05),
        plate(0.1, 0.05, 0.06, "iron").row(2, z=0.3).at(x=-0.3),
        panel(0.14, 0.07, "card").at(0, -0.052, 0.15),
    )
    yield box(2.4, 0.72, 2.1, "enamel", 0.015).at(y=0.04)
    yield gauge(0.06).at(0, -0.32, 2.02)
    for column in (-1, 0, 1):
        for level in range(3):
            is_open = (column, level) == (1, 1)
            bay = [panel(0.67, 0.55, "void"), hatch.at(x=0.32).turn(z=-105 * is_open).at(x=-0.32)]
            if is_open:
                bay += [box(0.52, 0.3, 0.025, "steel").at(0, -0.15, -0.24), bare_feet().at(0, -0.22, -0.215)]
            yield Mesh(bay).at(column * 0.76, -0.323, 0.42 + level * 0.61)


@furniture
def autopsy_table():
    yield rounded([(0.5, 0.8, 0), (0.36, 0.6, 0.08), (0.36, 0.6, 0.76)], "steel", 0.12)
    yield rounded(
        [(0.6, 1.9, 0.75), (0.84, 2.2, 0.82), (0.85, 2.2, 0.91), (0.78, 2.13, 0.91), (0.7, 2.04, 0.85)],
        "steel",
        0.14,
        3,
    )
    yield box(0.22, 0.1, 0.07, "rubber", 0.02).at(0, 0.75, 0.85)
    yield tap().turn(z=180).row(2, x=0.36).at(0, -1.08, 0.91)
    yield tube([(0, -1.08, 0.9), (0, -1.08, 1.25), (0, -0.88, 1.25), (0, -0.88, 1.15)], 0.012, "chrome", 0.09)
    yield (
        cylinder(radius, 0.002, "blood", 9).scale(1, 2.2, 1).at(x, y, 0.851)
        for radius, x, y in ((0.2, 0.03, 0.15), (0.11, -0.08, -0.3), (0.06, 0, -0.68))
    )
    yield tube([(0.4, -0.9, 0.85), (0.46, -0.8, 0.3), (0.4, -0.4, 0.02), (0.2, -0.3, 0.02)], 0.012, "rubber", 0.25, 5)


@furniture
def coffin():
    outline = [(-0.19, -0.98), (0.19, -0.98), (0.32, 0.45), (0.21, 0.98), (-0.21, 0.98), (-0.32, 0.45)]
    yield hoop(0.6, 0.48, 0.025, "iron", 0.04).row(2, y=1.1)
    yield prism(outline, 0.32, "wood").turn(x=-90).at(z=0.66)
    yield prism(outline, 0.002, "void").scale(0.88, 1, 0.96).turn(x=-90).at(z=0.822)
    lid = Mesh(
        prism(outline, 0.04, "wood").scale(1.06, 1, 1.02).turn(x=-90),
        prism(outline, 0.04, "wood").scale(0.8, 1, 0.92).turn(x=-90).at(z=0.03),
        box(0.035, 0.5, 0.008, "brass").at(0, 0.3, 0.05),
        box(0.24, 0.035, 0.009, "brass").at(0, 0.42, 0.05),
    )
    yield lid.turn(z=-7).at(0.07, 0, 0.845)
    yield pull(0.18, "brass", 0.01).row(3, x=0.45).turn(z=84.8).at(0.255, -0.27, 0.66).pair()


@prop("ceiling", exported=True)
def body_bag():
    """Hangs by the ankles from the origin."""
    levels = (
        (0.05, 0.05, -2.02),
        (0.17, 0.19, -1.95),
        (0.2, 0.22, -1.83),
        (0.16, 0.16, -1.72),
        (0.46, 0.26, -1.62),
        (0.48, 0.29, -1.4),
        (0.39, 0.24, -1.2),
        (0.41, 0.26, -1.0),
        (0.3, 0.2, -0.68),
        (0.26, 0.18, -0.5),
        (0.17, 0.12, -0.34),
        (0.2, 0.24, -0.24),
        (0.04, 0.04, -0.17),
    )
    yield rounded(levels, "bloody_linen", 0.11, 3)
    yield tube([(0, 0, -0.2), (0, 0, 0)], 0.012, "cardboard")
    yield (
        rounded(
            [(width + 0.015, depth + 0.015, z - 0.015), (width + 0.015, depth + 0.015, z + 0.015)], "leather", 0.11, 3
        )
        for width, depth, z in (levels[i] for i in (3, 5, 6, 8, 10))
    )
