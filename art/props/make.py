"""Exports the props that move or are picked up, and lists them all in catalogue.md."""
import props
from common import ART, ASSETS, gltf

HEADER = """# Catalogue

Written by `make.py`. Sizes are in metres; a name in bold is also in `assets/models/props/`.

| prop | mount | width x depth x height | blocks | triangles | notes |
|---|---|---|---|---|---|
"""


def catalogue_row(name, prop):
    low, high = props.bounds(name)
    size = " x ".join(f"{length:.2f}" for length in high - low)
    cells = (
        f"**{name}**" if prop.exported else name,
        prop.mount,
        size,
        "yes" * prop.blocks,
        props.mesh(name).triangle_count(),
        prop.pieces.__doc__ or "",
    )
    return "| " + " | ".join(map(str, cells)) + " |\n"


def main():
    for name, prop in props.CATALOGUE.items():
        if prop.exported:
            gltf.write(ASSETS / "models" / "props" / f"{name}.glb", {name: props.primitives(name)})
    (ART / "props" / "catalogue.md").write_text(
        HEADER + "".join(catalogue_row(*entry) for entry in sorted(props.CATALOGUE.items()))
    )


if __name__ == "__main__":
    main()
