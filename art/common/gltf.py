"""Writes static models as binary glTF whose textures are named by URI, so that models share them."""
import json
import os
import struct

import numpy as np

from textures.materials import MATERIALS

FLOAT, UNSIGNED_SHORT = 5126, 5123
GLOW_STRENGTH = 1.6
PLAIN_ROUGHNESS = 0.55


def material_json(name, texture):
    """The named material as glTF; `texture(path)` gives the reference to an image."""
    material = MATERIALS[name]
    surface = {"baseColorTexture": texture(material.colour), "metallicFactor": 0}
    result = {"name": name, "pbrMetallicRoughness": surface}
    if material.normal:
        result["normalTexture"] = texture(material.normal)
        surface["metallicRoughnessTexture"] = texture(material.roughness)
    else:
        surface["roughnessFactor"] = PLAIN_ROUGHNESS
    if material.alpha:
        result["alphaMode"] = "BLEND"
    if material.emissive:
        surface["baseColorFactor"] = [0.3, 0.3, 0.3, 1]
        result.update(emissiveTexture=texture(material.colour), emissiveFactor=[1, 1, 1],
                      extensions={"KHR_materials_emissive_strength": {"emissiveStrength": GLOW_STRENGTH}})
    return result


class Writer:
    def __init__(self, path):
        self.path, self.binary = path, bytearray()
        self.document = {"asset": {"version": "2.0"}, "extensionsUsed": ["KHR_materials_emissive_strength"], "scene": 0}

    def add(self, table, entry):
        entries = self.document.setdefault(table, [])
        if entry not in entries:
            entries.append(entry)
        return entries.index(entry)

    def texture(self, path):
        return {"index": self.add("textures", {"source": self.add("images", {"uri": os.path.relpath(path, self.path.parent)})})}

    def accessor(self, values, **extra):
        view = self.add("bufferViews", {"buffer": 0, "byteOffset": len(self.binary), "byteLength": values.nbytes})
        self.binary += values.tobytes() + bytes(-values.nbytes % 4)
        kind = dict(componentType=FLOAT if values.dtype.kind == "f" else UNSIGNED_SHORT, type=f"VEC{values.shape[1]}" if values.ndim == 2 else "SCALAR")
        return self.add("accessors", dict(bufferView=view, count=len(values), **kind, **extra))

    def material(self, name):
        return material_json(name, self.texture)

    def primitive(self, material, primitive):
        positions, normals = ((vectors[:, (0, 2, 1)] * (1, 1, -1)).astype("<f4") for vectors in primitive[:2])
        attributes = {"POSITION": self.accessor(positions, min=positions.min(0).tolist(), max=positions.max(0).tolist()),
                      "NORMAL": self.accessor(normals),
                      "TEXCOORD_0": self.accessor((primitive.uvs * (1, -1) + (0, 1)).astype("<f4"))}
        return {"attributes": attributes, "indices": self.accessor(np.ravel(primitive.triangles).astype("<u2")),
                "material": self.add("materials", self.material(material))}

    def save(self):
        self.add("buffers", {"byteLength": len(self.binary)})
        text = json.dumps(self.document, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        chunks = struct.pack("<I4s", len(text), b"JSON") + text + struct.pack("<I4s", len(self.binary), b"BIN") + self.binary
        self.path.parent.mkdir(parents=True, exist_ok=True)
        self.path.write_bytes(struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks)


def write(path, nodes):
    """`nodes` maps each node's name to its primitives by material, in Blender's space and of under 65,536 vertices each."""
    writer = Writer(path)
    for name, primitives in nodes.items():
        mesh = writer.add("meshes", {"primitives": [writer.primitive(*item) for item in primitives.items()]})
        writer.add("nodes", {"name": name, "mesh": mesh})
    writer.add("scenes", {"nodes": list(range(len(nodes)))})
    writer.save()
