"""Signals as numpy arrays: oscillators, noise, envelopes, filters, mixing and rooms. Times are in seconds."""

import zlib

import numpy as np
from scipy import signal

RATE = 44100
TAU = 2 * np.pi
rng = np.random.RandomState()


def reseed(name):
    """Gives a sound its own random stream, so that editing one recipe changes no other file."""
    rng.seed(zlib.crc32(name.encode()))


def samples(seconds):
    return int(round(seconds * RATE))


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def vary(value, spread=0.1):
    return value * rng.uniform(1 - spread, 1 + spread)


def unit(x):
    return x / (np.abs(x).max() + 1e-12)


def curve(seconds, *values):
    """Passes through evenly spaced values."""
    return np.interp(np.linspace(0, 1, samples(seconds)), np.linspace(0, 1, len(values)), values)


def decay(seconds, attack=0.001):
    """Rises, then dies to -60 dB."""
    t = clock(seconds)
    return np.minimum(t / attack, 1) * np.exp(-6.9 * t / seconds)


def fade(x, rise=0.005, fall=0.02):
    t = np.arange(x.shape[-1]) / RATE
    return x * np.sin(np.minimum(t / rise, 1) * np.minimum(t[::-1] / fall, 1) * np.pi / 2) ** 2


def noise(seconds, low=30, high=12000, tilt=0.0):
    """Band-limited noise whose end runs into its start. A positive tilt darkens it."""
    count = samples(seconds)
    hz = np.fft.rfftfreq(count, 1 / RATE) + 1e-6
    shape = hz**-tilt / np.sqrt((1 + (low / hz) ** 6) * (1 + (hz / high) ** 6))
    x = np.fft.irfft(np.fft.rfft(rng.randn(count)) * shape, count)
    return x / x.std() / 3


def wander(seconds, hz):
    """A slow random drift within -1..1 that loops."""
    return unit(noise(seconds, hz / 8, hz))


def phase(seconds, hz):
    return TAU * np.cumsum(np.broadcast_to(hz, samples(seconds))) / RATE


def sine(seconds, hz):
    return np.sin(phase(seconds, hz))


def saw(seconds, hz, partials=24, rolloff=1.0):
    angle = phase(seconds, hz)
    count = min(partials, int(0.45 * RATE / np.max(hz)))
    return unit(sum(np.sin(k * angle) / k**rolloff for k in range(1, count + 1)))


def band(x, low, high):
    return signal.sosfilt(signal.butter(2, [low, high], "bandpass", fs=RATE, output="sos"), x)


def resonate(x, frequencies, q):
    return unit(sum(signal.lfilter(*signal.iirpeak(hz, q, RATE), x) for hz in frequencies))


def morph(x, response):
    """A moving filter: response(hz, progress) gives the gain for a column of frequencies and a row of 0..1."""
    window = {"fs": RATE, "nperseg": 1024, "noverlap": 768}
    hz, times, frames = signal.stft(x, **window)
    gain = response(hz[:, None], np.linspace(0, 1, len(times)))
    return unit(signal.istft(frames * gain, **window)[1][: len(x)])


def drive(x, amount):
    return np.tanh(unit(x) * amount)


def repitch(x, ratio):
    return np.interp(np.arange(0, len(x) - 1, ratio), np.arange(len(x)), x)


def mix(*parts):
    """Sums mono or stereo signals, each given bare or as (start, signal)."""
    parts = [part if isinstance(part, tuple) else (0, part) for part in parts]
    length = max(samples(start) + x.shape[-1] for start, x in parts)
    out = np.zeros((2, length) if any(x.ndim == 2 for _, x in parts) else length)
    for start, x in parts:
        out[..., samples(start) : samples(start) + x.shape[-1]] += x
    return out


def at(times, make, spread=0.25):
    """A fresh make() at each of the times, unevenly loud."""
    return mix(*[(float(time), vary(1, spread) * make()) for time in times])


def scatter(seconds, count, make):
    """Events that thin out and weaken, as debris settles."""
    return mix(*[(seconds * u**2, (1 - u) * rng.uniform(0.3, 1) * make()) for u in rng.rand(count)])


def wrap(x, seconds):
    """Folds whatever rings past the end back onto the start, which makes a seamless loop."""
    count = samples(seconds)
    padded = np.pad(x, [(0, 0)] * (x.ndim - 1) + [(0, -x.shape[-1] % count)])
    return padded.reshape(*x.shape[:-1], -1, count).sum(axis=-2)


def pan(x, position):
    angle = (position + 1) * np.pi / 4
    return np.stack([x * np.cos(angle), x * np.sin(angle)])


def room(x, seconds=1.2, wet=0.3):
    """Reverberation in which the highs die first. Each channel gets its own reflections."""
    if x.ndim == 2:
        return np.stack([room(channel, seconds, wet) for channel in x])
    layers = [(1, 90, 900), (0.7, 900, 3000), (0.35, 3000, 8000)]
    tail = mix(*[noise(seconds * part, low, high) * decay(seconds * part, 0.01) for part, low, high in layers])
    return mix(x, (0.017, wet * signal.fftconvolve(x, tail / np.linalg.norm(tail))))


def hall(x, seconds=3.5, wet=0.7):
    """A wide stereo space."""
    return room(x if x.ndim == 2 else pan(x, 0), seconds, wet)


def distant(x):
    return unit(room(band(x, 70, 1800), 3, 1.6))
