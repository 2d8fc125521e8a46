"""Makes the ghosts, the player's arm and the car: all of them, or those named on the command line."""

import subprocess
import sys
from pathlib import Path

MODELS = ["mira", "orderly", "arm", "car"]

script = Path(__file__).with_name("export.py")
command = ["blender", "--background", "--factory-startup", "--python-exit-code", "1", "--python", script]
subprocess.run([*command, "--", *(sys.argv[1:] or MODELS)], check=True)
