"""Synthesises assets/sounds/, checks the encoded files and, after a full run, rewrites the README's table."""

import argparse
import importlib
import sys
from dataclasses import dataclass
from multiprocessing import Pool
from pathlib import Path

import numpy as np
from PIL import Image

import mastering
from catalogue import SOUNDS
from dsp import RATE, reseed
from sheet import save_sheet, spectrogram

HERE = Path(__file__).resolve().parent
OUTPUT = HERE.parents[1] / "assets" / "sounds"
TABLE_HEAD = "| file | seconds | LUFS | use |\n|---|---|---|---|\n"
LOUDNESS_TOLERANCE = 1.0
WORST_SEAM = 1.0
SEAM_NUDGES = range(0, 400, 40)


@dataclass
class Result:
    row: str
    faults: list
    tile: Image.Image


def write(x, path, loop):
    """Returns what a player will hear. Coding noise can open a loop's seam, so its start is nudged until it closes."""
    for nudge in SEAM_NUDGES:
        mastering.encode(np.roll(x, nudge, axis=-1), path)
        heard = mastering.decode(path, x.ndim)
        if not loop or mastering.seam(heard) <= WORST_SEAM:
            break
    return heard


def build(index):
    sound = SOUNDS[index]
    path = OUTPUT / f"{sound.name}.ogg"
    reseed(sound.name)
    mastered = mastering.master(sound.render(), sound.loudness, sound.loop)
    heard = write(mastered, path, sound.loop)

    loudness = mastering.loudness(heard, sound.loop)
    checks = {
        "clips": abs(heard).max() > 0.99,
        f"measures {loudness:.1f} LUFS": abs(loudness - sound.loudness) > LOUDNESS_TOLERANCE,
        "clicks where it loops": sound.loop and mastering.seam(heard) > WORST_SEAM,
    }
    use = f"**Loop.** {sound.use}" if sound.loop else sound.use
    row = f"| `{sound.name}.ogg` | {heard.shape[1] / RATE:.2f} | {loudness:.1f} | {use} |\n"
    faults = [f"{sound.name} {fault}" for fault, found in checks.items() if found]
    return Result(row, faults, spectrogram(sound.name, heard))


def write_table(results):
    readme = HERE / "README.md"
    introduction = readme.read_text().split(TABLE_HEAD)[0]
    readme.write_text(introduction + TABLE_HEAD + "".join(result.row for result in results))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("prefixes", nargs="*", help="make only these, e.g. girl doors/wood")
    parser.add_argument("--sheet", type=Path, help="also draw their spectrograms into this image")
    options = parser.parse_args()

    prefixes = tuple(options.prefixes) or ""
    chosen = [index for index, sound in enumerate(SOUNDS) if sound.name.startswith(prefixes)]
    with Pool(4) as pool:
        results = pool.map(build, chosen, chunksize=1)
    if not options.prefixes:
        write_table(results)
    if options.sheet:
        save_sheet([result.tile for result in results], options.sheet)
    sys.exit("\n".join(fault for result in results for fault in result.faults) or 0)


for module in sorted((HERE / "recipes").glob("*.py")):
    importlib.import_module(f"recipes.{module.stem}")

if __name__ == "__main__":
    main()
