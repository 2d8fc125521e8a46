"""Mira's head: lids stitched open so that she could not sleep, a jaw that hangs too low, and wet black hair.

It is modelled about the middle of the skull, at the height of the eyes.
"""

from dataclasses import replace

import numpy as np

from characters.anatomy import eye_material, eyeballs
from characters.mesh import FORWARD, MIRROR, Material, ramp, sheet, tube, unit, vec
from characters.paint import BLOOD, OLD_BLOOD, SOOT, Coat, blot, noise, painted, stroke, veins
from characters.sculpt import Clay, Shape, egg, rod

CENTRE = vec(0, -0.005, 1.292)
EYE, EYE_RADIUS = vec(0.029, -0.0575, 0), 0.0135
SKULL, SKULL_RADII = vec(0, 0.008, 0.024), vec(0.068, 0.085, 0.078)
MOUTH_TOP, MOUTH_BOTTOM = -0.049, -0.108
HAIR_COLOUR = (0.028, 0.03, 0.032)
HAIR_COLUMNS = 4  # the hair's picture holds this many locks side by side, from dense to a few loose strands


def dead_skin(p):
    coat = Coat(p, (0.62, 0.64, 0.61))
    coat.cover((0.47, 0.52, 0.53), 0.7 * ramp(noise(p, 0.035, 4), -0.6, 1.8))
    coat.cover((0.36, 0.29, 0.35), 0.6 * ramp(noise(p, 0.05, 5, seed=1), 0.7, 2.2))
    coat.cover(
        (0.17, 0.21, 0.27), 0.6 * veins(p, (0.03, 0.03, 0.06), 0.09, seed=2) * ramp(noise(p, 0.06, 1, seed=3), -0.6, 1)
    )
    coat.shade(1 + 0.035 * noise(p, 0.002, 2))
    return coat


def mouth_gap(p):
    """Below 0 within the lopsided outline of the mouth, seen from the front."""
    x, z = p[..., 0], p[..., 2]
    down = (MOUTH_TOP - z) / (MOUTH_TOP - MOUTH_BOTTOM)
    x = x - 0.006 * down
    half_width = np.interp(down, (0, 0.22, 0.6, 1), (0.021, 0.026, 0.020, 0.014))
    arch = 2 * (down - 14 * np.abs(x) ** 1.3 * (0.5 - down)) - 1
    return ((np.abs(x / half_width) ** 3 + np.abs(arch) ** 3) ** (1 / 3) - 1) * 0.02


def sculpt_head():
    clay = Clay((-0.08, -0.105, -0.2), (0.08, 0.1, 0.11), 0.0014)
    clay.add(egg(SKULL, SKULL_RADII))
    clay.add(egg((0, -0.016, -0.022), (0.054, 0.060, 0.062)), 0.012)
    clay.add(egg((0.002, -0.034, -0.078), (0.038, 0.040, 0.048)), 0.014)
    clay.add(rod((0.046, 0.002, -0.045), (0.01, -0.056, -0.12), 0.009, 0.011), 0.012, mirror=True)
    clay.add(egg((0, -0.056, -0.047), (0.028, 0.026, 0.02)), 0.008)
    clay.add(rod((0, 0.016, -0.04), (0, 0.012, -0.19), 0.027, 0.026), 0.01)
    clay.add(rod((0.03, 0.018, -0.05), (0.008, -0.014, -0.175), 0.007, 0.005), 0.008, mirror=True)
    clay.add(egg((0, 0.012, -0.185), (0.075, 0.043, 0.032)), 0.02)
    clay.add(rod((0.012, -0.028, -0.178), (0.07, -0.008, -0.17), 0.006), 0.006, mirror=True)
    clay.cut(egg((0.06, -0.062, -0.058), (0.019, 0.028, 0.03)), 0.014, mirror=True)
    clay.add(rod((0.033, -0.06, -0.024), (0.053, -0.03, -0.014), 0.009, 0.007), 0.01, mirror=True)
    clay.cut(egg((0.030, -0.078, 0.001), (0.020, 0.019, 0.016)), 0.009, mirror=True)
    clay.add(rod((0.009, -0.072, 0.014), (0.044, -0.056, 0.026), 0.0065, 0.005), 0.009, mirror=True)
    clay.add(egg(EYE, EYE_RADIUS + 0.0022), 0.003, mirror=True)
    clay.cut(egg(EYE + (0, -0.009, 0.0005), (0.0136, 0.016, 0.0084)), 0.0015, mirror=True)
    clay.add(rod((0, -0.072, 0.006), (0, -0.087, -0.025), 0.004, 0.0062), 0.007)
    clay.add(egg((0.0075, -0.078, -0.029), 0.005), 0.006, mirror=True)
    clay.cut(egg((0.0058, -0.084, -0.0315), (0.003, 0.006, 0.004)), 0.002, mirror=True)
    clay.emboss(facial_creases)
    clay.cut(
        Shape(lambda p: np.maximum(mouth_gap(p), p[..., 1] + 0.025), (-0.035, -0.1, -0.115), (0.035, -0.02, -0.04)),
        0.003,
    )
    return clay


def facial_creases(p):
    half = np.column_stack([np.abs(p[:, 0]), p[:, 1:]])
    front = p[:, 1] < -0.04
    lips = 0.002 * ramp(np.abs(mouth_gap(p) - 0.002), 0.005, 0)
    snarl = stroke(half, (0.015, -0.077, -0.027), (0.033, -0.062, -0.058), 0.004)
    frown = stroke(half, (0.005, -0.078, 0.01), (0.008, -0.077, 0.034), 0.003)
    bags = np.sin(blot(half[:, [0, 2]], EYE[[0, 2]], (1.25, 1)) * 1300) * ramp(
        blot(half, EYE + (0, -0.008, -0.01), 0.02), 1, 0.5
    )
    return front * (lips - 0.0016 * snarl - 0.0012 * frown + 0.0005 * bags) + 0.00022 * noise(p, 0.007, 2)


def paint_face(clay, p):
    coat = dead_skin(p)
    x, y, z = p.T
    half, front = np.column_stack([np.abs(x), y, z]), ramp(y, -0.02, -0.04)
    ragged, runs = noise(p, 0.009, 4, seed=4), noise(p, (0.0045, 0.05, 0.09), 2, seed=5)
    socket = blot(half[:, [0, 2]], (0.030, 0), (0.021, 0.019)) + 0.07 * ragged
    coat.cover((0.1, 0.1, 0.15), 0.85 * front * veins(p, 0.017, 0.13, seed=6) * ramp(socket, 2.6, 1))
    coat.cover((0.25, 0.19, 0.23), 0.85 * front * ramp(socket, 1.75, 0.8))
    coat.cover((0.035, 0.02, 0.025), front * ramp(socket, 1.25, 0.7))
    coat.cover((0.17, 0.04, 0.04), 0.8 * ramp(blot(half, EYE, 1), 0.0158, 0.0142))
    tears = ramp(np.abs(np.abs(x) - 0.031 - 0.06 * z), 0.016, 0.004) * ramp(z, 0, -0.008)
    coat.cover((0.06, 0.02, 0.02), front * ramp(tears * (runs + 1.2 + 14 * z), 0.45, 0.8))
    gap = mouth_gap(p) + 0.001 * ragged
    coat.cover((0.26, 0.16, 0.17), 0.8 * front * ramp(gap + 0.002 * runs, 0.015, 0.002))
    coat.cover(
        OLD_BLOOD,
        ramp(y, 0.005, -0.01)
        * ramp(z, -0.085, -0.11)
        * ramp(runs + 0.4 * ragged + 0.9 - 70 * np.abs(x - 0.004), 0, 0.4),
    )
    for flip, reach in ((1, 1), (MIRROR, 0.7)):
        corner = vec(0.023, -0.068, -0.061)
        coat.cover(
            OLD_BLOOD,
            stroke(p * flip + 0.0012 * ragged[:, None], corner, corner + reach * vec(0.024, 0.026, 0.02), 0.0055),
        )
    coat.cover((0.07, 0.03, 0.035), front * ramp(gap + 0.001 * runs, 0.0055, 0.002))
    coat.cover(SOOT, stroke(half, (0.0055, -0.081, -0.031), (0.0055, -0.087, -0.033), 0.0042))
    coat.cover(
        (0.3, 0.28, 0.27),
        0.5
        * ramp(noise(p, (0.012, 0.012, 0.03), 5, seed=14), 0.2, 1.8)
        * ramp(socket, 1, 1.6)
        * ramp(gap, 0.004, 0.012),
    )
    temple = blot(half, (0.05, -0.042, 0.04), 0.013) + 0.1 * ragged
    coat.cover(BLOOD, 0.7 * ramp(temple, 1.4, 0.9))
    coat.cover(SOOT, ramp(temple, 0.95, 0.7))
    coat.shade(1 - 1.5 * np.clip(clay.hollowness(p, 0.003) + 0.04, -0.08, 1))
    coat.shade(1 - 1.1 * np.clip(clay.hollowness(p, 0.011) + 0.17, -0.08, 1))
    coat.cover((0.008, 0, 0), ramp(mouth_gap(p), 0.0015, 0) * (y < -0.015))
    coat.cover(
        HAIR_COLOUR,
        ramp(np.maximum(z - 0.064 + 9 * x * x, np.minimum(y + 0.02, z + 0.07)) + 0.003 * runs, -0.008, 0.004),
    )
    return coat.rgb


def teeth(rng):
    enamel = Material("mira_teeth", (0.36, 0.34, 0.28), roughness=0.35)
    for count, middle, half_width, y, z, grow in (
        (8, 0, 0.018, -0.0775, MOUTH_TOP + 0.001, -1),
        (6, 0.006, 0.011, -0.068, MOUTH_BOTTOM - 0.001, 1),
    ):
        for across in np.delete(np.linspace(-1, 1, count), 1):
            root = vec(middle + across * half_width, y + 0.009 * across**2, z + grow * 0.003 * across**2)
            tip = vec(rng.normal(0, 0.0009), -0.001, grow * rng.uniform(0.005, 0.009))
            yield tube([root, root + 0.9 * tip, root + tip], (0.0019, 0.0025, 0.0008), 5, side=FORWARD).made_of(enamel)


def stitches():
    thread = Material("mira_thread", SOOT)
    for offset in (-0.008, 0, 0.008):
        lid = EYE + (offset, -0.011 + 0.15 * abs(offset), 0.009 - 0.25 * abs(offset))
        brow = vec(EYE[0] + 1.5 * offset, -0.0705 + 0.62 * offset, 0.029 + 0.3 * offset)
        yield from tube([lid, (lid + brow) / 2 + (0, -0.005, 0.003), brow], 0.0007, 3).made_of(thread).with_mirror()


def hair_material(rng):
    height, width = 512, 64
    down, across = np.linspace(0, 1, height)[:, None], np.arange(width)
    locks = []
    for strands in (120, 60, 22, 7):
        lock = np.tile((*HAIR_COLOUR, 0.0), (height, width, 1))
        for _ in range(strands):
            start, end = rng.uniform(-1, 1), rng.uniform(0.72, 1)
            middle = width * (
                0.5
                + 0.42 * start * (1 - 0.6 * down**2)
                + 0.05 * np.sin(down * rng.uniform(4, 14) + rng.uniform(0, 6))
            )
            lock[np.abs(across - middle) < 1.3 * ramp(down, end, end - 0.15)] = (
                *vec(*HAIR_COLOUR) * rng.choice((0.4, 1, 1.5, 2.8)),
                1,
            )
        locks.append(lock)
    return Material("mira_hair", image=np.concatenate(locks, 1), roughness=0.75, two_sided=True)


def hair_lock(rng, bearing, column, width, drop):
    """A strip from the crown, over the skull and down. Bearing is in degrees from the nose toward her left."""
    out = vec(np.sin(np.radians(bearing)), -np.cos(np.radians(bearing)), 0)
    radii = SKULL_RADII + rng.uniform(0.007, 0.014)
    path = [SKULL + radii * (out * np.sin(a) + vec(0, 0, np.cos(a))) for a in (0.03, 0.4, 0.78, 1.15, 1.55)]
    rim, wander = path[-1], rng.normal(0, 0.009, 3)
    # Locks part at the shoulder, to fall before the chest or behind the back.
    clear = vec(rim[0] * 1.08, -0.095 if abs(bearing) < 100 else 0.098, 0) - rim * (1, 1, 0)
    path += [
        rim + clear * ramp(fall, 0.03, 0.24) + wander * fall / 0.25 - (0, 0, fall) for fall in (0.07, 0.15, 0.26, drop)
    ]
    path = np.array(path)
    across = np.array([unit(np.cross((0, 0, 1), unit(p * (1, 1, 0)) + out * 0.5)) for p in path])
    across *= width / 2 * vec(0.4, 0.7, 0.9, 1, 1, 1, 1, 1, 1)[:, None]
    strip = sheet(np.stack([path - across, path + across], 1))
    return replace(strip, uvs=(strip.uvs + (column, 0)) / (HAIR_COLUMNS, 1))


def hair(rng):
    """Dense all round, but parted over the left of the face; a few strands cross it."""
    locks = [(bearing, 0, 0.04) for bearing in np.linspace(56, 316, 30)]
    locks += [(rng.uniform(52, 318), 1, 0.034) for _ in range(26)]
    locks += [
        (46, 1, 0.02),
        (41, 2, 0.02),
        (-37, 1, 0.024),
        (-30, 2, 0.024),
        (-21, 2, 0.02),
        (-11, 3, 0.022),
        (-3, 3, 0.012),
        (31, 3, 0.016),
    ]
    material = hair_material(rng)
    for bearing, column, width in locks:
        bearing = (bearing + 180) % 360 - 180
        lock = hair_lock(rng, bearing, column, width, rng.uniform(0.4, 0.62))
        loose = ramp(lock.points[:, 2], -0.02, -0.2)
        yield lock.made_of(material).bound({"head": 1 - loose, "hair" if abs(bearing) < 100 else "chest": loose})


def head_weights(p):
    x, y, z = p.T
    below_skull = ramp(z, -0.05, -0.1) * np.maximum(ramp(y + 0.55 * (z + 0.12), -0.03, -0.012), z < -0.137)
    jaw = ramp(z, -0.056, -0.098) * (1 - below_skull) * ramp(y, 0.02, -0.01)
    chest = ramp(z, -0.125, -0.165) * below_skull
    return {"head": 1 - below_skull - jaw, "jaw": jaw, "neck": below_skull - chest, "chest": chest}


def build():
    rng = np.random.default_rng(9)
    clay = sculpt_head()
    face = painted(clay.mesh(2000), "mira_face", 1024, lambda p: paint_face(clay, p), relief=7, roughness=0.55)
    in_mouth = ((mouth_gap(face.points) < 0.0015) & (face.points[:, 1] < -0.015))[face.faces].all(1)
    throat = face.only(in_mouth).made_of(Material("mira_throat", (0.01, 0, 0), roughness=1))
    eyes = eyeballs(
        EYE, EYE_RADIUS, eye_material("mira_eye", (0.52, 0.50, 0.44), (0.80, 0.84, 0.80), 0.35, glow=0.25), squint=7
    )
    parts = [
        mesh.bound(head_weights(mesh.points))
        for mesh in (face.only(~in_mouth), throat, *eyes, *teeth(rng), *stitches())
    ]
    return [mesh.moved(CENTRE) for mesh in (*parts, *hair(rng))]
