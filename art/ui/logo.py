"""The studio's mark, a moth with eyes on its wings, and the film in which a failing lamp finds it."""
import subprocess

import numpy as np

from common import ASSETS
from common.noise import seeded, smoothstep

from .canvas import BLOOD, BONE, Canvas, blur, lettering, roughened

STUDIO = "MOORVANE"
STILL_SIZE, FILM_SIZE, RATE, SECONDS = (640, 360), (960, 540), 24, 3.5
FILM = ASSETS / "video/logo.ogv"

# The right half of the moth.
WINGS = (
    "M330 104C370 62 440 42 492 44 488 84 466 128 440 142 400 146 360 138 330 126Z "
    "M329 132C360 144 398 152 428 149 432 180 408 200 388 204 378 214 380 230 372 242 360 214 336 190 329 132Z; "
    "-1.3 M334 108C380 76 430 58 480 52 M334 114 396 100 M334 121C370 128 410 134 444 128 M334 140 414 176 M333 144 378 200; "
    "-1.3 M474 54C468 88 452 116 430 138 M416 154C414 176 398 190 378 196; -O422 95 24 17; -O378 169 7; O378 169 3"
)
BODY = (
    "O320 92 9 8 O320 114 11 17 O320 156 8 36; -1.5 M308 140 332 140 M308 151 332 151 M308 162 332 162 M308 173 332 173; "
    "1.6 M323 86C328 66 338 54 356 46; "
    "1 M327 75 338 76 M331 67 343 69 M336 60 348 63 M342 54 353 57 M327 75 324 66 M331 67 329 58 M336 60 335 51"
)
WING_EYE = "O422 95 19 12; -O422 95 4 10"


def mark(spread=1.0, named=1.0, stare=1.0):
    """`spread` opens the wings, `named` shows the name and `stare` lights the eyes, each from 0 to 1."""
    rng, canvas = seeded("moth"), Canvas(STILL_SIZE)
    middle = STILL_SIZE[0] // 2

    def both_sides(drawing, width=1.0):
        columns = np.clip(middle + np.arange(-middle, middle) / width, 0, 2 * middle - 1).astype(int)
        half = canvas.mask(drawing)[:, columns]
        return np.maximum(half, half[:, ::-1])

    name = lettering(STILL_SIZE, STUDIO, (middle, 300), 46, "Noto Serif", spacing=0.22)
    name += 0.6 * lettering(STILL_SIZE, "GAMES", (middle, 332), 16, "Noto Sans", spacing=0.9)
    shape = roughened(rng, np.maximum(both_sides(WINGS, spread), both_sides(BODY)), 0.4)
    eyes = stare * both_sides(WING_EYE, spread)
    return canvas.lay(BONE, shape + named * name).weather(rng, 0.8).lay(BLOOD, eyes + blur(eyes, 7))


def frame(time):
    lamp = np.interp(time, (0, 0.25, 0.3, 0.42, 0.5, 0.6, 0.7, 2.7, SECONDS), (0, 0.05, 0.8, 0.1, 0.9, 0.35, 1, 1, 0))
    lamp *= 0.94 + 0.06 * np.sin(time * 23)  # Never still: the encoder would drop repeated frames.
    beat = 1 - 0.6 * np.sin(time * 8) ** 2 * smoothstep(1.6, 0.7, time)
    moth = mark(beat, smoothstep(0.9, 1.6, time), smoothstep(1.7, 1.95, time))
    canvas = Canvas(FILM_SIZE, "#000000")
    margins = [((film - still) // 2,) * 2 for film, still in zip(canvas.shape, moth.shape)]
    canvas.lay("#1e3636", np.exp(-3 * canvas.radius**2))
    canvas.lay(np.pad(moth.colour, [*margins, (0, 0)]), np.pad(moth.alpha, margins))
    return canvas.shade(lamp).image().convert("RGB")


def make():
    mark().save("logo.png")
    film = b"".join(frame(time).tobytes() for time in np.linspace(0, SECONDS, round(SECONDS * RATE)))
    FILM.parent.mkdir(exist_ok=True)
    source = ["-f", "rawvideo", "-pix_fmt", "rgb24", "-s", "{}x{}".format(*FILM_SIZE), "-r", str(RATE), "-i", "-"]
    encoding = ["-c:v", "libtheora", "-q:v", "8", "-pix_fmt", "yuv420p", "-fflags", "+bitexact"]
    subprocess.run(["ffmpeg", "-v", "error", "-y", *source, *encoding, FILM], input=film, check=True)
