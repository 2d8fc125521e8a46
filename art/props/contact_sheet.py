"""Draws props side by side, for a quick look: `contact_sheet.py out.jpg [name...]`. Back faces are culled, as in the game."""
import sys
from functools import lru_cache

import numpy as np
from PIL import Image, ImageDraw
from scipy.spatial.transform import Rotation

import props
from common.mesh import unit
from textures.materials import MATERIALS

SIZE, SHOWN, COLUMNS = 520, 260, 7
BACKGROUND = (46, 52, 56)
LIGHT = unit(np.array([-0.45, -0.7, 0.55]))


@lru_cache(maxsize=None)
def texture(material):
    return np.asarray(Image.open(MATERIALS[material].colour).convert("RGBA"), np.float32)


def fill(picture, depth, corners, material):
    """Draws one triangle. A corner is its pixel column, depth, pixel row, brightness, u and v."""
    (ax, _, ay), (bx, _, by), (cx, _, cy) = corners[:, :3]
    area = (bx - ax) * (cy - ay) - (cx - ax) * (by - ay)
    if area >= 0:
        return
    y, x = np.mgrid[
        int(min(ay, by, cy)) : int(max(ay, by, cy)) + 1, int(min(ax, bx, cx)) : int(max(ax, bx, cx)) + 1
    ].reshape(2, -1)
    b, c = ((x - ax) * (cy - ay) - (cx - ax) * (y - ay)) / area, ((bx - ax) * (y - ay) - (x - ax) * (by - ay)) / area
    values = np.stack([1 - b - c, b, c], 1) @ corners
    seen = (b >= 0) & (c >= 0) & (b + c <= 1) & (values[:, 1] < depth[y, x])
    y, x, values, image = y[seen], x[seen], values[seen], texture(material)
    texel = image[((1 - values[:, 5]) * image.shape[0]).astype(int), (values[:, 4] * image.shape[1]).astype(int)]
    picture[y, x] += (texel[:, :3] * values[:, 3:4] - picture[y, x]) * texel[:, 3:] / 255
    depth[y, x] = values[:, 1]


def portrait(name):
    view = Rotation.from_euler("zx", (-32, -15 if props.CATALOGUE[name].mount == "ceiling" else 22), degrees=True)
    low, high = props.mesh(name).warp(view.apply).bounds()
    zoom = SIZE * 0.94 / (high - low)[::2].max()
    picture, depth = np.full((SIZE, SIZE, 3), BACKGROUND, np.float32), np.full((SIZE, SIZE), np.inf)
    for material, primitive in sorted(props.primitives(name).items(), key=lambda entry: MATERIALS[entry[0]].alpha):
        places = (view.apply(primitive.positions) - (low + high) / 2) * zoom * (1, 1, -1) + SIZE / 2
        brightness = 0.4 + 0.85 * np.maximum(view.apply(primitive.normals) @ LIGHT, MATERIALS[material].emissive)
        for corners in np.c_[places, brightness, primitive.uvs][primitive.triangles]:
            fill(picture, depth, corners, material)
    image = Image.fromarray(picture.clip(0, 255).astype(np.uint8)).resize((SHOWN, SHOWN), Image.LANCZOS)
    ImageDraw.Draw(image).text((3, 2), f"{name} {props.mesh(name).triangle_count()}")
    return image


if __name__ == "__main__":
    names = sys.argv[2:] or list(props.CATALOGUE)
    page = Image.new("RGB", (COLUMNS * SHOWN, -(-len(names) // COLUMNS) * SHOWN))
    for index, name in enumerate(names):
        page.paste(portrait(name), (index % COLUMNS * SHOWN, index // COLUMNS * SHOWN))
    page.save(sys.argv[1], quality=90)
