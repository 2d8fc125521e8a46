"""A film set inside Blender, dressed with the game's own models. Space is Blender's: z up, and things face -y."""
import tempfile
from pathlib import Path

import bpy
import numpy as np
from mathutils import Matrix, Vector

import props
from common import ASSETS
from textures.materials import MATERIALS

from .canvas import rgb

np.bool = bool  # Blender's glTF importer still uses the alias.

SAMPLES = 20
FAR = 200.0


def linear(colour):
    return tuple(rgb(colour) ** 2.2)


def placing(at, turn):
    return Matrix.Translation(at) @ Matrix.Rotation(np.radians(turn), 4, "Z")


def plain(colour, roughness=0.7, glow=0.0):
    material = bpy.data.materials.new("plain")
    material.use_nodes = True
    material.cycles.emission_sampling = "NONE"
    inputs = material.node_tree.nodes["Principled BSDF"].inputs
    inputs["Base Color"].default_value = inputs["Emission"].default_value = (*linear(colour), 1)
    inputs["Roughness"].default_value, inputs["Emission Strength"].default_value = roughness, glow
    inputs["Specular"].default_value = 0.25
    return material


def feed(material, kind, links):
    """Adds a node and joins its outputs to the surface's inputs."""
    tree = material.node_tree
    node = tree.nodes.new(kind)
    for output, name in links:
        tree.links.new(node.outputs[output], tree.nodes["Principled BSDF"].inputs[name])
    return node


def pictured(path, roughness=0.6, glow=0.0):
    material = plain("#ffffff", roughness, glow)
    links = [("Color", "Base Color"), ("Color", "Emission"), ("Alpha", "Alpha")]
    feed(material, "ShaderNodeTexImage", links).image = bpy.data.images.load(str(path), check_existing=True)
    return material


def surface(name):
    """One of the game's materials."""
    if name not in bpy.data.materials:
        roughness = 0.28 if name.startswith(("floor", "asphalt")) else 0.6
        pictured(MATERIALS[name].colour, roughness, glow=float(MATERIALS[name].emissive)).name = name
    return bpy.data.materials[name]


def link(data, matrix=Matrix()):
    thing = bpy.data.objects.new("thing", data)
    thing.matrix_world = matrix
    bpy.context.collection.objects.link(thing)
    return thing


def mesh(points, faces, material, uvs=None, matrix=Matrix(), smooth=True):
    data = bpy.data.meshes.new("mesh")
    data.from_pydata(np.asarray(points).tolist(), [], np.asarray(faces).tolist())
    data.polygons.foreach_set("use_smooth", [smooth] * len(faces))
    data.materials.append(material)
    if uvs is not None:
        data.uv_layers.new().data.foreach_set("uv", np.asarray(uvs, float)[np.ravel(faces)].ravel())
    return link(data, matrix)


def coloured_mesh(points, faces, colours, roughness, matrix):
    material = plain("#ffffff", roughness)
    feed(material, "ShaderNodeVertexColor", [("Color", "Base Color")])
    data = mesh(points, faces, material, matrix=matrix).data
    values = np.c_[np.clip(colours, 0, 1) ** 2.2, np.ones(len(points))]
    data.color_attributes.new("colour", "FLOAT_COLOR", "POINT").data.foreach_set("color", values.ravel())
    data.color_attributes.render_color_index = 0


def box(low, high, material):
    """A material given by name repeats at its own size."""
    corners = np.array([[(low, high)[index >> axis & 1][axis] for axis in range(3)] for index in range(8)], float)
    sides = corners[[(0, 4, 6, 2), (1, 3, 7, 5), (0, 1, 5, 4), (2, 6, 7, 3), (0, 2, 3, 1), (4, 5, 7, 6)],]
    uvs = np.concatenate([np.delete(side, index // 2, 1) for index, side in enumerate(sides)])
    if isinstance(material, str):
        uvs, material = uvs / MATERIALS[material].tile, surface(material)
    mesh(sides.reshape(-1, 3), np.arange(24).reshape(6, 4), material, uvs, smooth=False)


def prop(name, at, turn=0):
    for material, part in props.primitives(name).items():
        thing = mesh(part.positions, part.triangles, surface(material), part.uvs, placing(at, turn))
        thing.data.use_auto_smooth = True
        thing.data.normals_split_custom_set_from_vertices(part.normals.tolist())


def model(name, at, turn=0):
    """Imports a character or the car, and returns its parts."""
    bpy.ops.import_scene.gltf(filepath=str(ASSETS / f"models/characters/{name}.glb"), merge_vertices=True)
    parts, root = list(bpy.context.selected_objects), link(None, placing(at, turn))
    for part in parts:
        part.parent = part.parent or root
    for material in bpy.data.materials:
        material.cycles.emission_sampling = "NONE"
        if material.name.startswith(("mira", "orderly")):
            # A sheen would turn their blacks grey.
            material.node_tree.nodes["Principled BSDF"].inputs["Specular"].default_value = 0.02
    return parts


def figure(name, clip, seconds, at=(0, 0, 0), turn=0):
    """A ghost held at a moment of a clip. Returns the matrix that carries places about its resting head into the set."""
    rig = next(part for part in model(name, at, turn) if part.type == "ARMATURE")
    rig.animation_data.action = rig.animation_data.nla_tracks[clip].strips[0].action
    rig.animation_data.use_nla = False
    bpy.context.scene.frame_set(round(seconds * bpy.context.scene.render.fps))
    head = rig.pose.bones["head"]
    matrix = rig.matrix_world @ head.matrix @ head.bone.matrix_local.inverted()
    rig.animation_data_clear()
    return matrix


def round_off():
    """Subdivides the ghosts, whose facets would show in a close-up."""
    for thing in bpy.data.objects:
        if thing.find_armature():
            thing.data.use_auto_smooth = False
            thing.modifiers.new("round", "SUBSURF").render_levels = 1


def aimed(at, target, roll=0):
    turn = (Vector(target) - Vector(at)).to_track_quat("-Z", "Y").to_matrix().to_4x4()
    return Matrix.Translation(at) @ turn @ Matrix.Rotation(np.radians(roll), 4, "Z")


def light(at, colour, watts, target=None, cone=60, radius=0.04):
    """A bare bulb or, given a target, a spot."""
    lamp = bpy.data.lights.new("lamp", "POINT" if target is None else "SPOT")
    lamp.color, lamp.energy, lamp.shadow_soft_size = linear(colour), watts, radius
    if target is not None:
        lamp.spot_size, lamp.spot_blend = np.radians(cone), 0.8
    link(lamp, aimed(at, (0, 0, -FAR) if target is None else target))


def sun(source, colour, strength):
    lamp = bpy.data.lights.new("sun", "SUN")
    lamp.color, lamp.energy = linear(colour), strength
    link(lamp, aimed(source, (0, 0, 0)))


def camera(at, target, lens, roll=0):
    data = bpy.data.cameras.new("camera")
    data.lens, data.clip_start = lens, 0.02
    bpy.context.scene.camera = link(data, aimed(at, target, roll))


def strike():
    """Empties the set."""
    bpy.ops.wm.read_factory_settings(use_empty=True)
    scene = bpy.context.scene
    scene.render.engine, scene.world = "CYCLES", bpy.data.worlds.new("night")
    scene.world.color = (0, 0, 0)
    scene.cycles.samples, scene.cycles.use_denoising, scene.cycles.filter_width = SAMPLES, False, 1.2
    scene.cycles.max_bounces, scene.cycles.transparent_max_bounces, scene.cycles.sample_clamp_indirect = 1, 24, 0.5
    mist = scene.world.mist_settings
    mist.start, mist.depth, mist.falloff = 0, FAR, "LINEAR"
    scene.view_layers[0].use_pass_mist = True


def shoot(size):
    """The linear light and the distance in metres of each pixel, top row first."""
    scene = bpy.context.scene
    scene.render.resolution_x, scene.render.resolution_y = size
    scene.use_nodes = True
    nodes, links = scene.node_tree.nodes, scene.node_tree.links
    links.new(nodes["Render Layers"].outputs["Mist"], nodes["Composite"].inputs["Alpha"])
    settings = scene.render.image_settings
    settings.file_format, settings.color_mode = "OPEN_EXR", "RGBA"
    with tempfile.TemporaryDirectory() as folder:
        scene.render.filepath = str(Path(folder) / "shot.exr")
        bpy.ops.render.render(write_still=True)
        image = bpy.data.images.load(scene.render.filepath)
        image.alpha_mode = "CHANNEL_PACKED"
        pixels = np.array(image.pixels[:], np.float32).reshape(size[1], size[0], 4)[::-1]
    return pixels[..., :3].copy(), pixels[..., 3] * FAR
