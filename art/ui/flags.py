"""One flag for each language, 96 x 64, as layers of a colour and a drawing."""
import numpy as np

from .canvas import Canvas, polyline

SIZE = (96, 64)
FIELD, WHITE, BLACK = "R0 0 96 64", "#f4f4f0", "#111111"


def across(*colours):
    return [(colour, f"R0 {64 * index / len(colours)} 96 64") for index, colour in enumerate(colours)]


def upright(*colours):
    return [(colour, f"R{96 * index / len(colours)} 0 96 64") for index, colour in enumerate(colours)]


def star(x, y, radius, turn=0):
    return f"S{x} {y} {radius} {radius * 0.382} 5 {turn}"


def turned(points, degrees):
    """An outline about the flag's centre."""
    cosine, sine = np.cos(np.radians(degrees)), np.sin(np.radians(degrees))
    return polyline(np.array(points) @ [[cosine, sine], [-sine, cosine]] + (48, 32)) + "Z"


def trigram(degrees, broken):
    spans = {False: [(-8, 8)], True: [(-8, -0.8), (0.8, 8)]}
    return " ".join(
        turned([(x, top), (x + 2.7, top), (x + 2.7, bottom), (x, bottom)], degrees)
        for x, is_broken in zip((24, 28, 32), broken)
        for top, bottom in spans[bool(is_broken)]
    )


def korea():
    half = np.exp(1j * np.linspace(0, np.pi, 24))
    upper = np.concatenate([16 * half.conj(), -8 + 8 * half[::-1], 8 + 8 * half.conj()[::-1]])
    trigrams = [(213.7, (0, 0, 0)), (33.7, (1, 1, 1)), (-33.7, (1, 0, 1)), (146.3, (0, 1, 0))]
    return [
        (WHITE, FIELD),
        ("#0047a0", "O48 32 16"),
        ("#cd2e3a", turned(np.c_[upper.real, upper.imag], 33.7)),
        *((BLACK, trigram(*each)) for each in trigrams),
    ]


def britain():
    saltire = [turned([(0, 0), (60, 0), (60, -4.3), (0, -4.3)], angle) for angle in (33.7, 146.3, 213.7, 326.3)]
    return [
        ("#012169", FIELD),
        (WHITE, "12.8 M0 0 96 64 M96 0 0 64"),
        ("#c8102e", " ".join(saltire)),
        (WHITE, "R37.3 0 21.4 64 R0 21.3 96 21.4"),
        ("#c8102e", "R41.6 0 12.8 64 R0 25.6 96 12.8"),
    ]


def china():
    small = [(32, 6.4), (38.4, 12.8), (38.4, 22.4), (32, 28.8)]
    stars = [star(x, y, 3.2, np.degrees(np.arctan2(16 - x, y - 16))) for x, y in small]
    return [("#de2910", FIELD), ("#ffde00", " ".join([star(16, 16, 9.6), *stars]))]


FLAGS = {
    "english": britain(),
    "korean": korea(),
    "japanese": [(WHITE, FIELD), ("#bc002d", "O48 32 19.2")],
    "chinese": china(),
    "vietnamese": [("#da251d", FIELD), ("#ffff00", star(48, 32, 19.2))],
    "portuguese": [
        ("#da291c", FIELD),
        ("#046a38", "R0 0 38.4 64"),
        ("#ffe900", "2.4 O38.4 32 15; 1.6 O38.4 32 15 6 O38.4 32 7 15 M25 25 52 39"),
        (WHITE, "M29.4 22 47.4 22 47.4 34C47.4 46 29.4 46 29.4 34Z"),
        ("#da291c", "M30.2 22.8 46.6 22.8 46.6 34C46.6 45 30.2 45 30.2 34Z"),
        (WHITE, "M33.6 26 43.2 26 43.2 34C43.2 41 33.6 41 33.6 34Z"),
        ("#002d72", "R37.4 27 2 2.8 R37.4 31 2 2.8 R37.4 35 2 2.8 R34.4 31 2 2.8 R40.4 31 2 2.8"),
    ],
    "thai": across("#a51931", WHITE, "#2d2a4a", "#2d2a4a", WHITE, "#a51931"),
    "indonesian": across("#e01020", WHITE),
    "italian": upright("#009246", WHITE, "#ce2b37"),
    "french": upright("#0055a4", WHITE, "#ef4135"),
    "russian": across(WHITE, "#0039a6", "#d52b1e"),
    "german": across(BLACK, "#dd0000", "#ffce00"),
    "turkish": [("#e30a17", FIELD), (WHITE, f"O32 32 16; -O36 32 12.8; {star(52.5, 32, 8, -90)}")],
    "spanish": across("#aa151b", "#f1bf00", "#f1bf00", "#aa151b"),
    "swedish": [("#006aa7", FIELD), ("#fecc02", "R30 0 12 64 R0 25.6 96 12.8")],
    "arabic": [*across("#00843d", WHITE, BLACK), ("#c8102e", "R0 0 24 64")],
    "dutch": across("#ae1c28", WHITE, "#21468b"),
}


def make():
    for name, layers in FLAGS.items():
        canvas = Canvas(SIZE)
        for colour, drawing in layers:
            canvas.lay(colour, canvas.mask(drawing))
        canvas.shade(0.9 + 0.04 * np.sin(5 * canvas.x + 2 * canvas.y)).save(f"flags/{name}.png")
