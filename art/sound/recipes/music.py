"""The score, in stereo."""

import numpy as np

import foley as f
from catalogue import group
from dsp import at, band, decay, drive, hall, mix, noise, pan, rng, saw, unit, wander, wrap
from instruments import (FIFTH, FOURTH, HARMONY, LULLABY, TONIC, bell, hertz, hum, music_box, piano, play, stab,
                         strings, tine)
from voice import air, whisper

track = group("music", -20)
urgent = group("music", -17)

TO_MAJOR = {65: 66, 77: 78, 70: 71, 58: 59, 63: 64, 75: 76, 51: 52}


def pads(chords, bar):
    return unit(mix(*[(k * bar, pan(strings(chord, bar * 1.7, 900), 0.4 * (-1) ** k))
                      for k, chord in enumerate(chords)]))


def arpeggios(chords, beat):
    return play([(note, 1) for chord in chords for note in chord], beat, lambda note, _: piano(note, 4))


def finish(seconds, *parts):
    """Closes the parts into a loop over a breath of worn tape."""
    tape = np.stack([noise(seconds, 50, 1500, 0.6) * (1 + 0.5 * wander(seconds, 0.3)) for _ in range(2)])
    return unit(wrap(hall(mix(*parts)), seconds)) + 0.015 * tape


def brighten(note):
    return TO_MAJOR.get(note, note)


@track("`Sfx_Logo`: a bell and three notes of the lullaby")
def logo():
    return hall(mix(0.5 * f.swoosh(0.9, 80, 900), (0.7, f.boom()), (0.7, 0.7 * bell(50, 4)),
                    (1.2, 0.4 * music_box(LULLABY[:3], 0.35))), 2.5)


@track("`SplashBGM`, `Start_Sound`: the title appears")
def splash():
    return hall(mix(piano(26, 7), piano(38, 7), 0.5 * strings((50, 57, 63), 9),
                    (1.5, 0.5 * play(LULLABY[:8], 0.6, hum))))


@track("`MainMenu`: the lullaby on a music box with missing teeth; she joins in halfway", loop=True)
def menu():
    beat = 0.85
    missing_teeth = (73, 76)
    melody = play(LULLABY, beat, lambda note, _: 0.4 * f.click(900) if note in missing_teeth else tine(note + 12, 0.3))
    bass = play([(chord[0] - 12, 3) for chord in HARMONY], beat, lambda note, _: piano(note))
    return finish(54 * beat, pan(0.7 * melody, 0.25), 0.4 * bass,
                  0.3 * pads([*HARMONY, (50, 51, 56), (38, 45)], 3 * beat),
                  (24 * beat, pan(0.22 * play(LULLABY[16:], beat, hum), -0.5)),
                  (49 * beat, pan(0.25 * whisper("k@m e tei-k mi oum"), -0.7)))


@track("The story panels: a slow piano", loop=True)
def prologue():
    melody = play(LULLABY[:16], 1.3, lambda note, _: piano(note))
    return finish(31.2, pan(melody, 0.2), pan(0.45 * arpeggios(HARMONY[:8], 1.3), -0.3), 0.3 * pads(HARMONY[:8], 3.9))


def unease(seconds, root, events):
    """Low clusters that never resolve, with each event once, somewhere in the dark."""
    clusters = [(root, root + 7), (root, root + 1, root + 12), (root - 1, root + 6), (root, root + 6, root + 13)]
    placed = [(seconds * (k + rng.uniform(0.2, 0.6)) / len(events), pan(x, rng.uniform(-0.8, 0.8)))
              for k, x in enumerate(events)]
    return finish(seconds, 0.4 * pads(clusters, seconds / 4), *placed)


@track("`Ingame[0]`, `Start_BGM`: exploring; scraps of the lullaby", loop=True)
def stage_1():
    return unease(48, 38, [0.5 * piano(26, 7), 0.16 * music_box(LULLABY[:3], 0.9), 0.12 * strings((86, 87), 8, 6000),
                           0.4 * piano(27, 7), 0.16 * music_box(LULLABY[12:16], 1.0), 0.15 * f.scrape(4, 420)])


@track("`Ingame[1]`: upstairs; high strings and a voice", loop=True)
def stage_2():
    return unease(40, 43, [0.16 * strings((79, 80, 85), 9, 6000, (0, -1)), 0.14 * play(LULLABY[8:13], 1.0, hum),
                           0.4 * bell(55), 0.2 * air(3, "uoa"), 0.25 * mix(piano(86), piano(87))])


@track("`Ingame[2]`, `Dungeon`: morgue and boiler room; a pulse and bowed iron", loop=True)
def stage_3():
    iron = unease(36, 33, [0.3 * f.scrape(5, 170), 0.4 * f.boom(4), 0.3 * f.creak(4, [30, 90, 70, 25], 140, 80),
                           0.3 * f.metal(70, 5)])
    return iron + 0.22 * wrap(mix((0.1, at(np.arange(24) * 1.5, f.heartbeat))), 36)


@urgent("`musicSounds`, `EndBoss`: she is after you", loop=True)
def chase():
    eighth, bars = 0.1875, 16
    bar = 8 * eighth

    def bow(note):
        return band(drive(saw(0.3, hertz(note)) + saw(0.3, hertz(note + 12.1)), 2.5), 50, 2200) * decay(0.3,
                                                                                                        0.006) ** 0.6

    def drum():
        return drive(mix(f.thump(56, 0.45), 0.7 * f.burst(0.2, 90, 1500)), 2)

    parts = []
    for k in range(bars):
        lift = (0, 0, 1, 3)[k // 4]
        riff = [(k * bar + j * eighth, 0.5 * bow(38 + lift + step)) for j, step in enumerate((0, 0, 1, 0, 0, 6, 0, 1))]
        accents = np.array([0, 3, 6] if k % 4 < 3 else [0, 2, 4, 5, 6, 6.5, 7, 7.5]) * eighth
        parts += [*riff, (k * bar, 0.7 * at(accents, drum)),
                  (k * bar + 4 * eighth, pan(0.4 * f.metal(310, 0.5), 0.5 * (-1) ** k))]
        if k >= 4:
            violins = at(np.arange(4) * 2 * eighth, lambda: stab((80 + lift, 81 + lift, 86 + lift), 0.3))
            parts.append((k * bar, pan(0.35 * violins, -0.4)))
        if k % 4 == 0:
            parts.append((k * bar, pan(0.4 * strings((73, 74, 79), 4.5 * bar, 6000, (0, 2, 7)), 0.5)))
    parts.append((8 * bar, 0.4 * music_box(LULLABY[:16], 2 * eighth)))
    return wrap(hall(mix(*parts), 1.4, 0.35), bars * bar)


@track("`EndScene`: the lullaby whole at last, and in the major", loop=True)
def ending():
    beat = 0.8
    melody = [(brighten(note), beats) for note, beats in LULLABY]
    chords = [tuple(map(brighten, chord)) for chord in [*HARMONY, TONIC]]
    return finish(51 * beat, pan(play(melody, beat, lambda note, _: piano(note)), 0.2),
                  pan(0.4 * arpeggios(chords, beat), -0.3),
                  0.45 * pads(chords, 3 * beat), (24 * beat,
                                                  0.2 * play(melody[16:], beat, lambda note, _: tine(note + 12, 0.02))))


@track("`GameOverResult`, `BonusStage`: the result screen", loop=True)
def result():
    chords = [TONIC, FOURTH, TONIC, FOURTH, FIFTH, TONIC]
    return finish(18, 0.6 * arpeggios(chords, 1), 0.35 * pads(chords, 3),
                  (6, pan(0.3 * music_box(LULLABY[24:], 1), 0.4)))
