"""Mira, the ghost girl: her skeleton, limbs and gown."""

import numpy as np
from scipy.interpolate import PchipInterpolator

from characters import mira_head
from characters.anatomy import LEG, arm_weights, biped_bones, left, sculpt_left_arm
from characters.mesh import ramp, sheet, vec
from characters.paint import BLOOD, OLD_BLOOD, SOOT, Coat, noise, painted, veins
from characters.rig import Skeleton
from characters.sculpt import Clay, egg, rod

HAND_SIZE = 1.05
HEM = 0.34
SKELETON = Skeleton(
    biped_bones(
        spine=[(0, 0, 0.74), (0, 0.005, 0.85), (0, 0.005, 0.98), (0, 0.008, 1.14), (0, 0.005, 1.24)],
        left_arm=[(0.128, 0.005, 1.085), (0.15, 0.02, 0.83), (0.165, 0, 0.585), (0.165, 0, 0.502), (0.165, 0, 0.458)],
        left_leg=[(0.062, 0, 0.71), (0.062, -0.015, 0.39), (0.062, 0.01, 0.055)],
    )
    | {"jaw": ("head", mira_head.CENTRE + (0, 0, -0.035)), "hair": ("head", mira_head.CENTRE + (0, -0.05, -0.04))}
)

# Height, half width and half depth of the gown, from the neckline down.
GOWN = [
    (1.128, 0.052, 0.040),
    (1.122, 0.095, 0.052),
    (1.095, 0.13, 0.064),
    (1.02, 0.118, 0.078),
    (0.87, 0.112, 0.080),
    (0.70, 0.136, 0.10),
    (HEM, 0.175, 0.14),
]


def paint_limb(clay, p, filthy_below, clean_above, strap_height):
    coat = mira_head.dead_skin(p)
    height = p[:, 2] + 0.018 * noise(p, (0.012, 0.012, 0.05), 4, seed=7)
    strap = np.abs(p[:, 2] - strap_height) + 0.003 * noise(p, 0.01)
    coat.cover((0.27, 0.23, 0.26), 0.7 * ramp(strap, 0.028, 0.008))
    coat.cover(OLD_BLOOD, 0.7 * ramp(np.abs(strap - 0.011), 0.004, 0.001))
    coat.cover((0.27, 0.27, 0.26), 0.6 * ramp(noise(p, (0.02, 0.02, 0.07), 5, seed=15), -0.2, 1.8))
    coat.cover((0.22, 0.15, 0.14), 0.85 * ramp(height, clean_above, filthy_below))
    coat.cover(SOOT, 0.9 * ramp(height, filthy_below + 0.03, filthy_below - 0.03))
    coat.shade(1 - 1.3 * np.clip(clay.hollowness(p, 0.004) + 0.16, -0.15, 1))
    return coat.rgb


def arms():
    clay = sculpt_left_arm(SKELETON, 1, HAND_SIZE)
    arm = painted(
        clay.mesh(760), "mira_arm", 512, lambda p: paint_limb(clay, p, 0.445, 0.56, 0.625), relief=4, roughness=0.55
    )
    return arm.bound(arm_weights(SKELETON, arm.points, HAND_SIZE)).with_mirror()


def legs():
    hip, knee, ankle = (SKELETON.place[bone] for bone in left(LEG))
    clay = Clay((0, -0.16, -0.01), (0.125, 0.08, 0.62), 0.003)
    clay.add(rod(0.55 * hip + 0.45 * knee, knee, 0.036, 0.028))
    clay.add(egg(knee + (0, -0.014, 0), (0.022, 0.022, 0.028)), 0.008)
    clay.add(rod(knee, ankle, 0.026, 0.016), 0.01)
    clay.add(egg(knee + (0, 0.022, -0.11), (0.027, 0.029, 0.08)), 0.015)
    clay.add(egg(ankle, (0.024, 0.012, 0.012)), 0.006)
    clay.add(egg(ankle + (0, 0.012, -0.033), (0.021, 0.028, 0.022)), 0.015)
    for toe in range(5):
        ball = vec(0.042 + 0.0115 * toe, -0.095 + 0.006 * toe, 0.011)
        clay.add(rod(ankle - (0, 0, 0.012), ball, 0.015, 0.009), 0.006)
        clay.add(rod(ball, ball + (0.001 * toe, -0.034 + 0.002 * toe, -0.004), 0.0075 - 0.0005 * toe))
    leg = painted(clay.mesh(330), "mira_leg", 256, lambda p: paint_limb(clay, p, 0, 0.2, 0.11), roughness=0.55)
    return leg.bound(SKELETON.by_height(leg.points, left(LEG), (0.035, 0.02))).with_mirror()


def folds(p):
    return noise(p, (0.04, 0.04, 0.55), 2, seed=8)


def paint_cloth(p, hem):
    x, y, z = p.T
    coat = Coat(p, (0.64, 0.65, 0.60))
    dots = np.cos((x + 0.6 * y + z) * 200) * np.cos((x + 0.6 * y - z) * 200)
    coat.cover((0.33, 0.43, 0.46), 0.55 * ramp(dots, 0.72, 0.9))
    coat.stain((0.46, 0.39, 0.24), noise(p, (0.11, 0.11, 0.2), 5, seed=9) - 0.35, 0.65)
    coat.cover((0.24, 0.23, 0.19), 0.65 * ramp(noise(p, (0.03, 0.03, 0.2), 4, seed=10) + 2.5 * (0.7 - z), -0.6, 2.4))
    runs = noise(p, (0.013, 0.1, 0.3), 3, seed=11)
    soak = (y < 0) * (1.9 - 30 * np.abs(x - 0.005) - 4.6 * (1.12 - z) + 0.55 * runs + 0.25 * noise(p, 0.03, 4))
    coat.cover((0.4, 0.2, 0.13), 0.6 * ramp(soak, 0, 0.35))
    coat.cover(BLOOD, 0.95 * ramp(soak, 0.3, 0.5))
    coat.cover(OLD_BLOOD, ramp(np.minimum(soak, 1.2) + 0.3 * noise(p, (0.012, 0.012, 0.04), 4), 0.4, 1.6))
    coat.cover(OLD_BLOOD, ramp(noise(p, 0.008, 2, seed=12) + 0.7 * noise(p, 0.1, 1), 2.5, 2.8))
    coat.shade(
        0.92 + 0.13 * np.clip(folds(p), -3, 1) + 0.025 * noise(p, 0.003, 1) - 0.12 * veins(p, (0.08, 0.08, 0.14), 0.1)
    )
    unburnt = z - hem + (0.02 if hem == HEM else 0.007) * (noise(p, (0.035, 0.035, 0.09), 4, seed=13) - 2)
    coat.cover((0.27, 0.17, 0.08), 0.8 * ramp(unburnt, 0.07, 0.01))
    coat.cover(SOOT, ramp(unburnt, 0.025, 0.003))
    # Steps of 1/64 are invisible on cloth and halve the size of the PNG.
    return np.round(coat.cut_out(unburnt > 0) * 64) / 64


def gown():
    heights = np.concatenate([[1.128, 1.122, 1.095], np.linspace(1.03, HEM, 11)])[:, None]
    half_width, half_depth = PchipInterpolator(vec(*GOWN)[::-1, 0], vec(*GOWN)[::-1, 1:])(heights).transpose(2, 0, 1)
    around = np.linspace(0, 2 * np.pi, 37)
    grid = np.stack(np.broadcast_arrays(-half_width * np.sin(around), half_depth * np.cos(around) + 0.004, heights), -1)
    depth = 0.075 * ramp(grid[..., 2], 1.2, 0.7) * folds(grid.reshape(-1, 3)).reshape(grid.shape[:2])
    grid[..., :2] *= 1 + depth[..., None]
    cloth = painted(sheet(grid), "mira_gown", 1024, lambda p: paint_cloth(p, HEM), two_sided=True)

    x, _, z = cloth.points.T
    skirt, leftward, below_knee = ramp(z, 0.76, 0.6), ramp(x, -0.07, 0.07), 0.6 * ramp(z, 0.44, 0.33)
    weights = {
        bone: w * (1 - skirt)
        for bone, w in SKELETON.by_height(cloth.points, ["hips", "spine", "chest"], (0.06, 0.06)).items()
    }
    for side, share in (("l", leftward), ("r", 1 - leftward)):
        weights |= {f"thigh_{side}": skirt * share * (1 - below_knee), f"shin_{side}": skirt * share * below_knee}
    return cloth.bound(weights)


def sleeves():
    around = np.linspace(0, 2 * np.pi, 11)
    sections = [
        (0.09, 1.112, 0),
        (0.113, 1.108, 0.026),
        (0.126, 1.075, 0.036),
        (0.135, 1.01, 0.037),
        (0.141, 0.93, 0.04),
    ]
    grid = np.array([[(x - r * np.sin(a), 0.007 + r * np.cos(a), z) for a in around] for x, z, r in sections])
    grid[2:, :, :2] += 0.003 * folds(grid[2:].reshape(-1, 3) * (2, 2, 1)).reshape(3, -1, 1)
    sleeve = painted(sheet(grid), "mira_sleeve", 256, lambda p: paint_cloth(p, 0.93), two_sided=True)
    on_arm = ramp(sleeve.points[:, 2], 1.135, 1.07)
    return sleeve.bound({"upper_arm_l": on_arm, "chest": 1 - on_arm}).with_mirror()


def build():
    return [*mira_head.build(), *arms(), *legs(), gown(), *sleeves()]
