"""What a builder adds to bare walls: rails, pipes, beams and cables. A room lists the ones it has."""
import numpy as np

from .geometry import EAST, NORTH, block, box, sheet, tube, unit, upright, wall_box
from .plan import STOREY, UP, WINDOW_SILL
from .shell import PILASTER, straight_stretches

RAIL_HEIGHT = 0.92
CEILING_PANEL = 0.6


def add_details(interior):
    skirting(interior)
    if interior.room.ceiling == "ceiling_tile":
        fallen_ceiling_panels(interior)
    for name in sorted(interior.room.details, key=list(DETAILS).index):
        DETAILS[name](interior)


def long_walls(room):
    x0, z0, x1, z1 = room.at
    return [room.sides[side] for side in ("NS" if x1 - x0 > z1 - z0 else "EW")]


def bays(wall, spacing):
    """Evenly spaced places along a wall, its ends excepted."""
    return np.linspace(wall.start, wall.end, max(2, round((wall.end - wall.start) / spacing)) + 1)[1:-1]


def bent_spans(wall, bottom, top):
    """The free stretches of a wall as lists of stops, with one wherever a staircase changes its slope."""
    bends = [start for start, _ in straight_stretches(wall)]
    return [[low, *(bend for bend in bends if low < bend < high), high] for low, high in wall.free_spans(bottom, top)]


def skirting(interior):
    for wall in interior.room.sides.values():
        for stops in bent_spans(wall, 0, 0.1):
            for span in zip(stops, stops[1:]):
                top = 0.32 if interior.room.rise else 0.13
                faces = wall_box("wood", wall, span, (0, top), (0, 0.025))
                interior.parts += [face for face in faces if face.normals[0, 1] > -0.9]


def fallen_ceiling_panels(interior):
    """Black gaps in the ceiling; from some the panel still hangs by one edge."""
    room, rng = interior.room, interior.rng
    x0, z0, x1, z1 = room.at
    columns, rows = int((x1 - x0) / CEILING_PANEL), int((z1 - z0) / CEILING_PANEL)
    for column, row in sorted({(rng.integers(1, columns - 1), rng.integers(1, rows - 1))
                               for _ in range(columns * rows // 22)}):
        corner = room.point(x0 + column * CEILING_PANEL, z0 + row * CEILING_PANEL, room.height - 0.005)
        interior.parts.append(sheet("void", corner, EAST * CEILING_PANEL, NORTH * CEILING_PANEL, -UP))
        if rng.random() < 0.4:
            angle = rng.uniform(0.4, 1.1)
            drooping, across = (NORTH * np.cos(angle) - UP * np.sin(angle)) * CEILING_PANEL, EAST * CEILING_PANEL
            interior.parts += block("ceiling_plaster", corner + (drooping + across) / 2,
                                    np.array([across, np.cross(drooping, across) * 0.05, drooping]))


def cornice(interior):
    room = interior.room
    for wall in room.sides.values():
        interior.parts += wall_box(room.trim, wall, (wall.start, wall.end), (room.height - 0.14, room.height), (0, 0.1))
        if room.height > STOREY:
            for span in wall.free_spans(STOREY - 0.05, STOREY + 0.05, margin=0.07):
                interior.parts += wall_box(room.trim, wall, span, (STOREY - 0.05, STOREY + 0.05), (0, 0.05))


def cross_beam(interior, along, depth, width):
    room = interior.room
    first, second = long_walls(room)
    material = "wood" if room.trim == "wood" else room.ceiling.replace("ceiling_tile", "ceiling_plaster")
    interior.parts += box(material, first.point(along - width / 2, room.height - depth),
                          second.point(along + width / 2, room.height), hidden=[UP])


def beams(interior):
    for along in bays(long_walls(interior.room)[0], 3.1):
        cross_beam(interior, along, 0.2 + (interior.room.height - STOREY) * 0.1, 0.26)


def ribs(interior):
    """Tiled piers on both sides of a corridor with a beam between them: they give its length a rhythm."""
    room = interior.room
    for along in bays(long_walls(room)[0], 3.8):
        span = (along - 0.17, along + 0.17)
        cross_beam(interior, along, 0.16, 0.3)
        for wall in long_walls(room):
            if wall.is_free(*span, 0, STOREY):
                interior.parts += upright(wall_box(PILASTER, wall, span, (0, room.height), (0, 0.13)), room.level)
                wall.taken.append((*span, 0, STOREY))


def handrails(interior):
    for wall in long_walls(interior.room):
        for stops in bent_spans(wall, RAIL_HEIGHT - 0.1, RAIL_HEIGHT + 0.1):
            low, high = stops[0] + 0.1, stops[-1] - 0.1
            if high - low < 0.9:
                continue
            rail = [wall.point(along, RAIL_HEIGHT, 0.085) for along in (low + 0.05, *stops[1:-1], high - 0.05)]
            interior.parts.append(tube("painted_metal", [wall.point(low, RAIL_HEIGHT), *rail,
                                                         wall.point(high, RAIL_HEIGHT)], 0.024))
            for along in np.arange(low + 1.1, high - 0.6, 1.4):
                interior.parts.append(tube("rust", [wall.point(along, RAIL_HEIGHT - 0.09),
                                                    wall.point(along, RAIL_HEIGHT, 0.085)], 0.012, 4))


def pipes(interior):
    room = interior.room
    first, second = long_walls(room)
    runs = ((first, "rust", 0.06, 0.23, 0.2), (first, "painted_metal", 0.032, 0.21, 0.38),
            (second, "painted_metal", 0.045, 0.22, 0.21))
    for wall, material, radius, drop, out in runs:
        def point(along):
            return wall.point(along, room.height - drop, out)

        interior.parts.append(tube(material, [point(wall.start), *(point(end) for _, end in straight_stretches(wall))],
                                   radius))
        for along in bays(wall, 2.6):
            interior.parts.append(tube("rust", [point(along - 0.05), point(along + 0.05)], radius + 0.014))
    along = first.start + 0.3
    if first.is_free(along - 0.1, along + 0.1, 0, STOREY):
        interior.parts.append(tube("rust", [first.point(along, 0, 0.09), first.point(along, room.height, 0.09)], 0.05))


def ducts(interior):
    room = interior.room
    wall = long_walls(room)[1]
    bottom, top = room.height - 0.56, room.height - 0.26
    interior.parts += box("painted_metal", wall.point(wall.start, bottom, 0.32), wall.point(wall.end, top, 0.8),
                          hidden=[UP])
    for along in bays(wall, 1.6):
        interior.parts += box("rust", wall.point(along - 0.02, bottom - 0.02, 0.3),
                              wall.point(along + 0.02, room.height, 0.82), hidden=[UP])


def cables(interior):
    """Loops of wiring that have come away from the ceiling."""
    room, rng = interior.room, interior.rng
    x0, z0, x1, z1 = room.inside
    for _ in range(round((x1 - x0) * (z1 - z0) / 11)):
        start = room.point(rng.uniform(x0 + 0.7, x1 - 0.7), rng.uniform(z0 + 0.7, z1 - 0.7), room.height)
        share = np.linspace(0, rng.choice([1, 1, 0.62]), 8)[:, None]
        reach = rng.uniform(-0.65, 0.65, 3) * (1, 0, 1)
        interior.parts.append(tube("rubber", start + reach * share - UP * rng.uniform(1.2, 3) * share * (1 - share),
                                   0.009, 3))


def shafts(interior):
    """Moonlight in the dust: upright veils that reach from each window to the floor."""
    for beam in interior.moonbeams:
        sideways, height = beam.half_size * (1, 0, 1), 2 * beam.half_size[1]
        for share in (-0.6, 0.6):
            sill = beam.centre + sideways * share - UP * height / 2
            reach = -beam.to_moon * (WINDOW_SILL + height) / beam.to_moon[1]
            veil = sheet("shaft", sill, reach, UP * height, unit(np.cross(reach, UP)), uv=((0, 0), (1, 1)), edge=np.inf)
            # Its lower edge meets the floor sooner.
            veil.positions[2] = sill + reach * WINDOW_SILL / (WINDOW_SILL + height)
            veil.positions[:, ::2] = veil.positions[:, ::2].clip(interior.room.at[:2], interior.room.at[2:])
            veil.casts_shadow = False
            interior.parts.append(veil)


# In the order they are built: handrails stop at the ribs.
DETAILS = {function.__name__: function for function in (cornice, beams, ribs, handrails, pipes, ducts, cables, shafts)}
