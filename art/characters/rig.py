"""Skeletons, skin weights and posing. Every bone rests unrotated, so a pose's angles are about the model's own axes."""

from dataclasses import dataclass
from typing import Callable

import numpy as np
from scipy.interpolate import PchipInterpolator
from scipy.spatial.transform import Rotation

from characters.mesh import length, ramp, unit


def angles(pitch=0, roll=0, yaw=0):
    """Degrees. For an upright bone: pitch bows it forward, roll tips it to its left, yaw turns it to its left."""
    return Rotation.from_euler("yxz", [roll, pitch, yaw], degrees=True)


def aligning(rest_main, rest_second, main, second):
    """The rotation that takes rest_main to main, and rest_second as near to second as it can."""

    def frame(a, b):
        across = unit(np.cross(a, b))
        return np.array([unit(a), across, np.cross(unit(a), across)])

    return Rotation.from_matrix(frame(main, second).T @ frame(rest_main, rest_second))


def track(t, *keys):
    """The value at t of a curve through (time, value) keys, which never overshoots and holds its ends."""
    times = [time for time, _ in keys]
    return PchipInterpolator(times, np.array([value for _, value in keys], float))(np.clip(t, times[0], times[-1]))


def wave(t, cycles=1, phase=0):
    return np.sin(2 * np.pi * (t * cycles + phase))


def spasm(t, at, duration):
    """Snaps to 1 at a moment, holds, and snaps back."""
    return ramp(t, at, at + 0.015) * ramp(t, at + duration + 0.03, at + duration)


class Skeleton:
    def __init__(self, bones):
        """bones: name -> (parent or None, resting place), parents first."""
        self.parent = {name: parent for name, (parent, _) in bones.items()}
        self.place = {name: np.array(place, float) for name, (_, place) in bones.items()}

    def offset(self, bone):
        return self.place[bone] - self.place.get(self.parent[bone], 0)

    def by_height(self, points, bones, softness):
        """Weights along an upright or hanging chain: each bone takes over from the one before around its joint."""
        direction = np.sign(self.place[bones[-1]][2] - self.place[bones[0]][2])
        past = [
            ramp(direction * (points[:, 2] - self.place[bone][2]), -soft, soft)
            for bone, soft in zip(bones[1:], softness)
        ]
        reached = np.cumprod([np.ones(len(points)), *past, np.zeros(len(points))], axis=0)
        return dict(zip(bones, reached[:-1] - reached[1:]))


class Pose:
    def __init__(self, skeleton):
        self.skeleton = skeleton
        self.rotation = {bone: Rotation.identity() for bone in skeleton.place}
        self.shift = {bone: np.zeros(3) for bone in skeleton.place}

    def turn(self, bone, pitch=0, roll=0, yaw=0):
        self.rotation[bone] = angles(pitch, roll, yaw) * self.rotation[bone]

    def move(self, bone, shift):
        self.shift[bone] = self.shift[bone] + shift

    def facing(self, bone):
        return self.facing(self.skeleton.parent[bone]) * self.rotation[bone] if bone else Rotation.identity()

    def place(self, bone):
        if not bone:
            return np.zeros(3)
        parent = self.skeleton.parent[bone]
        return self.place(parent) + self.facing(parent).apply(self.skeleton.offset(bone) + self.shift[bone])

    def face(self, bone, rotation):
        """Sets a bone's rotation in the model's space, whatever its parents do."""
        self.rotation[bone] = self.facing(self.skeleton.parent[bone]).inv() * rotation

    def reach(self, end, target, bend):
        """Brings a wrist or ankle as near to target as the limb allows, its elbow or knee pointing toward bend."""
        lower = self.skeleton.parent[end]
        upper = self.skeleton.parent[lower]
        first, second = self.skeleton.offset(lower), self.skeleton.offset(end)
        a, b = length(first), length(second)
        toward = target - self.place(upper)
        span, toward = np.clip(length(toward), abs(a - b) + 0.01, 0.998 * (a + b)), unit(toward)
        hinge = unit(np.cross(bend, toward))
        along = (a * a - b * b + span * span) / (2 * span)
        joint = toward * along + np.cross(toward, hinge) * np.sqrt(a * a - along * along)
        rest_hinge = np.cross(first, second)
        self.face(upper, aligning(first, rest_hinge, joint, hinge))
        self.face(lower, aligning(second, rest_hinge, toward * span - joint, hinge))


@dataclass
class Clip:
    name: str
    seconds: float
    pose_at: Callable  # takes the fraction of the clip that has played
    rate: int = 30
