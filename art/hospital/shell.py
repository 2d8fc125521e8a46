"""A room's floor, walls and ceiling, with its doorways, windows and stairs."""
import numpy as np

from .geometry import (EAST, NORTH, Lamp, Moonbeam, Panel, Part, block, box, grid_triangles, lattice, picture,
                       repeat_of, sheet, unit, upright, wall_box)
from .lighting import COLOURS
from .plan import INSET, STOREY, UP, placements

STEP_RISE = 0.18
ARCHITRAVE = 0.09
WINDOW_DEPTH = 0.2
COLUMN_WIDTH = 0.5
PILASTER = "wall_tile_white"


def build_shell(interior):
    room = interior.room
    for (south, low), (north, high) in zip(room.profile, room.profile[1:]):
        add_floor_and_ceiling(interior, south, north, low, high)
    for wall in room.sides.values():
        for start, end in straight_stretches(wall):
            add_wall(interior, wall, start, end)
    for wall, opening in room.openings():
        {"arch": add_arch, "window": add_window}.get(opening.kind, add_door_frame)(interior, wall, opening)
    for column in placements(room.columns, named=False):
        add_column(interior, *column.at)


def frieze(room):
    """Painted walls are drawn for one storey; a taller room is finished like its ceiling above that."""
    return room.ceiling if room.walls.startswith("wall_") else room.walls


def straight_stretches(wall):
    bends = [z for z, _ in wall.room.profile[1:-1]] if wall.side in "EW" else []
    stops = [wall.start, *bends, wall.end]
    return list(zip(stops, stops[1:]))


def surface(material, panel, columns, rows, shift=(0, 0), holes=()):
    """The panel's cells between the given lines, except those in a hole (left, right, bottom, top)."""
    local = lattice(columns, rows)
    triangles = grid_triangles(len(columns), len(rows))
    s, t = local[triangles].mean(1).T
    solid = np.ones(len(triangles), bool)
    for left, right, bottom, top in holes:
        solid &= ~((left < s) & (s < right) & (bottom < t) & (t < top))
    normals = np.tile(panel.normal, (len(local), 1))
    return Part(material, panel.point(local), normals, (local + shift) / repeat_of(material), triangles[solid], panel)


def add_panel(interior, material, panel, shift):
    interior.panels.append(panel)
    interior.parts.append(surface(material, panel, [0, panel.size[0]], [0, panel.size[1]], shift))
    return interior.parts[-1]


def add_floor_and_ceiling(interior, south, north, low, high):
    room = interior.room
    west, _, east, _ = room.at
    size = (east - west, north - south)
    slope = NORTH + UP * (high - low) / size[1]
    normal = unit(np.cross(slope, EAST))
    corner = np.array([west, low, south])
    add_panel(interior, room.ceiling, Panel(corner + UP * room.height, EAST, slope, -normal, size), (0, 0))
    floor = Panel(corner, EAST, slope, normal, size)
    if high == low:
        interior.barriers.append(add_panel(interior, room.floor, floor, (west, south)))
    else:
        interior.barriers.append(surface(room.floor, floor, [0, size[0]], [0, size[1]]))
        add_steps(interior, corner, size, high - low)


def add_steps(interior, corner, size, rise):
    count = round(rise / STEP_RISE)
    tread, riser = size[1] / count, rise / count
    for step in range(count):
        foot = corner + NORTH * tread * step + UP * riser * step
        add_panel(interior, "concrete", Panel(foot, EAST, UP, -NORTH, (size[0], riser)), (step * 0.7, step * 0.3))
        add_panel(interior, interior.room.floor, Panel(foot + UP * riser, EAST, NORTH, UP, (size[0], tread)),
                  foot[[0, 2]])
        nose = foot + UP * riser
        interior.parts += box("rust", nose + (0, -0.03, -0.02), nose + (size[0], 0.004, 0.04),
                              hidden=[-UP, NORTH, EAST, -EAST])


def add_wall(interior, wall, start, end):
    room = interior.room
    origin = wall.point(start)
    panel = Panel(origin, (wall.point(end) - origin) / (end - start), UP, wall.normal, (end - start, room.height))
    holes = [(hole.span[0] - start, hole.span[1] - start, hole.sill, hole.sill + hole.height) for hole in wall.openings]
    columns = np.unique(np.clip([0, end - start, *(edge for hole in holes for edge in hole[:2])], 0, end - start))
    rows = np.unique([0, STOREY, room.height, *(edge for hole in holes for edge in hole[2:])])
    shift = (start + wall.line * 0.37, 0)  # Facing walls must not show the same stains.
    interior.panels.append(panel)
    interior.parts.append(surface(room.walls, panel, columns, rows[rows <= STOREY], shift, holes))
    if room.height > STOREY:
        interior.parts.append(surface(frieze(room), panel, columns, rows[rows >= STOREY], shift, holes))
    interior.barriers.append(surface(room.walls, panel, columns, rows, holes=[hole for hole in holes if hole[2] == 0]))


def add_surround(interior, material, wall, opening, width, proud):
    """Jambs and a head that line this room's half of the hole and stand out from the wall."""
    (low, high), top, depths = opening.span, opening.height, (-INSET, proud)
    lip = 0.005
    jambs = [face for span in ((low - width, low + lip), (high - lip, high + width))
             for face in wall_box(material, wall, span, (0, top), depths)]
    interior.parts += upright(jambs, wall.point(opening.at)[1])
    for side, edge in ((1, low), (-1, high)):
        interior.barriers.append(sheet(material, wall.point(edge), -wall.normal * INSET, UP * top, wall.axis * side,
                                       edge=np.inf))


def add_arch(interior, wall, opening):
    room = interior.room
    add_surround(interior, PILASTER if room.walls.startswith("wall_") else room.walls, wall, opening, 0.22, 0.07)
    low, high = opening.span
    interior.parts += wall_box("concrete", wall, (low - 0.23, high + 0.23),
                               (opening.height - 0.005, opening.height + 0.24), (-INSET, 0.1))
    add_threshold(interior, wall, opening)


def add_threshold(interior, wall, opening):
    interior.parts += wall_box("rust", wall, opening.span, (-0.01, 0.008), (-INSET, -0.03))


def add_door_frame(interior, wall, opening):
    trim = interior.room.trim
    low, high = opening.span
    add_surround(interior, trim, wall, opening, ARCHITRAVE, 0.035)
    interior.parts += wall_box(trim, wall, (low - ARCHITRAVE - 0.015, high + ARCHITRAVE + 0.015),
                               (opening.height - 0.005, opening.height + ARCHITRAVE), (-INSET, 0.045))
    add_threshold(interior, wall, opening)
    if not opening.lets_light_through:
        interior.blinds.append(cover(wall, opening, "void", INSET))
    if len(opening.walls) == 1:
        backdrop = cover(wall, opening, opening.settings.get("view", "void"), 0.35, margin=0.5)
        interior.parts.append(backdrop)
        interior.barriers.append(cover(wall, opening, "void", 0.3))


def cover(wall, opening, material, depth, margin=0.0):
    centre = wall.point(opening.at, opening.sill + opening.height / 2, -depth)
    return picture(material, centre, wall.right * (opening.width + margin), UP * (opening.height + margin))


def add_window(interior, wall, opening):
    (low, high), bottom, top = opening.span, opening.sill, opening.sill + opening.height
    trim, recess = interior.room.trim, (-WINDOW_DEPTH, 0.03)
    pane = cover(wall, opening, "night", WINDOW_DEPTH)
    pane.uvs[:, 0] = pane.uvs[:, 0] * 0.5 + interior.rng.random()
    pane.casts_shadow = False
    interior.parts.append(pane)
    for span in ((low - 0.07, low + 0.02), (high - 0.02, high + 0.07)):
        interior.parts += wall_box(trim, wall, span, (bottom, top), recess)
    interior.parts += wall_box(trim, wall, (low - 0.07, high + 0.07), (top - 0.02, top + 0.07), recess)
    interior.parts += wall_box("concrete", wall, (low - 0.12, high + 0.12), (bottom - 0.07, bottom + 0.01),
                               (-WINDOW_DEPTH, 0.1))
    add_glazing_bars(interior, wall, opening)
    if interior.rng.random() < 0.3:
        add_boards(interior, wall, opening)
    centre = wall.point(opening.at, (bottom + top) / 2)
    to_moon = unit(-wall.normal + UP * 0.85 + wall.right * 0.35)
    interior.moonbeams.append(Moonbeam(centre, wall.normal,
                                       np.abs(wall.axis) * opening.width / 2 + UP * opening.height / 2, to_moon))
    interior.lamps.append(Lamp(centre + wall.normal * 0.55, COLOURS["moon"], 0.11))


def add_glazing_bars(interior, wall, opening):
    bottom, top, depths = opening.sill, opening.sill + opening.height, (-0.19, -0.14)
    for along in np.linspace(*opening.span, 4)[1:-1]:
        interior.parts += wall_box("rust", wall, (along - 0.022, along + 0.022), (bottom, top), depths)
    for up in np.linspace(bottom, top, round(opening.height / 0.52) + 1)[1:-1]:
        interior.parts += wall_box("rust", wall, opening.span, (up - 0.022, up + 0.022), (-0.19, -0.145))


def add_boards(interior, wall, opening):
    for share in (0.2, 0.5, 0.72):
        tilt = interior.rng.normal(0, 0.14)
        edges = np.array([(wall.right + UP * tilt) * (opening.width + 0.3), (UP - wall.right * tilt) * 0.17,
                          wall.normal * 0.025])
        interior.parts += block("wood", wall.point(opening.at, opening.sill + opening.height * share,
                                                   0.045 + share * 0.03), edges)


def add_column(interior, x, z):
    room = interior.room
    foot = room.point(x, z)

    def drum(material, width, bottom, top):
        return box(material, foot + (-width / 2, bottom, -width / 2), foot + (width / 2, top, width / 2))

    interior.parts += drum("concrete", COLUMN_WIDTH + 0.14, 0, 0.25) + drum("concrete", COLUMN_WIDTH + 0.2,
                                                                            room.height - 0.5, room.height - 0.3)
    interior.parts += upright(drum(room.walls, COLUMN_WIDTH, 0, STOREY), foot[1]) + drum(frieze(room), COLUMN_WIDTH,
                                                                                         STOREY, room.height)
    interior.parts += drum(room.trim, COLUMN_WIDTH + 0.08, STOREY - 0.06, STOREY + 0.06)
    interior.barriers += block("void", foot + UP * room.height / 2, np.diag([COLUMN_WIDTH, room.height, COLUMN_WIDTH]),
                               edge=np.inf)
