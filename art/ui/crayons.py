"""Mira's drawings: the ten pages of her story, and the small ones on the clue papers. A page is 100 wide and 125 high."""
from contextlib import contextmanager

import numpy as np

from common.noise import seeded, smoothstep

from .canvas import Canvas, polyline, roughened, stencil, trace
from .skins import old_paper

PAGE_SIZE, DOODLE_SIZE = (320, 400), (256, 256)
BLACK, RED, BLUE, YELLOW, GREEN = "#17130f", "#b4191a", "#27498f", "#e3ab1c", "#3f7a32"
ORANGE, BROWN, GREY, WHITE = "#df6414", "#63391b", "#66676a", "#efe8d2"


class Crayon:
    def __init__(self, canvas, rng):
        self.canvas, self.rng = canvas, rng
        self.tooth = canvas.noise(rng, 2.5, stretch=(1, 1.6))
        self.origin, self.zoom = (0, 0), 1.0

    @contextmanager
    def at(self, x, y, zoom):
        self.origin, self.zoom = (x, y), zoom
        yield
        self.origin, self.zoom = (0, 0), 1.0

    def _mask(self, path, width=0):
        def draw(context):
            context.translate(*self.origin)
            context.scale(self.zoom, self.zoom)
            trace(context, path)
            context.set_line_width(width / self.zoom)
            context.stroke() if width else context.fill()

        return roughened(self.rng, stencil(self.canvas.size, draw, self.canvas.size[0] / 100), 1.3, 60)

    def _press(self, colour, pressure):
        """Wax catches on the paper's tooth, the more the harder it is pressed."""
        self.canvas.lay(colour, np.minimum(2 * pressure, 0.94) * smoothstep(0.1, 0.9, pressure + 0.27 * self.tooth))

    def line(self, colour, path, width=1.1):
        self._press(colour, 0.85 * self._mask(path, width) + 0.3 * self._mask(path, width * 0.6))

    def fill(self, colour, path, pressure=0.75):
        strokes = self.canvas.noise(self.rng, 4, stretch=(0.8, 16))
        down, across = np.indices(strokes.shape)
        slanted = strokes[down, (across + (down * self.rng.uniform(0.3, 0.9)).astype(int)) % strokes.shape[1]]
        self._press(colour, self._mask(path) * np.clip(pressure + 0.2 * slanted, 0, 1.3))

    def shape(self, colour, path, pressure=0.75):
        self.fill(colour, path, pressure)
        self.line(BLACK, path)

    def scribble(self, colour, x, y, inner, outer, turns):
        angles = np.arange(0, turns * 2 * np.pi, 0.25)
        knots = angles[::12]
        radii = np.interp(angles, knots, self.rng.uniform(inner, outer, len(knots)))
        self.line(colour, polyline(np.c_[x + radii * np.cos(angles), y + 1.15 * radii * np.sin(angles)]), 0.9)


def face(crayon, mood):
    crayon.shape(WHITE, "O0 0 8 8.5", 1.2)
    if mood == "awake":
        crayon.line(RED, "O-3.4 -1 2.7 O3.4 -1 2.7 M-3.6 2 -3.8 7 M3.6 2 4 8")
    if mood == "asleep":
        crayon.line(BLACK, "A-3.3 -1.5 1.9 10 170 A3.3 -1.5 1.9 10 170", 0.8)
    else:
        crayon.fill(BLACK, "O-3.4 -1 1.2 O3.4 -1 1.2", 1.3)
    crayon.line(BLACK, "A0 1.5 4 35 145" if mood in ("glad", "asleep") else "A0 7.5 3.4 220 320", 0.9)


def girl(crayon, x, y, zoom=1, mood="awake", dress=WHITE):
    """People are placed by the middle of the head, and are about 48 tall."""
    with crayon.at(x, y, zoom):
        crayon.line(BLACK, "M-3 12 -16 22 M3 12 16 22 M-4 30 -4 41 -7 41 M4 30 4 41 7 41")
        crayon.shape(dress, "M0 7 11 31 -11 31Z", 1)
        crayon.fill(BLACK, "M-12 20C-15 -20 15 -20 12 20L7 18 6 0 -6 0 -7 18Z", 1.05)
        face(crayon, mood)


def boy(crayon, x, y, zoom=1, mood="glad"):
    with crayon.at(x, y, zoom):
        crayon.line(BLACK, "M-5 11 -17 25 M5 11 17 25 M-3 28 -5 44 -8 44 M3 28 5 44 8 44")
        crayon.shape(BLUE, "R-6 8 12 20")
        face(crayon, mood)
        crayon.line(BROWN, "M-8 -3 -7 -10 -4 -6 -2 -12 1 -7 4 -12 5 -6 8 -9 8 -3", 1.8)


def doctor(crayon, x, y, zoom=1):
    with crayon.at(x, y, zoom):
        legs = "M-4 58 -5 76 -10 76 M4 58 5 76 10 76"
        crayon.line(BLACK, f"{legs} M-6 14 -22 26 -30 42 M-38 46 -30 42 -34 52 M-30 42 -28 53 M6 14 15 50", 1.4)
        crayon.shape(WHITE, "M-6 10 6 10 11 58 -11 58Z", 1.1)
        crayon.shape(GREY, "O0 0 8 11", 0.6)
        crayon.shape(YELLOW, "O-4 -2 3.4 O4 -2 3.4", 1.2)
        crayon.line(BLACK, "M-5 4 -3 8 -1.5 5 0 9 1.5 5 3 8 5 4Z", 0.7)
        crayon.fill(RED, "M0 11 2.5 30 0 34 -2.5 30Z", 1.1)


def axeman(crayon, x, y, zoom=1):
    with crayon.at(x, y, zoom):
        crayon.fill(BLACK, "O0 0 7 8 M-9 8 9 8 8 38 9 62 3 62 0 40 -3 62 -9 62 -8 38Z", 1.05)
        crayon.line(BLACK, "M8 11 17 20 M-8 11 -14 36", 2.4)
        crayon.line(BROWN, "M17 30 17 -14", 2)
        crayon.shape(RED, "M15 -12 28 -17 28 -1 15 -6Z", 1.1)
        crayon.fill(YELLOW, "O-3 -2 1.8 O3 -2 1.8", 1.4)
        crayon.fill(WHITE, "R-5 2 10 4.5", 1.1)


def flames(crayon, base, height):
    for colour, share in ((RED, 1), (ORANGE, 0.72), (YELLOW, 0.4)):
        tips = base - share * height * np.resize([0.35, 1], 15) * crayon.rng.uniform(0.6, 1, 15)
        crayon.fill(colour, polyline([(5, base), *zip(np.linspace(5, 95, 15), tips), (95, base)]) + "Z", 0.9)


def bell(crayon, x, y, zoom=1):
    with crayon.at(x, y, zoom):
        crayon.shape(YELLOW, "M-11 9C-5 2 -9 -10 0 -10 9 -10 5 2 11 9Z O0 11.5 2", 1)
        crayon.line(RED, "A0 0 15 -40 20 A0 0 20 -40 20 A0 0 15 160 220 A0 0 20 160 220")


def tally(crayon, x, y, fives, per_row):
    corners = [(x + 20 * (index % per_row), y + 14 * (index // per_row)) for index in range(fives)]
    marks = [f"M{u + 3.4 * n} {v} {u + 3.4 * n} {v + 10}" for u, v in corners for n in range(4)]
    crayon.line(BLACK, " ".join(marks))
    crayon.line(RED, " ".join(f"M{u - 2} {v + 8} {u + 13} {v + 2}" for u, v in corners))


def sun(crayon, x, y):
    crayon.fill(YELLOW, f"S{x} {y} 17 9 11", 0.95)
    crayon.line(ORANGE, f"O{x} {y} 8")


def hand_in_hand(crayon, y, mood="glad"):
    boy(crayon, 31, y - 4, 1.15, mood)
    girl(crayon, 67, y + 3, 1.05, mood, RED)


def at_home(crayon):
    sun(crayon, 78, 22)
    crayon.shape(YELLOW, "R14 26 30 22", 0.5)
    crayon.shape(RED, "M10 26 29 9 48 26Z R25 35 8 13")
    crayon.fill(GREEN, "R5 106 90 13")
    hand_in_hand(crayon, 65)


def admitted(crayon):
    crayon.fill(BLUE, "R5 6 90 50", 0.5)
    crayon.shape(BLACK, "M12 76 12 34 38 34 38 24 50 8 62 24 62 34 88 34 88 76Z", 0.85)
    crayon.fill(YELLOW, " ".join(f"R{x} {y} 7 8" for x in (17, 29, 64, 76) for y in (40, 56)), 1.2)
    crayon.fill(RED, "R46 24 8 10 M41 76C41 50 59 50 59 76Z", 1.2)
    crayon.line(BROWN, "M42 77 22 120 M58 77 80 120")
    boy(crayon, 42, 88, 0.62, "sad")
    girl(crayon, 60, 92, 0.55, "sad", RED)


def examined(crayon):
    crayon.scribble(BLACK, 64, 36, 20, 31, 12)
    doctor(crayon, 66, 27, 1.18)
    girl(crayon, 22, 88, 0.7, "sad")


def kept_awake(crayon):
    crayon.fill(BLUE, "R5 6 90 113", 0.45)
    crayon.shape(GREY, "R24 50 52 66 3", 0.6)
    girl(crayon, 50, 64, 1.15)
    crayon.line(BROWN, "M22 82 78 83 M22 96 78 95", 3.6)
    bell(crayon, 28, 25)
    bell(crayon, 73, 22, 0.8)


def forty_nights(crayon):
    tally(crayon, 14, 10, 8, 4)
    crayon.scribble(BLACK, 50, 82, 24, 33, 14)
    with crayon.at(50, 81, 2.9):
        face(crayon, "awake")


def locked_in(crayon):
    crayon.scribble(GREY, 50, 40, 10, 36, 12)
    flames(crayon, 118, 110)
    crayon.shape(BROWN, "R28 30 44 86", 1.1)
    crayon.shape(YELLOW, "R35 38 30 30", 1.2)
    with crayon.at(50, 54, 1.3):
        face(crayon, "awake")
    crayon.line(BLACK, "M42 38 42 68 M58 38 58 68 A60 86 4.5 180 360", 1.4)
    crayon.shape(GREY, "R53 86 14 12", 1.2)


def they_came_back(crayon):
    flames(crayon, 100, 88)
    axeman(crayon, 21, 32, 1.02)
    axeman(crayon, 64, 28, 1.05)
    girl(crayon, 44, 96, 0.52)


def take_me_home(crayon):
    for y, end in ((14, 44), (25, 86), (36, 76)):
        line = np.linspace((12, y), (end, y), round((end - 12) / 0.45))
        for word in np.array_split(line, len(line) // 36):
            loops = np.cumsum(crayon.rng.uniform(0.5, 1, len(word) - 7))
            crayon.line(BLUE, polyline(word[:-7] + np.c_[1.3 * np.cos(loops), np.sin(loops) * (2 + np.sin(loops * 0.37))]), 0.8)
    crayon.fill(RED, "M51 64C36 54 44 42 51 50 58 42 66 54 51 64Z", 1)
    boy(crayon, 29, 66, 1.1)
    girl(crayon, 68, 70, 1.08)


def cross(crayon):
    crayon.fill(BLACK, "R5 6 90 113", 0.85)
    crayon.scribble(RED, 50, 54, 26, 42, 12)
    girl(crayon, 50, 44, 1.8, dress=RED)
    crayon.fill(BLACK, "O50 55 5 7", 1.4)
    crayon.line(WHITE, "M10 78 21 84 9 88 M21 84 14 96 M90 78 79 84 91 88 M79 84 86 96", 1.4)


def asleep(crayon):
    crayon.fill(BLUE, "R5 6 90 56", 0.8)
    crayon.fill(YELLOW, "M76 12C54 14 56 44 80 40 66 34 66 20 76 12Z S20 20 6 2.6 5 S42 32 5 2.2 5 S26 46 4 2 5", 1.3)
    crayon.shape(BROWN, "R10 68 5 48 R85 84 5 32 R15 100 70 7")
    crayon.fill(BLACK, "O30 84 14 15", 1.05)
    with crayon.at(31, 85, 1.25):
        face(crayon, "asleep")
    crayon.shape(RED, "M41 100 42 84C56 76 74 84 85 88L85 100Z", 0.95)


def ringing(crayon):
    bell(crayon, 50, 20, 1.15)
    girl(crayon, 50, 52, 1.05)


def burning(crayon):
    flames(crayon, 95, 70)
    axeman(crayon, 44, 24, 1.1)


def going_home(crayon):
    sun(crayon, 80, 19)
    hand_in_hand(crayon, 46)


PAGES = (at_home, admitted, examined, kept_awake, forty_nights, locked_in, they_came_back, take_me_home, cross, asleep)
DOODLES = (lambda crayon: hand_in_hand(crayon, 32, "sad"), ringing, lambda crayon: doctor(crayon, 58, 17), burning, going_home)


def make():
    for number, draw in enumerate(PAGES, 1):
        rng = seeded(f"page{number}")
        page = old_paper(PAGE_SIZE, rng)
        draw(Crayon(page, rng))
        scorch = (page.x**4 + page.y**4) ** 0.25 + 0.035 * page.noise(rng, 70)
        page.lay("#1c0f06", smoothstep(0.94, 1.14, scorch)).save(f"pages/{number}.jpg")
    for number, draw in enumerate(DOODLES, 1):
        doodle = Canvas(DOODLE_SIZE)
        draw(Crayon(doodle, seeded(f"doodle{number}")))
        doodle.save(f"clues/{number}.png")
