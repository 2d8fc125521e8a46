"""What is laid over the view, and the particles. They are small and soft, to be stretched."""
import numpy as np

from common.noise import seeded, smoothstep

from .canvas import DRIED_BLOOD, INK, Canvas, blur, polyline, roughened

SCREEN = (640, 360)
WHITE, BLACK = "#ffffff", "#000000"


def blood():
    rng, canvas = seeded("blood"), Canvas(SCREEN)
    reach = (canvas.x**4 + canvas.y**4) ** 0.25
    wet = reach + 0.075 * canvas.noise(rng, 70, falloff=1.9) + 0.035 * canvas.noise(rng, 9, stretch=(0.8, 9))
    drops = smoothstep(3.9, 4.1, canvas.noise(rng, 13, falloff=3) + 2.4 * reach) * smoothstep(0.45, 0.6, reach)
    canvas.lay("#8c0508", 0.7 * smoothstep(0.45, 1.05, reach))
    canvas.lay("#6e0406", 0.8 * np.maximum(smoothstep(0.89, 0.92, wet), drops))
    return canvas.lay("#260203", 0.85 * smoothstep(0.93, 1.2, wet))


def exhaustion():
    rng, canvas = seeded("exhaustion"), Canvas(SCREEN)
    veins = smoothstep(0.09, 0, abs(canvas.noise(rng, 130, falloff=2.4))) * smoothstep(0.7, 1.1, canvas.radius)
    return canvas.lay("#020607", 0.95 * smoothstep(0.45, 1.3, canvas.radius)).lay(DRIED_BLOOD, 0.5 * blur(veins, 1))


def slats():
    rng, canvas = seeded("slats"), Canvas(SCREEN, "#0d1413").weather(seeded("locker"), 2.5)
    gaps = roughened(rng, canvas.mask(" ".join(f"R84 {56 + 52 * row} 472 38 14" for row in range(5))), 0.5, 12)
    lip = np.clip(np.roll(blur(gaps, 2), 3, 0) - gaps, 0, 1) * (0.6 + 0.2 * canvas.noise(rng, 16))
    return canvas.lay("#4d5f59", lip).shade(1.1 - 0.7 * canvas.radius).cut(1 - blur(gaps, 1.6))


def cracked_lens():
    rng, canvas = seeded("lens"), Canvas(SCREEN)
    angles = np.linspace(0, 2 * np.pi, 13, endpoint=False)[:, None] + rng.normal(0, 0.07, (13, 7)).cumsum(1)
    web = np.array([4, 18, 42, 80, 150, 280, 520]) * rng.uniform(0.8, 1.2, angles.shape) * np.exp(1j * angles) + 410 + 130j
    paths = [*web, *web.T[:3], web[2:7, 3], web[8:12, 4]]
    lines = canvas.mask("0.9 " + " ".join(polyline(np.c_[path.real, path.imag]) for path in paths))
    return canvas.lay(INK, np.roll(lines, 1, 0) * 0.6).lay("#dfeae6", 0.7 * lines + 0.6 * blur(lines, 3))


def white(size, coverage):
    canvas = Canvas(size, WHITE)
    return canvas.cut(coverage(canvas))


def make():
    shade, vignette = Canvas((256, 4), BLACK), Canvas((256, 144), BLACK)
    pictures = {
        "vignette_blood": blood(),
        "vignette_stamina": exhaustion(),
        "vignette": vignette.cut(smoothstep(0.5, 1.45, vignette.radius)),
        "shade": shade.cut(smoothstep(1, -1, shade.x)),
        "locker_slats": slats(),
        "cracked_lens": cracked_lens(),
        "glow": white((128, 128), lambda c: smoothstep(1, 0, c.radius) ** 2),
        "fog": white((128, 128), lambda c: smoothstep(1, 0.1, c.radius) * (0.6 + 0.18 * c.noise(seeded("fog"), 50, falloff=2))),
        "spark": white((32, 32), lambda c: smoothstep(1, 0, c.radius) * (np.exp(-40 * abs(c.x * c.y)) + np.exp(-9 * c.radius**2))),
        "rain": white((8, 64), lambda c: smoothstep(1, 0, abs(c.x)) * smoothstep(-1, 0.7, c.y) * smoothstep(1, 0.8, c.y)),
        "clear": Canvas((4, 4)),
    }
    for name, canvas in pictures.items():
        canvas.save(f"{name}.png")
