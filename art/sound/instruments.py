"""Instruments, and Mira's lullaby, which runs through the whole score. Pitches are MIDI note numbers."""

import numpy as np

from dsp import band, curve, decay, drive, fade, mix, rng, saw, sine, unit, vary, wander
from foley import boom, burst, click, modes
from voice import voice

# Sixteen bars of three beats in D minor, as (note, beats).
LULLABY = [
    (69, 2), (65, 1), (67, 1), (69, 1), (70, 1), (69, 2), (64, 1), (65, 3),
    (69, 2), (74, 1), (73, 1.5), (70, 0.5), (69, 1), (67, 2), (63, 1), (64, 3),
    (65, 2), (69, 1), (74, 1), (76, 1), (77, 1), (75, 2), (70, 1), (69, 3),
    (67, 1), (70, 1), (67, 1), (65, 2), (62, 1), (63, 2), (61, 1), (62, 3),
]
TONIC, FOURTH, FIFTH, FLAT_SECOND = (50, 57, 65), (43, 58, 62), (45, 55, 61), (51, 58, 67)
HARMONY = [TONIC, FOURTH, FIFTH, TONIC, TONIC, FIFTH, FLAT_SECOND, FIFTH,
           TONIC, TONIC, FLAT_SECOND, TONIC, FOURTH, TONIC, FIFTH, TONIC]


def hertz(note):
    return 440 * 2 ** ((note - 69) / 12)


def tine(note, warp=0.2):
    """One tooth of a music box, out of tune by up to warp semitones."""
    hz = hertz(note + rng.uniform(-warp, warp))
    return mix(modes(hz, 2.6, [1, 1.004]), 0.22 * modes(hz * 6.27, 0.45, [1, 2.8]), 0.06 * click(3000))


def piano(note, seconds=5.0):
    hz = hertz(note)
    strings = [sine(seconds / k**0.5, hz * k * detune * np.sqrt(1 + 0.0004 * k * k)) * decay(seconds / k**0.5, 0.003)
               * vary(1, 0.3) / k**1.3 for k in range(1, 12) for detune in (0.9985, 1.002)]
    return unit(mix(*strings, 0.15 * burst(0.06, 100, 1500)))


def bell(note, seconds=5.0):
    return mix(modes(hertz(note - 12), seconds, [1, 2, 2.01, 2.38, 3, 4, 5.04, 5.33, 8.1]),
               0.15 * burst(0.04, 400, 4000))


def strings(notes, seconds, brightness=1800, bend=(0, 0)):
    """A small section that swells and fades; bend is its slide in semitones."""
    slide = curve(seconds, *bend)
    players = [saw(seconds, hertz(note + slide + 0.14 * wander(seconds, 4)), 12) for note in notes for _ in range(2)]
    return fade(unit(band(sum(players), 40, brightness)), seconds * 0.4, seconds * 0.45)


def stab(notes, seconds=2.0, bend=(0, -1)):
    """The whole section attacking a cluster at once."""
    slide = curve(seconds, *bend)
    players = [saw(seconds, hertz(note + slide + 0.35 * wander(seconds, 25)), 14, 0.8)
               for note in notes for _ in range(2)]
    return unit(drive(sum(players), 2) * decay(seconds, 0.006) ** 0.6 * curve(seconds, 1, 1, 1, 0))


def hit(notes, seconds=2.5):
    return mix(0.8 * boom(seconds), stab(notes, seconds))


def hum(note, seconds):
    return voice(seconds + 0.25, hertz(note + np.array([-0.7, 0, 0, 0, 0, 0, -0.3])), "mmum", breath=0.08)


def play(melody, beat, instrument, slowing=0.0):
    """instrument(note, seconds) for each note, in a faltering time; slowing lengthens each beat after the last."""
    parts, time = [], 0.0
    for note, beats in melody:
        parts.append((time + rng.uniform(0, 0.04), vary(0.85, 0.2) * instrument(note, beats * beat)))
        time += beats * beat
        beat *= 1 + slowing
    return mix(*parts)


def music_box(melody, beat, slowing=0.0):
    return play(melody, beat, lambda note, _: tine(note + 12), slowing)
