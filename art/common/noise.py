"""Seeded randomness and noise that tiles."""
import zlib

import numpy as np
from scipy import fft
from scipy.spatial import cKDTree


def seeded(name):
    """A generator that depends on the name alone, so remaking one asset leaves the others as they are."""
    return np.random.default_rng(zlib.crc32(name.encode()))


def smoothstep(low, high, value):
    """0 at `low`, 1 at `high`; the two may be in either order."""
    t = np.clip((value - low) / (high - low), 0, 1)
    return t * t * (3 - 2 * t)


def fractal(rng, shape, size, stretch=(1, 1), falloff=1.6):
    """Noise of mean 0 and deviation 1 with features up to `size` pixels. A lower falloff keeps more fine detail."""
    across = fft.rfftfreq(shape[1])[None, :] * stretch[0]
    down = fft.fftfreq(shape[0])[:, None] * stretch[1]
    amplitude = (1 + (across**2 + down**2).astype(np.float32) * size**2) ** (-falloff / 2)
    field = fft.irfft2(fft.rfft2(rng.standard_normal(shape, dtype=np.float32)) * amplitude, shape)
    return (field - field.mean()) / field.std()


def cells(rng, x, y, extent, count):
    """Tiling Voronoi cells sampled at (x, y): each sample's cell, that cell's centre and the distance to its border."""
    centres = rng.random((count, 2)) * extent
    samples = np.stack([x, y], -1).astype(float) % extent % extent
    distance, index = cKDTree(centres, boxsize=extent).query(samples, k=2)
    apart = (centres[index[..., 1]] - centres[index[..., 0]] + extent / 2) % extent - extent / 2
    return (
        index[..., 0],
        centres,
        (distance[..., 1] ** 2 - distance[..., 0] ** 2) / (2 * np.linalg.norm(apart, axis=-1)),
    )
