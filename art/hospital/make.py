"""make.py [PLAN [ROOM...]] builds and lights a floor plan; with no arguments, every plan here."""
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from common import ASSETS
from hospital import models, pictures
from hospital.details import add_details
from hospital.furnishing import add_decals, furnish
from hospital.geometry import Interior
from hospital.lighting import bake
from hospital.plan import Plan
from hospital.scene import write_scene
from hospital.shell import build_shell
from hospital.signs import add_signs

WORKERS = 3


def build(room, board):
    interior = Interior(room)
    build_shell(interior)
    furnish(interior)
    add_signs(interior, board)
    add_details(interior)
    add_decals(interior)
    return interior


def light_and_write(interior, neighbours, folder):
    models.write_room(interior, bake(interior, neighbours), folder)
    return f"{interior.room.name}: {sum(len(part.triangles) for part in interior.parts)} triangles"


def make(path, only=()):
    plan, board = Plan(path), pictures.SignBoard()
    folder = ASSETS / "models" / plan.name
    interiors = {room: build(room, board) for room in plan.rooms.values()}
    pictures.save(board.picture(), folder / "signs.jpg")
    pictures.save(pictures.night(), folder / "night.jpg")
    if any("shafts" in room.details for room in interiors):
        pictures.save(pictures.shaft(), folder / "shaft.jpg")
    if any(room.maps for room in interiors):
        pictures.save(pictures.floor_map(plan), folder / "map.jpg")
    models.write_collision([part for each in interiors.values() for part in each.barriers], folder / "walls.glb")
    models.write_collision([part for each in interiors.values() for part in each.obstacles], folder / "furniture.glb")
    write_scene(plan, interiors.values(), ASSETS / "scenes" / plan.name / "building.yaml")
    with ProcessPoolExecutor(WORKERS) as pool:
        jobs = [pool.submit(light_and_write, interior, [interiors[other] for other in room.lit_neighbours()], folder)
                for room, interior in interiors.items() if not only or room.name in only]
        for job in jobs:
            print(job.result(), flush=True)


if __name__ == "__main__":
    for plan_file in sys.argv[1:2] or sorted(Path(__file__).parent.glob("*.yaml")):
        make(plan_file, sys.argv[2:])
