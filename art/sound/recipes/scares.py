"""Stingers, which are heard in the head, and events, which happen somewhere in the building."""

import numpy as np

import foley as f
from catalogue import group
from dsp import at, curve, drive, fade, mix, room, saw, scatter, sine, unit, vary
from instruments import LULLABY, bell, hit, music_box, piano, stab, strings
from voice import MAN, scream

stinger = group("stingers", -11)
event = group("events", -16)


@stinger("A face fills the screen")
def face():
    return room(mix(scream(1.3, 1150), 0.8 * hit((73, 74, 79, 80, 86)), 0.4 * f.burst(0.5, 800, 9000)), 1.8, 0.4)


@stinger("Something is suddenly there: strings and a drum")
def shock():
    return room(hit((38, 50, 63, 68, 73, 74, 81, 87), 3), 2.2, 0.5)


@stinger("Violins sliding upwards")
def screech():
    return room(mix(stab((85, 86, 88, 91, 92), 2.6, (0, 3, 5)), 0.5 * f.boom(1.5), 0.4 * f.scrape(1.2, 1700)), 2.2, 0.5)


@stinger("A forearm on the piano")
def piano_crash():
    return room(drive(mix(*[piano(note, 4) for note in (26, 27, 33, 38, 39, 44, 80, 81, 87)], f.wood(80)), 2), 2.5, 0.5)


@stinger("A rise that breaks after two seconds")
def riser():
    rise = fade(stab((55, 56, 61, 62, 67), 2, (12, 4, 0))[::-1], 0.2, 0.02)
    return room(mix(0.7 * rise, (2, hit((38, 39, 68, 74, 75)))), 2, 0.4)


@stinger("The floor drops away: for a figure seen far off")
def dread():
    drop = fade(saw(3.5, curve(3.5, 95, 50, 38, 30), 8, 1.4), 0.02, 2.5)
    return room(mix(0.7 * drop, 0.5 * f.boom(3), 0.3 * strings((86, 87, 92), 3.5, 7000, (0, -1))), 2.5, 0.5)


@stinger("Her first appearance")
def apparition():
    choir = mix(*[scream(3, hz, "uoaaou") for hz in (300, 425, 450)])
    return room(mix(bell(50), f.boom(3), (0.1, 0.3 * fade(choir, 1.5, 1.5))), 3, 0.7)


@event("A window breaks")
def glass():
    return room(f.shatter(1.6), 1.5, 0.4)


@event("Three slow knocks")
def knocks():
    return room(f.knocks([0, 0.55, 1.12]), 1.5, 0.4)


@event("Fists on steel, from inside a morgue drawer or locker")
def pounding():
    fists = at([0, 0.24, 0.45, 0.7, 1.3, 1.5, 1.72, 1.9, 2.6],
               lambda: mix(f.metal(95, 0.6), f.thump(62), 0.3 * f.rattle(0.15, 600, 4)))
    return room(fists, 1.5, 0.4)


@event("A bell telephone rings twice; may be looped")
def telephone():
    gongs = [f.modes(hz, 0.7, [1, 2.31, 2.33, 3.9, 5.6]) for hz in (1040, 1290)]
    ring = mix(*[(k * 0.025, vary(1, 0.3) * gongs[k % 2]) for k in range(46)])
    return room(mix(ring, (2.8, ring)), 2.2, 0.45)


@event("Bare feet run past")
def running_steps():
    return room(mix(*[(k * 0.21 + vary(0.02, 0.9), np.sin(np.pi * (k + 1) / 16) ** 2 * f.bare_step())
                      for k in range(15)]), 1.4, 0.5)


@event("A body hits the floor")
def falling_body():
    return room(mix(0.3 * f.cloth(0.3), (0.22, f.flesh()), (0.22, f.thump(48, 0.6)), (0.42, 0.5 * f.flesh()),
                    (0.6, 0.3 * f.wood(170))))


@event("A wheelchair rolls by itself")
def wheelchair():
    squeaks = at([0.1, 0.7, 1.35, 2.1, 3], lambda: mix(f.creak(0.36, [800, 1250, 1150, 900], 1150, 30),
                                                       (0.38, 0.2 * f.click(900))))
    return room(mix(squeaks, 0.2 * f.scrape(3.8, 110)), 1.5, 0.4)


@event("A music box is wound, plays and runs down")
def musical_box():
    winding = at([turn * 0.5 + tooth * 0.04 for turn in range(2) for tooth in range(7)], f.click)
    return room(mix(0.35 * winding, (1.2, music_box(LULLABY[:15], 0.36, 0.05))), 1.6, 0.4)


@event("A tray of instruments falls")
def tray():
    bounces = [(time, gain * f.metal(330, 0.9))
               for time, gain in ((0, 1), (0.26, 0.6), (0.44, 0.45), (0.56, 0.3), (0.64, 0.2))]
    return room(mix(*bounces, (0.03, 0.6 * f.jingle(1.1, 26, 2000))), 1.5, 0.4)


@event("A man screams, floors away")
def far_scream():
    return room(scream(2, 340, "aaao", MAN), 3.5, 2.5)


@event("Fingernails down a door")
def scratching():
    return room(at([0, 0.7, 1.3, 2.2], lambda: mix(f.scrape(0.6, 650), 0.6 * f.creak(0.6, [90, 50, 130], 1300, 6))))


@event("A child's ball bounces to rest")
def ball():
    return room(mix(*[(3 * (1 - 0.8**k), 0.8**k * mix(f.thump(130, 0.16), 0.35 * f.modes(410, 0.25, [1, 1.6, 2.2])))
                      for k in range(14)]), 1.5, 0.5)


@event("A heart monitor quickens and goes flat")
def flatline():
    return room(mix(at([0, 0.8, 1.5, 2, 2.35, 2.6, 2.8], lambda: f.beep(960, 0.09), 0.01), (3.1, f.beep(960, 2.6))))


@event("Pipes groan and hammer")
def pipes():
    return room(mix(f.creak(2.6, [25, 60, 85, 55, 30], 110, 60),
                    (1.5, 0.6 * at([0, 0.3, 0.55, 1.2], lambda: f.metal(190)))), 2.5, 0.8)


@event("The power fails")
def power_down():
    return room(mix(f.bolt(), (0.2, f.boom(1.5)), 0.5 * fade(saw(2.6, curve(2.6, 100, 62, 36, 18)), 0.01, 2)), 2, 0.5)


@event("Thunder: overhead, near, far", takes=3)
def thunder(take):
    rolls = unit(scatter(5, 60, lambda: f.burst(vary(1.5, 0.5), 30, vary(420 - 130 * take, 0.6), 0.03)))
    crack = unit(scatter(0.5, 30, lambda: f.burst(0.25, 200, 6000)))
    return room(drive(mix((1, 0.25, 0)[take] * crack, (0.08, rolls), 0.1 * fade(sine(4, 38), 0.3, 3)), 2), 3, 0.8)
