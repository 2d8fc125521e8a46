"""The sway of the flashlight hand. The beam follows the lens, so the held clips turn it by a degree or two at most."""

from characters.arm import SKELETON
from characters.mesh import vec
from characters.rig import Clip, Pose, track, wave


def held(shift=(0, 0, 0), turn=(0, 0, 0), lowered=0):
    """lowered: 0 in view, 1 out of sight below it."""
    pose = Pose(SKELETON)
    pose.move("forearm", shift + lowered * vec(-0.03, 0.08, -0.14))
    pose.turn("forearm", 38 * lowered)
    pose.turn("hand", *(turn + lowered * vec(14, -25, 0)))
    return pose


def idle(t):
    return held(
        (0.0015 * wave(t), 0, 0.002 * wave(t, 2)),
        (0.35 * wave(t, 2, 0.2) + 0.06 * wave(t, 17), 0, 0.4 * wave(t) + 0.06 * wave(t, 13)),
    )


def walk(t):
    return held(
        (0.007 * wave(t), 0.003 * wave(t), 0.005 * wave(t, 2)),
        (0.8 * wave(t, 2, 0.15), 1.5 * wave(t), wave(t, 1, -0.1)),
    )


def run(t):
    return held(
        (0.016 * wave(t), 0.015 + 0.02 * wave(t), 0.012 * wave(t, 2) - 0.012),
        (2 + 2.2 * wave(t, 2, 0.15), 5 * wave(t), 2.5 * wave(t, 1, -0.1)),
    )


def draw(t):
    return held(lowered=track(t, (0, 1), (0.55, -0.04), (0.75, 0.01), (1, 0)))


def hide(t):
    return held(lowered=track(t, (0, 0), (0.2, -0.03), (0.9, 1), (1, 1)))


def reload(t):
    """Down out of sight for the new battery, then back with a shake to seat it."""
    shake = wave(t, 12) * track(t, (0.68, 0), (0.78, 1), (0.95, 0))
    return held((0, 0, 0.006 * shake), (4 * shake, 0, 0), track(t, (0, 0), (0.25, 1), (0.5, 1), (0.72, 0), (1, 0)))


CLIPS = [
    Clip("Idle", 4, idle),
    Clip("Walk", 1.1, walk),
    Clip("Run", 0.7, run),
    Clip("Draw", 0.9, draw),
    Clip("Hide", 1.1, hide),
    Clip("Reload", 1.8, reload),
]
