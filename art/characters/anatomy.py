"""What the two ghosts have in common: the skeleton's layout, starved arms, eyes, and the ways a body is posed."""

import numpy as np

from characters.mesh import FORWARD, LEFT, MIRROR, UP, Material, dome, length, ramp, vec
from characters.paint import OLD_BLOOD, Coat, noise, veins
from characters.rig import aligning, angles, track
from characters.sculpt import Clay, egg, rod

SIDES = {"l": 1, "r": -1}
SPINE = ["hips", "spine", "chest", "neck", "head"]
ARM = ["upper_arm", "forearm", "hand", "fingers", "fingertips"]
LEG = ["thigh", "shin", "foot"]

# Each finger's offset from the middle of the knuckles and its length, for a hand of size 1.
FINGERS = [(-0.024, 0.098), (-0.008, 0.110), (0.008, 0.103), (0.023, 0.082)]


def biped_bones(spine, left_arm, left_leg):
    """Bones for a Skeleton, from the places of the joints named in SPINE, ARM and LEG."""
    bones = {name: (parent, place) for name, parent, place in zip(SPINE, [None] + SPINE, spine)}
    for side, flip in (("l", 1), ("r", MIRROR)):
        for root, names, places in (("chest", ARM, left_arm), ("hips", LEG, left_leg)):
            sided = [f"{name}_{side}" for name in names]
            bones.update(
                {name: (parent, vec(*place) * flip) for name, parent, place in zip(sided, [root] + sided, places)}
            )
    return bones


def left(names):
    return [f"{name}_l" for name in names]


def sculpt_left_arm(skeleton, girth, hand_size):
    """A wasted arm, hanging with its palm to the thigh and its thumb forward."""
    shoulder, elbow, wrist, knuckles, _ = (skeleton.place[bone] for bone in left(ARM))
    clay = Clay(
        knuckles - vec(0.07, 0.09, 0.13) * hand_size, shoulder + vec(0.07, 0.07, 0.03) * girth, 0.0017 * hand_size
    )
    clay.add(rod(shoulder - 0.03 * UP, elbow, 0.027 * girth, 0.019 * girth))
    clay.add(egg(elbow + vec(0, 0.007, 0), 0.022 * girth), 0.01)
    swell = elbow + 0.25 * (wrist - elbow)
    clay.add(rod(elbow, swell, 0.019 * girth, 0.023 * girth), 0.004)
    for offset in (-0.006 * girth * FORWARD, 0.006 * girth * FORWARD):
        clay.add(rod(swell + offset, wrist + offset, 0.018 * girth, 0.0105 * girth), 0.004)
    clay.add(egg(wrist + vec(0.006, 0.011, 0.006) * girth, 0.008 * girth), 0.005)
    clay.add(egg((wrist + knuckles) / 2, vec(0.010, 0.027, 0.042) * hand_size), 0.012)
    for offset, reach in FINGERS:
        base = knuckles + vec(0.002, offset, abs(offset) * 0.25) * hand_size
        clay.add(rod(wrist + vec(0.006, offset * 0.3, 0) * hand_size, base + 0.002 * LEFT, 0.005 * hand_size), 0.005)
        joints = [
            base + vec(-curl, offset * 5.5 * along, -along) * reach * hand_size
            for along, curl in ((0, 0), (0.43, 0), (0.72, 0.06), (1, 0.17))
        ]
        add_finger(clay, joints, 0.0062 * hand_size)
    thumb = [
        wrist + vec(*p) * hand_size
        for p in ((-0.003, -0.01, -0.018), (-0.012, -0.038, -0.042), (-0.02, -0.054, -0.068), (-0.03, -0.058, -0.098))
    ]
    add_finger(clay, thumb, 0.008 * hand_size)
    return clay


def add_finger(clay, joints, radius):
    for i, (start, end) in enumerate(zip(joints, joints[1:])):
        thickness = radius * (1 - 0.13 * i)
        clay.add(rod(start, end, thickness, thickness * (0.45 if end is joints[-1] else 0.8)), 0.002)
        clay.add(egg(start, thickness * 1.22), 0.003)


def arm_weights(skeleton, points, hand_size):
    weights = skeleton.by_height(points, left(ARM), vec(0.025, 0.016, 0.009, 0.007) * hand_size)
    wrist = skeleton.place["hand_l"]
    on_thumb = ramp(points[:, 1], wrist[1] - 0.040 * hand_size, wrist[1] - 0.046 * hand_size) * (
        points[:, 2] > wrist[2] - 0.108 * hand_size
    )
    weights["hand_l"] += on_thumb * weights["fingers_l"]
    weights["fingers_l"] *= 1 - on_thumb
    return weights


def eye_material(name, white, iris, iris_size, glow):
    """Bloodshot, with a pin-point pupil. The faint glow is what shows of a ghost beyond the flashlight."""
    size = 128
    p = np.stack([*np.meshgrid(*[np.linspace(-1, 1, size)] * 2), np.zeros((size, size))], -1).reshape(-1, 3)
    radius = length(p)
    spokes = p / (radius[:, None] + 1e-3) + UP * radius[:, None] * 0.35
    coat = Coat(p, white)
    coat.cover((0.36, 0.08, 0.06), 0.8 * veins(spokes, 0.3, 0.25) * ramp(radius, 0.3, 0.8))
    coat.cover(OLD_BLOOD, ramp(radius + 0.04 * noise(p, 0.3), 0.45, 0.95))
    coat.cover((0.06, 0.06, 0.06), ramp(radius, iris_size + 0.06, iris_size))
    coat.cover(iris, ramp(radius, iris_size, iris_size - 0.09) * (0.85 + 0.12 * noise(spokes, 0.2)))
    coat.cover((0, 0, 0), ramp(radius, 0.105, 0.075))
    coat.shade(0.25 + 0.75 * ramp(p[:, 1], -0.7, -0.15))
    return Material(name, image=coat.rgb.reshape(size, size, 3), roughness=0.15, glow=glow)


def eyeballs(left_centre, radius, material, squint=0):
    ball = dome(radius).made_of(material)
    return [ball.moved(left_centre), ball.turned(angles(-squint / 2, 0, -squint)).moved(left_centre * MIRROR)]


def bend_back(pose, pitch=0, roll=0, yaw=0):
    for bone, share in (("hips", 0.25), ("spine", 0.35), ("chest", 0.4)):
        pose.turn(bone, pitch * share, roll * share, yaw * share)


def look(pose, pitch=0, roll=0, yaw=0):
    """Holds the head at these angles to the model, however the back is bent; the neck takes part of the turn."""
    wanted = angles(pitch, roll, yaw)
    turn = pose.facing("chest").inv() * wanted
    pose.rotation["neck"] = turn.from_rotvec(turn.as_rotvec() * 0.4)
    pose.face("head", wanted)


def plant_foot(pose, side, ankle, pitch=0, toe_out=6, knee=FORWARD):
    pose.reach(f"foot_{side}", ankle, knee + 0.015 * SIDES[side] * toe_out * LEFT)
    pose.face(f"foot_{side}", angles(pitch, 0, SIDES[side] * toe_out))


def stride(phase, travel, stance):
    """For a foot that lands at phase 0: how far behind the hips it is, and how far through its swing (0 on the floor)."""
    phase %= 1
    if phase < stance:
        return travel * (phase / stance - 0.5), 0
    swing = (phase - stance) / (1 - stance)
    return travel * (0.5 - ramp(swing, 0, 1)), swing


def step(pose, side, phase, cycle_length, stance, lift, drag=0):
    """One leg of a gait that covers cycle_length metres a cycle. A dragged foot trails on its toes."""
    behind, swing = stride(phase, cycle_length * stance, stance)
    rest = pose.skeleton.place[f"foot_{side}"]
    pitch = track(
        phase % 1, (0, 0), (stance * 0.6, 0), (stance, 42), (stance + 0.4 * (1 - stance), 30 + 35 * drag), (1, 0)
    )
    heel = 1.9 * rest[2] * np.sin(np.radians(pitch))
    plant_foot(pose, side, rest + vec(0, behind, heel + lift * np.sin(np.pi * swing)), pitch, 6 - 30 * drag)


def curl(pose, side, amount):
    """0 is an open hand, 0.5 a claw, 1 a fist."""
    pose.turn(f"fingers_{side}", roll=SIDES[side] * track(amount, (0, -14), (0.5, 8), (1, 72)))
    pose.turn(f"fingertips_{side}", roll=SIDES[side] * track(amount, (0, 8), (0.5, 58), (1, 100)))


def place_hand(pose, side, wrist, fingers=None, palm=None, elbow=(1, 0.6, -0.6)):
    """Vectors are given as for the left hand and mirrored for the right. Without directions the wrist stays straight."""
    flip = vec(SIDES[side], 1, 1)
    pose.reach(f"hand_{side}", wrist * flip, elbow * flip)
    if fingers is not None:
        turn_hand(pose, side, aligning(-UP, -LEFT * flip, fingers * flip, palm * flip))


def turn_hand(pose, side, rotation):
    """The forearm takes half of the twist, so the wrist does not wring thin."""
    hand, forearm = f"hand_{side}", f"forearm_{side}"
    pose.face(hand, rotation)
    _, _, z, w = pose.rotation[hand].as_quat()
    axis = pose.skeleton.offset(hand)
    twist = np.sin(2 * np.arctan2(-z, w)) * 0.8
    pose.rotation[forearm] = pose.rotation[forearm] * rotation.from_rotvec(axis / length(axis) * twist)
    pose.face(hand, rotation)


def dangle(pose, side, swing=0, out=4, elbow=8):
    """An arm that hangs from its shoulder under its own weight, swung forward by degrees."""
    pose.face(f"upper_arm_{side}", angles(-swing, -SIDES[side] * out, -SIDES[side] * 30))
    pose.turn(f"forearm_{side}", -elbow)
