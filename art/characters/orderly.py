"""The axe ghost: a burnt orderly, two metres tall, in tunic and rubber apron."""

import numpy as np

from characters import orderly_head
from characters.anatomy import ARM, LEG, arm_weights, biped_bones, left, sculpt_left_arm
from characters.mesh import FORWARD, MIRROR, Material, lathe, ramp, sheet, tube, vec
from characters.paint import BLOOD, OLD_BLOOD, SOOT, Coat, noise, painted, veins
from characters.rig import Skeleton
from characters.sculpt import Clay, Shape, block, egg, rod

HAND_SIZE = 1.3
GRIP = vec(-0.232, 0, 0.835)  # the middle of the right fist; the haft rests along FORWARD through it, blade down
HAFT = 0.8
SKELETON = Skeleton(
    biped_bones(
        spine=[(0, 0, 1.1), (0, 0.01, 1.24), (0, 0.015, 1.44), (0, 0.01, 1.72), (0, -0.01, 1.86)],
        left_arm=[(0.205, 0.015, 1.645), (0.24, 0.04, 1.28), (0.26, 0, 0.935), (0.26, 0, 0.83), (0.26, 0, 0.775)],
        left_leg=[(0.095, 0, 1.06), (0.1, -0.025, 0.58), (0.1, 0.015, 0.085)],
    )
    | {"axe": ("hand_r", GRIP), "axe_head": ("axe", GRIP + HAFT * FORWARD - (0, 0, 0.06))}
)
TORSO = ["hips", "spine", "chest"]


def paint_uniform(clay, p, colour):
    coat = Coat(p, colour)
    coat.stain((0.27, 0.23, 0.14), noise(p, 0.16, 5, seed=26), 0.6)
    scorch = noise(p, (0.17, 0.17, 0.26), 5, seed=27) - 2 * p[:, 0] + 0.25
    coat.cover((0.2, 0.12, 0.06), 0.85 * ramp(scorch, -0.3, 0.5))
    coat.cover(SOOT, ramp(scorch, 0.3, 0.8))
    coat.cover((0.2, 0.06, 0.04), ramp(scorch, 1.35, 1.45) * ramp(noise(p, 0.015), -1.5, 1))
    coat.cover((0.07, 0.06, 0.055), ramp(p[:, 2], 0.125, 0.11))
    coat.shade((1 + 0.05 * noise(p, 0.004, 1)) * (1 - 2.2 * np.clip(clay.hollowness(p, 0.009) + 0.06, -0.12, 1)))
    return coat.rgb


def garment(clay, name, triangles, size, colour=(0.37, 0.42, 0.39)):
    clay.emboss(
        lambda p: 0.0028
        * noise(p + 0.5 * p[:, [2, 2, 0]] * (0.4, 0, 1), (0.05, 0.05, 0.16), 2, seed=28)
        * (p[:, 2] > 0.12)
    )
    return painted(clay.mesh(triangles), name, size, lambda p: paint_uniform(clay, p, colour), relief=6)


def tunic():
    clay = Clay((-0.26, -0.14, 0.93), (0.26, 0.17, 1.78), 0.005)
    clay.add(egg((0, 0.02, 1.5), (0.165, 0.112, 0.2)))
    clay.add(block((-0.135, -0.08, 1.05), (0.135, 0.09, 1.45), 0.075), 0.04)
    clay.add(block((-0.175, -0.095, 0.95), (0.175, 0.105, 1.15), 0.07), 0.05)
    clay.add(rod((0.04, 0.025, 1.69), (0.19, 0.015, 1.645), 0.045), 0.04, mirror=True)
    clay.add(egg((0.08, 0.1, 1.57), (0.05, 0.035, 0.08)), 0.02, mirror=True)
    clay.cut(rod((0, -0.025, 1.7), (0, 0, 1.8), 0.052), 0.008)
    cloth = garment(clay, "orderly_tunic", 1000, 512)
    return cloth.bound(SKELETON.by_height(cloth.points, TORSO, (0.08, 0.1)))


def sleeves():
    shoulder, elbow = (SKELETON.place[bone] for bone in left(ARM[:2]))
    cuff = elbow + 0.22 * (shoulder - elbow)
    clay = Clay((0.12, -0.06, 1.28), (0.32, 0.11, 1.72), 0.004)
    clay.add(rod(shoulder - (0, 0, 0.01), cuff + (0, 0, 0.03), 0.052, 0.043))
    clay.add(egg(cuff, (0.05, 0.05, 0.024)), 0.004)
    return garment(clay, "orderly_sleeve", 220, 256).bound("upper_arm_l").with_mirror()


def trousers():
    hip, knee, ankle = (SKELETON.place[bone] for bone in left(LEG))
    clay = Clay((0, -0.23, -0.01), (0.2, 0.11, 1.15), 0.005)
    clay.add(rod(hip - (0.005, 0, 0.02), knee, 0.076, 0.054))
    clay.add(rod(knee, ankle + (0, 0, 0.08), 0.054, 0.05), 0.01)
    clay.add(rod(ankle, ankle + (0, -0.15, -0.045), 0.042, 0.032), 0.005)
    clay.add(block((0.05, -0.2, 0), (0.15, 0.075, 0.04), 0.018), 0.025)
    cloth = garment(clay, "orderly_trousers", 480, 512, (0.25, 0.28, 0.27))
    return cloth.bound(SKELETON.by_height(cloth.points, left(LEG), (0.06, 0.03))).with_mirror()


def arms():
    def as_on_head(p):
        """The burns are laid out for the head, about x = 0."""
        return p * MIRROR + (0.25, 0, 0)

    def paint(p):
        coat = orderly_head.burnt_skin(as_on_head(p))
        coat.shade(1 - 1.3 * np.clip(clay.hollowness(p, 0.005) + 0.16, -0.15, 1))
        return coat.rgb

    clay = sculpt_left_arm(SKELETON, 1.45, HAND_SIZE)
    arm = painted(
        clay.mesh(680),
        "orderly_arm",
        512,
        paint,
        lambda p: orderly_head.embers(as_on_head(p)),
        relief=8,
        roughness=0.65,
    )
    return arm.bound(arm_weights(SKELETON, arm.points, HAND_SIZE)).with_mirror()


def apron_folds(p):
    return noise(p, (0.07, 1, 0.9), 2, seed=29)


def paint_apron(p):
    x, _, z = p.T
    coat = Coat(p, (0.54, 0.52, 0.44))
    coat.stain((0.36, 0.28, 0.15), noise(p, (0.14, 0.14, 0.25), 5, seed=30), 0.7)
    coat.shade(1 - 0.3 * veins(p, 0.12, 0.05))
    gore = (
        0.6 * noise(p, (0.022, 1, 0.4), 3, seed=31)
        + 0.6 * noise(p, 0.1, 5, seed=32)
        + 1.1
        - 3 * np.abs(z - 1.05)
        - 4 * np.abs(x + 0.03)
    )
    coat.cover(BLOOD, 0.92 * ramp(gore, 0.2, 0.4))
    coat.cover(OLD_BLOOD, ramp(gore, 0.5, 1.2))
    coat.cover(OLD_BLOOD, ramp(noise(p, 0.011, 2, seed=33) + 0.5 * gore, 1.6, 1.9))
    coat.shade(0.92 + 0.12 * np.clip(apron_folds(p), -3, 1))
    unburnt = z - 0.53 + 0.25 * x + 0.025 * noise(p, 0.07, 4, seed=34)
    coat.cover(SOOT, ramp(unburnt, 0.16, 0))
    return np.round(coat.cut_out(unburnt > 0) * 64) / 64


def apron():
    rows = [
        (1.6, 0.095, 0.098),
        (1.5, 0.105, 0.112),
        (1.38, 0.12, 0.11),
        (1.27, 0.15, 0.105),
        (1.2, 0.16, 0.105),
        (1.08, 0.195, 0.122),
        (0.95, 0.21, 0.13),
        (0.82, 0.215, 0.135),
        (0.68, 0.215, 0.14),
        (0.55, 0.215, 0.14),
        (0.43, 0.215, 0.14),
    ]
    across = np.linspace(-1, 1, 15)
    grid = np.array(
        [
            np.column_stack(
                [
                    across * width,
                    -depth * (1 - (across * width / (max(width, 0.17) + 0.004)) ** 4) ** 0.5,
                    np.full(15, z),
                ]
            )
            for z, width, depth in rows
        ]
    )
    grid[..., 1] -= 0.008 * ramp(grid[..., 2], 1.3, 0.8) * apron_folds(grid.reshape(-1, 3)).reshape(grid.shape[:2])
    strap = Material("orderly_strap", (0.13, 0.11, 0.09))
    paths = [
        [grid[0, -2], (0.078, -0.058, 1.675), (0.074, -0.015, 1.73), (0.062, 0.045, 1.742), (0, 0.078, 1.73)],
        [grid[4, -1], (0.15, 0.04, 1.2), (0.1, 0.1, 1.2), (0, 0.106, 1.2)],
    ]
    straps = [side for path in paths for side in tube(path, 0.006, 4).made_of(strap).with_mirror()]
    for mesh in (painted(sheet(grid), "orderly_apron", 512, paint_apron, roughness=0.6, two_sided=True), *straps):
        x, _, z = mesh.points.T
        skirt, leftward = ramp(z, 1.12, 0.9), ramp(x, -0.13, 0.13)
        weights = {bone: w * (1 - skirt) for bone, w in SKELETON.by_height(mesh.points, TORSO, (0.08, 0.1)).items()}
        yield mesh.bound(weights | {"thigh_l": skirt * leftward, "thigh_r": skirt * (1 - leftward)})


def blade_distance(p):
    """A flared bit below the haft and a pick above it."""
    x, y, z = np.moveaxis(p, -1, 0)
    heights = (-0.17, -0.08, -0.025, 0.03, 0.14)
    thickness, width = np.interp(z, heights, (0.002, 0.011, 0.021, 0.02, 0.002)), np.interp(
        z, heights, (0.075, 0.046, 0.038, 0.034, 0.003)
    )
    along = y + HAFT - np.interp(z, heights, (0.022, 0.004, 0, 0, 0.025))
    return np.maximum.reduce([np.abs(x) - thickness, np.abs(along) - width, -0.168 + 2.5 * along**2 - z, z - 0.14])


def paint_blade(p):
    coat = Coat(p, (0.38, 0.06, 0.04))
    coat.cover((0.13, 0.1, 0.09), ramp(noise(p, 0.025, 4, seed=35), 0.5, 0.7))
    coat.cover((0.5, 0.51, 0.5), ramp(np.abs(p[:, 2] + 0.01) + 0.003 * noise(p, 0.01), 0.105, 0.115))
    coat.cover(OLD_BLOOD, 0.9 * ramp(noise(p, (0.02, 0.014, 0.06), 3, seed=36), 0.3, 0.7))
    return coat.rgb


def paint_haft(p):
    coat = Coat(p, (0.3, 0.21, 0.13))
    coat.shade(1 + 0.15 * noise(p, (0.004, 0.15, 0.004), 2))
    coat.cover(SOOT, 0.9 * ramp(noise(p, 0.09, 4), -0.2, 1))
    return coat.rgb


def axe():
    low, high = (-0.03, -HAFT - 0.08, -0.18), (0.03, -HAFT + 0.11, 0.15)
    clay = Clay(low, high, 0.002)
    clay.add(Shape(blade_distance, low, high))
    blade = painted(clay.mesh(170), "axe_blade", 256, paint_blade, roughness=0.35)
    haft = lathe(
        [
            (-0.125, 0),
            (-0.12, 0.025),
            (-0.07, 0.017),
            (0.3, 0.017),
            (HAFT - 0.1, 0.02),
            (HAFT + 0.045, 0.017),
            (HAFT + 0.045, 0),
        ],
        8,
    )
    return [mesh.moved(GRIP).bound("axe") for mesh in (blade, painted(haft, "axe_haft", 128, paint_haft))]


def build():
    return [*orderly_head.build(), tunic(), *sleeves(), *trousers(), *arms(), *apron(), *axe()]
