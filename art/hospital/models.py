"""Writes a lit room, and a building's collision shapes, as glTF."""
from itertools import groupby

import numpy as np
from PIL import Image

from common import gltf

from .geometry import joined
from .lighting import COLOURS

MAX_LIGHT = 4
MAX_VERTICES = 65535
SHAFT_LIGHT = 0.035
BYTE = 5120
QUANTISED = "KHR_mesh_quantization"


def plain(colour, texture=None, **more):
    surface = {"baseColorFactor": [*colour, 1], "metallicFactor": 0, "roughnessFactor": 0.7}
    return {"pbrMetallicRoughness": {**surface, "baseColorTexture": texture} if texture else surface, **more}


class BuildingWriter(gltf.Writer):
    def material(self, name):
        if name.startswith("glow_"):
            return {**super().material("glow"), "name": name,
                    "emissiveFactor": (0.25 + 0.75 * COLOURS[name[5:]]).tolist()}
        if name in ("signs", "map"):  # They glow faintly, so that they can be read in the dark.
            picture = self.texture(self.path.parent / f"{name}.jpg")
            return plain((0.8, 0.8, 0.8), picture, name=name, emissiveTexture=picture,
                         emissiveFactor=[0.07, 0.085, 0.08])
        if name.startswith("pane_"):
            return plain((0, 0, 0), name=name, emissiveFactor=(COLOURS[name[5:]] * 0.7).tolist())
        if name == "night":
            return plain((1, 1, 1), self.texture(self.path.parent / "night.jpg"), name=name, extras={"unlit": True})
        if name == "shaft":
            return plain([SHAFT_LIGHT] * 3, self.texture(self.path.parent / "shaft.jpg"), name=name, doubleSided=True,
                         extras={"additive": True})
        if name in ("void", "rubber"):
            return plain((0.012, 0.012, 0.012), name=name)
        return super().material(name)

    def compact(self, values):
        """Sixteen bits each, if they all lie between 0 and 1."""
        if values.min() < 0 or values.max() > 1:
            return self.accessor(values.astype("<f4"))
        return self.accessor(np.round(values * 65535).astype("<u2"), normalized=True)

    def byte_normals(self, normals):
        padded = np.round(np.pad(normals, ((0, 0), (0, 1))) * 127).astype("i1")
        index = self.accessor(padded, normalized=True)
        accessor = self.document["accessors"][index]
        accessor.update(componentType=BYTE, type="VEC3")
        self.document["bufferViews"][accessor["bufferView"]]["byteStride"] = 4
        return index

    def shape(self, parts):
        """One primitive, mirrored from the game's space into glTF's."""
        positions, normals, uvs, triangles = joined(parts)
        positions, normals = ((vectors * (-1, 1, 1)).astype("<f4") for vectors in (positions, normals))
        a, b, c = positions[triangles].transpose(1, 0, 2)
        backwards = (np.cross(b - a, c - a) * normals[triangles].sum(1)).sum(1) < 0
        triangles = np.where(backwards[:, None], triangles[:, ::-1], triangles)
        attributes = {"POSITION": self.accessor(positions, min=positions.min(0).tolist(),
                                                max=positions.max(0).tolist()),
                      "NORMAL": self.byte_normals(normals), "TEXCOORD_0": self.compact(uvs * (1, -1) + (0, 1))}
        return {"attributes": attributes, "indices": self.accessor(triangles.ravel().astype("<u2"))}

    def textured_shape(self, parts):
        return {**self.shape(parts), "material": self.add("materials", self.material(parts[0].material))}

    def lit_shape(self, parts, baked):
        primitive = self.textured_shape(parts)
        if parts[0].panel:
            pixels = np.concatenate([baked.charts[part.panel].pixel(part.panel.local(part.positions) / part.panel.size)
                                     for part in parts])
            primitive["attributes"]["TEXCOORD_1"] = self.compact(pixels / baked.lightmap.shape[1::-1])
        else:
            light = np.concatenate([baked.vertex_light[part] for part in parts]) / MAX_LIGHT
            primitive["attributes"]["COLOR_0"] = self.compact(np.pad(light.clip(0, 1), ((0, 0), (0, 1)),
                                                                     constant_values=1))
        return primitive

    def save_node(self, name, primitives, **node):
        self.add("nodes", {"name": name, "mesh": self.add("meshes", {"primitives": primitives}), **node})
        self.add("extensionsUsed", QUANTISED)
        self.add("extensionsRequired", QUANTISED)
        self.add("scenes", {"nodes": [0]})
        self.save()


def batches(parts):
    """The parts that can be drawn together. Props come first, because they hide the walls behind them."""
    def kind(part):
        return part.panel is not None, part.material

    for _, group in groupby(sorted(parts, key=kind), kind):
        batch, vertices = [], 0
        for part in group:
            if vertices + len(part.positions) > MAX_VERTICES:
                yield batch
                batch, vertices = [], 0
            batch.append(part)
            vertices += len(part.positions)
        yield batch


def write_room(interior, baked, folder):
    name = interior.room.name
    lightmap = np.round(np.sqrt((baked.lightmap / MAX_LIGHT).clip(0, 1)) * 255).astype(np.uint8)
    Image.fromarray(lightmap).save(folder / f"{name}_light.png", optimize=True)
    writer = BuildingWriter(folder / f"{name}.glb")
    writer.save_node("Interior", [writer.lit_shape(batch, baked) for batch in batches(interior.parts)],
                     extras={"lightmap": f"{name}_light.png"})


def write_collision(parts, path):
    writer = BuildingWriter(path)
    writer.save_node("Shape", [writer.shape(parts)])
