"""Runs inside Blender: stages, renders and paints the illustrations named after `--`, or all of them."""
import sys
from pathlib import Path

import numpy as np
from mathutils import Euler, Vector

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

from characters import mira_head, orderly_head
from common.noise import seeded, smoothstep
from ui import sets, sitters, stage
from ui.canvas import FOLDER
from ui.inking import COLD_TONES, Painting
from ui.stage import camera, figure, light, prop

CARD, PANEL, SCREEN = (320, 480), (800, 600), (1280, 720)
MOON, TORCH, SODIUM, FIRE, RED, GREEN = "#9cc4d4", "#fff2dc", "#ffbe6e", "#ff8a3a", "#ff3a2a", "#c4e8a0"
DAWN_TONES = {0: "#1c2c38", 0.22: "#4a5560", 0.42: "#b0705a", 0.65: "#f0a860", 0.9: "#fff4d0"}


def develop(name, size, key=0.9):
    return Painting(name, *stage.shoot(size), key)


def about(head, centre):
    """Gives places relative to the middle of a posed head."""
    return lambda *offset: head @ Vector(centre + offset)


def sit(person, at=(0, 0, 0), turn=0, nod=0, tilt=0, look=0):
    body = stage.placing(at, turn)
    person(body, body @ Euler(np.radians((nod, tilt, look))).to_matrix().to_4x4())


def portrait(name, centre, key_from, key_colour, rim_colour, backdrop, distance=0.95):
    centre = Vector(centre)
    camera(centre + Vector((0, -distance, -0.04)), centre - Vector((0, 0, 0.075 * distance)), 62)
    light(centre + Vector(key_from), key_colour, 22, centre, 62)
    side = -np.sign(key_from[0])
    light(centre + Vector((0.6 * side, 0.55, 0.25)), rim_colour, 60)
    light(centre + Vector((0.5 * side, -1, 0)), MOON, 1.2)
    return develop(name, CARD, key=1.0).backdrop(backdrop, -0.3, 0.8).finish(reach=1, frame=True)


def brother(name):
    sit(sitters.brother, turn=14, nod=9, look=4)
    return portrait(name, (0, 0, 0), (-0.6, -0.42, 0.38), "#ffe2c0", MOON, "#3c5c62")


def mira(name):
    place = about(figure("mira", "Idle", 0), mira_head.CENTRE)
    return portrait(name, place(0, 0, -0.02), (0.45, -0.65, 0.3), "#e4f0ea", RED, "#7a1412", 0.85)


def nurse(name):
    sit(sitters.nurse, turn=10, nod=8, tilt=-6, look=4)
    return portrait(name, (0, 0, 0.015), (0.6, -0.4, 0.3), "#e8eedc", SODIUM, "#5c4020")


def orderly(name):
    place = about(figure("orderly", "Idle2", 0, turn=12), orderly_head.CENTRE)
    return portrait(name, place(0, 0, -0.01), (0.5, -0.6, 0.25), TORCH, FIRE, "#8a4012")


def director(name):
    sit(sitters.director, turn=8, nod=10)
    return portrait(name, (0, 0, 0), (-0.35, -0.4, 0.65), "#eaf4d8", GREEN, "#4c6238")


def patient(name):
    sit(sitters.patient, turn=-8, tilt=13, nod=3)
    return portrait(name, (0, 0, 0), (0.65, -0.35, 0.4), "#e0eee8", SODIUM, "#585234")


def night_ward_lit(share_lit):
    """Windows: one red in the tower, and a share of the rest."""
    dark, lit, red = stage.plain("#05080a", 0.2), stage.plain(SODIUM, glow=0.5), stage.plain(RED, glow=1.2)
    return lambda x, floor: red if floor == 3 and abs(x) < 1 else lit if seeded(f"{x}{floor}").random() < share_lit else dark


def hospital(name):
    sets.grounds(night_ward_lit(0.3))
    stage.sun((-1, -0.55, 0.7), MOON, 1.3)
    light((0, sets.FACADE - 4, 3.8), SODIUM, 420)
    camera((-8, -5, 1.2), (0, sets.FACADE, 10.5), 29, roll=2)
    return develop(name, PANEL, 0.6).haze("#35504f", 75, y=0.7).sky(COLD_TONES, 0.2, -0.6, 0.9).finish(frame=True)


def treatment(name):
    sets.room(2.6, 2.2, "wall_tile_green", "floor_tile")
    prop("bed_straps", (0, 0.1, 0.18), 90)
    prop("drip_stand", (-1.05, 0.9, 0))
    prop("clock", (-0.75, 2.2, 2.15))
    prop("anaesthesia_machine", (1.6, 1.6, 0), -20)
    figure("mira", "SitRock", 0.2, (-0.28, 0.05, 0.8), 6)
    sit(sitters.director, (0.24, 0.42, 1.63), -26, nod=15, tilt=-6)
    light((-0.75, -0.8, 1.9), "#f0f6dc", 70, (-0.2, 0.1, 1.4), 48)
    light((-0.1, -0.6, 1.0), TORCH, 0.8)
    light((0.5, 1.6, 1.3), GREEN, 12)
    camera((-0.05, -1.05, 1.25), (-0.03, 0.3, 1.36), 36, roll=-6)
    return develop(name, PANEL).finish(frame=True)


def fire(name):
    sets.corridor(4.2, "wall_charred", "floor_charred")
    prop("door_barred", (-0.6, 2.6, 0))
    for left, right, bottom in ((-1.6, -0.6, 0), (0.6, 1.6, 0), (-0.6, 0.6, 2.15)):
        stage.box((left, 2.55, bottom), (right, 2.7, 3), "wall_teal")
    stage.box((-1.5, 4.1, 0), (1.5, 4.15, 3), stage.plain(RED, glow=0.03))
    figure("mira", "Attack2", 0.5, (0, 3.2, 0.22))
    light((0.5, 3.7, 1.9), FIRE, 14)
    light((1.1, 1.9, 0.7), FIRE, 50)
    light((-1.1, 1.9, 0.7), FIRE, 35)
    light((0.1, 2.45, 1.55), TORCH, 9, (0, 3, 1.4), 120)
    camera((0.15, 1.0, 1.35), (0, 2.6, 1.38), 31, roll=7)
    painting = develop(name, PANEL, 0.6)
    x, y = painting.canvas.x, painting.canvas.y
    painting.flames(0.42 + 0.3 * y, behind=2.6)
    return painting.flames(smoothstep(0.4, 2.1, y * 0.8 + abs(x) * 1.05), behind=0).finish(frame=True)


def axes(name):
    sets.corridor(9)
    figure("orderly", "WalkAxe", 0.2, (-0.55, 1.9, 0), 8)
    figure("orderly", "Walk", 0.9, (0.7, 2.9, 0), -10)
    light((0, 6, 1.6), FIRE, 420, radius=0.3)
    light((0.9, 0.2, 0.6), MOON, 150, (-0.2, 2.2, 1.6), 80)
    camera((0.1, -0.55, 0.75), (0, 2.4, 1.3), 30, roll=-7)
    painting = develop(name, PANEL).haze("#b84a14", 12, 0, 0.2, 0.9)
    return painting.flames(painting.halo(0, 0.6, 0.75), behind=6).finish(frame=True)


def letter(name):
    stage.box((-1, -1, -0.1), (1, 0.6, 0), "wood")
    across, up = np.meshgrid(np.linspace(0, 1, 9), np.linspace(0, 1, 9))
    points = np.c_[0.24 * (across.ravel() - 0.5), 0.3 * (up.ravel() - 0.5), 0.004 + 0.03 * abs(up.ravel() - 0.5)]
    faces = [(at, at + 1, at + 10, at + 9) for at in range(71) if at % 9 < 8]
    paper = stage.pictured(FOLDER / "pages/8.jpg", 0.9)
    stage.mesh(points, faces, paper, np.c_[across.ravel(), up.ravel()], stage.placing((0, 0, 0), -12))
    prop("photograph", (-0.22, 0.16, 0), 28)
    prop("key", (0.23, -0.04, 0), 65)
    prop("pill_bottle", (0.22, 0.17, 0))
    light((-0.3, -0.15, 0.55), "#ffdcaa", 9, (0, 0.02, 0), 75)
    light((0.8, 0.5, 0.4), MOON, 5)
    camera((0.02, -0.34, 0.42), (0, 0.035, 0.02), 34, roll=4)
    return develop(name, PANEL, 0.75).finish(reach=1, colourful=0.9, frame=True)


def arrival(name):
    sets.grounds(night_ward_lit(0))
    sets.gate(12)
    stage.model("car", (0.3, -4.9, 0), 180)
    stage.sun((1, -0.3, 0.8), MOON, 0.9)
    for x in (-0.3, 0.9):
        light((x, -2.4, 0.7), TORCH, 700, (x, 3, 1.2), 95)
    light((0.3, -7.7, 0.6), RED, 9)
    camera((3.6, -11.8, 1.25), (-0.6, 0, 2.9), 33, roll=-2)
    painting = develop(name, PANEL, 0.6).haze("#3c5858", 60, y=0.3).sky(COLD_TONES, 0.4, -0.6, 0.8)
    return painting.rain().finish(frame=True)


def splash(name):
    sets.corridor(14)
    figure("mira", "Idle", 0, (-1.02, 1.15, 0), 34)
    prop("wheelchair", (1.1, 2.2, 0), -40)
    prop("gurney_body", (-1.05, 6, 0))
    prop("drip_stand", (1.2, 4.6, 0))
    light((-0.45, 0.2, 1.45), "#d8ecec", 30, (-1.02, 1.15, 1.1), 50)
    light((-1.35, 1.7, 1.7), RED, 7)
    light((0.9, 2.4, 2.6), MOON, 44, (1.3, 2.2, 0), 110)
    light((0, 11, 2.4), GREEN, 22)
    camera((0, -0.7, 1.05), (0.25, 5, 1.15), 24, roll=3)
    return develop(name, SCREEN, 0.4).haze("#1f3636", 11, radius=0.7).finish()


def scream(name):
    place = about(figure("mira", "Lunge", 0.8), mira_head.CENTRE)
    stage.round_off()
    light(place(0.1, -0.42, -0.14), "#eef6f0", 5, place(0, -0.06, -0.03), 42, radius=0.02)
    light(place(-0.35, 0.12, 0.1), RED, 9)
    camera(place(0.012, -0.27, -0.03), place(0, -0.06, -0.052), 23, roll=3)
    return develop(name, SCREEN, 1.4).backdrop("#7a0a0a", 0, 1.2).finish(reach=1)


def leer(name):
    place = about(figure("orderly", "Idle2", 0), orderly_head.CENTRE)
    stage.round_off()
    light(place(0.2, -0.36, 0.13), TORCH, 5, place(0, -0.06, -0.02), 55, radius=0.02)
    light(place(-0.35, 0.1, 0.1), FIRE, 12)
    camera(place(-0.02, -0.25, 0.012), place(0, -0.07, -0.035), 23, roll=9)
    return develop(name, SCREEN, 0.8).backdrop("#6a2006", 0, 1.2).finish(reach=1)


def dawn(name):
    stage.box((-60, -30, -0.1), (60, 26, 0), "asphalt")
    sets.gate(68)
    sets.trees((-7, 6), (8, 8), (-15, 18), (17, 20), (-6.5, 23))
    figure("mira", "Walk", 0.3, (0.25, 1.2, 0), 180)
    prop("teddy", (-1.0, -2.6, 0), 25)
    stage.sun((0.06, 1, 0.15), SODIUM, 3)
    stage.sun((-0.4, -1, 0.9), MOON, 9)
    camera((-0.3, -6.6, 0.9), (0, 0, 1.7), 28)
    painting = develop(name, SCREEN, 0.9).haze("#e0a070", 36, 0.03, 0.3, 1.1)
    return painting.sky(DAWN_TONES, 0.03, 0.3, 0.9).finish(colourful=1)


SHOTS = {
    **{f"characters/{n}.png": shot for n, shot in enumerate((brother, mira, nurse, orderly, director, patient), 1)},
    **{f"story/{n}.jpg": shot for n, shot in enumerate((hospital, treatment, fire, axes, letter, arrival), 1)},
    "splash.jpg": splash,
    "scare_face.jpg": scream,
    "scare_orderly.jpg": leer,
    "dawn.jpg": dawn,
}

wanted = sys.argv[sys.argv.index("--") + 1 :]
for file, shot in SHOTS.items():
    if not wanted or shot.__name__ in wanted:
        stage.strike()
        shot(file).save(file)
