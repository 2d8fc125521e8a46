"""The list of all sounds, filled by the recipes' decorators."""

from dataclasses import dataclass
from functools import partial
from typing import Callable

SOUNDS = []


@dataclass
class Sound:
    name: str
    use: str
    render: Callable
    loudness: float
    loop: bool


def group(folder, loudness):
    """Returns the decorator for a folder whose files are levelled to the loudness, in LUFS.

    The file takes the recipe's name. With takes, the recipe gets the take's index and the files are numbered from 1.
    """

    def sound(use, takes=0, loop=False):
        def register(recipe):
            name = f"{folder}/{recipe.__name__}"
            renders = {f"{name}_{take + 1}": partial(recipe, take) for take in range(takes)} or {name: recipe}
            SOUNDS.extend(Sound(file, use, render, loudness, loop) for file, render in renders.items())
            return recipe

        return register

    return sound
