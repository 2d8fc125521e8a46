"""Paints the materials named on the command line, or all of them."""
import sys
from multiprocessing import Pool

from PIL import Image

from textures.mapping import ATLASES
from textures.floors import REPEATING
from textures.materials import FOLDER, MATERIALS
from textures.surface import Surface
from textures.walls import HEIGHT, WALLS

TILING = {**{name: (painter, HEIGHT) for name, painter in WALLS.items()}, **REPEATING}
PAINTED_SIZE = (1024, 1024)

# Textures are most of the game's memory, so they are stored smaller than painted: about 20 million pixels in all.
# Walls keep their width because drips are narrow and long.
USUAL_SIZE = (512, 512)
STORED_SIZES = {
    **{name: (1024, 512) for name in WALLS if name not in ("wall_padded", "wall_charred", "wall_panel")},
    **{name: (256, 256) for name in ("painted_metal", "rust", "wood", "glass")},
    "wall_teal": (1024, 1024),
    "props": (3072, 1536),
    "decals": (1536, 1536),
    "glow": (1024, 512),
}
LARGEST_RELIEF = (
    1024,
    512,
)  # Normals and roughness show in the flashlight only, and get half the colour's side or less.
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


def shrunk(image, size):
    """Channel by channel, because resizing them together would blacken the clear pixels."""
    return Image.merge(image.mode, [channel.resize(size, Image.LANCZOS) for channel in image.split()])


def make(name):
    material = MATERIALS[name]
    if name in ATLASES:
        colour, normal, roughness = paint_atlas(ATLASES[name], material.alpha)
    else:
        painter, metres = TILING[name]
        colour, normal, roughness = images(paint(name, painter, PAINTED_SIZE, metres), material.alpha)
    size = STORED_SIZES.get(name, USUAL_SIZE)
    colour = shrunk(colour, size)
    if material.alpha:
        colour = colour.point(lambda value: min(255, round(value / ALPHA_STEP) * ALPHA_STEP))
    colour.save(material.colour, quality=86, optimize=True)
    if material.normal:
        relief_size = tuple(min(side // 2, largest) for side, largest in zip(size, LARGEST_RELIEF))
        shrunk(normal, relief_size).save(material.normal, quality=88, optimize=True)
        shrunk(roughness, relief_size).save(material.roughness, quality=65, optimize=True)


if __name__ == "__main__":
    FOLDER.mkdir(parents=True, exist_ok=True)
    with Pool(3) as pool:
        pool.map(make, sys.argv[1:] or list(reversed(MATERIALS)), chunksize=1)
