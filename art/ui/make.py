"""Makes the flat art: all of it, or the named sets, e.g. `make.py icons flags`."""
import importlib
import sys

SETS = ("skins", "overlays", "icons", "flags", "title", "logo", "crayons", "illustrations")

if __name__ == "__main__":
    for name in sys.argv[1:] or SETS:
        importlib.import_module(f"ui.{name}").make()
