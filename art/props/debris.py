"""What lies about on the floor."""
import numpy as np

from common.noise import seeded
from common.shapes import box, prism, sheet

from .cloth import heap
from .registry import clutter, furniture


def shards(rng, count, spread, finishes):
    for _ in range(count):
        angles = np.linspace(0, 2 * np.pi, 5, endpoint=False) + rng.normal(0, 0.25, 5)
        size = rng.uniform(0.03, 0.16)
        x, y = rng.uniform(-1, 1, 2) * spread * rng.uniform(0.4, 1)
        shard = prism(np.c_[np.cos(angles), np.sin(angles) * 0.7] * size, size * 0.3, rng.choice(finishes))
        yield shard.turn(90 + rng.normal(0, 14), 0, rng.uniform(0, 360)).at(
            x, y, 0.012 + max(0, 0.11 - np.hypot(x, y) * 0.3)
        )


@clutter
def rubble():
    rng = seeded("rubble")
    yield heap(0.45, 0.1, "plaster")
    yield shards(rng, 26, 0.6, ("plaster", "plaster", "terracotta", "porcelain"))
    yield (box(0.04, 0.8, 0.012, "pine").turn(8, 0, angle).at(x, 0, 0.09) for x, angle in ((0.1, 30), (-0.15, 110)))


@clutter
def papers():
    rng = seeded("papers")
    for index in range(10):
        page = sheet(
            lambda u, v: ((u - 0.5) * 0.3, (v - 0.5) * 0.3, (v - 0.5) ** 2 * rng.uniform(0, 0.1)),
            1,
            2,
            rng.choice(("paper_form", "paper_letter", "chart_sleep", "newspaper")),
        )
        yield page.turn(z=rng.uniform(0, 360)).at(*rng.uniform(-0.62, 0.62, 2), 0.004 + index * 0.001)


@furniture
def beams_burnt():
    yield box(0.18, 0.2, 2.9, "charcoal", 0.025).turn(y=36).at(-0.85, 0.15, 0.03)
    yield box(0.14, 0.16, 1.9, "charcoal", 0.02).turn(y=-58, z=20).at(0.8, 0.1, 0.05)
    yield box(0.16, 0.14, 1.7, "charcoal", 0.02).turn(y=86, z=-15).at(-0.8, -0.05, 0.1)
    yield heap(0.55, 0.16, "charcoal").scale(1.5, 0.9, 1)
    yield shards(seeded("cinders"), 14, 0.55, ("charcoal", "plaster"))


@clutter
def toy_blocks():
    places = (
        (0, 0, 0, "red"),
        (0.1, 0.01, 0, "blue"),
        (0.05, 0, 0.09, "yellow"),
        (-0.22, -0.14, 0, "teal"),
        (0.26, -0.2, 0, "yellow"),
        (-0.1, 0.2, 0, "blue"),
    )
    return (box(0.09, 0.09, 0.09, finish, 0.008).turn(z=y * 200 + z * 150).at(x, y, z) for x, y, z, finish in places)
