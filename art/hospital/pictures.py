"""The pictures that depend on a plan, its signs and its map, and the night and the moonlight at its windows."""
from typing import NamedTuple

import cairo
import numpy as np
from PIL import Image
from scipy import ndimage

from common.noise import fractal, seeded, smoothstep

SIGN_PIXELS = (408, 88)
SIGN_SHAPE = SIGN_PIXELS[1] / SIGN_PIXELS[0]
BOARD_PIXELS = (2048, 1024)
BOARD_COLUMNS = BOARD_PIXELS[0] // SIGN_PIXELS[0]
BONE, INK, SLATE, BLOOD, PAPER = (0.8, 0.78, 0.66), (0.07, 0.09, 0.09), (0.07, 0.2, 0.2), (0.55, 0.05,
                                                                                           0.04), (0.76, 0.72, 0.58)
ARROWS = {"↑": 0, "→": 90, "←": 270}


class Sign(NamedTuple):
    text: str  # Lines are parted by " | "; one may begin or end with an arrow.
    badge: str = ""
    dark: bool = False


def canvas(size, colour):
    pen = cairo.Context(cairo.ImageSurface(cairo.FORMAT_RGB24, *size))
    pen.set_source_rgb(*colour)
    pen.paint()
    pen.select_font_face("Noto Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    return pen


def pixels(pen):
    surface = pen.get_target()
    return np.ndarray((surface.get_height(), surface.get_width(), 4), np.uint8, surface.get_data())[..., 2::-1] / 255


def save(image, path):
    path.parent.mkdir(parents=True, exist_ok=True)
    Image.fromarray(np.round(image.clip(0, 1) * 255).astype(np.uint8)).save(path, quality=88, subsampling=0)


def write_centred(pen, text, x, y, size, room):
    """Squeezes the text if it is wider than `room`."""
    pen.save()
    pen.set_font_size(size)
    width = pen.text_extents(text).x_advance
    pen.translate(x, y)
    pen.scale(min(1, room / width), 1)
    pen.move_to(-width / 2, size * 0.36)
    pen.show_text(text)
    pen.restore()
    pen.new_path()


def draw_arrow(pen, x, y, size, degrees):
    pen.save()
    pen.translate(x, y)
    pen.rotate(np.radians(degrees))
    for corner in ((0, -0.5), (0.42, 0), (0.14, 0), (0.14, 0.45), (-0.14, 0.45), (-0.14, 0), (-0.42, 0)):
        pen.line_to(*np.multiply(corner, size))
    pen.fill()
    pen.restore()


def draw_sign(pen, sign):
    width, height = SIGN_PIXELS
    ground, ink = (SLATE, BONE) if sign.dark else (BONE, INK)
    pen.set_source_rgb(*ground)
    pen.rectangle(0, 0, width, height)
    pen.fill()
    left = height if sign.badge else 0
    if sign.badge:
        pen.set_source_rgb(*BLOOD)
        pen.rectangle(0, 0, height, height)
        pen.fill()
        pen.set_source_rgb(*BONE)
        write_centred(pen, sign.badge, height / 2 + 2, height / 2, 72, height)
    pen.set_source_rgb(*ink)
    pen.rectangle(5, 5, width - 10, height - 10)
    pen.stroke()
    lines = sign.text.split(" | ")
    size = 48 if len(lines) == 1 else 32
    for row, line in enumerate(lines):
        y = height / 2 + (row - (len(lines) - 1) / 2) * size * 1.12
        arrow = next((letter for letter in line if letter in ARROWS), None)
        if arrow:
            draw_arrow(pen, 34 if line[0] == arrow else width - 34, y, size * 0.9, ARROWS[arrow])
        write_centred(pen, line.strip("".join(ARROWS) + " "), (left + width) / 2, y, size,
                      width - left - (120 if arrow else 36))


def weathered(image, name, wear=1.0):
    rng, shape = seeded(name), image.shape[:2]
    grime = 0.8 + wear * (0.09 * fractal(rng, shape, 60) + 0.05 * fractal(rng, shape, 14, stretch=(1, 9)))
    chips = smoothstep(1.75, 2, fractal(rng, shape, 22))[..., None] * wear**3
    return image * grime[..., None] * (1 - chips) + chips * (0.22, 0.1, 0.05)


class SignBoard:
    def __init__(self):
        self.signs = []

    def _corner(self, index):
        return np.array([index % BOARD_COLUMNS, index // BOARD_COLUMNS]) * SIGN_PIXELS

    def place(self, sign):
        """The sign's lower left and upper right corners in the picture."""
        if sign not in self.signs:
            self.signs.append(sign)
        corner = self._corner(self.signs.index(sign))
        if corner[1] + SIGN_PIXELS[1] > BOARD_PIXELS[1]:
            raise ValueError("the plan has more signs than fit their picture")
        corners = np.array([corner + (2, SIGN_PIXELS[1] - 2), corner + (SIGN_PIXELS[0] - 2, 2)]) / BOARD_PIXELS
        return corners * (1, -1) + (0, 1)

    def picture(self):
        pen = canvas(BOARD_PIXELS, INK)
        for index, sign in enumerate(self.signs):
            pen.save()
            pen.translate(*self._corner(index))
            draw_sign(pen, sign)
            pen.restore()
        return weathered(pixels(pen), "signs")


def floor_map(plan, size=(1024, 1126)):
    """The plan from above, as it hangs on the wall in case of fire."""
    corners = np.array([room.at for room in plan.rooms.values()]).reshape(-1, 2)
    scale = min((np.array(size) - 70) / np.ptp(corners, axis=0))
    middle = (corners.min(0) + corners.max(0)) / 2
    pen = canvas(size, PAPER)

    def spot(x, z):
        return np.array(size) / 2 + (np.array([x, z]) - middle) * (scale, -scale)

    for room in plan.rooms.values():
        draw_room(pen, room, spot(*room.at[:2]), spot(*room.at[2:]))
    for opening in plan.openings:
        ends = [spot(*opening.walls[0].point(along, out=-0.12)[::2]) for along in opening.span]
        draw_opening(pen, opening, *ends)
    pen.set_source_rgb(*BLOOD)
    write_centred(pen, "IN CASE OF FIRE", 190, 60, 36, 320)
    return weathered(pixels(pen), "map", wear=0.3) * 1.15


def draw_room(pen, room, corner, opposite):
    pen.rectangle(*corner, *(opposite - corner))
    pen.set_source_rgb(*((0.56, 0.64, 0.56) if room.level or room.rise else (0.72, 0.62, 0.42)) if room.sign else BONE)
    pen.fill_preserve()
    pen.set_source_rgb(*INK)
    pen.set_line_width(3)
    pen.stroke()
    words = room.sign.replace(" · ", " ").split()
    for row, word in enumerate(words):
        x, y = (corner + opposite) / 2
        write_centred(pen, word, x, y + (row - (len(words) - 1) / 2) * 15, 13, opposite[0] - corner[0] - 8)


def draw_opening(pen, opening, start, end):
    key = opening.settings.get("key", "")
    pen.set_source_rgb(*(BLOOD if key else BONE))
    pen.set_line_width(17 if key else 5)
    pen.move_to(*start)
    pen.line_to(*end)
    pen.stroke()
    if len(key) == 1:
        pen.set_source_rgb(*BONE)
        write_centred(pen, key, *(start + end) / 2, 15, 20)


def draw_branch(pen, rng, start, angle, length, depth):
    end = start + length * np.array([np.sin(angle), -np.cos(angle)])
    pen.set_line_width(0.5 + depth**1.5 * 0.7)
    pen.move_to(*start)
    pen.line_to(*end)
    pen.stroke()
    for turn in (-0.45, 0.4) if depth else ():
        draw_branch(pen, rng, end, angle + turn + rng.normal(0, 0.25), length * rng.uniform(0.62, 0.85), depth - 1)


def shaft(size=128):
    """Streaks of light that fade along the picture and towards its upper and lower edges."""
    along = np.linspace(0, 1, size)
    streaks = (0.7 + 0.25 * fractal(seeded("shaft"), (size, size), 10, stretch=(40, 1))).clip(0)
    fade = np.sin(np.pi * along)[:, None] * smoothstep(0, 0.08, along) * smoothstep(0.97, 0.1, along)
    return (streaks * fade)[..., None] * (0.62, 0.8, 1)


def night(size=512):
    """Dead trees in moonlit fog, behind rain and dirt. It repeats sideways."""
    rng, shape = seeded("night"), (size, size)
    pen = canvas(shape, (1, 1, 1))
    pen.set_line_cap(cairo.LINE_CAP_ROUND)
    for tree, (x, tone) in enumerate(((60, 0.7), (300, 0.6), (420, 0.15), (170, 0.25))):
        pen.set_source_rgb(tone, tone, tone)
        for wrap in (-size, 0, size):
            draw_branch(pen, seeded(f"tree {tree}"), np.array([x + wrap, size]), 0, 120, 6)
    trees = ndimage.gaussian_filter(pixels(pen), (1.3, 1.3, 0), mode="wrap")
    sky = np.linspace(1, 0.45, size)[:, None] * (0.8 + 0.12 * fractal(rng, shape, 160))
    rain = 1 + 0.09 * fractal(rng, shape, 4, stretch=(1, 30)) - 0.3 * smoothstep(0.6, 1.8, fractal(rng, shape, 40))
    return trees * (sky * rain)[..., None] * (0.36, 0.52, 0.62)
