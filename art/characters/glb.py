"""Writes meshes, a skeleton and its clips as binary glTF."""

import io
import json
import struct

import numpy as np
from PIL import Image

COMPONENT_TYPES = {"uint8": 5121, "uint16": 5123, "float32": 5126}
ELEMENT_TYPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}
BONES_PER_POINT = 4


def y_up(values):
    """Vectors or quaternions, from Blender's axes to glTF's."""
    values = np.array(values, float)
    values[..., 1:3] = values[..., [2, 1]] * (1, -1)
    return values


class Document:
    def __init__(self):
        self.json = {"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": []}]}
        self.data = bytearray()
        self.materials, self.nodes = {}, {}

    def add_node(self, name, offset=(0, 0, 0), parent=None, meshes=(), **more):
        node = {"name": name, "translation": y_up(offset).tolist(), **more}
        if meshes:
            node["mesh"] = self._mesh(name, meshes)
        self.nodes[name] = self._append("nodes", node)
        siblings = (
            self.json["nodes"][self.nodes[parent]].setdefault("children", [])
            if parent
            else self.json["scenes"][0]["nodes"]
        )
        siblings.append(self.nodes[name])

    def add_figure(self, name, skeleton, meshes, clips):
        """Call this first: the bones' node numbers double as their numbers in the skin."""
        for bone, parent in skeleton.parent.items():
            self.add_node(bone, skeleton.offset(bone), parent)
        unbind = np.tile(np.eye(4), (len(self.nodes), 1, 1))
        unbind[:, 3, :3] = -y_up(list(skeleton.place.values()))
        skin = {"joints": list(self.nodes.values()), "inverseBindMatrices": self._accessor(unbind.reshape(-1, 16))}
        self.add_node(name, meshes=meshes, skin=self._append("skins", skin))
        self._add_clips(skeleton, clips)

    def save(self, path):
        self.json["buffers"] = [{"byteLength": len(self.data)}]
        text = json.dumps(self.json, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        body = (
            struct.pack("<I4s", len(text), b"JSON") + text + struct.pack("<I4s", len(self.data), b"BIN\0") + self.data
        )
        path.write_bytes(struct.pack("<4sII", b"glTF", 2, len(body) + 12) + body)

    def _append(self, kind, item):
        self.json.setdefault(kind, []).append(item)
        return len(self.json[kind]) - 1

    def _view(self, data):
        view = {"buffer": 0, "byteOffset": len(self.data), "byteLength": len(data)}
        self.data += data + bytes(-len(data) % 4)
        return self._append("bufferViews", view)

    def _accessor(self, values, kind="float32", bounded=False):
        values = np.asarray(values).astype(kind).reshape(len(values), -1)
        accessor = {
            "bufferView": self._view(values.tobytes()),
            "componentType": COMPONENT_TYPES[kind],
            "count": len(values),
            "type": ELEMENT_TYPES[values.shape[1]],
        }
        if bounded:
            accessor.update(min=values.min(0).tolist(), max=values.max(0).tolist())
        return self._append("accessors", accessor)

    def _texture(self, pixels):
        file, kind = io.BytesIO(), "png" if pixels.shape[2] == 4 else "jpeg"
        Image.fromarray((np.clip(pixels, 0, 1) * 255).astype(np.uint8)).save(file, kind, quality=86, optimize=True)
        image = self._append("images", {"bufferView": self._view(file.getvalue()), "mimeType": f"image/{kind}"})
        return {"index": self._append("textures", {"source": image})}

    def _material(self, material):
        if material in self.materials:
            return self.materials[material]
        linear, alpha = np.power(material.colour[:3], 2.2), (*material.colour, 1)[3]
        surface = {"baseColorFactor": [*linear, alpha], "metallicFactor": 0, "roughnessFactor": material.roughness}
        entry = {"name": material.name, "pbrMetallicRoughness": surface, "doubleSided": material.two_sided}
        if alpha < 1:
            entry["alphaMode"] = "BLEND"
        if material.glow:
            entry["emissiveFactor"] = list(linear * material.glow)
        if material.image is not None:
            surface["baseColorTexture"] = self._texture(material.image)
            if material.image.shape[2] == 4:
                entry["alphaMode"] = "MASK"
            if material.glow:
                entry["emissiveTexture"] = surface["baseColorTexture"]
        if material.normal_image is not None:
            entry["normalTexture"] = self._texture(material.normal_image)
        if material.glow_image is not None:
            entry.update(emissiveFactor=[1, 1, 1], emissiveTexture=self._texture(material.glow_image))
        self.materials[material] = self._append("materials", entry)
        return self.materials[material]

    def _mesh(self, name, meshes):
        materials = dict.fromkeys(mesh.material for mesh in meshes)
        primitives = [self._primitive([mesh for mesh in meshes if mesh.material is material]) for material in materials]
        return self._append("meshes", {"name": name, "primitives": primitives})

    def _primitive(self, meshes):
        starts = np.cumsum([0] + [len(mesh.points) for mesh in meshes])
        faces = np.concatenate([mesh.faces + start for mesh, start in zip(meshes, starts)])
        attributes = {
            "POSITION": self._accessor(y_up(np.concatenate([mesh.points for mesh in meshes])), bounded=True),
            "NORMAL": self._accessor(y_up(np.concatenate([mesh.normals for mesh in meshes]))),
            "TEXCOORD_0": self._accessor(np.concatenate([mesh.uvs for mesh in meshes])),
        }
        if meshes[0].weights:
            table = np.zeros((starts[-1], max(len(self.nodes), BONES_PER_POINT)))
            for mesh, start, end in zip(meshes, starts, starts[1:]):
                for bone, weights in mesh.weights.items():
                    table[start:end, self.nodes[bone]] = weights
            joints = np.argsort(-table, axis=1)[:, :BONES_PER_POINT]
            weights = np.take_along_axis(table, joints, 1)
            attributes["JOINTS_0"] = self._accessor(joints * (weights > 0), "uint8")
            attributes["WEIGHTS_0"] = self._accessor(weights / weights.sum(1, keepdims=True))
        return {
            "attributes": attributes,
            "indices": self._accessor(faces.ravel(), "uint16"),
            "material": self._material(meshes[0].material),
        }

    def _add_clips(self, skeleton, clips):
        """Every clip keys whatever any clip moves, so that none inherits a bone from the one played before."""
        takes = [[clip.pose_at(t) for t in np.linspace(0, 1, round(clip.seconds * clip.rate) + 1)] for clip in clips]
        poses = [pose for take in takes for pose in take]
        turned = [bone for bone in skeleton.place if any(pose.rotation[bone].magnitude() for pose in poses)]
        shifted = [bone for bone in skeleton.place if any(pose.shift[bone].any() for pose in poses)]
        for clip, take in zip(clips, takes):
            curves = [
                (bone, "rotation", continuous([pose.rotation[bone].as_quat() for pose in take])) for bone in turned
            ]
            curves += [
                (bone, "translation", [skeleton.offset(bone) + pose.shift[bone] for pose in take]) for bone in shifted
            ]
            times = self._accessor(np.linspace(0, clip.seconds, len(take)), bounded=True)
            samplers = [{"input": times, "output": self._accessor(y_up(values))} for _, _, values in curves]
            channels = [
                {"sampler": i, "target": {"node": self.nodes[bone], "path": path}}
                for i, (bone, path, _) in enumerate(curves)
            ]
            self._append("animations", {"name": clip.name, "samplers": samplers, "channels": channels})


def continuous(quaternions):
    """Picks signs so that neighbouring keys blend the short way round."""
    for before, now in zip(quaternions, quaternions[1:]):
        if before @ now < 0:
            now *= -1
    return quaternions
