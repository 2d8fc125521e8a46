"""The two skies, each a panorama from the zenith down to the horizon that begins in the east, and the lightning."""
import cairo
import numpy as np
from scipy import ndimage

from common.noise import fractal, seeded, smoothstep
from hospital import pictures

WIDTH, HEIGHT = 2048, 512
BEARING, ELEVATION = np.meshgrid(np.linspace(0, 2 * np.pi, WIDTH, endpoint=False), np.linspace(np.pi / 2, 0, HEIGHT))
CLOUD_PIXELS = 1024


def clouds(name, size, nearer=0.0):
    """The thickness of a flat layer of cloud, seen from below, so that it crowds towards the horizon."""
    layer = fractal(seeded(name), (CLOUD_PIXELS, CLOUD_PIXELS), size, falloff=1.9)
    distance = 190 * np.cos(ELEVATION) / (np.sin(ELEVATION) + 0.22) - nearer
    return ndimage.map_coordinates(layer, [distance * np.cos(BEARING), distance * np.sin(BEARING)], order=1, mode="grid-wrap")


def glow(bearing, elevation, width, height):
    """A patch of light. All four are in degrees, and north is at 90."""
    aside = (np.degrees(BEARING) - bearing + 180) % 360 - 180
    return np.exp(-(aside / width) ** 2 - ((np.degrees(ELEVATION) - elevation) / height) ** 2)[..., None]


def storm():
    gaps = smoothstep(1.1, -1.5, clouds("storm", 170))[..., None]
    moon = glow(84, 20, 34, 20)
    sky = np.array([0.07, 0.09, 0.1]) + gaps * (np.array([0.15, 0.2, 0.22]) + moon * (0.24, 0.3, 0.32))
    haze = smoothstep(0.25, 0, ELEVATION)[..., None]
    return sky * (1 - haze) + haze * (np.array([0.2, 0.23, 0.245]) + moon * 0.15)


def dawn():
    sun, band = glow(150, 3, 75, 17), np.exp(-np.degrees(ELEVATION) / 15)[..., None]
    clear = np.array([0.16, 0.24, 0.3]) + band * (0.36, 0.22, 0.1) + sun * (0.5, 0.3, 0.06)
    thickness = clouds("dawn", 120)
    underside = smoothstep(0, 0.8, clouds("dawn", 120, nearer=7) - thickness)[..., None]
    cloud = np.array([0.17, 0.18, 0.22]) + (0.3 + underside) * (sun + 0.4 * band) * (0.45, 0.19, 0.08)
    cover = (smoothstep(-0.3, 0.9, thickness) * smoothstep(0.02, 0.2, ELEVATION))[..., None]
    return clear * (1 - cover) + cloud * cover


def bolt(size=(256, 512)):
    rng, pen = seeded("bolt"), pictures.canvas(size, (0, 0, 0))
    pen.set_source_rgb(0.85, 0.92, 1)
    pen.set_line_join(cairo.LINE_JOIN_ROUND)
    trunk = np.array([size[0] / 2, 0]) + (rng.normal(0, 9, (40, 2)) + (0, 13)).cumsum(0)
    forks = [trunk[start] + (rng.normal(0, 6, (10, 2)) + (drift, 10)).cumsum(0) - (drift, 10)
             for start, drift in ((8, -7), (15, 7), (24, -5))]
    for path, width in zip([trunk, *forks], (3.5, 1.4, 1.6, 1.2)):
        pen.set_line_width(width)
        for point in path:
            pen.line_to(*point)
        pen.stroke()
    core = pictures.pixels(pen)
    return core + ndimage.gaussian_filter(core, (7, 7, 0)) * (1.2, 1.6, 2.4)
