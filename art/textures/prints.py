"""Posters, charts, films and a child's drawings. They keep to the middle of their square, where the paper is."""
import numpy as np

from common.noise import smoothstep

from . import wear
from .pen import SERIF, drawing

INK, RED, TEAL = "#211f1e", "#8c2019", "#24504f"
FILM = "#c3dbe2"


def age(s):
    wear.water_stains(s, 0.35, -0.2, 0.6)
    wear.grime(s, 0.3)


def crayon(s):
    return drawing(s, smoothstep(-2.2, 0.4, s.noise(0.01)))


def poster_quiet(s):
    with drawing(s) as pen:
        pen.ink(TEAL).rect(0.18, 0.07, 0.64, 0.56)
        pen.ink("#d5cdb6").oval(0.5, 0.38, 0.125, 0.17)
        pen.line([(0.36, 0.25), (0.33, 0.13), (0.67, 0.13), (0.64, 0.25)], 0)
        pen.ink(RED).line([(0.5, 0.155), (0.5, 0.215)], 0.02)
        pen.line([(0.47, 0.185), (0.53, 0.185)], 0.02)
        pen.oval(0.5, 0.47, 0.04, 0.014)
        pen.ink("#a89c82").line([(0.5, 0.43), (0.5, 0.6)], 0.03)
        for x in (0.45, 0.55):
            pen.ink(INK).shaky(pen.rng.normal((x, 0.35), 0.017, (14, 2)))
        pen.ink(RED).text("QUIET", 0.5, 0.79, 0.17)
        pen.ink(INK).text("PATIENTS ARE RESTING", 0.5, 0.88, 0.052)


def poster_sleep(s):
    with drawing(s) as pen:
        pen.ink(INK).text("A THIRD OF\nYOUR LIFE", 0.5, 0.17, 0.1, SERIF)
        pen.ink(RED).text("WASTED", 0.5, 0.8, 0.135, SERIF)
        pen.ink(INK).text("ASK DR. HALLORAN", 0.5, 0.89, 0.055)
        pen.line([*pen.arc(0.5, 0.62, 0.3, 0.23, 210, 330), *pen.arc(0.5, 0.39, 0.3, 0.23, 30, 150)], 0.016)
        pen.ink(TEAL).oval(0.5, 0.505, 0.095)
        pen.ink(INK).oval(0.5, 0.505, 0.045)


def poster_hands(s):
    with drawing(s) as pen:
        pen.ink(RED).rect(0.4, 0.1, 0.2, 0.46)
        pen.rect(0.27, 0.23, 0.46, 0.2)
        pen.ink(INK).text("WASH\nYOUR HANDS", 0.5, 0.69, 0.098)
        pen.small_print(0.22, 0.86, 0.56, 2)


def chart_eye(s):
    with drawing(s) as pen:
        for letters, y, size in (
            ("I", 0.27, 0.25),
            ("A M", 0.45, 0.16),
            ("N O T", 0.59, 0.115),
            ("A S L E E P", 0.7, 0.08),
            ("I  S E E  Y O U", 0.8, 0.058),
            ("T U R N  A R O U N D", 0.89, 0.04),
        ):
            pen.ink(INK).text(letters, 0.5, y, size, SERIF)
        pen.ink(RED).line([(0.22, 0.735), (0.78, 0.735)])


def chart_anatomy(s):
    with drawing(s) as pen:
        pen.ink(INK).text("THE SEAT OF SLEEP", 0.5, 0.13, 0.06, SERIF)
        head = [
            *pen.arc(0.52, 0.42, 0.23, 0.22, 180, 400),
            (0.66, 0.74),
            (0.44, 0.74),
            (0.43, 0.68),
            (0.31, 0.67),
            (0.3, 0.57),
            (0.24, 0.54),
        ]
        pen.ink("#bd9a78").line(head, 0)
        pen.ink("#b0615a").oval(0.52, 0.37, 0.19, 0.135)
        for x, y in pen.rng.uniform(-1, 1, (46, 2)) * (0.125, 0.085) + (0.52, 0.37):
            start = pen.rng.uniform(0, 360)
            pen.ink("#54201d").line(pen.arc(x, y, 0.028, start=start, end=start + 170))
        pen.ink(INK).line(head + head[:1])
        pen.line([(0.18, 0.6), (0.5, 0.4)], 0.008)
        pen.ink(RED).oval(0.5, 0.4, 0.04, width=0.012)
        pen.ink(INK).small_print(0.2, 0.8, 0.6, 4)


def chart_sleep(s):
    with drawing(s) as pen:
        for step in np.linspace(0, 1, 13):
            pen.ink(TEAL, 0.4).line([(0.2 + step * 0.6, 0.22), (0.2 + step * 0.6, 0.82)], 0.003)
            pen.line([(0.2, 0.22 + step * 0.6), (0.8, 0.22 + step * 0.6)], 0.003)
        pen.ink(INK).text("MIRA, 9. NIGHT 40", 0.5, 0.15, 0.062)
        xs = np.linspace(0.2, 0.8, 90)
        for y in (0.3, 0.45, 0.6, 0.75):
            pen.line(np.c_[xs, y + pen.rng.normal(0, 0.06, 90) * (xs - 0.15)], 0.004)
        pen.ink(RED).scrawl("AWAKE", 0.55, 0.84, 0.075)


def paper_form(s):
    with drawing(s) as pen:
        pen.ink(INK).text("SAINT ODILE'S HOSPITAL", 0.5, 0.13, 0.046, SERIF)
        for y in (0.18, 0.26, 0.34):
            pen.rect(0.2, y, 0.6, 0.08, 0.003)
            pen.small_print(0.22, y + 0.04, 0.4, 1)
        pen.small_print(0.2, 0.48, 0.6, 12)
        pen.ink(RED, 0.75).text("DECEASED", 0.54, 0.76, 0.085)
        pen.rect(0.3, 0.675, 0.48, 0.11, 0.008)


def paper_letter(s):
    with drawing(s) as pen:
        pen.ink("#222a48").small_print(0.2, 0.13, 0.22, 1)
        pen.small_print(0.2, 0.22, 0.6, 12, 0.05)
        pen.shaky(np.c_[np.linspace(0.52, 0.76, 9), pen.rng.normal(0.87, 0.02, 9)], 0.005)


def newspaper(s):
    with drawing(s) as pen:
        pen.ink(INK).text("The Evening Courier", 0.5, 0.12, 0.06, SERIF)
        pen.line([(0.18, 0.145), (0.82, 0.145)])
        pen.text("HOSPITAL FIRE:\nCHILD MISSING", 0.5, 0.24, 0.08, SERIF)
        pen.small_print(0.18, 0.39, 0.26, 22, 0.025)
        pen.small_print(0.5, 0.72, 0.32, 9, 0.025)
        pen.ink("#5c584e").rect(0.5, 0.38, 0.32, 0.3)
        pen.ink(INK).line(
            [(0.52, 0.68), (0.52, 0.52), (0.62, 0.52), (0.66, 0.43), (0.7, 0.52), (0.8, 0.52), (0.8, 0.68)], 0
        )


def stick_figure(pen, x, y, size, dress=None):
    def stroke(*points):
        pen.shaky(np.array(points) * size + (x, y), 0.01)

    pen.ink(INK).shaky(pen.arc(x, y, size * 0.15)[::3], 0.01)
    stroke((0, 0.15), (0, 0.6), (-0.15, 1))
    stroke((0, 0.6), (0.15, 1))
    stroke((-0.32, 0.45), (0, 0.27), (0.32, 0.45))
    for side in (-1, 1):
        pen.oval(x + side * size * 0.055, y - size * 0.02, size * 0.028)
        if dress:
            stroke((0, -0.17), (side * 0.18, -0.1), (side * 0.22, 0.35), (side * 0.15, -0.05))
    if dress:
        pen.ink(dress)
        stroke(*[((-1) ** i * i * 0.018, 0.2 + i * 0.04) for i in range(14)])


def drawing_family(s):
    with crayon(s) as pen:
        pen.ink("#d09c18").shaky(pen.rng.normal((0.83, 0.25), 0.035, (22, 2)), 0.016)
        pen.ink("#44762f").shaky(np.c_[np.linspace(0.07, 0.93, 30), 0.8 + np.arange(30) % 2 * 0.04], 0.012)
        pen.ink("#7a3a22").shaky(
            [(0.68, 0.78), (0.68, 0.56), (0.9, 0.56), (0.79, 0.42), (0.68, 0.56), (0.9, 0.56), (0.9, 0.78)], 0.012
        )
        stick_figure(pen, 0.22, 0.42, 0.37)
        stick_figure(pen, 0.44, 0.48, 0.3, RED)
        pen.ink("#28438a").scrawl("YOU AND ME", 0.4, 0.18, 0.085)


def drawing_fire(s):
    with crayon(s) as pen:
        for colour in ("#d09c18", "#c4561a", RED):
            pen.ink(colour).shaky(
                np.c_[np.linspace(0.07, 0.93, 25), 0.84 - np.arange(25) % 2 * pen.rng.uniform(0.15, 0.55, 25)],
                0.014,
                0.01,
            )
        stick_figure(pen, 0.5, 0.43, 0.38, INK)
        pen.ink(INK).scrawl("THEY LOCKED IT", 0.5, 0.17, 0.082)


def drawing_girl(s):
    with crayon(s) as pen:
        pen.ink(INK).shaky(pen.arc(0.5, 0.44, 0.19, 0.23)[::3], 0.012)
        for side in (-1, 1):
            for spread in np.linspace(0.17, 0.3, 7):
                pen.ink(INK).shaky(
                    [(0.5, 0.19), (0.5 + side * spread * 0.85, 0.25), (0.5 + side * spread, 0.72)], 0.012, 0.008
                )
            pen.shaky(pen.rng.normal((0.5 + side * 0.08, 0.41), 0.02, (24, 2)), 0.012)
            pen.ink(RED).shaky([(0.5 + side * 0.08, 0.46), (0.5 + side * 0.09, 0.62)], 0.012)
        pen.ink(INK).shaky(pen.arc(0.5, 0.61, 0.05, 0.03, 180, 360)[::5])
        pen.ink(RED).scrawl("SO TIRED", 0.5, 0.75, 0.09)


def xray_skull(s):
    with drawing(s, blur=0.007) as pen:
        pen.ink(FILM, 0.5).oval(0.5, 0.38, 0.27, 0.28)
        pen.line([(0.3, 0.52), (0.35, 0.74), (0.45, 0.82), (0.55, 0.82), (0.65, 0.74), (0.7, 0.52)], 0)
        pen.ink(FILM).oval(0.5, 0.38, 0.27, 0.28, 0.016)
        for x in np.linspace(0.41, 0.59, 7):
            pen.line([(x, 0.665), (x, 0.69)], 0.02)
            pen.line([(x, 0.725), (x, 0.745)], 0.02)
        pen.ink("#0b1217", 0.9).line([(0.5, 0.51), (0.46, 0.62), (0.54, 0.62)], 0)
        for x in (0.39, 0.61):
            pen.oval(x, 0.47, 0.072, 0.065)
        for x in (0.3, 0.72):
            pen.ink("#ffffff").line([(x, 0.07), (0.25 + x / 2, 0.33)], 0.012)


def xray_chest(s):
    with drawing(s, blur=0.006) as pen:
        pen.ink(FILM, 0.15).oval(0.5, 0.55, 0.36, 0.42)
        pen.ink(FILM, 0.4).oval(0.56, 0.6, 0.12, 0.14)
        for y in np.linspace(0.1, 0.9, 15):
            pen.ink(FILM, 0.8).rect(0.465, y, 0.07, 0.045)
        for side in (-1, 1):
            pen.line([(0.5, 0.2), (0.5 + side * 0.33, 0.13)], 0.025)
            for rib in range(8):
                reach = side * (0.1 + 0.06 * np.sin(rib * 0.33))
                pen.ink(FILM, 0.6).line(pen.arc(0.5 + reach, 0.28 + rib * 0.07, reach, 0.06, 200, 430), 0.02)


def xray_hand(s):
    with drawing(s, blur=0.005) as pen:
        for angle, length in ((-0.75, 0.42), (-0.25, 0.6), (0, 0.65), (0.22, 0.6), (0.48, 0.5)):
            joints = np.outer((0.12, 0.48, 0.72, 0.88, 1.02), (np.sin(angle), -np.cos(angle))) * length + (0.5, 0.76)
            pen.ink(FILM, 0.15).line(joints, 0.075)
            for a, b in zip(joints, joints[1:]):
                pen.ink(FILM, 0.7).line([a + (b - a) * 0.14, b - (b - a) * 0.14], 0.024)
                pen.oval(*b - (b - a) * 0.14, 0.018)
        for x, y in pen.rng.normal((0.5, 0.75), (0.035, 0.02), (8, 2)):
            pen.oval(x, y, 0.024)
        for x in (0.46, 0.54):
            pen.line([(x, 0.83), (x, 0.94)], 0.045)
