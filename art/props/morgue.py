"""Where the dead were kept."""
import numpy as np

from common.mesh import Mesh
from common.noise import seeded, smoothstep
from common.shapes import box, cylinder, ellipsoid, loft, panel, prism, ring, rounded, tube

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


# A body wrapped in a sheet, as it hangs head down: (distance below the ankles, half width, half depth, forward).
# Two legs side by side, the hips, the arms bound to the sides, the shoulders, the neck and the head with its face.
SHROUD = (
    (0.0, 0.085, 0.06, 0.0),
    (0.08, 0.1, 0.065, 0.0),
    (0.24, 0.125, 0.075, -0.01),
    (0.42, 0.115, 0.065, -0.005),
    (0.52, 0.13, 0.075, 0.0),
    (0.74, 0.165, 0.095, 0.0),
    (0.9, 0.19, 0.11, 0.01),
    (1.02, 0.18, 0.1, 0.0),
    (1.16, 0.2, 0.1, -0.01),
    (1.32, 0.235, 0.115, -0.02),
    (1.44, 0.245, 0.115, -0.015),
    (1.5, 0.15, 0.085, 0.0),
    (1.56, 0.095, 0.08, 0.0),
    (1.64, 0.1, 0.11, -0.015),
    (1.75, 0.095, 0.105, -0.01),
    (1.84, 0.065, 0.075, 0.0),
    (1.9, 0.03, 0.035, 0.0),
)
ANKLES = -0.24
# Where cords cinch the sheet, as distances below the ankles.
BINDINGS = (0.05, 0.46, 1.0, 1.52)


def shroud_ring(distance, sides, rng):
    """One cross-section of the wrapped body, in place: not round, creased between the legs, folded where it sags."""
    depths, widths, deeps, forwards = np.array(SHROUD).T
    half_width, half_depth, forward = (np.interp(distance, depths, values) for values in (widths, deeps, forwards))
    angle = np.linspace(0, 2 * np.pi, sides, endpoint=False) + 0.3 * distance
    across, along = np.cos(angle), np.sin(angle)
    # The legs part the sheet in front and behind; below the hips it is one mass.
    crease = 0.22 * np.exp(-((across / 0.28) ** 2)) * smoothstep(0.95, 0.7, distance)
    # The face pushes the sheet out in front: nose and brow.
    face = 0.35 * np.exp(-((across / 0.35) ** 2)) * (along < 0) * np.exp(-(((distance - 1.69) / 0.05) ** 2))
    # Folds run down the length, the way a hanging sheet falls, and gather where it is bound.
    gathered = sum(np.exp(-(((distance - binding) / 0.05) ** 2)) for binding in BINDINGS)
    folds = np.sin(angle * 7 + np.sin(distance * 3.1) * 2 + rng) * (0.012 + 0.012 * gathered)
    folds += np.sin(angle * 13 + distance * 9) * 0.004
    cinch = 1 - 0.1 * gathered
    x = across * half_width * cinch * (1 + folds / half_width)
    y = along * half_depth * cinch * (1 - crease + face) + along * folds
    # The body hangs in a slow curve, its head drawn forward, and twists on its cord.
    sway = 0.05 * np.sin(distance * 1.4)
    twist = np.radians(22) * distance / 1.9
    x, y = x * np.cos(twist) - y * np.sin(twist), x * np.sin(twist) + y * np.cos(twist)
    return np.c_[x + sway, y - forward - 0.06 * (distance / 1.9) ** 2, np.full(sides, ANKLES - distance)]


def binding(distance, slack):
    loop = shroud_ring(distance, 14, 0) * (1.03, 1.03, 1)
    loop[:, 2] += slack * np.cos(np.linspace(0, 2 * np.pi, 14, endpoint=False))
    return tube([*loop, loop[0]], 0.009, "cardboard")


def dangling_arm():
    """One arm has slipped its binding and hangs past the head."""
    arm = tube(
        [(0.2, 0.0, ANKLES - 1.36), (0.24, -0.03, ANKLES - 1.55), (0.22, -0.06, ANKLES - 1.8)],
        (0.045, 0.038, 0.03),
        "skin",
        0.05,
        7,
    )
    fingers = (
        tube(
            [(0.22 + dx, -0.06 + dy, ANKLES - 1.82), (0.22 + dx * 1.4, -0.065 + dy, ANKLES - 1.92 + abs(dx) * 0.6)],
            (0.01, 0.007),
            "skin",
            sides=4,
        )
        for dx, dy in ((-0.022, 0.005), (-0.007, -0.002), (0.008, -0.002), (0.021, 0.006))
    )
    sleeve = tube([(0.2, 0.0, ANKLES - 1.34), (0.22, -0.02, ANKLES - 1.46)], (0.07, 0.055), "bloody_linen", sides=8)
    return Mesh(arm, fingers, sleeve, ellipsoid((0.034, 0.018, 0.045), "skin", 6).at(0.22, -0.062, ANKLES - 1.84))


@prop("ceiling", exported=True)
def body_bag():
    """Hangs by the ankles from the origin, wrapped in a bound sheet, one arm loose."""
    rng = seeded("body_bag").random() * 6
    rings = [shroud_ring(distance, 18, rng) for distance in np.linspace(1.9, 0, 34)]
    yield loft(rings, "bloody_linen", (True, True))
    yield bare_feet().turn(x=-90).turn(z=180).scale(0.6, 1, 1).at(0, 0.05, ANKLES + 0.03)
    yield (binding(distance, 0.012) for distance in BINDINGS[1:])
    yield tube([(0.0, 0.0, 0.0), (0.01, 0.0, -0.12), (0.0, 0.0, ANKLES + 0.03)], 0.011, "cardboard", 0.04)
    yield (
        ring(0.11 - 0.008 * turn, 0.011, "cardboard", 12, 4).scale(1, 0.6, 1).at(0, 0, ANKLES + 0.03 - 0.02 * turn)
        for turn in range(3)
    )
    yield dangling_arm()
    # What has run down out of the sheet and dried on the crown.
    yield (
        tube([(x, y, ANKLES - 1.88), (x * 1.1, y, ANKLES - 1.9 - length)], (0.006, 0.002), "blood", sides=4)
        for x, y, length in ((0.01, -0.01, 0.07), (-0.02, 0.01, 0.04), (0.015, 0.02, 0.11))
    )
