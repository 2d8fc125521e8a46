"""The widgets' skins: chipped enamel plates, dials, paper and the things held in the hand."""
import numpy as np

from common.noise import seeded, smoothstep

from .canvas import BLOOD, BONE, DRIED_BLOOD, INK, PAPER, SLATE, TEAL, Canvas, blur, roughened

RUST, STEEL, WHITE = "#4a2c18", "#87928c", "#ffffff"


def bevel(shape, width):
    """A factor that lights the upper edges of a shape and darkens the lower."""
    down, across = np.gradient(blur(shape, width))
    return 1 + width * (2.2 * down + 0.9 * across)


def plate(size, face, rim, radius=4, inset=4, opacity=0.96, screws=0):
    rng, canvas = seeded(f"plate{size}"), Canvas(size)
    width, height = size
    shape = roughened(rng, canvas.mask(f"R1.5 1.5 {width - 3} {height - 3} {radius}"), 0.4)
    near_edge = 1 - smoothstep(0.5, 1, blur(np.pad(shape, 16), 5)[16:-16, 16:-16])
    line = canvas.mask(f"1.5 R{inset + 0.5} {inset + 0.5} {width - 2 * inset - 1} {height - 2 * inset - 1} {radius / 2}")
    canvas.lay(face).shade(1 - 0.16 * canvas.y).weather(rng, 0.7)
    canvas.lay(RUST, 0.6 * near_edge * smoothstep(0.2, 1.2, canvas.noise(rng, 9)))
    canvas.lay(rim, line * (0.3 + 0.7 * smoothstep(-1.6, 0, canvas.noise(rng, 12))))
    if screws:
        for x in (screws, width - screws):
            for y in (screws, height - screws):
                canvas.lay(INK, canvas.mask(f"O{x} {y + 1} 5.5"))
                canvas.lay(STEEL, 0.6 * canvas.mask(f"O{x} {y} 4; -1.3 M{x - 4} {y + 2} {x + 4} {y - 2}"))
    return canvas.shade(bevel(shape, 1.2)).cut(shape * opacity)


def key(side, face, rim):
    canvas = plate((side, side), face, rim, radius=side // 8, inset=side // 12, opacity=1)
    return canvas.shade(bevel(canvas.mask(f"R4 3 {side - 8} {side - 10} {side // 8}"), 2.5))


def dial(side, face, opacity, marks=""):
    """A round plate with a worn ring; its marks are drawn on a grid of 100."""
    rng, canvas = seeded(f"dial{side}"), Canvas((side, side))
    ring = roughened(rng, canvas.mask(f"2.2 O50 50 46; {marks}", side / 100), 0.4)
    canvas.lay(face, opacity * canvas.mask("O50 50 48.5", side / 100)).shade(1 - 0.3 * canvas.y).weather(rng)
    return canvas.lay(BONE, ring * (0.4 + 0.5 * smoothstep(-1.5, 0.3, canvas.noise(rng, 10))))


def toggle(on):
    canvas = plate((112, 56), "#6d1012" if on else SLATE, TEAL, radius=26, inset=3)
    knob = canvas.mask(f"O{84 if on else 28} 28 19")
    return canvas.lay(INK, blur(knob, 2)).lay(BONE if on else "#68716d", knob).shade(bevel(knob, 1.2))


def bar(colour):
    canvas = Canvas((256, 16), colour).weather(seeded("bar"), 0.8)
    return canvas.shade(0.92 - 0.14 * canvas.y).cut(canvas.mask("R0 1 256 14 3"))


def stroke():
    rng, canvas = seeded("stroke"), Canvas((512, 80))
    bristles = canvas.noise(rng, 5, stretch=(30, 0.7))
    body = np.minimum((0.74 - abs(canvas.y + 0.08 * canvas.x)) * 5, np.minimum((canvas.x + 0.93) * 16, (0.7 - canvas.x) * 2.4))
    coverage = smoothstep(-0.1, 0.35, body + 0.3 * bristles + 0.1 * canvas.noise(rng, 4))
    return canvas.lay("#8e1013", coverage * smoothstep(1, 0.94, np.maximum(abs(canvas.x), abs(canvas.y)))).shade(0.9 + 0.12 * bristles)


def rule():
    canvas = Canvas((512, 8))
    wear = 0.75 + 0.2 * canvas.noise(seeded("rule"), 14)
    return canvas.lay(BONE, canvas.mask("M0 4 256 2.4 512 4 256 5.6Z") * wear)


def old_paper(size, rng):
    """Opaque, foxed and browned towards its edges."""
    canvas = Canvas(size, PAPER)
    edge = np.maximum(abs(canvas.x), abs(canvas.y))
    damp = canvas.noise(rng, 260, falloff=2) + 1.6 * edge
    canvas.lay("#9a7a45", 0.16 * smoothstep(2, 2.1, damp) + 0.2 * np.exp(-(((damp - 2.05) / 0.05) ** 2)))
    canvas.lay("#5f4220", 0.55 * smoothstep(0.8, 1.08, edge + 0.03 * canvas.noise(rng, 40)))
    canvas.lay("#7a5528", 0.35 * smoothstep(2.7, 3.4, canvas.noise(rng, 7)))
    folds = sum(0.06 * np.sign(axis) * np.exp(-abs(axis) * 22) for axis in (canvas.x - 0.02, canvas.y + 0.03))
    return canvas.shade(1 + folds + 0.018 * canvas.noise(rng, 2) + 0.018 * canvas.noise(rng, 60))


def sheet(size=(560, 680)):
    rng = seeded("sheet")
    canvas = old_paper(size, rng)
    shape = roughened(rng, canvas.mask(f"R8 8 {size[0] - 16} {size[1] - 16} 3"), 2, 30)
    return canvas.lay("#2a1808", 1.5 * (1 - blur(shape, 3))).cut(shape)


def clipboard():
    rng, canvas = seeded("clipboard"), Canvas((520, 680))
    board = canvas.mask("R4 26 512 650 20")
    canvas.lay("#45301e", board).shade(bevel(board, 2) + 0.1 * canvas.noise(rng, 6, stretch=(0.5, 14))).weather(rng)
    page = Canvas(canvas.size)
    page.pixels[62:658, 24:496] = sheet((472, 596)).pixels
    clip = canvas.mask("R160 48 200 46 9 M196 52C236 40 222 3 260 3 298 3 284 40 324 52Z; -O260 24 9")
    canvas.lay(page.colour, page.alpha).lay(INK, 0.8 * np.roll(blur(clip, 4), 5, 0) * board)
    metal = Canvas(canvas.size, STEEL).lay(RUST, smoothstep(0.3, 1.6, canvas.noise(rng, 16))).weather(rng, 1.5)
    return canvas.lay(metal.shade(bevel(clip, 2) * bevel(canvas.mask("R168 74 184 12 5"), 1.5)).colour, clip)


def outline(size, drawing):
    canvas = Canvas(size)
    lines = canvas.mask(drawing)
    return canvas.lay(INK, 0.6 * blur(lines, 1.5)).lay(BONE, lines)


def make():
    skins = {
        "panel": plate((256, 256), "#0e1718", TEAL, radius=6, inset=8, screws=22),
        "card": plate((128, 128), "#162223", "#3b5754"),
        "button": plate((192, 64), "#1a292a", "#74918a"),
        "button_hover": plate((192, 64), "#2e4847", BONE),
        "button_red": plate((192, 64), "#7c1113", "#e0866f"),
        "tab": plate((192, 64), SLATE, "#2c4240"),
        "tab_on": plate((192, 64), "#2e4847", TEAL).lay(BLOOD, Canvas((192, 64)).mask("R4 56 184 5")),
        "slider_track": plate((256, 20), INK, TEAL, radius=6, inset=2),
        "slider_thumb": dial(48, "#c9c2af", 1).lay(DRIED_BLOOD, Canvas((48, 48)).mask("O24 24 6")),
        "toggle_on": toggle(True),
        "toggle_off": toggle(False),
        "bar": bar(WHITE),
        "bar_red": bar(BLOOD),
        "ring": dial(128, INK, 0.5),
        "joystick_base": dial(224, INK, 0.35, "M50 9 55 16 45 16Z M50 91 55 84 45 84Z M9 50 16 45 16 55Z M91 50 84 45 84 55Z"),
        "joystick_knob": dial(96, "#435654", 0.9, "1.2 O50 50 30 O50 50 20"),
        "key_dark": key(96, "#2a3332", "#56635f"),
        "key_lit": key(96, "#e9edd0", WHITE),
        "keycap": key(48, "#222c2c", BONE),
        "stroke": stroke(),
        "rule": rule(),
        "paper": sheet(),
        "clipboard": clipboard(),
        "viewfinder_corner": outline((96, 96), "4 M6 90 6 6 90 6"),
        "dot": outline((16, 16), "O8 8 3.5"),
    }
    for name, canvas in skins.items():
        canvas.save(f"{name}.png")
