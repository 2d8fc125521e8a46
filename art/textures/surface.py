"""A surface being painted: colour, relief and roughness, changed together through masks."""
import numpy as np
from PIL import Image, ImageColor
from scipy import ndimage

from common import noise


def rgb(colour):
    return np.array(ImageColor.getrgb(colour), np.float32) / 255 if isinstance(colour, str) else colour


class Surface:
    """`x` and `y` are each pixel's place in metres from the lower left corner; `relief` is in millimetres."""

    def __init__(self, name, pixels, metres):
        self.shape = (pixels[1], pixels[0])
        self.rng = noise.seeded(name)
        self.density = pixels[0] / metres
        self.extent = np.array(pixels) / self.density
        rows, columns = np.indices(self.shape, np.float32)
        self.x = (columns + 0.5) / self.density
        self.y = (pixels[1] - rows - 0.5) / self.density
        self.colour = np.zeros(self.shape + (3,), np.float32)
        self.relief = np.zeros(self.shape, np.float32)
        self.roughness = np.full(self.shape, 0.8, np.float32)
        self.alpha = np.zeros(self.shape, np.float32)

    def noise(self, size, stretch=(1, 1), falloff=1.6):
        return noise.fractal(self.rng, self.shape, size * self.density, stretch, falloff)

    def cells(self, size, ragged=0.15):
        count = int(self.extent.prod() / size**2) + 2
        x, y = (axis + self.noise(size, falloff=2.1) * size * ragged for axis in (self.x, self.y))
        return noise.cells(self.rng, x, y, self.extent, count)

    def at(self, field, points):
        """The field's values at points given in metres."""
        pixels = (points * self.density).astype(int)
        return field[-1 - pixels[:, 1] % self.shape[0], pixels[:, 0] % self.shape[1]]

    def blur(self, field, metres):
        return ndimage.gaussian_filter(np.asarray(field, np.float32), metres * self.density, mode="wrap")

    def paint(self, colour, mask=1.0, roughness=None, raise_by=0.0):
        mask = np.broadcast_to(np.clip(mask, 0, 1), self.shape).astype(np.float32)
        covered = self.alpha + (1 - self.alpha) * mask
        self.colour += (rgb(colour) - self.colour) * (mask / np.maximum(covered, 1e-4))[..., None]
        self.alpha = covered
        self.relief += raise_by * mask
        if roughness is not None:
            self.roughness += (roughness - self.roughness) * mask

    def stain(self, colour, mask):
        """Tints what is there, as a liquid would."""
        self.colour *= 1 + (rgb(colour) - 1) * np.clip(mask, 0, 1)[..., None]

    def shade(self, amount):
        self.colour *= np.maximum(1 + amount, 0)[..., None]

    def colour_image(self, alpha=False):
        if not alpha:
            return image(self.colour)
        # Clear pixels take the nearest painted colour, or filtering would draw a dark fringe.
        nearest = ndimage.distance_transform_edt(self.alpha < 0.02, return_distances=False, return_indices=True)
        return image(np.dstack([self.colour[tuple(nearest)], self.alpha]))

    def normal_image(self):
        def slope(axis):
            return (np.roll(self.relief, -1, axis) - np.roll(self.relief, 1, axis)) * self.density / 2000

        normal = np.dstack([-slope(1), slope(0), np.ones(self.shape)])
        return image(normal / np.linalg.norm(normal, axis=2, keepdims=True) / 2 + 0.5)

    def roughness_image(self):
        return image(self.roughness)


def image(values):
    return Image.fromarray((np.clip(values, 0, 1) * 255 + 0.5).astype(np.uint8))
