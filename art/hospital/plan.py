"""Reads a floor plan. Everything is in the game's space: metres, x east, y up, z north."""
from dataclasses import dataclass, field
from itertools import combinations, product
from pathlib import Path
from typing import Optional

import numpy as np
import yaml

INSET = 0.12  # A room's `at` runs along the middle of its walls; their faces lie this far inside.
STOREY = 3.0
DOOR_SIZE = (1.2, 2.15)
ARCH_SIZE = (2.3, 2.55)
WINDOW_WIDTH, WINDOW_SILL = 1.3, 1.05
LANDING = 1.5  # The level stretch at either end of a staircase; the one halfway up is MIDDLE_LANDING long.
MIDDLE_LANDING = 2.4

UP = np.array([0.0, 1, 0])
INWARD = {"N": (0, 0, -1), "E": (-1, 0, 0), "S": (0, 0, 1), "W": (1, 0, 0)}
FACING = {"N": 180, "E": 270, "S": 0, "W": 90}
OPPOSITE = {"N": "S", "E": "W", "S": "N", "W": "E"}
OPTIONS = ("up", "out", "turn", "size")


@dataclass
class Placement:
    """One thing of a line such as `bed N 10.2,14.6` or `stool 3 4 turn 40`."""
    name: str
    side: Optional[str]
    at: tuple  # (along,) on a wall, otherwise (x, z).
    words: list
    text: str
    up: Optional[float] = None
    out: float = 0
    turn: float = 0
    size: Optional[float] = None


def placements(lines, named=True):
    """A list of numbers with commas stands for one thing at each; what follows ` = ` is a sign's text."""
    for line in lines:
        head, _, text = line.partition(" = ")
        words = head.split()
        name = words.pop(0) if named or words[0].islower() else ""
        side = words.pop(0) if words[0] in INWARD else None
        axes = [[float(number) for number in words.pop(0).split(",")] for _ in range(1 if side else 2)]
        options, rest = {}, []
        while words:
            word = words.pop(0)
            if word in OPTIONS:
                options[word] = float(words.pop(0))
            else:
                rest.append(word)
        yield from (Placement(name, side, at, rest, text, **options) for at in product(*axes))


@dataclass
class Opening:
    """A hole in a wall: an arch, a doorway, a door or a window."""
    name: str
    kind: str
    at: float
    width: float
    height: float
    sill: float = 0
    walls: list = field(default_factory=list)  # The wall it is entered from, then the one behind it, if there is one.
    settings: dict = field(default_factory=dict)

    @property
    def span(self):
        return self.at - self.width / 2, self.at + self.width / 2

    @property
    def portal_name(self):
        return self.name + ("way" if self.kind == "door" else "")

    @property
    def lets_light_through(self):
        return self.kind in ("arch", "doorway") and len(self.walls) == 2 and not self.settings.get("shut")

    def beyond(self, wall):
        return next((other.room for other in self.walls if other is not wall), None)


class Wall:
    """One side of a room. `along` is the world's x on a north or south wall and its z on the other two."""

    def __init__(self, room, side):
        self.room, self.side = room, side
        self.normal = np.array(INWARD[side], float)
        self.axis = np.array([1.0, 0, 0] if side in "NS" else [0.0, 0, 1])
        self.right = np.cross(self.normal, UP)  # For someone who faces the wall.
        x0, z0, x1, z1 = room.at
        self.line = {"N": z1, "E": x1, "S": z0, "W": x0}[side]
        self.start, self.end = (x0 + INSET, x1 - INSET) if side in "NS" else (z0 + INSET, z1 - INSET)
        self.openings = []
        self.taken = []  # (from, to, bottom, top) of whatever stands against the wall or hangs on it.

    def point(self, along, up=0.0, out=0.0):
        flat = self.axis * along + np.abs(self.normal) * self.line + self.normal * (INSET + out)
        return flat + UP * (self.room.floor_at(flat[2]) + up)

    def free_spans(self, bottom, top, margin=0.12):
        """The stretches where nothing else is between the two heights."""
        blocked = [(*hole.span, hole.sill, hole.sill + hole.height) for hole in self.openings] + self.taken
        spans, start = [], self.start
        for low, high in sorted((low, high) for low, high, under, over in blocked if under < top and over > bottom):
            spans.append((start, low - margin))
            start = max(start, high + margin)
        return [(low, high) for low, high in spans + [(start, self.end)] if high > low]

    def is_free(self, low, high, bottom, top):
        return any(start <= low and high <= end for start, end in self.free_spans(bottom, top))


@dataclass(eq=False)
class Room:
    name: str
    at: list
    walls: str
    floor: str
    ceiling: str
    level: float = 0
    height: float = STOREY
    rise: float = 0  # A staircase climbs this much towards the north.
    trim: str = "painted_metal"
    dirt: float = 1
    sign: str = ""
    details: list = ()
    windows: list = ()
    columns: list = ()
    lights: list = ()
    props: list = ()
    decals: list = ()
    signs: list = ()
    maps: list = ()
    lockers: list = ()

    def __post_init__(self):
        self.sides = {side: Wall(self, side) for side in INWARD}
        for window in placements(self.windows, named=False):
            wall = self.sides[window.side]
            wall.openings.append(Opening("", "window", window.at[0], WINDOW_WIDTH, self.height - 1.4, WINDOW_SILL,
                                         [wall]))

    @property
    def title(self):
        return self.name.title().replace("_", "")

    @property
    def inside(self):
        x0, z0, x1, z1 = self.at
        return x0 + INSET, z0 + INSET, x1 - INSET, z1 - INSET

    @property
    def profile(self):
        """The floor's corners from south to north, as (z, y)."""
        _, south, _, north = self.at
        if not self.rise:
            return [(south, self.level), (north, self.level)]
        middle = (south + north) / 2
        stops = (south, south + LANDING, middle - MIDDLE_LANDING / 2, middle + MIDDLE_LANDING / 2, north - LANDING,
                 north)
        return [(z, self.level + self.rise * share) for z, share in zip(stops, (0, 0, 0.5, 0.5, 1, 1))]

    def floor_at(self, z):
        return float(np.interp(z, *zip(*self.profile)))

    def point(self, x, z, up=0.0):
        return np.array([x, self.floor_at(z) + up, z])

    def openings(self):
        return [(wall, opening) for wall in self.sides.values() for opening in wall.openings]

    def lit_neighbours(self):
        return [opening.beyond(wall) for wall, opening in self.openings() if opening.lets_light_through]


def facing_walls(first, second):
    """The two faces of the wall between two rooms."""
    for wall in first.sides.values():
        other = second.sides[OPPOSITE[wall.side]]
        if wall.line == other.line and max(wall.start, other.start) < min(wall.end, other.end):
            return [wall, other]
    raise ValueError(f"{first.name} and {second.name} have no wall in common")


class Plan:
    def __init__(self, path):
        source = yaml.safe_load(Path(path).read_text())
        self.name = source["name"]
        self.rooms = {name: Room(name, **{**source["styles"][room.pop("style")], **room})
                      for name, room in source["rooms"].items()}
        for first, second in combinations(self.rooms.values(), 2):
            low, high = np.maximum(first.at[:2], second.at[:2]), np.minimum(first.at[2:], second.at[2:])
            if (low < high).all() and first.level == second.level:
                raise ValueError(f"{first.name} and {second.name} overlap")
        self.openings = []
        for first, second in source.get("arches", []):
            self._add_arch(facing_walls(self.rooms[first], self.rooms[second]))
        for name, door in source.get("doors", {}).items():
            self._add_door(name, door)

    def _add_arch(self, walls):
        middle = (max(wall.start for wall in walls) + min(wall.end for wall in walls)) / 2
        self._add(Opening("To".join(wall.room.title for wall in walls), "arch", middle, *ARCH_SIZE, walls=walls))

    def _add_door(self, name, door):
        first, second = door["between"]
        room = self.rooms[first]
        walls = [room.sides[second]] if second in INWARD else facing_walls(room, self.rooms[second])
        size = door.get("width", DOOR_SIZE[0]), door.get("height", DOOR_SIZE[1])
        self._add(Opening(name, "door" if "prefab" in door else "doorway", door["at"], *size, walls=walls,
                          settings=door))

    def _add(self, opening):
        if any(other.portal_name == opening.portal_name for other in self.openings):
            raise ValueError(f"two openings would have a portal named {opening.portal_name}")
        for wall in opening.walls:
            if not wall.start <= opening.span[0] < opening.span[1] <= wall.end:
                raise ValueError(f"{opening.name} does not fit the {wall.side} wall of {wall.room.name}")
            wall.openings.append(opening)
        self.openings.append(opening)
