"""Every material by name, with the files it is made of."""
from dataclasses import dataclass
from pathlib import Path
from typing import Optional

from common import ASSETS

from .floors import REPEATING
from .walls import HEIGHT, WALLS

FOLDER = ASSETS / "textures"


@dataclass(frozen=True)
class Material:
    colour: Path
    normal: Optional[Path] = None
    roughness: Optional[Path] = None
    tile: Optional[float] = None  # Metres a repeat; an atlas has none.
    alpha: bool = False
    emissive: bool = False


def solid(name, tile=None):
    return Material(FOLDER / f"{name}.jpg", FOLDER / f"{name}_normal.jpg", FOLDER / f"{name}_rough.jpg", tile)


MATERIALS = {
    **{name: solid(name, HEIGHT) for name in WALLS},
    **{name: solid(name, tile) for name, (_, tile) in REPEATING.items()},
    "props": solid("props"),
    "glow": Material(FOLDER / "glow.jpg", emissive=True),
    "glass": Material(FOLDER / "glass.png", alpha=True),
    "decals": Material(FOLDER / "decals.png", alpha=True),
}
