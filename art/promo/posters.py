"""One poster an app. The bottom fifth stays quiet, because a full-screen ad lays its install strip over it."""

import collections
import math
import random

from promo.brushes import box, disc, glow, lettering, line, linear, polygon, ridge, specks

WIDTH, HEIGHT = 960, 540
SERIF, SANS = "Noto Serif", "Noto Sans"

App = collections.namedtuple("App", "scene title icon_window")


def sky(context, *colours):
    box(context, linear((0, 0), (0, HEIGHT), *colours), 0, 0, WIDTH, HEIGHT)


def lighthouse(context):
    sky(context, "0b1238", "2a2f6e", "8d4f86", "f59a62", "f59a62")
    specks(context, "ffffff", 140, (0, 0, WIDTH, 250), 1.5)
    glow(context, "ffd9a0", 330, 385, 300, 0.7)
    for _ in range(14):
        box(context, "ffc2b022", random.uniform(-80, 860), random.uniform(250, 360), random.uniform(120, 300), 9, 4.5)
    for spread in (125, 85, 45):
        polygon(context, linear((720, 0), (-60, 0), "fff0b880", "fff0b800"), (720, 137), (0, 190 - spread),
                (0, 190 + spread))
    ridge(context, "3a3a7c", 385, 2, 6)
    for _ in range(50):
        box(context, "ffc08a70", random.gauss(310, 70), random.uniform(388, 425), random.uniform(10, 44), 2, 1)
    polygon(context, "17173f", (372, 396), (448, 396), (434, 412), (384, 412))
    polygon(context, "ffe9cf", (412, 322), (412, 392), (376, 392))
    polygon(context, "e7b9ab", (416, 336), (444, 392), (416, 392))
    polygon(context, "191743", (560, 440), (610, 372), (660, 352), (790, 344), (850, 378), (960, 398), (960, 460))
    polygon(context, "2c2659", (610, 372), (660, 352), (700, 350), (640, 400), (575, 430))
    for band in range(5):
        top, bottom = 165 + band * 38, 204 + band * 38
        near, far = 23 + band * 3.5, 26.5 + band * 3.5
        shades = ("e0524d", "7c2947") if band % 2 else ("fff1dc", "8f83ad")
        polygon(context, linear((690, 0), (760, 0), *shades), (720 - near, top), (720 + near, top),
                (720 + far, bottom), (720 - far, bottom))
    box(context, "191743", 711, 322, 18, 36, 8)
    box(context, "ffe9a6", 703, 118, 34, 40)
    box(context, "191743", 686, 156, 68, 10, 3)
    polygon(context, "191743", (694, 120), (720, 92), (746, 120))
    glow(context, "fff0b8", 720, 137, 120, 1)
    for depth, colour in enumerate(("25286a", "181c52", "0e1238")):
        ridge(context, colour, 428 + depth * 34, 7 + depth * 2, 6)


def lighthouse_title(context):
    lettering(context, "fff6e0", "Lantern", 80, 175, 92, SERIF)
    lettering(context, "ffc754", "Keeper", 150, 262, 92, SERIF)


def submarine(context):
    sky(context, "1591a0", "0a5470", "062c4a", "020f22")
    for _ in range(9):
        x = random.uniform(0, 800)
        polygon(context, linear((0, 0), (0, 400), "c8fff424", "c8fff400"), (x, 0), (x + random.uniform(20, 70), 0),
                (x - 20, 400), (x - 150, 400))
    specks(context, "b8fff4", 170, (0, 0, WIDTH, HEIGHT), 1.4)
    for radius in range(110, 300, 55):
        ring = [(700 + radius * math.cos(step / 20), 190 + radius * math.sin(step / 20)) for step in range(127)]
        line(context, f"7dffe9{70 - radius // 5:02x}", 1.5, *ring)
    ridge(context, "052540", 395, 34, 36)
    for x in (330, 392):
        glow(context, "ff6a4d", x, 392, 46, 0.7)
        polygon(context, "ffb37a", (x - 16, 392), (x, 385), (x + 16, 392), (x, 398))
    polygon(context, linear((610, 200), (330, 400), "f3ffd0a0", "f3ffd000"), (612, 205), (230, 350), (430, 450))
    polygon(context, "c9741c", (760, 190), (822, 146), (822, 234))
    line(context, "c9741c", 7, (694, 130), (694, 100), (678, 100))
    box(context, "eda62c", 668, 122, 62, 44, 12)
    box(context, linear((0, 150), (0, 232), "ffd95c", "f0a52b", "a85a1c"), 598, 150, 196, 82, 41)
    for x in (648, 696, 744):
        disc(context, "7a4216", x, 190, 17)
        disc(context, "9ffcf0", x, 190, 12)
        disc(context, "ffffff", x - 4, 186, 3.5)
    glow(context, "f3ffd0", 604, 207, 46, 1)
    specks(context, "d8fffa", 26, (826, 110, 80, 95), 5)
    ridge(context, "020d1e", 470, 30, 30)
    for x in (40, 66, 98, 850, 884, 915):
        line(context, "03202e", 9, *[(x + 11 * math.sin(y / 26 + x), y) for y in range(random.randint(290, 370), 540, 5)])


def submarine_title(context):
    lettering(context, "eafffb", "DEEP", 84, 165, 104, SANS, 0.12)
    lettering(context, "5ce6d6", "LINE", 84, 268, 104, SANS, 0.12, bold=False)


def skyline(context, colour, lowest, highest, lit_share):
    x = -20
    while x < WIDTH:
        width, top = random.randint(50, 96), random.uniform(highest, lowest)
        polygon(context, colour, (x, 420), (x, top), (x + width / 2, top - random.choice((0, 26))), (x + width, top),
                (x + width, 420))
        for window_x in range(x + 10, x + width - 12, 17):
            for window_y in range(int(top) + 14, 390, 26):
                if random.random() < lit_share:
                    box(context, "ffb98a90", window_x, window_y, 7, 11)
        x += width


def tram(context):
    sky(context, "160c2e", "4a1c52", "b8476a", "b8476a")
    glow(context, "ffd7d0", 740, 130, 260, 0.5)
    disc(context, "ffe6dc", 740, 130, 66)
    skyline(context, "55214f", 310, 240, 0.04)
    skyline(context, "2a1238", 360, 295, 0.14)
    box(context, linear((0, 410), (0, HEIGHT), "1c0c2a", "09050f"), 0, 410, WIDTH, 130)
    line(context, "120818", 2, (0, 196), (WIDTH, 176))
    line(context, "120818", 4, (690, 246), (730, 212), (694, 182))
    polygon(context, linear((560, 0), (150, 0), "ffe2a890", "ffe2a800"), (562, 366), (120, 330), (120, 440))
    for x in (620, 664, 776, 820):
        disc(context, "0c0612", x, 398, 16)
    box(context, "1a0c22", 574, 240, 292, 24, 10)
    box(context, linear((0, 255), (0, 395), "d8485a", "7e2040"), 560, 254, 320, 140, 18)
    box(context, "f6dcc0", 560, 342, 320, 7)
    for seat in range(6):
        x = 576 + seat * 49
        glow(context, "ffd58a", x + 20, 300, 70, 0.3)
        box(context, "ffe0a0", x, 272, 40, 60, 6)
        box(context, linear((0, 416), (0, 500), "ffcf8a50", "ffcf8a00"), x, 416, 40, 84)
    disc(context, "24102a", 743, 302, 9)
    box(context, "24102a", 729, 294, 28, 3)
    box(context, "24102a", 735, 284, 16, 12, 2)
    polygon(context, "24102a", (727, 332), (732, 312), (754, 312), (759, 332))
    glow(context, "fff2c8", 562, 366, 50, 1)
    for _ in range(240):
        x, y = random.uniform(0, WIDTH), random.uniform(0, HEIGHT)
        line(context, "ffd9e626", 1, (x, y), (x - 6, y + 22))


def tram_title(context):
    lettering(context, "ff9fa2", "THE LAST", 88, 120, 40, SERIF, 0.42, bold=False)
    lettering(context, "fff0e6", "TRAM", 82, 238, 122, SERIF, 0.03)


def paper_pine(context, x, foot, height):
    for tier in range(3):
        top, base, half = foot - height * (0.55 + 0.22 * tier), foot - height * 0.26 * tier, height * (0.3 - 0.06 * tier)
        polygon(context, "2f7f7a", (x, top), (x - half, base), (x, base))
        polygon(context, "1d5860", (x, top), (x + half, base), (x, base))


FOX_FOLDS = (
    ("b8431a", (655, 235), (585, 305), (672, 262)), ("b8431a", (735, 215), (812, 276), (722, 246)),
    ("e8641f", (645, 218), (560, 150), (540, 212)), ("ff8c3a", (645, 218), (560, 150), (604, 158)),
    ("fffaf0", (560, 150), (540, 212), (492, 158)), ("ff8c3a", (632, 214), (745, 170), (752, 232)),
    ("e8641f", (632, 214), (752, 232), (660, 256)), ("ff8c3a", (636, 222), (618, 322), (678, 246)),
    ("ff8c3a", (728, 208), (838, 246), (738, 240)), ("fffaf0", (748, 178), (790, 190), (752, 232)),
    ("b8431a", (768, 140), (786, 98), (796, 152)), ("e8641f", (738, 158), (746, 96), (776, 142)),
    ("ff9f4d", (734, 160), (784, 134), (842, 182)), ("fffaf0", (734, 160), (842, 182), (774, 198)),
)


def fox(context):
    sky(context, "8fd3d8", "d9f0e2", "ffe9c4", "ffe9c4")
    disc(context, "fff8e0", 690, 200, 140)
    for x, peak in ((130, 290), (400, 310), (880, 250), (620, 320)):
        polygon(context, "a9d2d2", (x, peak), (x - 230, 460), (x + 30, 460))
        polygon(context, "82b7c0", (x, peak), (x + 30, 460), (x + 230, 460))
    ridge(context, "f6fbf6", 425, 16, 80)
    for x, foot, height in ((60, 460, 150), (140, 450, 100), (470, 445, 84), (850, 455, 120), (925, 470, 170)):
        paper_pine(context, x, foot, height)
    ridge(context, "c5e0e2", 485, 14, 80)
    for colour, *corners in FOX_FOLDS:
        polygon(context, colour, *corners)
    disc(context, "33202a", 840, 182, 5)
    disc(context, "33202a", 790, 160, 3.5)
    specks(context, "ffffff", 90, (0, 0, WIDTH, 460), 3.2)


def fox_title(context):
    lettering(context, "1d5860", "paper", 84, 150, 96, SANS, -0.02)
    lettering(context, "e8641f", "fox", 190, 268, 124, SANS, -0.02)


APPS = {
    "lanternkeeper": App(lighthouse, lighthouse_title, (560, 70, 300)),
    "deepline": App(submarine, submarine_title, (560, 40, 290)),
    "lasttram": App(tram, tram_title, (520, 50, 380)),
    "paperfox": App(fox, fox_title, (480, 30, 380)),
}
