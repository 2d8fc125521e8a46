"""Writes the part of a scene that follows from its plan: rooms, portals, lamps, collision, doors and lockers."""
import numpy as np
import yaml

from .plan import FACING, INSET, OPPOSITE, UP

LAMP_RANGE = 5
LAMP_INTENSITY = 1.35  # Matches a real-time light to a baked lamp of strength 1 at about two metres.


def numbers(values):
    return [float(f"{value:.3f}") + 0.0 for value in values]


def lamp_object(lamp):
    light = {"color": numbers(np.sqrt(lamp.colour)), "intensity": round(lamp.strength * LAMP_INTENSITY, 2)}
    if lamp.flickers:
        return {"prefab": "building/failing_lamp", "position": numbers(lamp.position - UP * 0.3), "Light": light}
    return {"position": numbers(lamp.position), "Light": {**light, "range": LAMP_RANGE, "baked": True}}


def room_object(plan, interior):
    room = interior.room
    x0, z0, x1, z1 = room.at
    return {"Room": {"min": numbers((x0, room.level, z0)),
                     "max": numbers((x1, room.level + room.rise + room.height, z1))},
            "ModelInstance": {"model": f"models/{plan.name}/{room.name}.glb"},
            "children": {f"Lamp{number}": lamp_object(lamp) for number, lamp in enumerate(interior.lamps, 1)}}


def threshold(opening):
    return numbers(opening.walls[0].point(opening.at, 0, -INSET))


def portal_object(opening):
    wall = opening.walls[0]
    corners = np.array([wall.point(opening.span[0]), wall.point(opening.span[1], opening.height, -2 * INSET)])
    portal = {"min": numbers(corners.min(0)), "max": numbers(corners.max(0))}
    if opening.kind == "door":
        portal["door"] = f"{opening.name}/Leaf"
    return {"position": threshold(opening), "Portal": {**portal, **opening.settings.get("portal", {})}}


def door_object(opening):
    door = opening.settings
    prefabs = [f"building/{door['prefab']}"] + ([f"building/lock_{door['key'].lower()}"] if "key" in door else [])
    return {"prefab": prefabs, "position": threshold(opening),
            "rotation": [0, FACING[OPPOSITE[opening.walls[0].side]], 0], **door.get("with", {})}


def locker_objects(interior):
    for number, (position, turn) in enumerate(interior.lockers, 1):
        name = f"{interior.room.title}Locker{number if number > 1 else ''}"
        yield name, {"prefab": "building/locker", "position": numbers(position), "rotation": [0, turn, 0]}


def write_scene(plan, interiors, path):
    groups = {
        "Rooms": {interior.room.title: room_object(plan, interior) for interior in interiors},
        "Portals": {opening.portal_name: portal_object(opening)
                    for opening in plan.openings if len(opening.walls) == 2},
        "Doors": {opening.name: door_object(opening) for opening in plan.openings if opening.kind == "door"},
        "Lockers": dict(locker for interior in interiors for locker in locker_objects(interior)),
    }
    objects = {"Walls": {"MeshCollider": {"model": f"models/{plan.name}/walls.glb"}},
               "Furniture": {"layer": "Furniture", "MeshCollider": {"model": f"models/{plan.name}/furniture.glb"}},
               **{name: {"children": children} for name, children in groups.items()}}
    path.parent.mkdir(parents=True, exist_ok=True)
    heading = f"# Written by art/hospital/make.py from {plan.name}.yaml: change the plan, not this file.\n"
    path.write_text(heading + yaml.safe_dump({"Building": {"children": objects}}, sort_keys=False,
                                             default_flow_style=None, width=140))
