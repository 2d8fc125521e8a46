"""How Mira moves: long stillness, sudden jerks, and eyes that never leave the player. All clips play in place."""

import numpy as np

from characters.anatomy import SIDES, bend_back, curl, dangle, look, place_hand, plant_foot, step, stride
from characters.mesh import FORWARD, LEFT, UP, ramp, vec
from characters.mira import SKELETON
from characters.rig import Clip, Pose, angles, spasm, track, wave

WALK_SECONDS, WALK_SPEED = 1.1, 1.0
RUN_SECONDS, RUN_SPEED = 0.6, 3.2
CRAWL_SECONDS, CRAWL_SPEED = 0.8, 1.0
SLACK = -0.8  # the gape of a jaw at rest
STARE_UP = -14  # she is a child, and the player's eyes are above hers


def finish(pose, gape=0, hair_swing=0):
    """Drops the jaw (0 hangs open, 1 screams) and lets the front hair fall."""
    pose.move("jaw", vec(0.003, 0, -0.026) * gape)
    pose.turn("jaw", 6 * max(gape, 0))
    lean_back = min(0, np.degrees(np.arcsin(pose.facing("chest").apply(UP) @ FORWARD)))
    pose.face("hair", angles(lean_back + hair_swing - 4))
    return pose


def stand(pose, apart=0):
    plant_foot(pose, "l", SKELETON.place["foot_l"] + (0.01, -0.02 - apart, 0), toe_out=-8)
    plant_foot(pose, "r", SKELETON.place["foot_r"] + (-0.01, 0.04 + apart, 0.02), 14, toe_out=-20)


def idle(t):
    pose = Pose(SKELETON)
    jerk, shiver = spasm(t, 0.55, 0.16), spasm(t, 0.2, 0.07) * wave(t, 44)
    pose.move("hips", (0.014 * wave(t), 0, -0.012))
    bend_back(pose, 11 + 2 * wave(t, 2), -5 + 2 * wave(t, 1, 0.2) + 7 * jerk)
    look(pose, 4 - 16 * jerk, -17 + 3 * wave(t) + 58 * jerk, 5 * shiver)
    stand(pose)
    for side, sign in SIDES.items():
        dangle(pose, side, 4 + 2 * wave(t, 1, 0.2 * sign), 6, 8 + 14 * jerk * (sign > 0))
        curl(pose, side, 0.3 + 0.2 * wave(t, 3, 0.2 * sign) * wave(t, 2) + 0.2 * jerk)
    return finish(pose, SLACK + 0.1 * wave(t, 2) + 1.2 * jerk, 2 * wave(t))


def walk(t):
    pose = Pose(SKELETON)
    jerk = spasm(t, 0.52, 0.1)
    pose.move("hips", (0.022 * wave(t), 0, -0.05 - 0.016 * wave(t, 2, 0.2) + 0.012 * wave(t)))
    bend_back(pose, 17 + 4 * wave(t, 1, 0.6), -6 + 7 * wave(t, 1, 0.1), 9 * wave(t, 1, 0.25))
    look(pose, -4 + 4 * wave(t, 2), -24 + 5 * wave(t, 1, -0.1) - 13 * jerk, 7 * jerk)
    step(pose, "l", t, WALK_SPEED * WALK_SECONDS, 0.58, 0.045)
    step(pose, "r", t - 0.54, WALK_SPEED * WALK_SECONDS, 0.52, 0, drag=1)
    dangle(pose, "r", 6 + 9 * wave(t, 1, 0.1), 5)
    dangle(pose, "l", 16 - 6 * wave(t, 1, 0.1), 10, 52 + 12 * jerk)
    pose.turn("hand_l", roll=35)
    curl(pose, "l", 0.42 + 0.14 * wave(t, 3))
    curl(pose, "r", 0.25)
    return finish(pose, SLACK + 0.2 + 0.15 * wave(t, 2), 4 * wave(t, 2, 0.3))


def run(t):
    pose = Pose(SKELETON)
    pose.move("hips", (0.012 * wave(t), 0, -0.07 - 0.028 * wave(t, 2, -0.05)))
    bend_back(pose, 33 + 4 * wave(t, 2), 5 * wave(t), 12 * wave(t, 1, 0.25))
    look(pose, STARE_UP + 3 * wave(t, 2), -14 + 9 * wave(t, 3), 4 * wave(t, 4))
    for side, phase in (("l", t), ("r", t + 0.5)):
        step(pose, side, phase, RUN_SPEED * RUN_SECONDS, 0.34, 0.14)
        wrist = vec(0.24, -0.55 + 0.06 * wave(phase, 1, 0.25), 1.0 + 0.07 * SIDES[side] + 0.07 * wave(phase))
        place_hand(pose, side, wrist, vec(0.2, -0.7, 0.7), vec(0, -0.7, -0.7))
        curl(pose, side, 0.35 + 0.2 * wave(phase))
    return finish(pose, 0.8 + 0.2 * wave(t, 2), 12 + 7 * wave(t, 2, 0.2))


READY_WRIST = (0.24, -0.3, 1.0)


def attack(back, head, wrists, rise):
    """A looping blow: wound up at 0.35, landing at 0.52. Each argument holds the value at those two moments."""

    def pose_at(t):
        def through(ready, wound, landed):
            return track(t, (0, ready), (0.35, wound), (0.4, wound), (0.52, landed), (0.68, landed), (1, ready))

        pose = Pose(SKELETON)
        pose.move("hips", through((0, 0, -0.04), (0, 0.05, -0.03), (0, -0.17, rise)))
        bend_back(pose, *through((14, 0, 0), *back))
        look(pose, *through((STARE_UP, -15, 0), *head) + vec(0, 5, 4) * wave(t, 8) * ramp(np.abs(t - 0.62), 0.2, 0.1))
        stand(pose, 0.12)
        for side in SIDES:
            fingers = through((0.2, -0.7, 0.6), (0.3, 0, 1), (0.1, -0.6, 0.6))
            place_hand(pose, side, through(READY_WRIST, *wrists[side]), fingers, vec(-0.3, -0.8, -0.5))
            curl(pose, side, through(0.35, 0.05, 0.55))
        return finish(pose, through(0.2, 0.4, 1), through(0, -4, 8))

    return pose_at


rake = attack(
    back=[(-6, 8, -38), (24, -4, 30)],
    head=[(STARE_UP, 18, -8), (STARE_UP, -28, 5)],
    wrists={"r": [(0.36, 0.1, 1.42), (-0.08, -0.72, 1.12)], "l": [(0.2, -0.4, 1.0), (0.34, -0.15, 0.85)]},
    rise=-0.05,
)
maul = attack(
    back=[(-16, 0, 0), (32, 0, 0)],
    head=[(-40, 0, 0), (STARE_UP - 6, 14, 0)],
    wrists=dict.fromkeys(SIDES, [(0.26, 0.02, 1.5), (0.2, -0.76, 1.02)]),
    rise=-0.05,
)
throttle = attack(
    back=[(30, -8, 0), (12, 4, 0)],
    head=[(10, -55, 0), (STARE_UP - 4, 38, 0)],
    wrists=dict.fromkeys(SIDES, [(0.52, -0.16, 0.92), (0.16, -0.66, 1.33)]),
    rise=0.08,
)


def crawl(t):
    pose = Pose(SKELETON)
    pose.move("hips", (0.025 * wave(t), 0.2, -0.36 + 0.015 * wave(t, 2)))
    pose.turn("hips", 82, 0, 8 * wave(t, 1, 0.25))
    pose.turn("spine", 4, 9 * wave(t, 1, 0.25))
    pose.turn("chest", -10, 6 * wave(t, 1, 0.25), 9 * wave(t))
    look(pose, -8, -28 + 8 * wave(t) + 60 * spasm(t, 0.55, 0.2))
    for side, phase in (("l", t), ("r", t + 0.5)):
        behind, swing = stride(phase, CRAWL_SPEED * CRAWL_SECONDS * 0.6, 0.6)
        lift = np.sin(np.pi * swing)
        place_hand(
            pose, side, vec(0.29, behind - 0.24, 0.035 + 0.13 * lift), vec(0.3, -1, -0.6 * lift), -UP, elbow=(1, 0.4, 1)
        )
        curl(pose, side, 0.15 + 0.4 * lift)
        behind, swing = stride(phase + 0.45, CRAWL_SPEED * CRAWL_SECONDS * 0.6, 0.6)
        ankle = vec(SIDES[side] * 0.2, 0.55 + behind, 0.13 + 0.07 * np.sin(np.pi * swing))
        plant_foot(pose, side, ankle, 60, 20, knee=SIDES[side] * 0.5 * LEFT + vec(0, -0.6, -0.6))
    return finish(pose, 0.6 + 0.3 * wave(t, 2), 6 * wave(t, 2))


def sit_and_rock(t):
    pose = Pose(SKELETON)
    rock = wave(t)
    pose.move("hips", (0, 0.12, -0.625))
    pose.turn("hips", -20 + 8 * rock)
    pose.turn("spine", 20 + 2 * rock)
    pose.turn("chest", 22)
    look(pose, 26 + 9 * wave(t, 1, -0.08), -10)
    for side, sign in SIDES.items():
        plant_foot(pose, side, vec(sign * 0.06, -0.22, 0.055), toe_out=-8, knee=FORWARD + UP)
        place_hand(
            pose,
            side,
            vec(0.075, -0.225 - 0.01 * rock, 0.3 + 0.035 * sign),
            vec(-1, -0.25, -0.2),
            -FORWARD,
            elbow=(1, 0, -0.2),
        )
        curl(pose, side, 0.3 + 0.1 * rock)
    return finish(pose, SLACK, -6)


def lunge(t):
    """Her head lifts, she coils, and she flies at a camera 1.2 m ahead and 1.6 m up, to scream 0.3 m from it."""

    def through(still, coiled, arrived):
        return track(t, (0, still), (0.2, coiled), (0.36, arrived), (1, arrived))

    pose = Pose(SKELETON)
    flight = through(0, 0, 1)
    pose.move("hips", through((0, 0, -0.012), (0, 0.06, -0.16), (0, -0.62, 0.39)) + 0.05 * ramp(t, 0.36, 1) * FORWARD)
    bend_back(pose, through(11, 34, 38))
    look(
        pose,
        *through((30, -17, 0), (-8, -25, 0), (-2, 14, 0))
        + flight * vec(2 * wave(t, 11), 6 * wave(t, 7), 4 * wave(t, 9)),
    )
    for side, sign in SIDES.items():
        ankle = SKELETON.place[f"foot_{side}"] + flight * vec(0, -0.2 + 0.08 * sign, 0.52)
        plant_foot(pose, side, ankle, 75 * flight)
        wrist = through((0.17, -0.08, 0.58), (0.36, -0.1, 0.62), (0.16, -0.9, 1.5 + 0.03 * sign))
        place_hand(
            pose,
            side,
            wrist,
            through((0, -0.1, -1), (0.4, -0.8, -0.3), (0.1, -0.45, 1)),
            through((-1, 0, 0), (-0.5, 0, -1), (-0.6, -1, -0.2)),
        )
        curl(pose, side, through(0.3, 0.1, 0.4) + 0.1 * flight * wave(t, 5))
    return finish(pose, through(SLACK, 0.1, 1.25), 14 * flight)


CLIPS = [
    Clip("Idle", 4, idle),
    Clip("Walk", WALK_SECONDS, walk),
    Clip("Run", RUN_SECONDS, run, rate=40),
    Clip("Attack0", 1, rake),
    Clip("Attack1", 1, maul),
    Clip("Attack2", 1, throttle),
    Clip("Crawl", CRAWL_SECONDS, crawl, rate=40),
    Clip("SitRock", 2, sit_and_rock, rate=15),
    Clip("Lunge", 1.4, lunge),
]
