"""Draws spectrograms side by side, for judging sounds by eye."""

import numpy as np
from PIL import Image, ImageDraw, ImageOps
from scipy import signal

from dsp import RATE

WIDTH, HEIGHT, COLUMNS = 240, 120, 8
RANGE_DB = 65


def spectrogram(name, x):
    hz, _, frames = signal.stft(x.mean(axis=0), RATE, nperseg=1024, noverlap=768)
    rows = np.searchsorted(hz, np.geomspace(14000, 50, HEIGHT))
    level = 20 * np.log10(np.abs(frames[rows]) + 1e-9)
    grey = Image.fromarray((np.clip(1 + (level - level.max()) / RANGE_DB, 0, 1) * 255).astype("u1"))
    tile = ImageOps.colorize(grey.resize((WIDTH - 4, HEIGHT - 4)), "black", "yellow", "darkred")
    ImageDraw.Draw(tile).text((2, 0), f"{name} {x.shape[1] / RATE:.1f}s", "white")
    return tile


def save_sheet(tiles, path):
    sheet = Image.new("RGB", (WIDTH * COLUMNS, HEIGHT * -(-len(tiles) // COLUMNS)), "grey")
    for index, tile in enumerate(tiles):
        sheet.paste(tile, (index % COLUMNS * WIDTH, index // COLUMNS * HEIGHT))
    sheet.save(path)
