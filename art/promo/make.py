"""Key art and icons of the publisher's other apps, for the promotion cards and the house ads."""

import pathlib
import random

import cairo
import numpy
from PIL import Image

from promo import posters

OUTPUT = pathlib.Path(__file__).resolve().parents[2] / "assets/Vyr/Image_Portrait"
ICON_SIDE = 192


def painted(size, window, *layers):
    """The layers, seen through a window (left, top, width) of the poster."""
    surface = cairo.ImageSurface(cairo.FORMAT_RGB24, *size)
    context = cairo.Context(surface)
    left, top, width = window
    context.scale(size[0] / width, size[0] / width)
    context.translate(-left, -top)
    random.seed(7)
    for layer in layers:
        layer(context)
    pixels = numpy.frombuffer(surface.get_data(), numpy.uint8).reshape(size[1], size[0], 4)
    return Image.fromarray(pixels[..., 2::-1].copy())


def main():
    OUTPUT.mkdir(parents=True, exist_ok=True)
    for name, app in posters.APPS.items():
        poster = painted((posters.WIDTH, posters.HEIGHT), (0, 0, posters.WIDTH), app.scene, app.title)
        poster.save(OUTPUT / f"b_{name}.png", optimize=True)
        painted((ICON_SIDE, ICON_SIDE), app.icon_window, app.scene).save(OUTPUT / f"s_{name}.png", optimize=True)


if __name__ == "__main__":
    main()
