"""Furniture, fittings and the things that move or are picked up. See README.md."""
from functools import lru_cache

from common.mesh import Mesh
from textures import mapping

# Importing a family of props adds it to the catalogue.
from . import (
    beds,
    chapel,
    debris,
    doors,
    fixtures,
    items,
    keepsakes,
    medical,
    morgue,
    office,
    seating,
    service,
    storage,
    washroom,
)
from .registry import CATALOGUE


@lru_cache(maxsize=None)
def mesh(name):
    return Mesh(CATALOGUE[name].pieces())


@lru_cache(maxsize=None)
def primitives(name):
    """The prop as a `Primitive` for each material that it uses."""
    return mapping.primitives(mesh(name))


def bounds(name):
    return mesh(name).bounds()
