"""Runs inside Blender: builds the models named after `--` and writes them to the assets."""

import importlib
import sys
from pathlib import Path

ART = Path(__file__).resolve().parents[1]
sys.path.insert(0, str(ART))

from characters.glb import Document

OUTPUT = ART.parent / "assets/models/characters"


def export(name):
    model, document = importlib.import_module(f"characters.{name}"), Document()
    if hasattr(model, "SKELETON"):
        document.add_figure(
            name, model.SKELETON, model.build(), importlib.import_module(f"characters.{name}_clips").CLIPS
        )
    else:
        for node in model.build():
            document.add_node(**node)
    OUTPUT.mkdir(parents=True, exist_ok=True)
    document.save(OUTPUT / f"{name}.glb")


for model_name in sys.argv[sys.argv.index("--") + 1 :]:
    export(model_name)
