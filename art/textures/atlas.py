"""Many small pictures sharing one texture, so that everything made of them is drawn at once."""
from dataclasses import dataclass
from typing import Callable

import numpy as np

GRID = 128  # Cells are whole multiples of this many pixels.
MARGIN = 4  # Pixels at a cell's edge that are left unused, because filtering mixes them with the neighbour's.

CELLS = {}


@dataclass(frozen=True)
class Cell:
    name: str
    atlas: "Atlas"
    corner: tuple
    pixels: tuple
    metres: float  # The width it was painted for.
    painter: Callable

    @property
    def extent(self):
        return np.array(self.pixels) * self.metres / self.pixels[0]

    def uv(self, local):
        """From (0, 0) at the cell's lower left and (1, 1) at its upper right to the texture's coordinates, v upwards."""
        lower_left = np.array([self.corner[0], self.atlas.pixels[1] - self.corner[1] - self.pixels[1]])
        return (lower_left + MARGIN + local * (np.array(self.pixels) - 2 * MARGIN)) / self.atlas.pixels


class Atlas:
    """Cells take the first free place in the order they are added, so adding one at the end moves none."""

    def __init__(self, material, pixels):
        self.material, self.pixels, self.cells = material, pixels, []
        self.taken = np.zeros((pixels[0] // GRID, pixels[1] // GRID), bool)

    def add(self, name, painter, pixels, metres=1.0):
        if name in CELLS:
            raise ValueError(f"two cells are named {name}")
        CELLS[name] = Cell(name, self, self._claim(pixels[0] // GRID, pixels[1] // GRID), pixels, metres, painter)
        self.cells.append(CELLS[name])

    def cell(self, width, height=None, metres=1.0):
        """Decorates a painter; the cell takes its name."""

        def register(painter):
            self.add(painter.__name__, painter, (width, height or width), metres)
            return painter

        return register

    def _claim(self, columns, rows):
        for x, y in np.ndindex(self.taken.shape):
            place = self.taken[x : x + columns, y : y + rows]
            if place.shape == (columns, rows) and not place.any():
                place[:] = True
                return x * GRID, y * GRID
        raise ValueError(f"the atlas {self.material} is full")


PROPS = Atlas("props", (4096, 2048))
DECALS = Atlas("decals", (2048, 2048))
GLOW = Atlas("glow", (1024, 512))
GLASS = Atlas("glass", (256, 256))
