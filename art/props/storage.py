"""Shelves, cupboards, lockers and crates."""
import numpy as np

from common.mesh import Mesh
from common.noise import seeded
from common.shapes import box, cylinder, lathe, panel, rounded, tube

from .fittings import bottle_row, carcass, corners, drawer_front, frame, knob, legs, panelled_front, plate, pull, rod
from .registry import clutter, furniture, hinged, on_top, prop

SHELVES = (0.12, 0.56, 1.0, 1.44, 1.88)
LOCKER_DOOR = (0.84, 2.0)


def rack(finish, stock):
    """`stock(level, rng)` gives what stands on a shelf."""
    rng = seeded(finish + stock.__name__)
    yield corners(box(0.035, 0.035, 2, finish), 1.165, 0.385)
    yield rod((-0.58, 0.2, 0.15), (0.58, 0.2, 1.85), 0.008, finish).pair()
    for level, z in enumerate(SHELVES):
        yield box(1.18, 0.4, 0.03, finish).at(z=z - 0.03)
        if z < SHELVES[-1]:
            yield Mesh(stock(level, rng)).at(z=z)


def volumes(rng, spines, width=1.08):
    """Runs of books or files of uneven height, showing their share of one picture, and one that has slumped."""
    left = -width / 2
    while left < width / 2 - 0.2:
        run, height = min(rng.uniform(0.14, 0.36), width / 2 - left), rng.uniform(0.22, 0.32)
        face, start = panel(run, height, spines), rng.uniform(0, 1 - run / 0.9)
        face.parts[0].uv[:, 0] = start + face.parts[0].uv[:, 0] * run / 0.9
        block = Mesh(box(run, 0.22, height, "cardboard"), face.at(0, -0.112, height / 2))
        if rng.random() < 0.15:
            yield box(0.04, 0.2, 0.27, "leather").turn(y=-24).at(left + 0.125, -0.03)
        else:
            yield block.at(left + run / 2, rng.uniform(-0.05, -0.01))
        left += run + 0.004


def carton(width, depth, height):
    return Mesh(
        box(width, depth, height, "cardboard"),
        box(0.05, depth + 0.004, 0.08, "paper").at(z=height - 0.078),
        panel(width * 0.35, height * 0.3, "card").at(width * 0.2, -depth / 2 - 0.002, height * 0.4),
    )


@furniture
def shelf_files():
    return rack("olive", lambda level, rng: volumes(rng, "file_spines"))


@furniture
def shelf_bottles():
    return rack("enamel", lambda level, rng: bottle_row(0.98, f"shelf {level}", 6 + level % 2 * 2))


@furniture
def shelf_boxes():
    def cartons(level, rng):
        return (
            carton(rng.uniform(0.26, 0.34), 0.3, rng.uniform(0.16, 0.34)).turn(z=rng.normal(0, 7)).at(x)
            for x in (-0.38, 0, 0.38)
            if rng.random() < 0.8
        )

    return rack("iron", cartons)


@furniture
def shelf_linen():
    def folded(level, rng):
        for x in rng.permutation((-0.38, 0, 0.38))[:2]:
            for layer in range(rng.integers(2, 5)):
                yield box(0.33, 0.32, 0.07, rng.choice(("linen", "linen", "blanket", "curtain")), 0.025).turn(
                    z=rng.normal(0, 6)
                ).at(x, 0, layer * 0.068)

    return rack("pine", folded)


def specimen_jar(radius, height):
    """The fluid is drawn as the inside of the far wall, so the specimen shows without blending."""
    wall = lathe([(0, 0.004), (radius, 0.004), (radius, height)], "pickle", 8)
    organ = tube(
        [
            (0.01, 0, height * 0.15),
            (-radius * 0.35, 0, height * 0.4),
            (radius * 0.2, 0, height * 0.6),
            (0, 0, height * 0.78),
        ],
        np.array([0.15, 0.42, 0.55, 0.25]) * radius,
        "leather",
    )
    return Mesh(
        wall.inside_out(),
        organ,
        cylinder(radius * 1.04, 0.025, "iron", 8).at(z=height),
        lathe([(radius, 0), (radius, height * 0.16)], "paper", 8),
    )


@furniture
def shelf_jars():
    return rack(
        "wood",
        lambda level, rng: (
            specimen_jar(rng.uniform(0.07, 0.11), rng.uniform(0.18, 0.32)).turn(z=rng.uniform(0, 360)).at(x)
            for x in np.linspace(-0.42, 0.42, 3 + level % 2)
        ),
    )


@furniture
def bookcase():
    rng, shelves = seeded("bookcase"), (0.1, 0.48, 0.86, 1.24, 1.62)
    yield carcass(1.16, 0.32, 2.02, "wood", 0.03, shelves)
    yield box(1.24, 0.38, 0.08, "wood", 0.025).at(z=2.02)
    yield box(1.2, 0.35, 0.1, "wood", 0.012)
    yield (Mesh(volumes(rng, "book_spines")).at(0, 0.01, z + 0.03) for z in shelves)


@on_top
def bottles():
    return bottle_row(0.3, "bottles", 4)


@furniture
def medicine_cabinet():
    yield legs(0.8, 0.3, 0.15, "enamel")
    yield box(0.9, 0.38, 0.6, "enamel", 0.01).at(z=0.15)
    yield drawer_front(0.41, 0.26, "enamel").row(2, x=0.43).row(2, z=0.28).at(0, -0.19, 0.45)
    yield carcass(0.9, 0.34, 1.05, "enamel", shelves=(0.35, 0.68)).at(0, 0.02, 0.75)
    yield (Mesh(bottle_row(0.66, f"cabinet {z}", 5)).at(0, 0.04, z) for z in (0.77, 1.12, 1.45))
    door = Mesh(
        frame(0.44, 1.03, 0.04, 0.02, "enamel"),
        panel(0.36, 0.95, "glass").at(y=-0.01),
        knob(0.012, "chrome").at(0.2, -0.02),
    ).at(x=0.22)
    yield door.at(-0.445, -0.15, 1.275)
    yield door.turn(z=-14).at(-0.445, -0.15, 1.275).scale(-1, 1, 1)


@furniture
def filing_cabinet():
    yield box(0.48, 0.6, 1.35, "olive", 0.012)
    yield panel(0.43, 1.26, "void").at(0, -0.302, 0.69)
    front = Mesh(drawer_front(0.42, 0.3, "olive"), panel(0.09, 0.045, "card").at(0, -0.02, 0.08))
    yield (front.at(0, -0.304 - out, 0.21 + level * 0.32) for level, out in enumerate((0, 0.02, 0.2, 0)))
    yield box(0.39, 0.2, 0.17, "olive").at(0, -0.4, 0.72)
    yield box(0.35, 0.008, 0.24, "cardboard").turn(x=-12, y=2).row(5, y=0.035).at(0, -0.42, 0.75)


@furniture
def lockers():
    count, finish = 3, "olive"
    front = Mesh(
        plate(0.36, 1.74, 0.014, finish),
        panel(0.22, 0.14, "grille").row(2, z=1.3).at(y=-0.016),
        panel(0.08, 0.04, "card").at(0, -0.016, 0.48),
        pull(0.12).turn(y=90).at(0.13, -0.014),
    )
    yield box(count * 0.4, 0.46, 1.82, finish, 0.01).at(z=0.08)
    yield legs(count * 0.4 - 0.08, 0.38, 0.08, "iron")
    yield Mesh(panel(0.375, 1.755, "void"), front).row(count, x=0.4).at(0, -0.232, 0.99)


@prop("floor", blocks=True, exported=True)
def locker():
    """Big enough to hide in. Its door's hinge is at (-0.42, -0.4, 0.05)."""
    yield carcass(0.9, 0.78, 2.1, "teal", 0.025).at(y=0.01)
    yield frame(0.9, 2.1, 0.055, 0.01, "teal").at(0, -0.38, 1.05)
    yield rod((-0.43, 0.2, 1.95), (0.43, 0.2, 1.95), 0.01, "steel")
    yield tube([(0.2, 0.37, 1.8), (0.2, 0.32, 1.77), (0.2, 0.3, 1.82)], 0.006, "steel", sides=4).pair()


@hinged
def locker_door():
    """The louvres are open from 1.3 to 1.8 m, around the eyes of whoever hides behind them."""
    width, height = LOCKER_DOOR
    door = [
        box(width, 0.02, 1.3, "teal"),
        box(width, 0.02, height - 1.8, "teal").at(z=1.8),
        box(0.12, 0.02, 0.5, "teal").row(2, x=width - 0.12).at(z=1.3),
        box(width - 0.24, 0.022, 0.005, "teal").turn(x=28).row(8, z=0.06).at(z=1.55),
        frame(0.66, 0.9, 0.015, 0.006, "teal").at(0, -0.01, 0.6),
        panel(0.5, 0.2, "grille").at(0, -0.012, 0.35),
        panel(0.14, 0.07, "card").at(0, -0.012, 1.9),
        plate(0.06, 0.22, 0.006, "steel").at(0.36, -0.01, 1.1),
        pull(0.16, radius=0.009).turn(y=90).at(0.36, -0.016, 1.1),
        cylinder(0.012, 0.1, "rust", 6).row(3, z=0.75).at(-width / 2, -0.01, 0.95),
    ]
    return Mesh(door).at(x=width / 2)


@prop("floor", blocks=True, exported=True)
def cabinet():
    """Its door's hinge is at (-0.33, -0.235, 0.12); its shelves' tops are at 0.12, 0.62 and 1.02 m."""
    yield legs(0.6, 0.36, 0.1, "wood")
    yield carcass(0.7, 0.45, 1.35, "wood", shelves=(0.5, 0.9)).at(z=0.1)
    yield box(0.76, 0.5, 0.04, "wood", 0.015).at(z=1.45)


@hinged
def cabinet_door():
    return Mesh(panelled_front(0.66, 0.655, "wood").row(2, z=0.655), knob(0.018, "brass").at(0.3, -0.024, 0.2)).at(
        0.33, 0.01, 0.655
    )


@prop("floor", blocks=True, exported=True)
def drawer_chest():
    """The top drawer is a prop of its own, shut at (0, -0.24, 0.66)."""
    yield legs(0.6, 0.4, 0.1, "wood")
    yield box(0.68, 0.48, 0.54, "wood").at(z=0.1)
    yield carcass(0.68, 0.48, 0.22, "wood").at(z=0.64)
    yield box(0.74, 0.54, 0.03, "wood", 0.012).at(z=0.86)
    yield drawer_front(0.62, 0.24, "wood", "brass").row(2, z=0.26).at(0, -0.24, 0.37)


@prop("slide", exported=True)
def drawer():
    """The origin is at the foot of its front; it slides out along -y."""
    yield drawer_front(0.63, 0.18, "wood", "brass").at(z=0.09)
    yield box(0.6, 0.44, 0.01, "pine").at(y=0.22)
    yield box(0.012, 0.44, 0.13, "pine").at(0.3, 0.22).pair()
    yield box(0.6, 0.012, 0.13, "pine").at(y=0.44)


def crate(size):
    side = Mesh(frame(size, size, 0.07, 0.02, "pine"), plate(0.07, size * 1.2, 0.016, "pine").turn(y=45)).at(
        0, 0.02 - size / 2, size / 2
    )
    return Mesh(
        box(size - 0.04, size - 0.04, size - 0.02, "wood"),
        side.around(4),
        box(size / 4 - 0.01, size, 0.015, "pine").row(4, x=size / 4).at(z=size - 0.012),
    )


@furniture
def crates():
    yield crate(0.6).at(-0.3, 0.05)
    yield crate(0.52).turn(z=12).at(0.33, -0.05)
    yield crate(0.5).turn(z=-20).at(-0.18, 0.05, 0.6)


@furniture
def boxes():
    flaps = box(0.16, 0.36, 0.005, "cardboard").at(x=0.08).turn(y=-35).at(0.2, 0, 0.28).pair()
    opened = Mesh(
        rounded([(0.4, 0.36, 0), (0.4, 0.36, 0.28), (0.39, 0.35, 0.28), (0.39, 0.35, 0.12)], "cardboard", 0.004, 1),
        flaps,
    )
    yield carton(0.48, 0.55, 0.5).at(-0.22)
    yield carton(0.38, 0.42, 0.32).turn(z=-14).at(0.26, -0.06)
    yield opened.turn(z=18).at(-0.18, 0.02, 0.5)


@furniture
def barrel():
    ribs = [(radius, z + rise) for z in (0.28, 0.58) for radius, rise in ((0.285, 0), (0.3, 0.02), (0.285, 0.04))]
    yield lathe(
        [(0.3, 0), (0.285, 0.03), *ribs, (0.285, 0.87), (0.3, 0.9), (0.275, 0.9), (0.275, 0.87), (0, 0.87)], "rust", 14
    )
    yield cylinder(0.03, 0.02, "steel", 6).at(0.17, 0, 0.87)


@clutter
def bucket():
    yield lathe([(0.11, 0), (0.15, 0.28), (0.157, 0.285), (0.143, 0.28), (0.13, 0.19)], "steel")
    yield cylinder(0.133, 0.005, "blood").at(z=0.19)
    yield tube([(-0.15, 0, 0.26), (-0.14, -0.15, 0.19), (0.14, -0.15, 0.19), (0.15, 0, 0.26)], 0.005, "iron", 0.1, 4)


@clutter
def ladder():
    side = (
        Mesh(box(0.03, 0.06, 1.7, "pine").row(2, x=0.44), box(0.42, 0.08, 0.025, "pine").row(5, z=0.3).at(z=0.85))
        .turn(x=-13)
        .at(y=-0.42)
    )
    return side.ends(), box(0.52, 0.2, 0.03, "pine").at(z=1.65)
