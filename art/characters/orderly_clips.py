"""How the orderly moves: heavy and stooped. All clips play in place.

The game slows several clips (see AnimationSpeeds), so those are made short by the same factor and keyed densely.
"""

from characters.anatomy import SIDES, bend_back, curl, dangle, look, place_hand, plant_foot, step, turn_hand
from characters.mesh import FORWARD, MIRROR, UP, ramp, unit, vec
from characters.orderly import GRIP, SKELETON
from characters.rig import Clip, Pose, aligning, spasm, track, wave

WALK_SECONDS, WALK_SPEED = 1.4, 1.5
RUN_SECONDS, RUN_SPEED = 0.6, 6.0
STOOP = 10

# Where the right fist is, where the haft points and where the blade points.
CARRIED = ((-0.24, -0.25, 1.0), (0.78, -0.3, 0.55), (0.1, -0.8, -0.6))
TRAILED = ((-0.33, -0.1, 0.84), (-0.1, -0.62, -0.72), (0, 0.8, -0.5))


def hold_axe(pose, fist, haft, blade, both_hands_apart=None):
    rotation = aligning(FORWARD, -UP, vec(*haft), vec(*blade))
    to_wrist = SKELETON.place["hand_r"] - GRIP
    grips = {"r": fist + rotation.apply(to_wrist)}
    if both_hands_apart:
        grips["l"] = fist + both_hands_apart * unit(vec(*haft)) + rotation.apply(to_wrist * MIRROR)
    for side, wrist in grips.items():
        pose.reach(f"hand_{side}", wrist, vec(SIDES[side], 0.25, -0.55))
        turn_hand(pose, side, rotation)
        curl(pose, side, 1)


def hang_left_arm(pose, swing=0):
    dangle(pose, "l", 4 + swing, 6, 12 + max(swing, 0))
    curl(pose, "l", 0.5)


def stand(pose, apart=0.1):
    for side, sign in SIDES.items():
        plant_foot(pose, side, SKELETON.place[f"foot_{side}"] + (0.05 * sign, -apart * sign, 0), toe_out=12)


def standing(t):
    pose = Pose(SKELETON)
    pose.move("hips", (0.02 * wave(t), 0.03, -0.035))
    bend_back(pose, 20 + 2.5 * wave(t, 2), 5)
    pose.turn("chest", STOOP)
    stand(pose)
    return pose


def idle(t):
    pose = standing(t)
    look(pose, 10 + 3 * wave(t, 2, -0.1), 12, 32 * wave(t))
    hold_axe(pose, vec(*CARRIED[0]) + 0.012 * wave(t, 2) * UP, *CARRIED[1:], 0.46)
    return pose


def idle_trailing(t):
    pose = standing(t)
    jerk = spasm(t, 0.6, 0.14)
    look(pose, 16 - 14 * jerk + 3 * wave(t, 2, -0.1), 14 - 36 * jerk, 8 * wave(t))
    hold_axe(pose, *TRAILED)
    hang_left_arm(pose, 3 * wave(t))
    return pose


def gait(running, arms):
    def pose_at(t):
        pose = Pose(SKELETON)
        pose.move("hips", (0.035 * wave(t), 0, -0.11 - 0.055 * wave(t, 2, 0.05 if running else 0.22)))
        bend_back(pose, (40 if running else 25) + 3 * wave(t, 2, 0.1), 3 + 5 * wave(t), 10 * wave(t, 1, 0.25))
        pose.turn("chest", STOOP)
        look(pose, 12 + 3 * wave(t, 2), 13 + 4 * wave(t, 1, -0.15))
        cycle = (RUN_SPEED * RUN_SECONDS, 0.27, 0.26) if running else (WALK_SPEED * WALK_SECONDS, 0.52, 0.06)
        step(pose, "l", t, *cycle)
        step(pose, "r", t + 0.5, *cycle, drag=0 if running else 0.5)
        arms(pose, t)
        return pose

    return pose_at


def axe_across(pose, t):
    hold_axe(pose, pose.place("upper_arm_r") + (-0.03, -0.12, -0.54 + 0.02 * wave(t, 2)), *CARRIED[1:], 0.46)


def axe_dragged(pose, t):
    hold_axe(pose, pose.place("upper_arm_r") + (-0.12, 0.2, -0.74), (-0.1, -0.7, -0.6), (0, 0.6, -0.8))
    hang_left_arm(pose, -22 * wave(t, 1, 0.25))


def left_hand_raised(pose, t):
    axe_dragged(pose, t)
    dangle(pose, "l", 25 + 6 * wave(t), 14, 95)
    curl(pose, "l", 0.85)


def keyed(t, keys):
    """Each key is a time and a tuple of vectors; gives those vectors at t."""
    return track(t, *[(time, vectors) for time, *vectors in keys])


def swing(keys):
    """Each key: time, shift of the hips, bend of the back, then the axe as in CARRIED."""

    def pose_at(t):
        pose = Pose(SKELETON)
        hips, back, *axe = keyed(t, keys)
        pose.move("hips", hips)
        bend_back(pose, *back)
        look(pose, 4 + 0.15 * back[0], 10)
        stand(pose, 0.26)
        hold_axe(pose, *axe, float(track(t, (0, 0.46), (0.06, 0.16), (0.75, 0.16), (1, 0.46))))
        return pose

    return pose_at


READY = ((0, 0.02, -0.07), (20, 4, 0), *CARRIED)
BURIED = ((0, -0.24, -0.24), (62, 0, 8), (0, -0.8, 0.72), (0, -0.75, -0.62), (0, 0.62, -0.75))
SWEPT = ((0.05, -0.18, -0.14), (30, 0, 48), (0.36, -0.58, 1.2), (0.95, -0.1, -0.1), (0.1, 1, 0))
chop = swing(
    [
        (0, *READY),
        (0.06, (0, 0.05, -0.06), (6, 0, -18), (-0.16, -0.46, 1.5), (0.1, -0.05, 1), (0, -1, 0.1)),
        (0.13, (0, 0.08, -0.05), (-12, -5, -22), (-0.16, -0.06, 2.0), (-0.1, 0.9, 0.3), (0, -0.3, 0.9)),
        (0.17, (0, -0.08, -0.08), (14, 0, -8), (-0.06, -0.58, 1.85), (0, -0.25, 1), (0, -1, -0.25)),
        (0.2, (0, -0.2, -0.16), (42, 0, 4), (0, -0.95, 1.25), (0, -1, 0.1), (0, -0.1, -1)),
        (0.235, *BURIED),
        (0.42, *BURIED),
        (0.48, (0, -0.14, -0.22), (52, 6, 0), (0, -0.74, 0.8), (0, -0.7, -0.7), (0, 0.7, -0.7)),
        (0.54, *BURIED),
        (0.66, (0, 0.06, -0.1), (14, -4, -12), (-0.16, -0.36, 1.1), (0.2, -0.9, 0.1), (0, -0.1, -1)),
        (0.85, *READY),
        (1, *READY),
    ]
)
sweep = swing(
    [
        (0, *READY),
        (0.25, (-0.05, 0.06, -0.08), (10, 0, -55), (-0.46, -0.06, 1.42), (-0.6, 0.55, 0.55), (-0.6, -0.8, 0)),
        (0.42, (0, -0.16, -0.12), (26, 0, 0), (-0.02, -0.78, 1.32), (-0.1, -1, 0.05), (1, -0.1, 0)),
        (0.55, *SWEPT),
        (0.68, *SWEPT),
        (1, *READY),
    ]
)


def kick(t):
    pose = Pose(SKELETON)
    rest = SKELETON.place["foot_r"]
    out = track(t, (0, 0), (0.45, 1), (0.6, 1), (1, 0))
    pose.move("hips", (0.06 * out, -0.1 * out, -0.04))
    bend_back(pose, 20 - 36 * out)
    look(pose, 10, 10)
    stand(pose)
    plant_foot(
        pose,
        "r",
        track(
            t, (0, rest), (0.3, (-0.1, -0.25, 0.65)), (0.45, (-0.05, -1.0, 0.95)), (0.7, (-0.1, -0.4, 0.5)), (1, rest)
        ),
        -65 * out,
        knee=FORWARD + UP,
    )
    hold_axe(pose, pose.place("upper_arm_r") + (-0.18, 0, -0.72), *TRAILED[1:])
    hang_left_arm(pose, 40 * out)
    return pose


def throw(t):
    pose = standing(0)
    back, wrist = keyed(
        t,
        [
            (0, (0, 0, 0), (0.3, -0.3, 1.2)),
            (0.1, (-10, 0, 18), (0.6, -0.1, 1.55)),
            (0.2, (-22, 0, 35), (0.48, 0.15, 2.0)),
            (0.4, (16, 0, -25), (0.1, -0.95, 1.5)),
            (1, (0, 0, 0), (0.3, -0.3, 1.2)),
        ],
    )
    pose.turn("spine", *back)
    look(pose, 5, 10)
    place_hand(pose, "l", wrist)
    curl(pose, "l", track(t, (0, 0.85), (0.3, 0.85), (0.4, 0), (1, 0.85)))
    hold_axe(pose, pose.place("upper_arm_r") + (-0.12, 0.05, -0.74), *TRAILED[1:])
    return pose


def hit(t):
    pose = standing(0)
    recoil = track(t, (0, 0), (0.15, 1), (1, 0))
    pose.turn("spine", -18 * recoil, 0, -16 * recoil)
    look(pose, 10 - 42 * recoil, 12 + 16 * recoil * wave(t, 4))
    hold_axe(pose, pose.place("upper_arm_r") + (-0.12 - 0.15 * recoil, 0, -0.72), *TRAILED[1:])
    hang_left_arm(pose, 40 * recoil)
    return pose


def death(buckled, fallen, ankle, axe_at_rest):
    """buckled and fallen: the hips' shift and rotation halfway and at the end. ankle: where the left one ends up."""

    def pose_at(t):
        pose = Pose(SKELETON)
        bounced = (vec(*fallen[0]) + 0.04 * UP, fallen[1])
        shift, turn = keyed(
            t,
            [
                (0, (0, 0.03, -0.035), (8, 0, 0)),
                (0.35, *buckled),
                (0.5, *buckled),
                (0.75, *fallen),
                (0.82, *bounced),
                (0.9, *fallen),
                (1, *fallen),
            ],
        )
        down = ramp(t, 0.5, 0.75)
        pose.move("hips", shift)
        pose.turn("hips", *turn)
        pose.turn("chest", 14 * (1 - down))
        pose.turn("head", track(t, (0, 0), (0.2, -35), (0.5, 20), (0.8, 0)), 0, 60 * down)
        for side, sign in SIDES.items():
            start = SKELETON.place[f"foot_{side}"] + (0.05 * sign, -0.1 * sign, 0)
            foot = start + (vec(*ankle) * (sign, 1, 1) - start) * ramp(t, 0.2, 0.75)
            plant_foot(
                pose, side, foot, turn[0] * 0.9, 20, knee=pose.facing("hips").apply(FORWARD) + (0.8 * sign * down, 0, 0)
            )
        for side, sign in SIDES.items():
            wrist = pose.place(f"upper_arm_{side}") + (sign * (0.14 + 0.35 * down), -0.05, -0.66 + 0.5 * down)
            wrist[2] = max(wrist[2], 0.06)
            pose.reach(f"hand_{side}", wrist, vec(sign, 0.5, 0.3))
        lowered = ramp(t, 0, 0.45)
        turn_hand(
            pose,
            "r",
            aligning(FORWARD, -UP, *(vec(*a) + (vec(*b) - a) * lowered for a, b in zip(TRAILED[1:], axe_at_rest))),
        )
        curl(pose, "r", 1)
        curl(pose, "l", 0.5)
        return pose

    return pose_at


AXE_ON_FLOOR = ((-0.3, -1, 0), (-1, 0.3, -0.05))
fall_on_face = death(((0, -0.15, -0.48), (10, 0, 0)), ((0, -0.5, -0.97), (88, 0, 0)), (0.16, 0.48, 0.14), AXE_ON_FLOOR)
fall_on_back = death(
    ((0, 0.25, -0.25), (-18, 0, 10)), ((0, 0.7, -0.98), (-88, 0, 0)), (0.22, -0.24, 0.09), AXE_ON_FLOOR
)
crumple = death(((0.05, 0.1, -0.45), (30, 12, 15)), ((0.1, 0.4, -0.97), (-86, 0, 35)), (0.2, -0.3, 0.09), AXE_ON_FLOOR)

CLIPS = [
    Clip("Idle", 1, idle, rate=60),
    Clip("Idle2", 1.2, idle_trailing, rate=80),
    Clip("Walk", WALK_SECONDS, gait(False, axe_dragged)),
    Clip("WalkAxe", WALK_SECONDS, gait(False, axe_across)),
    Clip("WalkBottle", WALK_SECONDS, gait(False, left_hand_raised)),
    Clip("Run", RUN_SECONDS, gait(True, axe_across), rate=50),
    Clip("RunBottle", RUN_SECONDS, gait(True, left_hand_raised), rate=50),
    Clip("Attack", 1.1, sweep),
    Clip("AttackAxe", 1.4, chop, rate=80),
    Clip("AttackBottle", 1, throw),
    Clip("Kick", 1, kick),
    Clip("Hit", 0.5, hit),
    Clip("Death01", 1, fall_on_face, rate=40),
    Clip("Death11", 1.8, crumple),
    Clip("Death22", 1, fall_on_back, rate=40),
]
