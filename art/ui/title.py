"""The title, and the eye that blinks beside it."""
import numpy as np

from common.noise import cells, seeded, smoothstep

from .canvas import BLOOD, BONE, DRIED_BLOOD, INK, Canvas, blur, lettering, polyline, roughened

TITLE_SIZE, EYE_SIZE = (900, 360), (512, 256)
UPPER_LID = "M112 146C160 58 330 36 402 132"
LOWER_LID = "C340 204 190 206 112 146"
SHUT_LID = "M112 146C190 184 330 184 402 132"


def drips(rng, letters, count, longest):
    """Runs that hang from the letters' lowest edges."""
    lowest = len(letters) - np.argmax(letters[::-1] > 0.5, 0)
    inked = letters.max(0) > 0.5
    columns = rng.choice(np.flatnonzero(inked & (lowest > lowest[inked].max() - 8)), count)
    runs = [(x, lowest[x] - 3, lowest[x] + longest * rng.random() ** 2, rng.uniform(1.2, 2.6)) for x in columns]
    return "; ".join(f"M{x - 2 * r} {top}C{x} {top + 8} {x - r / 2} {top + 8} {x - r / 2} {end}L{x + r / 2} {end}"
                     f"C{x + r / 2} {top + 8} {x} {top + 8} {x + 2 * r} {top}Z; O{x} {end} {r} {r * 1.6}" for x, top, end, r in runs)


def title():
    rng, canvas = seeded("title"), Canvas(TITLE_SIZE)
    night = lettering(TITLE_SIZE, "NIGHT", (450, 146), 178, "Noto Serif", spacing=0.16, squeeze=0.98)
    ward = lettering(TITLE_SIZE, "WARD", (450, 304), 196, "Noto Serif", spacing=0.1, squeeze=1.02)
    ward = np.maximum(ward, canvas.mask(drips(rng, ward, 18, 46)))
    night, ward = (roughened(rng, word, 0.8, 9) for word in (night, ward))
    down, across = np.indices(canvas.shape)
    seams = cells(rng, across + 3 * canvas.noise(rng, 20), down + 3 * canvas.noise(rng, 20), 900, 260)[2]
    cracks = smoothstep(1.3, 0.3, seams) * smoothstep(-0.4, 0.6, canvas.noise(rng, 90))
    flakes = smoothstep(1.7, 2.1, canvas.noise(rng, 14, stretch=(0.7, 2.2), falloff=1.3))
    pulse = "M4 250 36 250 44 238 52 250 62 250 72 196 84 300 94 250 118 250 M812 250 896 250"
    line = canvas.mask(f"3 {pulse}") * smoothstep(1, 0.88, abs(canvas.x))
    canvas.lay(INK, 1.1 * blur(night + ward, 6)).lay(BLOOD, 0.4 * blur(ward, 9) + 1.5 * blur(line, 4)).lay("#f0594a", line)
    for word, colour, stain in ((night, BONE, "#55645a"), (ward, "#cc1a1c", DRIED_BLOOD)):
        paint = Canvas(TITLE_SIZE, colour).lay(stain, 0.6 * smoothstep(0, 2.2, canvas.noise(rng, 26, stretch=(0.5, 4))))
        paint.shade(1 + 2.2 * np.gradient(blur(word, 1.4), axis=0)).weather(rng, 0.6)
        canvas.lay(paint.colour, word * (1 - 0.9 * np.maximum(cracks, flakes)))
    return canvas


def socket():
    """The bruised skin that is the same whether the eye is open or shut."""
    rng, canvas = seeded("socket"), Canvas(EYE_SIZE, "#8d9890")
    hollow = np.hypot(canvas.x / 0.66, (canvas.y - 0.04) / 0.7)
    canvas.lay("#1c1016", smoothstep(1.25, 0.6, hollow + 0.07 * canvas.noise(rng, 30)))
    folds = canvas.mask("3 M100 128C160 22 340 6 420 112 M124 176C200 228 330 226 392 168 M150 208C220 246 310 242 368 206")
    height = 5 * blur(roughened(rng, folds, 1.2, 20), 4) + 0.07 * canvas.noise(rng, 7, stretch=(2.5, 1))
    canvas.shade(1 - 1.5 * np.gradient(height, axis=0)).weather(rng)
    tears = smoothstep(0.3, 0.9, canvas.noise(rng, 16, stretch=(0.8, 14), falloff=2.4))
    return canvas.lay("#3a0506", tears * smoothstep(0.2, 0.4, canvas.y) * smoothstep(0.55, 0.4, abs(canvas.x)))


def eyeball():
    rng, canvas = seeded("eyeball"), Canvas(EYE_SIZE, "#d9d3bd")
    offset = (canvas.x - 0.02) * 256 + 1j * (canvas.y + 0.03) * 128
    away, spoke = abs(offset), ((np.angle(offset) / np.pi + 1) * 255.5).astype(int)
    fibres = canvas.noise(rng, 5, stretch=(0.6, 7))[away.astype(int) % 256, spoke]
    canvas.lay("#8a2a22", 0.9 * smoothstep(65, 150, away + 9 * canvas.noise(rng, 20)))
    for start in rng.uniform(0, 2 * np.pi, 70):
        vein = np.linspace(150, rng.uniform(52, 90), 16) * np.exp(1j * (start + rng.normal(0, 0.035, 16).cumsum()))
        canvas.lay("#8c1010", 0.6 * canvas.mask(f"{rng.uniform(0.5, 1.5):.2f} {polyline(np.c_[vein.real + 261, vein.imag + 124])}"))
    canvas.lay("#141c1c", smoothstep(53, 47, away)).lay("#b9cfc2", smoothstep(48, 36, away) * (0.72 + 0.17 * fibres))
    canvas.lay("#7d7434", smoothstep(27, 12, away + 3 * fibres) * 0.7).lay("#000000", smoothstep(12, 10, away))
    return canvas.lay("#ffffff", 0.9 * blur(canvas.mask("O242 104 8 5 O284 146 3 2"), 1))


def lashes(rng, arch, reach):
    """Along a lid whose middle stands `arch` above its corners; they point up if `reach` is above 0."""
    across = rng.uniform(-0.92, 0.92, 60)
    roots = zip(257 + 145 * across, 139 - 7 * across - arch * (1 - across**2), across, reach * rng.uniform(0.4, 1, 60))
    return "1.3 " + " ".join(f"M{x} {y}C{x} {y - l / 2} {x + 8 * a} {y - l} {x + 22 * a} {y - l}" for x, y, a, l in roots)


def eye(is_open):
    rng, canvas = seeded("lashes"), socket()
    gap = canvas.mask(UPPER_LID + LOWER_LID)
    if is_open:
        canvas.lay("#7c2a26", blur(canvas.mask(f"9 {UPPER_LID}{LOWER_LID}"), 2))
        canvas.lay(eyeball().shade(0.12 + 0.95 * np.roll(blur(gap, 13), 9, 0) ** 1.6).colour, blur(gap, 0.8))
        canvas.lay(INK, blur(canvas.mask(f"6 {UPPER_LID}; {lashes(rng, 69, 26)}; {lashes(rng, -55, -13)}"), 0.6))
    else:
        lid = Canvas(EYE_SIZE, "#6f6a66").shade(np.roll(blur(gap, 20), -6, 0) ** 1.5 + 0.05 * canvas.noise(rng, 7, stretch=(6, 1)))
        canvas.lay(lid.colour, blur(gap, 5))
        canvas.lay(INK, blur(canvas.mask(f"5 {SHUT_LID}; {lashes(rng, -34, -28)}"), 0.6))
    return canvas.shade(1.15 - 0.75 * canvas.radius).cut(smoothstep(1, 0.66, canvas.radius))


def eyelid():
    canvas = Canvas(EYE_SIZE, "#000000")
    return canvas.cut(smoothstep(0.2, -0.2, canvas.y - 0.25 - 0.55 * canvas.x**2))


def make():
    for name, canvas in {"title": title(), "eye_open": eye(True), "eye_closed": eye(False), "eyelid": eyelid()}.items():
        canvas.save(f"{name}.png")
