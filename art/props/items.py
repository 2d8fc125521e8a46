"""What the player picks up, switches or is hurt by."""
import numpy as np

from common.mesh import Mesh
from common.noise import seeded
from common.shapes import box, cylinder, disc, ellipsoid, lathe, panel, ring, rounded, sheet, tube

from .fittings import boss, hoop, plate, rod, screen_set
from .registry import item, prop

wall_item = prop("wall", exported=True)


def key_shape(finish):
    """Along x, the bow at -x."""
    pieces = [
        ring(0.02, 0.0045, finish, 10).at(x=-0.045),
        tube([(-0.026, 0, 0), (0.066, 0, 0)], 0.0045, finish),
        tube([(-0.022, 0, 0), (-0.014, 0, 0)], 0.0075, finish),
        (
            box(0.007, depth, 0.004, finish).at(x, -depth / 2, -0.002)
            for x, depth in ((0.044, 0.022), (0.051, 0.013), (0.058, 0.024))
        ),
    ]
    return Mesh(pieces)


@item
def key():
    tag = (
        Mesh(box(0.06, 0.034, 0.002, "paper"), panel(0.056, 0.03, "card").turn(x=-90).at(z=0.0025))
        .turn(z=35)
        .at(-0.11, -0.03, -0.005)
    )
    return Mesh(key_shape("brass"), tag, ring(0.014, 0.0012, "red", 8, 3).at(-0.075, -0.008)).grounded()


@item
def master_key():
    trefoil = ring(0.012, 0.0035, "chrome", 8).at(x=-0.028).around(3)
    return (
        Mesh(key_shape("chrome"), trefoil.at(x=-0.045), ellipsoid((0.014, 0.014, 0.007), "red").at(x=-0.045))
        .scale(1.3, 1.3, 1.3)
        .grounded()
    )


@item
def battery():
    yield cylinder(0.022, 0.075, "blue", 12)
    yield cylinder(0.022, 0.008, "chrome", 12).at(z=0.075)
    yield cylinder(0.007, 0.005, "chrome", 8).at(z=0.083)
    yield lathe([(0.0224, 0.02), (0.0224, 0.055)], "yellow", 12)


@item
def flashlight():
    """Lies with its lens to the front."""
    grip = [(0.021 - i % 2 * 0.002, 0.03 + i * 0.01) for i in range(9)]
    body = lathe([(0, 0), (0.023, 0), (0.023, 0.025), *grip, (0.021, 0.17)], "iron", 12)
    head = lathe([(0.021, 0.17), (0.038, 0.205), (0.04, 0.235), (0.034, 0.235), (0.033, 0.228)], "chrome", 12)
    return (
        Mesh(
            body,
            head,
            cylinder(0.034, 0.002, "wax", 12).at(z=0.226),
            box(0.014, 0.01, 0.028, "red", 0.003).at(0, 0.022, 0.125),
        )
        .turn(x=86)
        .grounded()
    )


@item
def video_camera():
    yield box(0.1, 0.22, 0.125, "iron", 0.014)
    yield lathe(
        [(0.036, 0), (0.036, 0.03), (0.04, 0.032), (0.04, 0.06), (0.048, 0.085), (0.042, 0.085), (0.034, 0.065)],
        "rubber",
        12,
    ).turn(x=90).at(0, -0.11, 0.065)
    yield disc(0.036, "dark_glass").at(0, -0.177, 0.065)
    yield hoop(0.15, 0.04, 0.01, "rubber", 0.02).turn(z=90).at(z=0.12)
    yield tube([(0, -0.07, 0.16), (0, -0.15, 0.16)], 0.015, "blanket")
    yield tube(
        [(-0.03, 0.05, 0.13), (-0.03, 0.13, 0.14), (-0.03, 0.155, 0.143)], [0.016, 0.016, 0.025], "rubber", sides=8
    )
    yield ellipsoid(0.006, "lit_red", 6).at(0.034, -0.11, 0.11)
    yield Mesh(plate(0.14, 0.08, 0.008, "steel", 0.003), panel(0.12, 0.06, "control_panel").at(y=-0.009)).turn(z=90).at(
        0.05, 0, 0.06
    )
    yield plate(0.15, 0.04, 0.02, "leather", 0.008).turn(z=-90).at(-0.05, 0, 0.06)


@item
def clue_paper():
    return sheet(
        lambda u, v: ((u - 0.5) * 0.22, (v - 0.5) * 0.29, 0.006 + abs(u - 0.5) * 0.02 + abs(v - 0.5) * 0.025),
        2,
        2,
        "clue_page",
    ).two_sided()


@item
def clipboard():
    yield box(0.24, 0.33, 0.006, "wood", 0.002)
    yield panel(0.21, 0.28, "checklist_page").turn(x=-90).at(0, -0.012, 0.008)
    yield box(0.09, 0.035, 0.012, "chrome", 0.004).at(0, 0.135, 0.007)
    yield ring(0.014, 0.003, "chrome", 8).at(0, 0.162, 0.016)
    yield tube([(0.06, -0.13, 0.013), (0.1, 0, 0.013)], 0.004, "yellow")


@item
def radio():
    yield rounded([(0.38, 0.23, -0.08), (0.38, 0.23, 0.075), (0.35, 0.2, 0.085)], "wood", 0.045, 3).turn(x=90).at(
        z=0.125
    )
    yield box(0.03, 0.12, 0.012, "bakelite").row(2, x=0.26)
    front = [
        plate(0.17, 0.16, 0.003, "cardboard").at(x=-0.07),
        plate(0.175, 0.008, 0.008, "brass").row(6, z=0.03).at(x=-0.07),
        plate(0.125, 0.07, 0.004, "brass").at(0.097, 0, 0.04),
        panel(0.11, 0.056, "tuning_dial").at(0.097, -0.005, 0.04),
        boss(0.02, 0.02, "bakelite", 10).row(2, x=0.065).at(0.097, 0, -0.045),
    ]
    yield Mesh(front).at(0, -0.085, 0.125)
    yield rod((0.13, 0.05, 0.23), (0.02, 0.06, 0.55), 0.003, "chrome")


@item
def security_monitor():
    return screen_set(0.46, "static").at(z=0.03), box(0.3, 0.26, 0.04, "iron", 0.01)


@wall_item
def keypad():
    yield plate(0.17, 0.27, 0.04, "steel", 0.01)
    yield panel(0.125, 0.165, "keypad_keys").at(0, -0.042, -0.032)
    yield plate(0.1, 0.04, 0.043, "dark_glass").at(-0.012, 0, 0.088)
    yield boss(0.008, 0.046, "lit_red").at(0.056, 0, 0.088)
    yield tube([(0, -0.015, 0.13), (0, -0.015, 0.3), (0, 0.01, 0.33)], 0.009, "iron")


@item
def time_bomb():
    stick = cylinder(0.024, 0.28, "red", 8).at(z=-0.14).turn(y=90)
    yield stick.row(3, y=0.047).at(z=0.024)
    yield stick.row(2, y=0.047).at(z=0.064)
    yield rounded([(0.146, 0.09, -0.012), (0.146, 0.09, 0.012)], "rubber", 0.035).turn(x=90, z=90).row(2, x=0.19).at(
        z=0.045
    )
    yield Mesh(boss(0.056, 0.035, "brass", 14), disc(0.05, "clock_face").at(y=-0.036)).turn(x=-50).at(0, -0.03, 0.075)
    yield ellipsoid(0.008, "lit_red", 6).at(0.07, -0.025, 0.095)
    yield (
        tube(
            [(side * 0.04, -0.03, 0.1), (side * 0.12, 0, 0.17), (side * 0.19, 0, 0.07), (side * 0.14, 0.02, 0.06)],
            0.003,
            finish,
            0.05,
            4,
        )
        for side, finish in ((-1, "blue"), (1, "yellow"))
    )


@prop("floor", exported=True)
def spikes():
    rng = seeded("spikes")
    yield box(1, 1, 0.025, "rust", 0.008)
    for x, y in np.ndindex(5, 5):
        spike = Mesh(
            lathe([(0.035, 0), (0.02, 0.03), (0.011, 0.26)], "steel", 5),
            lathe([(0.011, 0.26), (0, 0.42)], rng.choice(("blood", "chrome")), 5),
        )
        yield spike.scale(1, 1, rng.uniform(0.8, 1.15)).turn(*rng.normal(0, 4, 2)).at(
            x * 0.2 - 0.4, y * 0.2 - 0.4, 0.02
        )


@item
def desk_lamp():
    """The bulb is at (0, -0.13, 0.36). It does not glow, because the lamp can be switched off."""
    yield lathe([(0.09, 0), (0.085, 0.018), (0.02, 0.035), (0, 0.035)], "teal", 12).at(y=0.05)
    yield tube([(0, 0.05, 0.03), (0, 0.1, 0.32), (0, 0.02, 0.47), (0, -0.08, 0.44)], 0.009, "brass", 0.1)
    shade = Mesh(
        lathe([(0.1, -0.12), (0.08, -0.06), (0.032, -0.02), (0.028, 0.03), (0, 0.035)], "teal", 12).two_sided(),
        ellipsoid(0.03, "wax").at(z=-0.075),
    )
    yield shade.turn(x=-28).at(0, -0.09, 0.43)
    yield cylinder(0.008, 0.02, "bakelite", 6).at(0, -0.01, 0.02)


@wall_item
def wall_switch():
    yield plate(0.1, 0.14, 0.02, "plastic", 0.007)
    yield boss(0.026, 0.028, "bakelite", 10)
    yield tube([(0, -0.025, 0), (0, -0.055, 0.016)], [0.005, 0.008], "brass")
    yield boss(0.004, 0.022, "iron", 5).row(2, z=0.1)
