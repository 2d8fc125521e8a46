"""Door and gate leaves. Each is modelled about its middle, then moved so that its hinge is the origin."""
import numpy as np

from common.mesh import Mesh
from common.shapes import box, cylinder, lathe, panel, projected, tube

from .fittings import boss, frame, knob, plate, post, pull
from .fixtures import boards
from .registry import hinged

WIDTH, HEIGHT, THICKNESS = 1.2, 2.15, 0.05
GATE_WIDTH, GATE_HEIGHT = 1.6, 2.6
LATCH = (WIDTH / 2 - 0.1, 0, 1.03)


def hung(*pieces, width=WIDTH):
    hinges = cylinder(0.016, 0.13, "rust", 6).row(3, z=0.78).at(z=1.0)
    return Mesh(Mesh(pieces).at(x=width / 2), hinges)


def on_both_faces(*pieces):
    return Mesh(pieces).at(y=-THICKNESS / 2).ends()


def slab(skin):
    return projected(box(WIDTH, THICKNESS, HEIGHT, skin, 0.006), skin)


def lock_plate(finish):
    return Mesh(
        plate(0.06, 0.22, 0.006, finish, 0.003).at(z=-0.03),
        boss(0.008, 0.008, "void", 6).at(z=-0.08),
        plate(0.007, 0.02, 0.008, "void").at(z=-0.092),
    )


def lever():
    return Mesh(
        lock_plate("steel"),
        tube([(0, 0, 0.02), (0, -0.055, 0.02), (-0.14, -0.055, 0.015)], 0.011, "chrome", 0.02, steps=2),
    ).at(*LATCH)


@hinged
def door_ward():
    pane = Mesh(frame(0.42, 0.62, 0.04, 0.016, "steel"), panel(0.35, 0.55, "wired_glass").at(y=-0.002)).at(z=1.58)
    return hung(
        slab("ward_door_skin"), on_both_faces(pane, lever(), plate(WIDTH - 0.08, 0.26, 0.004, "iron").at(z=0.17))
    )


def panelled_leaf(skin):
    return slab(skin), on_both_faces(Mesh(lock_plate("brass"), knob(0.03, "brass").at(z=0.02)).at(*LATCH))


@hinged
def door_office():
    return hung(
        panelled_leaf("office_door_skin"),
        (
            Mesh(plate(0.3, 0.12, 0.02, "brass"), panel(0.29, 0.11, "private_sign").at(y=-0.021))
            .at(0, -THICKNESS / 2, 1.62)
            .turn(z=angle)
            for angle in (0, 180)
        ),
    )


@hinged
def door_steel():
    rivets = (
        lathe([(0.014, 0), (0, 0.012)], "rust", 5)
        .turn(x=90)
        .at(y=-0.01)
        .row(10, z=0.22)
        .row(2, x=WIDTH - 0.09)
        .at(z=HEIGHT / 2)
    )
    bands = Mesh(
        frame(WIDTH, HEIGHT, 0.09, 0.01, "iron").at(z=HEIGHT / 2),
        plate(WIDTH - 0.18, 0.1, 0.01, "iron").row(2, z=0.62).at(z=1.0),
    )
    hatch = Mesh(
        frame(0.38, 0.18, 0.03, 0.02, "rust"),
        panel(0.33, 0.13, "void").at(y=-0.002),
        plate(0.18, 0.12, 0.012, "steel").at(x=-0.07),
    ).at(z=1.62)
    bolt = (
        Mesh(
            plate(0.2, 0.24, 0.02, "iron", 0.006),
            pull(0.18, "steel", 0.012).turn(y=90).at(-0.04, -0.02),
            lock_plate("brass").scale(1, 1, 0.7).at(0.04, -0.02, 0.04),
        )
        .at(*LATCH)
        .at(x=-0.04)
    )
    return hung(slab("steel_door_skin"), on_both_faces(rivets, bands, hatch, bolt))


@hinged
def door_barred():
    bars = tube([(0, 0, 0.03), (0, 0, HEIGHT - 0.03)], 0.013, "iron").row(8, x=0.128)
    rails = Mesh(
        frame(WIDTH, HEIGHT, 0.05, 0.04, "rust").at(z=HEIGHT / 2),
        plate(WIDTH - 0.1, 0.05, 0.04, "rust").row(2, z=0.3).at(z=1.03),
    ).at(y=0.02)
    return hung(
        bars, rails, box(0.2, THICKNESS, 0.25, "iron", 0.006).at(WIDTH / 2 - 0.13, 0, 0.905), on_both_faces(lever())
    )


@hinged
def door_boarded():
    return hung(
        panelled_leaf("painted_door_skin"), on_both_faces(boards(WIDTH + 0.06, (0.45, 0.8, 1.35, 1.75), "door"))
    )


@hinged
def gate_left():
    """Wrought iron, rising towards the middle of the gateway."""
    edge = GATE_WIDTH / 2 - 0.025
    spear = lathe([(0.008, 0), (0.028, 0.035), (0, 0.14)], "rust", 4)
    curl = tube(
        [(np.cos(t) * (0.1 - t * 0.009), 0, np.sin(t) * (0.1 - t * 0.009)) for t in np.linspace(0, 9, 15)],
        0.008,
        "iron",
        sides=4,
    )
    xs = np.linspace(-edge, edge, 12)
    tops = GATE_HEIGHT - 0.4 + 0.26 * np.sin((xs + edge) / edge * np.pi / 4)
    pieces = [
        (Mesh(post(0.05, top, 0.014, "iron"), spear.at(z=top)).at(x) for x, top in zip(xs, tops)),
        tube(np.c_[xs, xs * 0, tops - 0.1], 0.022, "iron", sides=4),
        (box(0.05, 0.05, top - 0.05, "iron").at(x) for x, top in ((-edge, tops[0]), (edge, tops[-1]))),
        (box(2 * edge, 0.04, 0.045, "iron").at(z=z) for z in (0.05, 0.45, 0.95, 1.2)),
        box(2 * edge, 0.034, 0.36, "rust").at(z=0.09),
        curl.at(0.115, -0.015, 1.1).pair().row(3, x=0.48),
        box(0.14, 0.08, 0.24, "rust", 0.01).at(edge - 0.05, 0, 0.98),
    ]
    return hung(pieces, width=GATE_WIDTH)


@hinged
def gate_right():
    """Extends along -x."""
    return gate_left().scale(-1, 1, 1)
