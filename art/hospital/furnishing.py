"""Puts a room's props, lamps, decals and litter in place."""
from functools import cache

import numpy as np

import props
from textures.atlas import CELLS

from .geometry import EAST, NORTH, Lamp, Part, block, joined, picture, tube, unit, yaw
from .lighting import COLOURS
from .plan import FACING, STOREY, UP, placements
from .rays import Tracer

WALL_GAP = 0.03
HANGING_HEIGHT = 1.55
OBSTACLE_HEIGHT = 1.5  # Whatever the prop's own: too high to step on, and too low to walk about inside.
LOCKER_SIZE = np.array([0.9, 2.1, 0.8])
DECAL_SIZE = 1.1
STAINS = ("stain_water", "stain_mould", "stain_mould", "crack", "stain_water")
LITTER = ("paper_form", "paper_letter", "paper_form", "newspaper")
DOWNWARD = {"ceiling_lamp": 0.92, "ceiling_lamp_hanging": 0.88, "pendant_lamp": 0.95, "surgical_lamp": 0.97,
            "cage_lamp": 0.5}
WALL_LAMP_SHARE = 0.6  # It is so near its wall that it would burn it out at full strength.


def to_game(vectors):
    return vectors[:, (0, 2, 1)] * (-1, 1, -1)


@cache
def prop(name):
    """The prop's parts, and the low and high corners of the box around them."""
    parts = [Part(material, to_game(each.positions), to_game(each.normals), each.uvs, each.triangles)
             for material, each in props.primitives(name).items()]
    positions = joined(parts)[0]
    return parts, positions.min(0), positions.max(0)


def furnish(interior):
    room = interior.room
    for locker in placements(room.lockers, named=False):
        add_locker(interior, room.sides[locker.side], locker.at[0])
    for placement in placements(room.props):
        add_prop(interior, placement)
    for placement in placements(room.lights):
        add_light(interior, placement)


def add_locker(interior, wall, along):
    """Only its shadow: the locker itself is an object of the scene."""
    position, turn = wall.point(along, 0, LOCKER_SIZE[2] / 2 + WALL_GAP), FACING[wall.side]
    interior.lockers.append((position, turn))
    interior.blinds += block("void", position + UP * LOCKER_SIZE[1] / 2, np.diag(LOCKER_SIZE * 0.96) @ yaw(turn))
    wall.taken.append((along - LOCKER_SIZE[0] / 2, along + LOCKER_SIZE[0] / 2, 0, LOCKER_SIZE[1]))


def surface_height(interior, position):
    """The height of the furniture, or else the floor, at a place."""
    positions, _, _, triangles = joined([part for part in interior.parts if part.casts_shadow])
    start = position + UP * 1.3
    with Tracer(positions, triangles) as tracer:
        return start[1] - tracer.hits(start[None], -UP, 1.3)["far"][0]


def pose(interior, placement):
    """Where a prop's origin goes, and how far it is turned."""
    room, mount = interior.room, props.CATALOGUE[placement.name].mount
    _, low, high = prop(placement.name)
    up = placement.up if placement.up is not None else {"wall": HANGING_HEIGHT,
                                                        "ceiling": min(room.height, STOREY + 0.4)}.get(mount, 0)
    if placement.side:
        wall, along = room.sides[placement.side], placement.at[0]
        wall.taken.append((along + low[0], along + high[0], up + low[1], up + high[1]))
        return wall.point(along, up, placement.out + (0 if mount == "wall"
                                                      else WALL_GAP - low[2])), FACING[wall.side] + placement.turn
    position = room.point(*placement.at, up)
    if mount == "top" and placement.up is None:
        position[1] = surface_height(interior, position)
    return position, placement.turn


def add_prop(interior, placement):
    room, entry = interior.room, props.CATALOGUE[placement.name]
    parts, low, high = prop(placement.name)
    position, turn = pose(interior, placement)
    placed = [part.placed(position, turn) for part in parts]
    for part in placed:
        part.casts_shadow = part.material == "props"
    interior.parts += placed
    ceiling = room.point(position[0], position[2], room.height)
    if entry.mount == "ceiling" and ceiling[1] - position[1] > 0.01:
        interior.parts.append(tube("rust", [position, ceiling], 0.014, 4))
    if entry.blocks:
        centre = position + ((low + high) / 2 * (1, 0, 1)) @ yaw(turn) + UP * OBSTACLE_HEIGHT / 2
        size = np.array([high[0] - low[0], OBSTACLE_HEIGHT, high[2] - low[2]])
        interior.obstacles += block("void", centre, np.diag(size) @ yaw(turn), hidden=[-UP], edge=np.inf)
    return placed, position


def add_light(interior, placement):
    """A fitting with its colour and strength; `glow` is light with no fitting, and a fitting with neither is dark."""
    if placement.name == "glow":
        position = interior.room.point(*placement.at, placement.up)
    else:
        position = add_fitting(interior, placement)
    if placement.words:
        colour, strength, *flicker = placement.words
        share = WALL_LAMP_SHARE if placement.name not in DOWNWARD else 1
        interior.lamps.append(Lamp(position, COLOURS[colour], float(strength) * share, DOWNWARD.get(placement.name, 0),
                                   bool(flicker)))


def add_fitting(interior, placement):
    """Returns where its light comes from."""
    room = interior.room
    if not placement.side and room.at[3] - room.at[1] > room.at[2] - room.at[0]:
        placement.turn += 90
    parts, position = add_prop(interior, placement)
    for part in parts:
        part.casts_shadow = False
        if part.material == "glow" and placement.words and placement.name in (*DOWNWARD, "wall_lamp"):
            part.material = f"glow_{placement.words[0]}"
    if placement.side:
        return position + room.sides[placement.side].normal * 0.35
    return position + UP * (prop(placement.name)[1][1] - 0.12)


def add_decal(interior, name, centre, right, up):
    cell = CELLS[name]
    interior.lay_on_panel(picture("decals", centre, right, up, cell.uv(np.array([[0, 0], [1, 1]]))))


def wall_decal(interior, name, wall, along, up, size, lift):
    add_decal(interior, name, wall.point(along, up, lift), wall.right * size, UP * size)


def floor_decal(interior, name, x, z, size, turn, lift):
    rotation = yaw(turn) * size
    add_decal(interior, name, interior.room.point(x, z, lift), EAST @ rotation, NORTH @ rotation)


def add_decals(interior):
    """The plan's own lie over the random ones."""
    room = interior.room
    if not room.rise:
        add_stains(interior)
        add_litter(interior)
    for decal in placements(room.decals):
        size = decal.size or DECAL_SIZE
        if decal.side:
            wall_decal(interior, decal.name, room.sides[decal.side], decal.at[0], decal.up or HANGING_HEIGHT, size,
                       0.008)
        else:
            floor_decal(interior, decal.name, *decal.at, size, decal.turn, 0.012)


def add_stains(interior):
    room, rng = interior.room, interior.rng
    for wall in room.sides.values():
        for _ in range(round((wall.end - wall.start) * room.dirt / 6)):
            size = rng.uniform(0.9, 1.6)
            along, up = rng.uniform(wall.start + size / 2,
                                    wall.end - size / 2), rng.choice([size / 2, room.height - size / 2])
            if wall.is_free(along - size / 2, along + size / 2, up - size / 2, up + size / 2):
                wall_decal(interior, rng.choice(STAINS), wall, along, up, size, 0.004)


def add_litter(interior):
    """Paper and fallen plaster, which gather along the walls."""
    room, rng = interior.room, interior.rng
    x0, z0, x1, z1 = room.inside
    count = round((x1 - x0) * (z1 - z0) * room.dirt / 4)

    def somewhere(margin):
        return np.array([x0, z0]) + margin + rng.beta(0.55, 0.55, 2) * (x1 - x0 - 2 * margin, z1 - z0 - 2 * margin)

    for _ in range(count if room.floor != "floor_charred" else 0):
        floor_decal(interior, rng.choice(LITTER), *somewhere(0.3), rng.uniform(0.27, 0.36), rng.uniform(0, 360), 0.006)
    for _ in range(count // 2 + 1):
        heap = somewhere(0.45)
        for _ in range(4):
            interior.parts.append(chip(rng, room.ceiling, room.point(*heap + rng.uniform(-0.3, 0.3, 2))))


def chip(rng, material, centre):
    radius = rng.uniform(0.03, 0.1)
    angles = np.linspace(0, 2 * np.pi, 5)[:-1] + rng.uniform(0, 1.2, 4)
    offsets = np.vstack([np.stack([np.cos(angles), np.zeros(4), np.sin(angles)], 1), UP * 0.4]) * radius
    triangles = np.array([(corner, (corner + 1) % 4, 4) for corner in range(4)])
    return Part(material, centre + offsets, unit(unit(offsets) + UP), (centre + offsets)[:, ::2], triangles)
