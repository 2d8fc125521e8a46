"""Flat shapes, glows and lettering on a Cairo context. Colours are "rrggbb" or "rrggbbaa"."""

import math
import random

import cairo


def rgba(colour):
    return [channel / 255 for channel in bytes.fromhex(colour.ljust(8, "f"))]


def with_stops(gradient, colours):
    for index, colour in enumerate(colours):
        gradient.add_color_stop_rgba(index / (len(colours) - 1), *rgba(colour))
    return gradient


def linear(start, end, *colours):
    return with_stops(cairo.LinearGradient(*start, *end), colours)


def use(context, paint):
    context.set_source(cairo.SolidPattern(*rgba(paint)) if isinstance(paint, str) else paint)


def polygon(context, paint, *points):
    for point in points:
        context.line_to(*point)
    use(context, paint)
    context.fill()


def box(context, paint, x, y, width, height, radius=0):
    corners = [(x + width - radius, y + height - radius), (x + radius, y + height - radius),
               (x + radius, y + radius), (x + width - radius, y + radius)]
    for quarter, corner in enumerate(corners):
        context.arc(*corner, radius, quarter * math.pi / 2, (quarter + 1) * math.pi / 2)
    use(context, paint)
    context.fill()


def disc(context, paint, x, y, radius):
    context.arc(x, y, radius, 0, math.tau)
    use(context, paint)
    context.fill()


def glow(context, colour, x, y, radius, strength=0.8):
    falloff = [f"{colour}{round(255 * strength * (1 - step / 6) ** 2.5):02x}" for step in range(7)]
    disc(context, with_stops(cairo.RadialGradient(x, y, 0, x, y, radius), falloff), x, y, radius)


def line(context, paint, width, *points):
    for point in points:
        context.line_to(*point)
    use(context, paint)
    context.set_line_width(width)
    context.set_line_cap(cairo.LINE_CAP_ROUND)
    context.stroke()


def ridge(context, paint, level, height, step, width=960, bottom=540):
    """Rough ground across the picture; with small steps, waves."""
    phase = random.uniform(0, math.tau)
    crest = [(x, level + height * (math.sin(x / 55 + phase) * 0.6 + math.sin(x / 131 + 2 * phase)
                                   + random.uniform(-1, 1) * step / 70))
             for x in range(-step, width + 2 * step, step)]
    polygon(context, paint, *crest, (width + step, bottom), (-step, bottom))


def specks(context, colour, count, area, largest):
    x, y, width, height = area
    for _ in range(count):
        disc(context, f"{colour}{random.randint(50, 230):02x}", x + random.random() * width,
             y + random.random() * height, largest * random.uniform(0.3, 1))


def lettering(context, colour, text, x, y, size, family, spacing=0.0, bold=True):
    context.select_font_face(family, cairo.FONT_SLANT_NORMAL,
                             cairo.FONT_WEIGHT_BOLD if bold else cairo.FONT_WEIGHT_NORMAL)
    context.set_font_size(size)
    for paint, drop in (("00000040", size / 22), (colour, 0)):
        use(context, paint)
        context.move_to(x, y + drop)
        for letter in text:
            context.show_text(letter)
            context.rel_move_to(spacing * size, 0)
    context.new_path()
