"""Makes what the arrival and the ending are set in: the hospital from outside, its road and its skies."""
from common import ASSETS
from common.noise import seeded
from grounds import country, skies
from grounds.building import boundary_wall, building
from hospital import pictures
from hospital.models import BuildingWriter, batches


def make(folder):
    rng, board = seeded("grounds"), pictures.SignBoard()
    parts = [*country.ground(), *country.woods(rng), *country.weeds(rng), *country.telegraph_line(rng),
             country.far_woods(rng), *boundary_wall(rng, board), *building(seeded("front"))]
    for name, picture in {"signs": board.picture(), "bolt": skies.bolt(), "storm": skies.storm(), "dawn": skies.dawn()}.items():
        pictures.save(picture, folder / f"{name}.jpg")
    writer = BuildingWriter(folder / "grounds.glb")
    writer.save_node("Grounds", [writer.textured_shape(batch) for batch in batches(parts)])


if __name__ == "__main__":
    make(ASSETS / "models" / "grounds")
