"""Pictures as arrays of floats: masks drawn from short path texts, layers of colour, and the files they end in."""
import re

import cairo
import numpy as np
from PIL import Image
from scipy import ndimage

from common import ASSETS
from common.noise import fractal, smoothstep

FOLDER = ASSETS / "textures/ui"

BONE, INK, SLATE, TEAL = "#e6dfcc", "#07090a", "#111b1c", "#4f7470"
BLOOD, DRIED_BLOOD, AMBER, SICK_GREEN, PAPER = "#b3161a", "#4a0809", "#e2a63c", "#a9c25d", "#d6c9a6"


def rgb(colour):
    return np.array([int(colour[at : at + 2], 16) / 255 for at in (1, 3, 5)], np.float32)


def trace(context, path):
    """M, L, C and Z are SVG's. R x y w h [radius] is a box, O x y r [ry] an oval, A x y r from to an arc in degrees,
    and S x y r inner points [turn] a star."""
    for command, text in re.findall(r"([A-Z])([^A-Z]*)", path):
        numbers = [float(number) for number in text.split()]
        PATH_COMMANDS[command](context, *numbers)


def _lines(context, *numbers):
    for point in zip(numbers[::2], numbers[1::2]):
        context.line_to(*point)


def _move(context, *numbers):
    context.new_sub_path()
    _lines(context, *numbers)


def _curves(context, *numbers):
    for start in range(0, len(numbers), 6):
        context.curve_to(*numbers[start : start + 6])


def _arc(context, x, y, radius, start, end):
    context.new_sub_path()
    context.arc(x, y, radius, np.radians(start), np.radians(end))


def _box(context, x, y, width, height, radius=0):
    context.new_sub_path()
    left, right, top, bottom = x + radius, x + width - radius, y + radius, y + height - radius
    for quarter, centre in enumerate([(right, bottom), (left, bottom), (left, top), (right, top)]):
        context.arc(*centre, radius, quarter * np.pi / 2, (quarter + 1) * np.pi / 2)
    context.close_path()


def _oval(context, x, y, radius, height=None):
    angles = np.linspace(0, 2 * np.pi, 64, endpoint=False)
    _move(context, *np.c_[x + radius * np.cos(angles), y + (height or radius) * np.sin(angles)].ravel())
    context.close_path()


def _star(context, x, y, radius, inner, points, turn=0):
    angles = np.arange(2 * points) * np.pi / points + np.radians(turn)
    radii = np.resize([radius, inner], len(angles))
    _move(context, *np.c_[x + radii * np.sin(angles), y - radii * np.cos(angles)].ravel())
    context.close_path()


PATH_COMMANDS = dict(M=_move, L=_lines, C=_curves, Z=cairo.Context.close_path, R=_box, O=_oval, A=_arc, S=_star)


def stencil(size, draw, scale=1):
    """The coverage of whatever `draw(context)` paints."""
    surface = cairo.ImageSurface(cairo.FORMAT_A8, *size)
    context = cairo.Context(surface)
    context.scale(scale, scale)
    context.set_line_cap(cairo.LINE_CAP_ROUND)
    context.set_line_join(cairo.LINE_JOIN_ROUND)
    draw(context)
    surface.flush()
    rows = np.ndarray((size[1], surface.get_stride()), np.uint8, surface.get_data())
    return rows[:, : size[0]].astype(np.float32) / 255


def mask(size, drawing, scale=1):
    """A drawing is paths apart by semicolons. Each is filled, or stroked if a width leads it; a minus erases."""

    def draw(context):
        for step in drawing.split(";"):
            erases, width, path = re.fullmatch(r"\s*(-?)([\d.]*)\s*(.*)", step, re.S).groups()
            context.set_operator(cairo.OPERATOR_CLEAR if erases else cairo.OPERATOR_OVER)
            trace(context, path)
            if width:
                context.set_line_width(float(width))
                context.stroke()
            else:
                context.fill()

    return stencil(size, draw, scale)


def lettering(size, text, centre, height, family="Noto Serif Display", spacing=0.0, squeeze=1.0):
    """One bold line; `centre` is the middle of its baseline."""

    def draw(context):
        context.select_font_face(family, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
        context.set_font_matrix(cairo.Matrix(xx=height * squeeze, yy=height))
        runs = [text] if not spacing else text
        advances = [context.text_extents(run).x_advance + spacing * height for run in runs]
        x = centre[0] - (sum(advances) - spacing * height) / 2
        for run, advance in zip(runs, advances):
            context.move_to(x, centre[1])
            context.text_path(run)
            x += advance
        context.fill()

    return stencil(size, draw)


def polyline(points):
    return "M" + " ".join(f"{value:.2f}" for value in np.ravel(points))


def blur(image, radius):
    """`radius` is one length or (down, across)."""
    return ndimage.gaussian_filter(image, (*np.broadcast_to(radius, 2), 0)[: image.ndim])


def roughened(rng, coverage, amount, size=6):
    """With its edges pushed about by noise."""
    pushes = [amount * fractal(rng, coverage.shape, size) for _ in range(2)]
    return ndimage.map_coordinates(coverage, np.indices(coverage.shape) + pushes, order=1, mode="nearest")


class Canvas:
    """Premultiplied colour and alpha. `x` and `y` run from -1 to 1 across it, y downward."""

    def __init__(self, size, colour=None):
        self.size, self.shape = tuple(size), tuple(size[::-1])
        self.pixels = np.zeros((*self.shape, 4), np.float32)
        self.x, self.y = np.meshgrid(*(np.linspace(-1, 1, side, dtype=np.float32) for side in size))
        if colour is not None:
            self.lay(colour)

    @property
    def alpha(self):
        return self.pixels[..., 3].copy()

    @property
    def colour(self):
        return self.pixels[..., :3] / np.maximum(self.pixels[..., 3:], 1e-4)

    @property
    def radius(self):
        return np.hypot(self.x, self.y)

    def mask(self, drawing, scale=1):
        return mask(self.size, drawing, scale)

    def noise(self, rng, size, **options):
        return fractal(rng, self.shape, size, **options)

    def lay(self, colour, coverage=1.0):
        """Paints over what is there. A colour is its hex text or an array."""
        colour = rgb(colour) if isinstance(colour, str) else colour
        coverage = np.clip(np.broadcast_to(coverage, self.shape), 0, 1)[..., None]
        self.pixels *= 1 - coverage
        self.pixels[..., :3] += colour * coverage
        self.pixels[..., 3:] += coverage
        return self

    def shade(self, factor):
        self.pixels[..., :3] *= np.asarray(factor)[..., None]
        return self

    def cut(self, coverage):
        self.pixels *= np.clip(coverage, 0, 1)[..., None]
        return self

    def weather(self, rng, strength=1.0):
        """Blotches, drips and grain."""
        drips = smoothstep(0.6, 2.4, self.noise(rng, 12, stretch=(0.5, 9)))
        return self.shade(1 + strength * (0.08 * self.noise(rng, 50) + 0.04 * self.noise(rng, 2) - 0.16 * drips))

    def image(self):
        # Clear pixels take their neighbours' colour, or filtering would draw dark fringes.
        spread = blur(self.pixels, 2)
        colour = np.where(self.pixels[..., 3:] > 0.01, self.colour, spread[..., :3] / np.maximum(spread[..., 3:], 1e-6))
        return Image.fromarray((np.dstack([colour, self.alpha]).clip(0, 1) * 255 + 0.5).astype(np.uint8))

    def save(self, name):
        path = FOLDER / name
        path.parent.mkdir(parents=True, exist_ok=True)
        image = self.image()
        if path.suffix == ".jpg" or self.alpha.min() > 0.999:
            image = image.convert("RGB")
        image.save(path, quality=86, optimize=True)
