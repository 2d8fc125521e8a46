"""The catalogue that the props add themselves to."""
from dataclasses import dataclass
from typing import Callable

CATALOGUE = {}


@dataclass(frozen=True)
class Prop:
    pieces: Callable  # Returns or yields meshes.
    mount: str
    blocks: bool
    exported: bool


def prop(mount, blocks=False, exported=False):
    def register(pieces):
        CATALOGUE[pieces.__name__] = Prop(pieces, mount, blocks, exported)
        return pieces

    return register


furniture = prop("floor", blocks=True)
clutter = prop("floor")
on_wall = prop("wall")
on_ceiling = prop("ceiling")
on_top = prop("top")
item = prop("top", exported=True)
hinged = prop("hinge", exported=True)
