"""Tiling surfaces, the props' atlas and the decal sheet."""
