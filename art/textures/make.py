"""Paints the materials named on the command line, or all of them."""
import sys
from multiprocessing import Pool

from PIL import Image

from textures.mapping import ATLASES
from textures.floors import REPEATING
from textures.materials import FOLDER, MATERIALS
from textures.surface import Surface
from textures.walls import HEIGHT, WALLS

TILING = {**{name: (painter, HEIGHT, 1024) for name, painter in WALLS.items()}, **REPEATING}
ALPHA_STEP = 4  # Dropping the lowest bits of a picture with alpha halves its file.


def paint(name, painter, pixels, metres):
    surface = Surface(name, pixels, metres)
    painter(surface)
    return surface


def images(surface, alpha):
    return surface.colour_image(alpha), surface.normal_image(), surface.roughness_image()


def paint_atlas(atlas, alpha):
    sheets = [Image.new(mode, atlas.pixels) for mode in ("RGBA" if alpha else "RGB", "RGB", "L")]
    for cell in atlas.cells:
        for sheet, picture in zip(sheets, images(paint(cell.name, cell.painter, cell.pixels, cell.metres), alpha)):
            sheet.paste(picture, cell.corner)
    return sheets


def make(name):
    material = MATERIALS[name]
    if name in ATLASES:
        colour, normal, roughness = paint_atlas(ATLASES[name], material.alpha)
    else:
        painter, metres, pixels = TILING[name]
        colour, normal, roughness = images(paint(name, painter, (pixels, pixels), metres), material.alpha)
    if material.alpha:
        colour.point(lambda value: min(255, round(value / ALPHA_STEP) * ALPHA_STEP)).save(
            material.colour, optimize=True
        )
    else:
        colour.save(material.colour, quality=74, optimize=True)
    if material.normal:
        normal.save(material.normal, quality=66, optimize=True)
        roughness.reduce(4).save(material.roughness, quality=65, optimize=True)


if __name__ == "__main__":
    FOLDER.mkdir(parents=True, exist_ok=True)
    with Pool(3) as pool:
        pool.map(make, sys.argv[1:] or list(reversed(MATERIALS)), chunksize=1)
