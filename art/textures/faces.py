"""Pictures that cover one face of a prop: dials, labels, spines, doors."""
from functools import partial

import numpy as np

from common.noise import smoothstep

from . import prints, swatches, wear
from .atlas import PROPS
from .pen import SERIF, drawing
from .prints import INK, RED
from .surface import rgb

PAPER = "#c9c1a6"


def door_skin(s, colour, rust_bias):
    """Rust climbs from the foot and the edges, and hands have dirtied it at the height of the handle."""
    edge = smoothstep(0.12, 0, np.minimum(s.x, s.extent[0] - s.x))
    swatches.painted_steel(s, colour, smoothstep(0.6, 0, s.y) * 1.1 + edge * 0.7 + rust_bias)
    s.stain("#5a5140", smoothstep(0.35, 0, np.hypot(s.x - 1.05, (s.y - 1.1) * 0.7)) * 0.7)
    wear.drips(s, 0.5, s.y * 0.3 - 0.3)
    s.relief += s.noise(0.4, falloff=3) * 1.2


PROPS.add("ward_door_skin", partial(door_skin, colour="#5c8182", rust_bias=-0.65), (384, 768), 1.2)
PROPS.add("steel_door_skin", partial(door_skin, colour="#62665f", rust_bias=-0.2), (384, 768), 1.2)


def spines(s, colours, widths):
    """Upright bands of uneven width and height, rounded like the backs of books; returns their edges."""
    edges = np.cumsum(np.r_[0, s.rng.uniform(*widths, 80)])
    index = np.searchsorted(edges, s.x) - 1
    across = (s.x - edges[index]) / np.diff(edges)[index]
    s.paint(np.array([rgb(colour) for colour in s.rng.choice(colours, 80)])[index], roughness=0.7)
    s.shade(np.sin(across * np.pi) ** 0.4 * 0.8 - 0.8 + s.rng.normal(0, 0.12, 80)[index])
    s.relief += np.sin(across * np.pi) * 4
    return index, across


@PROPS.cell(384, 128, metres=0.9)
def book_spines(s):
    index, across = spines(s, ("#5c231e", "#26392f", "#3c2b1e", "#28304a", "#7a6543"), (0.025, 0.055))
    for height in (0.04, 0.25):
        s.paint("#a5884a", (abs(s.y - height - s.rng.uniform(0, 0.02, 80)[index]) < 0.003) * 0.8)
    s.paint("#a5884a", (abs(s.y - 0.19) < 0.025) * (abs(across - 0.5) < 0.3) * (s.noise(0.006) > 0.2) * 0.8)
    wear.grime(s)


@PROPS.cell(384, 128, metres=0.9)
def file_spines(s):
    _, across = spines(s, ("#8f7a52", "#3d4644", "#8a8268", "#5e3a2c", "#9b8a62"), (0.05, 0.085))
    label = (abs(s.y - 0.2) < 0.055) * (abs(across - 0.5) < 0.3)
    s.paint(PAPER, label)
    s.paint(INK, label * (s.y % 0.025 < 0.006) * (s.noise(0.01) > -0.3) * 0.8)
    s.paint("#111111", np.hypot((across - 0.5) * 0.07, s.y - 0.06) < 0.011)
    wear.grime(s)


def dial(s, marks, sweep):
    s.paint(PAPER, roughness=0.2)
    angles = np.radians(np.linspace(-sweep / 2, sweep / 2, marks))
    directions = np.c_[np.sin(angles), -np.cos(angles)]
    with drawing(s) as pen:
        for direction in directions:
            pen.ink(INK).line([0.5 + direction * 0.4, 0.5 + direction * 0.45], 0.014)
    return directions


@PROPS.cell(256)
def clock_face(s):
    directions = dial(s, 13, 360)
    with drawing(s) as pen:
        for index, (x, y) in enumerate(0.5 + directions[1:] * 0.32):
            pen.ink(INK).text(str((index + 6) % 12 + 1), x, y + 0.04, 0.11, SERIF)
        pen.line([(0.46, 0.5), (0.71, 0.52)], 0.028)
        pen.line([(0.46, 0.53), (0.78, 0.26)], 0.016)
    wear.cracks(s, 0.4, 1)
    prints.age(s)


@PROPS.cell(128)
def gauge_face(s):
    dial(s, 11, 260)
    with drawing(s) as pen:
        pen.ink(RED).line(pen.arc(0.5, 0.5, 0.34, start=-30, end=40), 0.06)
        pen.ink(INK).line([(0.44, 0.53), (0.82, 0.36)], 0.03)
    prints.age(s)


@PROPS.cell(128)
def label(s):
    s.paint(PAPER)
    with drawing(s) as pen:
        pen.ink(RED).rect(0, 0.05, 1, 0.28)
        pen.ink(PAPER).text("VIGILIN", 0.5, 0.26, 0.2)
        pen.ink(INK).text("MIRA\n2 hourly", 0.5, 0.56, 0.18)
    prints.age(s)


@PROPS.cell(128)
def card(s):
    s.paint(PAPER)
    with drawing(s) as pen:
        for y in (0.3, 0.65):
            pen.ink(INK).shaky(np.c_[np.linspace(0.15, 0.8, 12), pen.rng.normal(y, 0.05, 12)], 0.03)
    prints.age(s)


@PROPS.cell(128)
def grille(s):
    s.paint("#6a685c", roughness=0.5)
    slots = smoothstep(-0.3, 0.3, np.sin(s.y * 2 * np.pi * 7 + 4.7)) * (abs(s.x - 0.5) < 0.44)
    s.paint("#070707", slots, 1, -25)
    wear.grime(s)


@PROPS.cell(128)
def key_rows(s):
    s.paint("#141414")
    with drawing(s) as pen:
        for column, row in np.ndindex(10, 4):
            pen.ink("#b5ae98").oval(0.06 + column * 0.094 + row % 2 * 0.035, 0.14 + row * 0.24, 0.034, 0.08)


@PROPS.cell(256, 128)
def control_panel(s):
    swatches.painted_steel(s, "#4a504c", -0.8)
    with drawing(s) as pen:
        for x in (0.06, 0.38, 0.7):
            pen.ink(PAPER).rect(x, 0.1, 0.24, 0.36)
            pen.ink(INK).rect(x, 0.1, 0.24, 0.36, 0.012)
            pen.line(pen.arc(x + 0.12, 0.44, 0.11, start=220, end=320))
            pen.ink(RED).line([(x + 0.12, 0.44), (x + pen.rng.uniform(0.04, 0.2), 0.2)])
        for x in np.linspace(0.1, 0.9, 7):
            pen.ink(INK).oval(x, 0.68, 0.036)
            pen.ink(PAPER).line([(x, 0.68), (x + 0.02, 0.63)])
            pen.rect(x - 0.04, 0.84, 0.08, 0.05)


@PROPS.cell(256)
def keypad_keys(s):
    s.paint("#1c1d1d")
    with drawing(s) as pen:
        for index, key in enumerate("123456789*0#"):
            x, y = (index % 3 + 0.5) / 3, (index // 3 + 0.5) / 4
            pen.ink("#b3b1a2").rect(x - 0.135, y - 0.1, 0.27, 0.2)
            pen.ink(INK).text(key, x, y + 0.06, 0.17)
    s.relief += s.blur(s.colour[..., 0], 0.008) * 12
    wear.grime(s, 0.6)


def sitter(pen, x, y, size, clothes, hair, long_hair=False):
    """Head and shoulders, the head's centre at (x, y)."""
    pen.ink(hair).oval(x, y + size * (0.5 if long_hair else -0.25), size * 0.95, size * (1.75 if long_hair else 0.95))
    pen.ink(clothes).line(
        [*pen.arc(x, y + size * 2.6, size * 2, size * 1.4, 180, 360), (x + size * 2.1, 1), (x - size * 2.1, 1)], 0
    )
    pen.ink("#8d7a60").rect(x - size * 0.33, y, size * 0.66, size * 1.4)
    pen.ink("#bba688").oval(x, y + size * 0.08, size * 0.72, size * 0.95)
    pen.ink("#4d3c2c", 0.4).line(pen.arc(x, y + size * 0.08, size * 0.6, size * 0.85, -70, 80), size * 0.25)
    pen.line([(x + size * 0.06, y), (x + size * 0.1, y + size * 0.36), (x - size * 0.08, y + size * 0.38)], size * 0.1)
    for side in (-1, 1):
        pen.ink("#1c140e", 0.85).oval(x + side * size * 0.3, y - size * 0.05, size * 0.17, size * 0.1)
    pen.line([(x - size * 0.2, y + size * 0.62), (x + size * 0.2, y + size * 0.62)], size * 0.06)


def vignette(s):
    s.shade(-smoothstep(0.25, 0.8, np.hypot(s.x - 0.5, s.y - 0.5)) * 0.8 + s.noise(0.02) * 0.05)


@PROPS.cell(256)
def director_painting(s):
    s.paint("#3a3524", roughness=0.35)
    with drawing(s, blur=0.006) as pen:
        sitter(pen, 0.5, 0.33, 0.17, "#14151a", "#6d6a62")
        pen.ink("#b5ae9a").line([(0.41, 0.55), (0.59, 0.55), (0.5, 0.85)], 0)
        pen.ink("#4a1412").line([(0.5, 0.58), (0.5, 0.83)], 0.035)
    with drawing(s) as pen:
        pen.ink("#c9c1a6").shaky(np.c_[pen.rng.uniform(0.36, 0.64, 16), pen.rng.normal(0.32, 0.025, 16)], 0.005)
    vignette(s)
    wear.cracks(s, 0.12, 0.3)


@PROPS.cell(256)
def children_photograph(s):
    s.paint("#85745a", roughness=0.2)
    with drawing(s, blur=0.004) as pen:
        sitter(pen, 0.33, 0.32, 0.115, "#3d3528", "#2b2117")
        sitter(pen, 0.66, 0.48, 0.1, "#c7bca0", "#120e0a", long_hair=True)
    vignette(s)
    wear.char(s, (s.x + s.y) * 4 - 7.2)
    wear.cracks(s, 0.5, 1)


@PROPS.cell(256)
def doll_face(s):
    s.paint("#cfc2ae", roughness=0.2)
    with drawing(s, blur=0.04) as pen:
        for x in (0.25, 0.75):
            pen.ink("#b45a55", 0.5).oval(x, 0.66, 0.1)
            pen.ink("#3a2a25", 0.6).oval(0.16 + x * 0.68, 0.48, 0.12)
    with drawing(s) as pen:
        for colour, radius in (("#e0dccf", 0.085), ("#44657c", 0.052), ("#080808", 0.025)):
            pen.ink(colour).oval(0.33, 0.48, radius, min(radius, 0.06))
        pen.oval(0.67, 0.48, 0.09, 0.08)
        pen.shaky([(0.68, 0.42), (0.6, 0.28), (0.66, 0.1)], 0.01, 0.01)
        pen.shaky([(0.68, 0.54), (0.72, 0.7), (0.66, 0.9)], 0.008, 0.01)
        pen.ink(RED).oval(0.5, 0.76, 0.06, 0.026)
    wear.grime(s, 0.4)


@PROPS.cell(256)
def skull_face(s):
    swatches.plain(s, "#c6b995", 0.55)
    with drawing(s, blur=0.012) as pen:
        for x in (0.29, 0.71):
            pen.ink("#120d08").oval(x, 0.5, 0.135, 0.095)
        pen.line([(0.5, 0.56), (0.42, 0.72), (0.58, 0.72)], 0)
    with drawing(s) as pen:
        pen.ink("#20170d").rect(0.29, 0.785, 0.42, 0.115)
        for x in np.linspace(0.32, 0.68, 8):
            pen.ink("#d1c7a6").line([(x, 0.785), (x, 0.82)], 0.042)
            pen.line([(x, 0.87), (x, 0.895)], 0.04)
    wear.cracks(s, 0.4, 0.4)


@PROPS.cell(256)
def clue_page(s):
    s.paint("#ddd5ba")
    with drawing(s) as pen:
        pen.ink(RED).scrawl("FIND ME", 0.5, 0.1, 0.14)
        pen.ink("#222a48").small_print(0.1, 0.36, 0.8, 9, 0.065)
    s.shade(-smoothstep(0.008, 0, np.minimum(abs(s.x - 0.5), abs(s.y - 0.5))) * 0.2)
    prints.age(s)


@PROPS.cell(256)
def checklist_page(s):
    s.paint(PAPER)
    with drawing(s) as pen:
        pen.ink(INK).text("NIGHT ROUNDS", 0.5, 0.2, 0.11)
        for y in np.linspace(0.3, 0.82, 5):
            pen.rect(0.1, y, 0.09, 0.065, 0.01)
            pen.small_print(0.26, y + 0.035, 0.62, 1, 0.08)
    prints.age(s)


def sign(s, words, ground, letters, size):
    swatches.painted_steel(s, ground, -0.5)
    with drawing(s, smoothstep(-2.4, -1.2, s.noise(0.1))) as pen:
        pen.ink(letters).text(words, 0.5, 0.5 + size * 0.72, size)
        pen.rect(0.04, 0.08, 0.92, 0.84, 0.012)


PROPS.add("danger_sign", partial(sign, words="DANGER", ground="#b8962f", letters=INK, size=0.2), (256, 128))
PROPS.add("drinks_sign", partial(sign, words="Cold Drinks", ground="#8e231c", letters=PAPER, size=0.145), (256, 128))
PROPS.add("private_sign", partial(sign, words="PRIVATE", ground="#241f1a", letters="#b08f45", size=0.19), (256, 128))


def panelled_door(s, painted):
    """Four raised panels between rails and stiles."""
    across = 0.19 - abs(abs(s.x - 0.6) - 0.25)
    inset = np.minimum(across, np.maximum(0.35 - abs(s.y - 0.62), 0.48 - abs(s.y - 1.76)))
    s.paint(wear.wood_grain(s, "#5d4029", inset > 0), roughness=0.38)
    s.paint(wear.wood_grain(s, "#553a26", upright=False), (inset < 0) & (across > 0))
    if painted:
        s.paint("#77806b", s.noise(0.12, (1, 5), 1.2) < 0.9, 0.6, 0.6)
    s.relief += smoothstep(0.02, 0, inset) * 10 + smoothstep(0.03, 0.07, inset) * 7
    s.shade(
        smoothstep(0.008, 0, abs(inset + 0.003)) * 0.35
        - smoothstep(0.018, 0, abs(inset - 0.02)) * 0.6
        + smoothstep(0.006, 0, abs(inset - 0.07)) * 0.2
    )
    wear.scuffs(s, 0.4)
    wear.drips(s, 0.4)
    wear.grime(s, 0.5, smoothstep(0.5, 0, s.y) * 1.5)


PROPS.add("office_door_skin", partial(panelled_door, painted=False), (384, 768), 1.2)
PROPS.add("painted_door_skin", partial(panelled_door, painted=True), (384, 768), 1.2)


@PROPS.cell(128, 256, metres=0.3)
def wired_glass(s):
    """Someone has pressed against it from the dark side."""
    s.paint("#141c1e", roughness=0.08)
    s.paint("#59635c", smoothstep(-0.5, 2.5, s.noise(0.15, (1, 3), 1.3)) * 0.5, 0.7)
    with drawing(s, 0.3, blur=0.008) as pen:
        pen.ink("#9aa39a").oval(0.55, 0.52, 0.24, 0.17)
        for x in (0.45, 0.66):
            pen.ink("#000000").oval(x, 0.49, 0.065, 0.035)
    s.paint("#666b66", (wear.grid(s, 0.03, 0.03)[0] < 0.0013) * 0.6)
    wear.cracks(s, 0.25, 0.8)


@PROPS.cell(256, metres=0.6)
def silvering(s):
    s.paint("#5f7273", roughness=0.05)
    s.shade(np.sin((s.x + s.y) * 16) * 0.18 + np.sin((s.x + s.y) * 41) * 0.07)
    s.paint("#1d1a14", smoothstep(0.9, 1.6, s.noise(0.2, falloff=1.1)), 0.8)
