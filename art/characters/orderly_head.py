"""The orderly's head: a skull in cracked char, embers still alive in it, behind the mask that melted to it."""

import numpy as np

from characters.anatomy import eye_material, eyeballs
from characters.mesh import Material, ramp, sheet, tube, vec
from characters.paint import OLD_BLOOD, SOOT, Coat, blot, cracks, noise, painted
from characters.sculpt import Clay, egg, rod

CENTRE = vec(0, -0.025, 1.925)
EYE, EYE_RADIUS = vec(0.033, -0.071, 0), 0.0115
PLATE_SIZE = 0.019
EMBER = (1.0, 0.36, 0.06)


def charring(p):
    """0 on skin that is only scalded, 1 where it has turned to charcoal."""
    return ramp(0.7 * noise(p, (0.09, 0.09, 0.16), 5, seed=20) - 12 * np.clip(p[:, 0], -0.08, 0.03), -0.7, 1.1)


def burnt_skin(p):
    char, seams = charring(p), cracks(p, PLATE_SIZE)
    coat = Coat(p, (0.45, 0.42, 0.37))
    coat.cover((0.28, 0.21, 0.18), 0.8 * ramp(noise(p, (0.012, 0.012, 0.035), 4, seed=21), -0.4, 1.6))
    coat.cover((0.24, 0.11, 0.08), ramp(char, 0, 0.5) * 0.85)
    coat.cover((0.15, 0.14, 0.13), ramp(char, 0.25, 0.7))
    coat.cover((0.33, 0.32, 0.31), 0.6 * char * ramp(seams, 0.2, 0.6) * ramp(noise(p, 0.02, 3, seed=22), -0.5, 1.2))
    coat.cover((0.05, 0.012, 0.01), ramp(seams, 0.12, 0.03) * (0.2 + 0.8 * char))
    coat.shade(1 + 0.09 * noise(p, 0.003, 2))
    return coat


def embers(p):
    clear_of_eyes = ramp(p[:, 1] + 3 * np.abs(p[:, 2]), -0.02, 0.01)
    heat = (
        ramp(charring(p), 0.7, 1)
        * ramp(cracks(p, PLATE_SIZE), 0.09, 0.01)
        * ramp(noise(p, 0.04, 2, seed=23), -0.2, 1.5)
    )
    return np.outer(heat * clear_of_eyes, EMBER)


def sculpt_head():
    clay = Clay((-0.1, -0.125, -0.27), (0.1, 0.125, 0.125), 0.002)
    clay.add(egg((0, 0.008, 0.028), (0.073, 0.097, 0.082)))
    clay.add(egg((0, -0.025, -0.04), (0.055, 0.065, 0.085)), 0.012)
    clay.add(rod((0.052, 0.005, -0.075), (0.012, -0.068, -0.125), 0.011), 0.012, mirror=True)
    clay.add(rod((0, 0.025, -0.05), (0, 0.04, -0.23), 0.036, 0.04), 0.012)
    clay.add(rod((0.045, 0.03, -0.05), (0.012, -0.012, -0.225), 0.01, 0.008), 0.008, mirror=True)
    clay.add(egg((0, -0.01, -0.16), (0.01, 0.014, 0.016)), 0.01)
    clay.add(egg((0, 0.035, -0.235), (0.095, 0.068, 0.035)), 0.025)
    clay.cut(egg((0.086, -0.04, 0.022), (0.022, 0.032, 0.028)), 0.012, mirror=True)
    clay.add(rod((0.042, -0.07, -0.028), (0.064, -0.015, -0.016), 0.011, 0.007), 0.008, mirror=True)
    clay.cut(egg((0.034, -0.09, 0), (0.021, 0.024, 0.017)), 0.007, mirror=True)
    clay.add(rod((0.008, -0.088, 0.011), (0.052, -0.066, 0.024), 0.0095, 0.007), 0.009, mirror=True)
    clay.add(rod((0.019, -0.08, 0.003), (0.047, -0.075, 0.011), 0.006), 0.003, mirror=True)
    clay.add(rod((0.02, -0.077, -0.011), (0.045, -0.075, -0.01), 0.005), 0.003, mirror=True)
    clay.add(rod((0, -0.087, 0.005), (0, -0.099, -0.032), 0.005, 0.007), 0.006)
    clay.add(egg((0.074, 0.012, -0.016), (0.007, 0.014, 0.023)), 0.005, mirror=True)
    clay.cut(egg((0.082, 0.009, -0.018), (0.008, 0.008, 0.012)), 0.003, mirror=True)
    clay.emboss(lambda p: 0.0007 * noise(p, 0.018, 2) - 0.0022 * charring(p))
    return clay


def paint_head(clay, p):
    coat = burnt_skin(p)
    socket = blot(np.column_stack([np.abs(p[:, 0]), p[:, 1:]]), EYE, (0.026, 0.03, 0.023)) + 0.08 * noise(p, 0.01)
    coat.cover((0.02, 0.01, 0.01), ramp(socket, 1.25, 0.7))
    coat.shade(1 - 1.4 * np.clip(clay.hollowness(p, 0.007) + 0.1, -0.15, 1))
    return coat.rgb


def paint_mask(p):
    x, _, z = p.T
    coat = Coat(p, (0.42, 0.5, 0.45))
    coat.shade(0.8 + 0.25 * ((z + 3.5 * x * x) / 0.021 % 1) + 0.04 * noise(p, 0.002, 1))
    coat.stain((0.3, 0.25, 0.14), noise(p, 0.05, 5, seed=24) + 0.3, 0.7)
    coat.cover(SOOT, 0.55 * ramp(noise(p, (0.03, 0.03, 0.012), 5, seed=37), -0.3, 2))
    runs = noise(p, (0.006, 0.05, 0.08), 2, seed=25) * ramp(z, -0.07, -0.1)
    above_bite = z + 0.085 - 7 * x * x - 0.1 * x
    mouth = (
        blot(np.column_stack([x, above_bite]), (0, 0), (0.05, 0.017))
        + 0.12 * noise(p, 0.012, 4)
        - 1.3 * np.clip(runs + 0.2, 0, 3)
    )
    coat.cover((0.22, 0.06, 0.04), 0.85 * ramp(mouth, 1.5, 0.9))
    coat.cover(OLD_BLOOD, ramp(mouth, 1, 0.6))
    coat.cover((0.02, 0.005, 0.005), ramp(mouth, 0.7, 0.4))
    bared_teeth = (
        ramp(np.abs(above_bite), 0.009, 0.004) * ramp(np.abs(np.sin(x * 430)), 0.2, 0.7) * ramp(np.abs(x), 0.04, 0.02)
    )
    coat.cover((0.33, 0.27, 0.2), 0.7 * bared_teeth * ramp(np.abs(above_bite), 0.0005, 0.002))
    coat.cover(SOOT, 0.9 * ramp(-x + 0.008 * noise(p, 0.02, 4), 0.035, 0.07))
    return coat.rgb


def mask():
    """Sucked in over the open mouth. Each row gives its height, depth and half width in the middle, and its height at the cheek."""
    rows = [
        (-0.014, 0.104, 0.066, -0.03),
        (-0.034, 0.113, 0.068, -0.04),
        (-0.056, 0.106, 0.067, -0.052),
        (-0.08, 0.094, 0.066, -0.064),
        (-0.105, 0.097, 0.066, -0.076),
        (-0.13, 0.09, 0.064, -0.088),
        (-0.148, 0.058, 0.058, -0.098),
    ]
    across = np.linspace(-1, 1, 13)
    grid = np.array(
        [
            np.column_stack(
                [
                    width * np.sin(across * 1.5),
                    -0.015 - (depth - 0.015) * np.cos(across * 1.5) ** 0.85,
                    z + (side - z) * np.abs(across) ** 1.3,
                ]
            )
            for z, depth, width, side in rows
        ]
    )
    tape = Material("orderly_tape", (0.24, 0.24, 0.2))
    ties = [
        [grid[0, -1], (0.076, 0.005, 0.012), (0.068, 0.058, 0.022), (0.036, 0.098, 0.028), (0, 0.107, 0.03)],
        [grid[-2, -1], (0.056, 0.03, -0.085), (0.028, 0.062, -0.08), (0, 0.068, -0.08)],
    ]
    cloth = painted(sheet(grid), "orderly_mask", 512, paint_mask, relief=5, two_sided=True)
    return [cloth, *(side for path in ties for side in tube(path, 0.0025, 4).made_of(tape).with_mirror())]


def build():
    clay = sculpt_head()
    head = painted(
        clay.mesh(1600), "orderly_head", 1024, lambda p: paint_head(clay, p), embers, relief=16, roughness=0.6
    )
    y, z = head.points.T[1:]
    on_neck = ramp(z, -0.06, -0.12) * np.maximum(ramp(y, -0.03, 0.01), z < -0.142)
    on_chest = on_neck * ramp(z, -0.16, -0.21)
    eyes = eyeballs(EYE, EYE_RADIUS, eye_material("orderly_eye", (0.16, 0.07, 0.04), (1.0, 0.72, 0.36), 0.46, glow=0.9))
    parts = [head.bound({"head": 1 - on_neck, "neck": on_neck - on_chest, "chest": on_chest})]
    parts += [mesh.bound("head") for mesh in (*eyes, *mask())]
    return [mesh.moved(CENTRE) for mesh in parts]
