"""Marks and papers to lay over walls and floors. Each is drawn in a square of side 1."""
from functools import partial

import numpy as np

from common.noise import smoothstep

from . import prints, wear
from .atlas import DECALS
from .pen import Pen, drawing
from .surface import rgb

small, large = DECALS.cell(256), DECALS.cell(384)


def from_centre(s):
    return np.hypot(s.x - 0.5, s.y - 0.5) * 2


def inside(s):
    """Fades out towards the cell's edge."""
    return smoothstep(0.485, 0.43, np.maximum(abs(s.x - 0.5), abs(s.y - 0.5)))


def coverage(s, draw):
    pen = Pen(s)
    draw(pen)
    return pen.pixels()[1]


def bleed(s, mask, runs=0.0):
    """Blood where the mask is, darker where it lies thick, running down by up to `runs`."""
    if runs:
        reach = smoothstep(0.7, 2.6, s.noise(0.03, (1, 400), 3)) * runs * s.density
        source = mask
        for step in range(1, int(runs * s.density)):
            mask = np.maximum(mask, np.pad(source, ((step, 0), (0, 0)))[:-step] * smoothstep(step, step + 6, reach))
    thick = np.clip(s.blur(mask, 0.02) * 0.7 + s.noise(0.2) * 0.15, 0, 1)[..., None]
    s.paint(rgb("#5c170f") * (1 - thick) + rgb("#280706") * thick, mask * inside(s) * 0.95)


def droplets(pen, count, spread):
    for x, y in pen.rng.normal(0.5, spread, (count, 2)):
        pen.oval(x, y, 0.002 + pen.rng.exponential(0.004))


def hand(pen, x, y, size, angle):
    turn = np.array([[np.cos(angle), np.sin(angle)], [-np.sin(angle), np.cos(angle)]]) * size
    pen.line(pen.arc(0, 0.13, 0.17, 0.16, -200, 70) @ turn + (x, y), 0.15 * size)
    for base, tip in (
        ((-0.17, -0.1), (-0.27, -0.42)),
        ((-0.05, -0.14), (-0.08, -0.54)),
        ((0.07, -0.14), (0.11, -0.51)),
        ((0.18, -0.07), (0.29, -0.34)),
        ((-0.27, 0.16), (-0.45, 0.0)),
    ):
        pen.line(np.array([base, tip]) @ turn + (x, y), 0.085 * size)


def smeared(s):
    return smoothstep(-1.9, -0.2, s.noise(0.06, falloff=1.2))


@large
def blood_pool(s):
    pool = smoothstep(0.66, 0.63, from_centre(s) + s.noise(0.5, falloff=2.7) * 0.13)
    bleed(s, np.maximum(pool, coverage(s, lambda pen: droplets(pen, 90, 0.22))))


@large
def blood_splatter(s):
    def burst(pen):
        droplets(pen, 320, 0.16)
        for angle, reach in zip(pen.rng.uniform(0, 6.3, 36), pen.rng.uniform(0.1, 0.4, 36)):
            along, across = np.array([np.cos(angle), np.sin(angle)]), np.array([-np.sin(angle), np.cos(angle)]) * 0.012
            pen.line([0.5 + across, 0.5 + along * reach, 0.5 - across], 0)
            pen.oval(*0.5 + along * reach, 0.005)

    bleed(s, np.maximum(coverage(s, burst), smoothstep(0.22, 0.2, from_centre(s) + s.noise(0.15) * 0.05)), 0.22)


@large
def blood_drag(s):
    track = abs(s.x - 0.5 - np.sin(s.y * 6) * 0.04)
    bleed(s, smoothstep(0.2, 1.1, s.noise(0.03, (1, 25)) * 0.45 + s.noise(0.1) * 0.15 + 1.5 - track * 8 - s.y * 0.7))


@large
def handprints(s):
    places = ((0.22, 0.3, -0.4), (0.5, 0.2, 0.1), (0.78, 0.34, 0.4), (0.38, 0.56, -0.1), (0.66, 0.64, 0.3))
    bleed(s, coverage(s, lambda pen: [hand(pen, x, y, 0.24, angle) for x, y, angle in places]) * smeared(s), 0.2)


def scrawled(s, words, size):
    top = 0.42 - (words.count("\n") + 1) * size * 0.66
    bleed(s, coverage(s, lambda pen: pen.scrawl(words, 0.5, top, size)) * smoothstep(-3, -0.5, s.noise(0.05)), 0.16)


for name, words, size in (
    ("scrawl_sleep", "LET ME\nSLEEP", 0.19),
    ("scrawl_home", "TAKE ME\nHOME", 0.165),
    ("scrawl_run", "RUN", 0.36),
    ("scrawl_awake", "SHE IS\nSTILL\nAWAKE", 0.18),
):
    DECALS.add(name, partial(scrawled, words=words, size=size), (384, 384))


def on_paper(s, draw, width=0.72, height=0.94, colour="#c9c1a6"):
    """A torn, stained sheet in the middle of the cell."""
    s.paint(colour)
    draw(s)
    prints.age(s)
    outside = (
        np.maximum(abs(s.x - 0.5) - width / 2, abs(s.y - 0.5) - height / 2)
        + smoothstep(0.8, 3, s.noise(0.3, falloff=2)) * 0.04
    )
    s.stain("#8b7448", smoothstep(-0.05, 0, outside) * 0.6)
    s.alpha = smoothstep(0.002, -0.002, outside)


for picture in (
    prints.poster_quiet,
    prints.poster_sleep,
    prints.poster_hands,
    prints.chart_eye,
    prints.chart_anatomy,
    prints.chart_sleep,
    prints.paper_form,
    prints.paper_letter,
    prints.newspaper,
):
    DECALS.add(picture.__name__, partial(on_paper, draw=picture), (256, 256))
for picture in (prints.drawing_family, prints.drawing_fire, prints.drawing_girl):
    DECALS.add(picture.__name__, partial(on_paper, draw=picture, width=0.94, height=0.76), (256, 256))
for picture in (prints.xray_skull, prints.xray_chest, prints.xray_hand):
    DECALS.add(picture.__name__, partial(on_paper, draw=picture, width=0.8, colour="#0b1217"), (256, 256))


@small
def blood_drips(s):
    bleed(s, smoothstep(0.2, 0.4, s.noise(0.2) * 0.3 + 1.2 - np.hypot((s.x - 0.5) * 2.6, (s.y - 0.82) * 12)), 0.7)


@small
def handprint(s):
    bleed(s, coverage(s, lambda pen: hand(pen, 0.54, 0.46, 0.72, 0.1)) * smeared(s), 0.25)


@small
def footprints(s):
    def walk(pen):
        for step in range(4):
            side = step % 2 * 2 - 1
            x, y = 0.5 + side * 0.08, 0.82 - step * 0.22
            pen.oval(x, y - 0.03, 0.032, 0.035)
            pen.oval(x + side * 0.014, y + 0.02, 0.015, 0.05)
            pen.oval(x, y + 0.07, 0.023, 0.027)
            for toe in range(5):
                pen.oval(x + side * (toe * 0.015 - 0.024), y - 0.086 + toe**2 * 0.0016, 0.011 - toe * 0.0014)

    bleed(s, coverage(s, walk) * smeared(s))


@small
def stain_water(s):
    damp = from_centre(s) + s.noise(0.4, falloff=2.1) * 0.11
    for level in (0.72, 0.55, 0.33):
        s.paint("#43320f", (damp < level) * (0.12 + 0.35 * smoothstep(level - 0.08, level, damp)) * inside(s))


@small
def stain_mould(s):
    s.paint(
        "#11160d", smoothstep(0.85, 0.1, from_centre(s) + s.noise(0.3) * 0.12 + s.noise(0.02) * 0.14) * inside(s) * 0.92
    )


@small
def soot(s):
    s.paint("#060606", smoothstep(0.95, 0.2, from_centre(s) + s.noise(0.25, (1, 4), 2) * 0.12) * inside(s) * 0.95)


@small
def crack(s):
    def branch(pen, point, angle, width):
        while width > 0.002:
            onward = point + np.array([np.cos(angle), np.sin(angle)]) * 0.028
            pen.line([point, onward], width)
            point, angle, width = onward, angle + pen.rng.normal(0, 0.4), width * 0.9
            if pen.rng.random() < 0.2:
                branch(pen, point, angle + pen.rng.choice((-1, 1)), width * 0.6)

    s.paint(
        "#0e0d0a",
        coverage(s, lambda pen: [branch(pen, np.full(2, 0.5), angle, 0.014) for angle in (1.4, 3.5, 5)]) * inside(s),
    )


@small
def scratches(s):
    with drawing(s, smeared(s) * inside(s)) as pen:
        for x, y, lean in ((0.2, 0.1, 0.1), (0.62, 0.14, -0.06), (0.4, 0.4, 0.03)):
            for finger in x + np.arange(4) * 0.05:
                path = np.array(
                    [
                        (finger, y + pen.rng.uniform(0, 0.05)),
                        (finger + lean * 0.8, y + 0.25),
                        (finger + lean, y + pen.rng.uniform(0.4, 0.55)),
                    ]
                )
                pen.ink(wear.DRIED_BLOOD).shaky(path, 0.014, 0.002)
                pen.ink("#bdb6a2").shaky(path + 0.004, 0.005, 0.002)


@small
def tally(s):
    """Forty nights."""
    with drawing(s, smeared(s)) as pen:
        for group in range(8):
            x, y = 0.08 + group % 3 * 0.3, 0.1 + group // 3 * 0.29
            for stroke in x + np.arange(4) * 0.055:
                pen.ink("#17110e").shaky([(stroke, y), (stroke + pen.rng.normal(0, 0.01), y + 0.2)], 0.013)
            pen.shaky([(x - 0.03, y + 0.16), (x + 0.21, y + 0.04)], 0.013)


@small
def cobweb(s):
    """Spun from the upper left corner."""
    with drawing(s, smeared(s) * 0.6) as pen:
        spokes = pen.arc(0, 0, 1, start=0, end=90)[::4]
        for spoke in spokes:
            pen.ink("#c5c3b8").line([(0.03, 0.03), spoke * 0.92 + 0.03], 0.004)
        for reach in np.linspace(0.12, 0.85, 11):
            for a, b in zip(spokes, spokes[1:]):
                pen.line(np.array([a, (a + b) * pen.rng.uniform(0.42, 0.48), b]) * reach + 0.03, 0.003)
