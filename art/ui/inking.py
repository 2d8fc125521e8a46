"""Turns a render into a painting: air and weather in linear light, then flat strokes, ink lines, hatching and paper."""
import numpy as np
from scipy import ndimage

from common.noise import seeded, smoothstep

from .canvas import INK, Canvas, blur, polyline, rgb, roughened

LUMA = np.array([0.3, 0.55, 0.15], np.float32)
SKY_DISTANCE = 120
BRIGHTEST = 3  # Beyond this, glare would eat the thin things that stand before it.
COLD_TONES = {0: "#040708", 0.18: "#0f2226", 0.42: "#3d5f5c", 0.7: "#a3b09a", 1: "#f4eeda"}
FLAME_TONES = {0: "#000000", 0.25: "#6a1004", 0.55: "#e0560e", 0.8: "#ffb03a", 1: "#fff2b8"}


def toned(value, tones):
    colours = np.array([rgb(colour) for colour in tones.values()])
    return np.stack([np.interp(value, list(tones), channel) for channel in colours.T], -1)


def flattened(image, reach):
    """Each pixel takes the mean of its calmest neighbouring patch, which leaves dabs with crisp edges."""
    mean = blur(image, reach * 0.6)
    unrest = np.maximum(blur(image**2, reach * 0.6) - mean**2, 0).sum(-1)
    total, weights = 0, 0
    for angle in np.arange(8) * np.pi / 4:
        shift = (round(reach * np.sin(angle)), round(reach * np.cos(angle)))
        weight = ndimage.shift(1 / (unrest.astype(float) + 1e-5) ** 3, shift, order=0, mode="nearest")[..., None]
        total, weights = total + weight * ndimage.shift(mean, (*shift, 0), order=0, mode="nearest"), weights + weight
    return total / weights


class Painting:
    def __init__(self, name, light, depth, key):
        """`key` is how bright the brightest hundredth of the render is made."""
        self.rng, self.depth = seeded(name), depth
        self.canvas = Canvas(depth.shape[::-1])
        self.light = np.minimum(light * key / np.percentile(light @ LUMA, 99), BRIGHTEST)
        self.beyond = smoothstep(30, SKY_DISTANCE, depth) ** 2

    def noise(self, size, **options):
        return self.canvas.noise(self.rng, size, **options)

    def halo(self, x, y, radius):
        """1 at a place on the picture, fading over a radius in half heights."""
        aspect = self.canvas.size[0] / self.canvas.size[1]
        return np.exp(-(((self.canvas.x - x) * aspect) ** 2 + (self.canvas.y - y) ** 2) / radius**2)

    def mix(self, colours, amount):
        self.light += (colours**2.2 - self.light) * np.clip(amount, 0, 1)[..., None]
        return self

    def haze(self, colour, distance, x=0, y=0, radius=1.0):
        """Air that glows about a place and hides most of what is further than `distance`."""
        glow = self.halo(x, y, radius) * np.exp(0.2 * self.noise(150, falloff=1.9))
        return self.mix(rgb(colour) * glow[..., None] ** 0.45, 1 - np.exp(-((self.depth / distance) ** 2)))

    def backdrop(self, colour, y, radius):
        """A streaked glow where the set is empty."""
        streaks = self.halo(0, y, radius) * np.exp(0.2 * self.noise(30, stretch=(0.7, 5)) + 0.15 * self.noise(60))
        return self.mix(rgb(colour) * streaks[..., None], self.beyond)

    def sky(self, tones, x, y, radius):
        """Clouds about a brightness at (x, y)."""
        clouds = self.noise(170, stretch=(2.6, 0.8), falloff=1.9)
        lit_edges = clouds - np.roll(clouds, 5, 0)
        value = (0.2 + 0.7 * self.halo(x, y, radius)) * (0.95 + 0.14 * clouds + 0.13 * lit_edges)
        return self.mix(toned(value, tones), self.beyond)

    def flames(self, fuel, behind):
        """Fire where `fuel` nears 1, hidden by what is nearer than `behind`."""
        tongues = roughened(self.rng, self.noise(46, stretch=(0.8, 2.6), falloff=2), 5, 60)
        heat = np.clip(fuel + 0.24 * tongues * smoothstep(0, 0.4, fuel) - 0.18, 0, 1)
        embers = smoothstep(3.3, 4, self.noise(4, stretch=(1, 2), falloff=3)) * smoothstep(0, 0.1, fuel)
        visible = smoothstep(behind - 0.15, behind + 0.15, self.depth)
        self.light += 2 * toned(np.maximum(heat * visible, 0.8 * embers), FLAME_TONES) ** 2.2
        return self

    def rain(self, drops=900):
        starts = self.rng.random((drops, 2)) * self.canvas.size
        ends = starts + self.rng.uniform(14, 60, (drops, 1)) * (-0.26, 1)
        streaks = self.canvas.mask("0.8 " + " ".join(polyline(pair) for pair in zip(starts, ends)))
        self.light += streaks[..., None] * (0.012 + 0.9 * blur(self.light, 25))
        return self

    def finish(self, reach=2, colourful=0.55, frame=False):
        exposed = self.light + 0.22 * blur(np.clip(self.light - 0.6, 0, 8), 9)
        image = flattened((1 - np.exp(-1.5 * np.maximum(exposed, 0))) ** (1 / 2.2), reach)
        value = image @ LUMA
        tint = image - value[..., None]
        warmth = smoothstep(0.03, 0.2, image[..., 0] - image[..., 1])[..., None]
        graded = toned(value, COLD_TONES) + colourful * tint
        canvas = self.canvas.lay(graded + (image - graded) * warmth)
        canvas.lay(INK, 0.75 * self._lines(value)).lay(INK, 0.4 * self._hatching(value))
        canvas.shade((1 + 0.025 * self.noise(2) + 0.03 * self.noise(40)) * (1 - 0.6 * smoothstep(0.75, 1.5, canvas.radius)))
        if frame:
            edge = np.minimum((1 - abs(canvas.x)) * canvas.size[0], (1 - abs(canvas.y)) * canvas.size[1]) / 2
            canvas.lay(INK, smoothstep(7, 4, edge + 1.6 * self.noise(14)))
        return canvas

    def _lines(self, value):
        creases = smoothstep(0.012, 0.06, blur(value, 1.7) - blur(value, 0.8))
        contours = smoothstep(0.02, 0.08, ndimage.gaussian_gradient_magnitude(np.log(self.depth + 0.1), 0.7))
        return np.maximum(creases, 0.6 * contours * smoothstep(0.05, 0, value - blur(value, 2)))

    def _hatching(self, value):
        down, across = np.indices(value.shape)
        wobble = 0.9 * self.noise(40, falloff=2.4)
        layers = [(across + down, 0.42), (across - 1.6 * down, 0.2)]
        strokes = [smoothstep(0.1, 0.9, np.sin(way * 0.95 + wobble)) * smoothstep(dark, dark - 0.2, value) for way, dark in layers]
        return np.maximum(*strokes)
