"""The rendered illustrations. They follow the crayons, because the letter shows one of the pages."""
import subprocess
from pathlib import Path


def make():
    script = Path(__file__).with_name("shots.py")
    command = ["blender", "--background", "--factory-startup", "--python-exit-code", "1", "--python", script]
    subprocess.run([*command, "--"], check=True)
