"""Drawing and lettering on a surface, in coordinates from (0, 0) at its upper left to (1, 1) at its lower right."""
from contextlib import contextmanager

import cairo
import numpy as np

from .surface import rgb

SANS, SERIF = "Noto Sans", "Noto Serif"

# Capitals as strokes through the points of a 3 x 5 grid: each pair of digits is a column and a row.
HANDWRITING = dict(
    A="041024 0323",
    B="04001021122304",
    C="201001031424",
    D="00041423211000",
    E="20000424 0212",
    F="200004 0212",
    G="2010010314242212",
    H="0004 2024 0222",
    I="1014",
    J="20231403",
    K="0004 200224",
    L="000424",
    M="0400122024",
    N="04002420",
    O="10010314232110",
    P="040010211202",
    Q="10010314232110 1324",
    R="04001021120224",
    S="201001231404",
    T="0020 1014",
    U="0003142320",
    V="001420",
    W="0004122420",
    X="0024 2004",
    Y="0012 2004",
    Z="00200424",
)


class Pen:
    def __init__(self, surface):
        self.rng = surface.rng
        self.size = np.array(surface.shape[::-1])
        self.target = cairo.ImageSurface(cairo.FORMAT_ARGB32, *self.size)
        self.context = cairo.Context(self.target)
        self.context.set_line_cap(cairo.LINE_CAP_ROUND)
        self.context.set_line_join(cairo.LINE_JOIN_ROUND)
        self.ink("#ffffff")

    def ink(self, colour, opacity=1.0):
        self.context.set_source_rgba(*rgb(colour), opacity)
        return self

    def line(self, points, width=0.006):
        """Lengths, here and below, are fractions of the surface's width. No width fills the outline."""
        for point in points:
            self.context.line_to(*(point * self.size))
        if width:
            self.context.set_line_width(width * self.size[0])
            self.context.stroke()
        else:
            self.context.fill()

    def rect(self, x, y, w, h, width=0):
        self.line([(x, y), (x + w, y), (x + w, y + h), (x, y + h), (x, y)], width)

    def arc(self, x, y, rx, ry=None, start=0, end=360):
        angles = np.radians(np.linspace(start, end, 28))
        ry = ry or rx * self.size[0] / self.size[1]
        return np.stack([x + rx * np.cos(angles), y + ry * np.sin(angles)], 1)

    def oval(self, x, y, rx, ry=None, width=0):
        self.line(self.arc(x, y, rx, ry), width)

    def shaky(self, points, width=0.008, shake=0.004):
        points = np.array(points, float)
        steps = np.linspace(0, len(points) - 1, len(points) * 3 - 2)
        path = np.stack([np.interp(steps, range(len(points)), axis) for axis in points.T], 1)
        self.line(path + self.rng.normal(0, shake, path.shape), width)

    def text(self, words, x, y, size, font=SANS, bold=True):
        """Printed lines, centred on x, the first standing on y."""
        self.context.select_font_face(
            font, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD if bold else cairo.FONT_WEIGHT_NORMAL
        )
        self.context.set_font_size(size * self.size[0])
        for row, line in enumerate(words.split("\n")):
            left = x * self.size[0] - self.context.text_extents(line).x_advance / 2
            self.context.move_to(left, y * self.size[1] + row * size * 1.2 * self.size[0])
            self.context.show_text(line)
        self.context.new_path()

    def scrawl(self, words, x, y, size, width=None):
        """Unsteady capitals, centred on x, the first line's top at y."""
        for row, line in enumerate(words.split("\n")):
            for column, letter in enumerate(line):
                corner = np.array(
                    [
                        x + (column - len(line) / 2 + 0.15) * size * 0.72,
                        y + (row * 1.45 + self.rng.normal(0, 0.06)) * size,
                    ]
                )
                cell = np.array([[0.25, 0], [self.rng.normal(0, 0.025), 0.25]]) * size * self.rng.uniform(0.88, 1.15)
                for stroke in HANDWRITING.get(letter, "").split():
                    points = [(int(a), int(b)) for a, b in zip(stroke[::2], stroke[1::2])]
                    self.shaky(corner + points @ cell, width or size * 0.12, size * 0.012)

    def small_print(self, x, y, w, rows, leading=0.035):
        """Lines of words too small to read."""
        for row in range(rows):
            left, end = x, x + w * self.rng.uniform(0.8, 1)
            while left < end:
                right = min(left + self.rng.uniform(0.02, 0.08), end)
                xs = np.arange(left, right, 0.004)
                self.line(np.stack([xs, y + row * leading + self.rng.normal(0, leading * 0.11, len(xs))], 1), 0.003)
                left = right + 0.018

    def pixels(self):
        """What has been drawn: its colour and its coverage."""
        self.target.flush()
        data = np.ndarray((self.size[1], self.size[0], 4), np.uint8, self.target.get_data()).astype(np.float32) / 255
        return data[..., 2::-1] / np.maximum(data[..., 3:], 1e-3), data[..., 3]


@contextmanager
def drawing(surface, opacity=1.0, blur=0.0):
    """A pen whose work is laid on the surface afterwards, through an opacity that may vary from pixel to pixel."""
    pen = Pen(surface)
    yield pen
    colour, coverage = pen.pixels()
    if blur:
        colour = np.dstack([surface.blur(channel * coverage, blur) for channel in np.moveaxis(colour, 2, 0)])
        coverage = surface.blur(coverage, blur)
        colour /= np.maximum(coverage, 1e-4)[..., None]
    surface.paint(colour, coverage * opacity)
