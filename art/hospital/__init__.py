"""Turns a floor plan into a lit building."""
