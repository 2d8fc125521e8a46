"""The player's right arm and flashlight, as the camera at the origin sees them. It is modelled about the middle of the grip."""

import numpy as np

from characters.mesh import FORWARD, Material, lathe, length, ramp, vec
from characters.paint import Coat, blot, noise, painted, veins
from characters.rig import Skeleton
from characters.sculpt import Clay, block, egg, rod

GRIP = vec(-0.185, -0.39, -0.155)
WRIST, ELBOW = vec(-0.03, 0.088, -0.022), vec(-0.11, 0.33, -0.13)
BOUNCE = 0.035  # the arm is behind its own beam; this glow stands for the light that the walls throw back
BARREL, LENS = 0.017, 0.165
SKELETON = Skeleton(
    {"forearm": (None, GRIP + ELBOW), "hand": ("forearm", GRIP + WRIST), "lens": ("hand", GRIP + LENS * FORWARD)}
)
THUMB = [
    WRIST + (0.012, -0.018, 0.012),
    vec(-0.012, 0.026, 0.024),
    vec(-0.003, -0.008, 0.031),
    vec(0.002, -0.036, 0.029),
]


def finger_joints():
    """Each finger starts at the outside of the barrel and wraps beneath it."""
    for y, size in ((-0.036, 1), (-0.015, 1.03), (0.005, 0.98), (0.023, 0.86)):
        yield size, [
            vec(x, y + dy, z)
            for x, dy, z in (
                (-0.034, 0.014, -0.008),
                (-0.01, -0.006, -0.032),
                (0.019, -0.003, -0.021),
                (0.026, 0.004, 0.002 - 0.06 * (1 - size)),
            )
        ]


def sculpt_hand():
    clay = Clay((-0.08, -0.065, -0.07), (0.045, 0.17, 0.05), 0.0013)
    clay.add(rod(WRIST, WRIST + 0.2 * (ELBOW - WRIST), 0.024, 0.027))
    clay.add(egg((-0.028, 0.04, -0.01), (0.016, 0.045, 0.03)), 0.014)
    clay.add(egg((-0.006, 0.052, -0.022), (0.022, 0.03, 0.017)), 0.012)
    for size, joints in finger_joints():
        clay.add(rod(WRIST + (-0.008, 0, 0), joints[0], 0.01, 0.011), 0.008)
        for i, (start, end) in enumerate(zip(joints, joints[1:])):
            clay.add(rod(start, end, (0.0108 - 0.0009 * i) * size, (0.0098 - 0.0009 * i) * size), 0.002)
    for start, end, radius, blend in zip(THUMB, THUMB[1:], (0.018, 0.012, 0.0108), (0.012, 0.005, 0.002)):
        clay.add(rod(start, end, radius, radius * 0.82), blend)
    clay.add(rod(THUMB[1], (-0.03, -0.012, 0.002), 0.008), 0.012)
    clay.add(egg(THUMB[2] + (0, 0, 0.001), 0.0112), 0.003)
    return clay


def paint_hand(clay, p):
    coat = Coat(p, (0.66, 0.51, 0.43))
    coat.cover((0.58, 0.38, 0.33), 0.6 * ramp(noise(p, 0.014, 4), -0.5, 2))
    coat.cover((0.42, 0.42, 0.44), 0.3 * veins(p, (0.03, 0.09, 0.03), 0.2) * ramp(p[:, 1], 0.01, 0.04))
    for joint in (*THUMB[1:3], *(joint for _, joints in finger_joints() for joint in joints[:3])):
        near = ramp(length(p - joint), 0.016, 0.009)
        coat.cover((0.58, 0.36, 0.32), 0.5 * near)
        coat.shade(1 - 0.22 * near * veins(p, (0.03, 0.005, 0.03), 0.35))
    nail = blot(p, THUMB[3] + (0, 0.002, 0.008), (0.0068, 0.009, 0.006))
    coat.cover((0.36, 0.24, 0.2), ramp(nail, 1.15, 1))
    coat.cover((0.72, 0.58, 0.54), ramp(nail, 1, 0.85))
    coat.cover((0.25, 0.2, 0.16), 0.4 * ramp(noise(p, 0.025, 5, seed=40), 0.5, 2.2))
    coat.shade((1 + 0.035 * noise(p, 0.0012, 1)) * (1 - 1.2 * np.clip(clay.hollowness(p, 0.004) + 0.15, -0.1, 1)))
    coat.shade(0.45 + 0.55 * ramp(length(p[:, [0, 2]]), BARREL, BARREL + 0.008))
    return coat.rgb


def sleeve():
    def paint(p):
        coat = Coat(p, (0.25, 0.24, 0.17))
        coat.cover((0.12, 0.12, 0.09), 0.7 * ramp(noise(p, 0.02, 4), 0.2, 1.2))
        coat.shade((1 + 0.1 * noise(p, 0.0015, 1)) * (1 - 2.5 * np.clip(clay.hollowness(p, 0.005) + 0.06, -0.15, 1)))
        return coat.rgb

    cuff = WRIST + 0.17 * (ELBOW - WRIST)
    clay = Clay((-0.18, 0.07, -0.2), (0.02, 0.4, 0.02), 0.0025)
    clay.add(rod(cuff, cuff + 0.1 * (ELBOW - WRIST), 0.035))
    clay.add(rod(cuff + 0.16 * (ELBOW - WRIST), ELBOW, 0.041, 0.052), 0.004)
    clay.emboss(lambda p: 0.002 * noise(p, (0.06, 0.02, 0.06), 2))
    return painted(clay.mesh(450), "arm_sleeve", 512, paint, glow=BOUNCE)


def paint_flashlight(p):
    ahead, around = -p[:, 1], np.arctan2(p[:, 0], p[:, 2])
    coat = Coat(p, (0.17, 0.18, 0.19))
    coat.shade(1 + 0.45 * np.sin(around * 22) * ramp(np.abs(ahead - 0.01), 0.068, 0.066))
    coat.shade(1 - 0.6 * ramp(np.sin(around * 10), 0.2, 0.6) * ramp(np.abs(ahead - 0.138), 0.011, 0.009))
    for edge, width in ((-0.052, 0.003), (0.088, 0.003), (0.122, 0.002), (0.16, 0.008)):
        coat.cover((0.58, 0.58, 0.55), ramp(np.abs(ahead - edge) + 0.0004 * noise(p, 0.004), width, width * 0.6))
    coat.cover((0.45, 0.45, 0.43), 0.7 * ramp(noise(p, (0.003, 0.012, 0.003), 3, seed=41), 1.7, 2.2))
    return coat.rgb


def flashlight():
    profile = [
        (LENS - 0.004, 0.025),
        (LENS, 0.026),
        (LENS, 0.029),
        (0.152, 0.03),
        (0.15, 0.028),
        (0.122, 0.028),
        (0.105, 0.022),
        (0.09, 0.0185),
        (0.085, BARREL),
        (0.02, BARREL),
        (-0.048, BARREL),
        (-0.05, 0.0185),
        (-0.062, 0.0185),
        (-0.066, 0.014),
        (-0.066, 0),
    ]
    switch = Clay((-0.012, -0.075, 0.008), (0.012, -0.03, 0.03), 0.001)
    switch.add(block((-0.006, -0.068, 0.012), (0.006, -0.04, 0.0225), 0.003))
    return [
        painted(lathe(profile[::-1], 20), "flashlight", 256, paint_flashlight, roughness=0.35, glow=BOUNCE),
        lathe([(LENS - 0.003, 0.026), (LENS - 0.003, 0)], 20).made_of(
            Material("flashlight_lens", (1, 0.95, 0.8), glow=1)
        ),
        switch.mesh(60).made_of(Material("flashlight_switch", (0.42, 0.07, 0.05))),
    ]


def build():
    clay = sculpt_hand()
    hand = painted(
        clay.mesh(1500), "arm_hand", 512, lambda p: paint_hand(clay, p), relief=4, roughness=0.6, glow=BOUNCE
    )
    on_hand = ramp(hand.points[:, 1], WRIST[1] + 0.02, WRIST[1] - 0.02)
    parts = [
        hand.bound({"hand": on_hand, "forearm": 1 - on_hand}),
        sleeve().bound("forearm"),
        *(mesh.bound("hand") for mesh in flashlight()),
    ]
    return [mesh.moved(GRIP) for mesh in parts]
