"""Enamel signs: one over each door, and whatever else the plan asks for. All of a plan's signs share one picture."""
import numpy as np

from .geometry import EAST, NORTH, block, picture, tube, yaw
from .pictures import SIGN_SHAPE, Sign
from .plan import UP, placements

DOOR_SIGN_WIDTH, WALL_SIGN_WIDTH, HANGING_SIGN_WIDTH = 1.15, 1.3, 1.4
HANGING_SIGN_HEIGHT = 2.42
MAP_SIZE = (1.0, 1.1)


def add_signs(interior, board):
    room = interior.room
    for wall, opening in room.openings():
        sign = door_sign(wall, opening)
        if sign:
            add_wall_sign(interior, board, sign, wall, opening.at, opening.height + 0.27, DOOR_SIGN_WIDTH)
    for placement in placements(room.signs, named=False):
        sign = Sign(placement.text, dark=True)
        if placement.side:
            add_wall_sign(interior, board, sign, room.sides[placement.side], placement.at[0], placement.up,
                          placement.size or WALL_SIGN_WIDTH)
        else:
            add_hanging_sign(interior, board, sign, placement)
    for placement in placements(room.maps, named=False):
        add_plate(interior, "map", room.sides[placement.side], placement.at[0], placement.up, MAP_SIZE,
                  ((0, 0), (1, 1)))


def door_sign(wall, opening):
    """Names the room beyond, with the letter of the key if the door needs one."""
    if opening.kind not in ("door", "doorway"):
        return None
    beyond, key = opening.beyond(wall), opening.settings.get("key", "")
    text = beyond and beyond.sign or opening.settings.get("sign", "")
    badge = key if len(key) == 1 else "M" if key == "master" else ""
    return Sign(text, badge) if text else None


def add_wall_sign(interior, board, sign, wall, along, up, width):
    add_plate(interior, "signs", wall, along, up, (width, width * SIGN_SHAPE), board.place(sign))


def add_plate(interior, material, wall, along, up, size, uv):
    tilt = interior.rng.normal(0, 0.018) / size[0]
    right, upright = (wall.right + UP * tilt) * size[0], (UP - wall.right * tilt) * size[1]
    interior.parts += block("rust", wall.point(along, up, 0.012),
                            np.array([right * 1.02, upright * 1.04, wall.normal * 0.024]), hidden=[-wall.normal])
    interior.parts.append(picture(material, wall.point(along, up, 0.027), right, upright, uv))
    wall.taken.append((along - size[0] / 2, along + size[0] / 2, up - size[1] / 2, up + size[1] / 2))


def add_hanging_sign(interior, board, sign, placement):
    room, rotation = interior.room, yaw(placement.turn)
    centre, front = room.point(*placement.at, HANGING_SIGN_HEIGHT), NORTH @ rotation
    right, upright = -EAST @ rotation * HANGING_SIGN_WIDTH, UP * HANGING_SIGN_WIDTH * SIGN_SHAPE
    interior.parts += block("painted_metal", centre, np.array([right * 1.02, upright * 1.06, front * 0.03]))
    interior.parts.append(picture("signs", centre + front * 0.018, right, upright, board.place(sign)))
    for end in (-0.4, 0.4):
        interior.parts.append(tube("rust", [centre + right * end,
                                            centre + right * end + UP * (room.height - HANGING_SIGN_HEIGHT)], 0.008, 4))
