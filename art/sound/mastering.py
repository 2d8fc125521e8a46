"""Trims, levels, encodes and measures a rendered sound."""

import subprocess

import numpy as np
from scipy import ndimage, signal

from dsp import RATE, fade, samples

# Vorbis overshoots a little, so the limiter leaves it room.
CEILING = 0.76
SILENCE = 10 ** (-54 / 20)
SHOT_WINDOW = 0.2
VORBIS_QUALITY = "1.8"


def loudness(x, loop):
    """K-weighted, in LUFS: the mean of a loop, the loudest fifth of a second of anything else."""
    low_cut = signal.lfilter(*signal.butter(2, 45, "highpass", fs=RATE), np.atleast_2d(x))
    weighted = low_cut + 0.58 * signal.lfilter(*signal.butter(1, 1700, "highpass", fs=RATE), low_cut)
    power = (weighted**2).sum(axis=0)
    level = power.mean() if loop else ndimage.uniform_filter1d(power, samples(SHOT_WINDOW), mode="constant").max()
    return 10 * np.log10(level) - 0.69


def trim(x):
    x = signal.lfilter(*signal.butter(2, 24, "highpass", fs=RATE), x)
    level = np.abs(np.atleast_2d(x)).max(axis=0)
    audible = np.flatnonzero(level > SILENCE * level.max())
    return fade(x[..., audible[0] : audible[-1]], 0.0004, 0.015)


def limit(x):
    width = samples(0.006)
    excess = np.maximum(np.abs(np.atleast_2d(x)).max(axis=0) / CEILING, 1)
    held = ndimage.maximum_filter1d(excess, 2 * width, mode="wrap")
    return x / ndimage.uniform_filter1d(held, width, mode="wrap")


def master(x, target, loop):
    x = x - x.mean(axis=-1, keepdims=True) if loop else trim(x)
    for _ in range(5):
        x = limit(x * 10 ** ((target - loudness(x, loop)) / 20))
    return x


def encode(x, path):
    path.parent.mkdir(parents=True, exist_ok=True)
    command = ["oggenc", "-Q", "-r", "-C", str(x.ndim), "-R", str(RATE), "-q", VORBIS_QUALITY, "--serial", "1"]
    subprocess.run([*command, "-o", path, "-"], input=(x.T * 32767).astype("<i2").tobytes(), check=True)


def decode(path, channels):
    raw = subprocess.run(["oggdec", "-Q", "-R", "-o", "-", path], capture_output=True, check=True).stdout
    return np.frombuffer(raw, "<i2").reshape(-1, channels).T / 32768


def seam(x):
    """The jump from a loop's end to its start, over the largest step nearby. Above one, it may click."""
    reach = samples(0.02)
    steps = np.abs(np.diff(np.concatenate([x[:, -reach:], x[:, :reach]], axis=1))).max(axis=0)
    return steps[reach - 1] / max(np.delete(steps, reach - 1).max(), SILENCE)
