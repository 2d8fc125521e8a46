"""Things the player picks up and operates."""

import numpy as np

import foley as f
from catalogue import group
from dsp import at, band, curve, drive, fade, mix, noise, room, saw, scatter, sine, unit, wander, wrap
from instruments import LULLABY, music_box, piano, strings
from voice import loudspeaker, mutter, whisper

pickup = group("pickups", -21)
device = group("devices", -22)
lock = group("locks", -19)
hazard = group("hazards", -13)

BULLETIN = ("@-te-m@ s-tei i-sai-t", "fai-@ a-t sei-t o-tii-s", "mo o-me i-s tu o-fe @ mai-t uo-t")


@pickup("Key")
def key():
    return room(mix(0.3 * f.scrape(0.12, 1400), (0.06, f.jingle(0.45, 16))), 0.6, 0.2)


@pickup("Paper taken or put down", takes=2)
def paper(_):
    return mix(f.rustle(0.4), (0.22, 0.7 * f.rustle(0.4, 700, 6000)))


@pickup("One of the five clues: paper, then the lullaby's first notes")
def clue():
    return room(mix(paper(0), (0.3, 0.4 * music_box(LULLABY[:3], 0.28)), 0.2 * strings((50, 51), 2.5)), 2, 0.4)


@pickup("Battery")
def battery():
    return mix(f.metal(1250, 0.09), (0.09, 0.6 * f.metal(1500, 0.09)), (0.1, 0.35 * f.cloth(0.3)))


@pickup("Anything else; `interactSound`")
def item():
    return mix(0.7 * f.wood(280, 0.1), (0.03, 0.6 * f.cloth()), (0.2, 0.3 * f.click(1400)))


@pickup("Pills or food")
def pills():
    return mix(at([0, 0.17], lambda: unit(scatter(0.12, 14, f.click))), (0.5, f.wood(500, 0.06)),
               (0.85, 0.5 * f.bubble(170)))


def switch(hz):
    return mix(f.click(hz), 0.5 * f.wood(hz / 4, 0.05), (0.06, 0.7 * f.click(hz * 0.75)))


def servo(seconds, *pitches):
    return fade(unit(band(saw(seconds, curve(seconds, *pitches)) + 0.5 * noise(seconds), 600, 4000)), 0.03, 0.06)


@device("`DrawSound`")
def flashlight_on():
    return mix(0.25 * f.cloth(0.3), (0.18, switch(2400)))


@device("`PutDownSound`")
def flashlight_off():
    return mix(switch(1800), (0.08, 0.25 * f.cloth(0.3)))


@device("`ChangeBattery`")
def flashlight_reload():
    thread = 0.4 * at([0, 0.2], lambda: f.scrape(0.17, 1200))
    return mix(thread, (0.5, battery()), (0.85, f.wood(420, 0.08)), (1, thread), (1.45, switch(2400)))


@device("`NoBattery`")
def flashlight_empty():
    return room(at([0, 0.22], lambda: switch(1100)), 0.4, 0.4)


@device("`CameraOn`")
def camera_on():
    return mix(switch(2000), (0.1, 0.25 * servo(0.5, 140, 310, 300)), (0.62, 0.2 * f.beep(1850, 0.12)))


@device("Camera zoom")
def camera_zoom():
    return servo(0.7, 260, 390, 400, 395, 340)


@device("`FoleySound`: the camera handled", takes=2)
def camera_handle(_):
    return mix(0.5 * f.cloth(0.8), (0.3, 0.6 * f.wood(450, 0.07)), (0.6, switch(1500)), (0.7, 0.3 * f.cloth()))


@device("`broke_sound`")
def camera_break():
    return mix(f.shatter(0.4), (0.1, 0.6 * fade(f.static(1) * (wander(1, 18) > 0), 0.01, 0.5)),
               (0.2, 0.3 * servo(1, 420, 160, 40)))


@device("A monitor wakes")
def monitor_on():
    return mix(switch(1200), 0.7 * f.thump(70), 0.4 * fade(f.static(0.7) + f.mains(0.7, 0.5), 0.02, 0.6))


@device("The monitor's `Sfx_Sound`; `BrokenNoise`", loop=True)
def static():
    return f.static(4) + 0.2 * f.mains(4, 0.4)


@device("The radio: a bulletin too far gone to follow, until she breaks in")
def radio():
    tuning = 0.15 * fade(sine(1.4, curve(1.4, 2400, 500, 1500, 250)), 0.1, 0.3)
    news = [(1.4 + 2.7 * k, 0.7 * loudspeaker(mutter(line))) for k, line in enumerate(BULLETIN)]
    girl = loudspeaker(mix(whisper("k@m e tei-k mi oum"), 0.25 * music_box(LULLABY[:5], 0.4)))
    hiss = fade(f.static(15) * curve(15, 0.7, 0.15, 0.15, 0.2, 0.15, 0.2, 0.6, 0.1, 0.15, 0.8), 0.02, 0.1)
    return mix(switch(1200), tuning, *news, (10.6, 0.8 * girl), band(hiss, 300, 4000), (14.9, switch(1200)))


@device("A wall or lamp switch")
def lamp_switch():
    return room(switch(1500), 0.5, 0.2)


@device("A fluorescent tube", loop=True)
def lamp_buzz():
    return f.mains(4, 0.6) * (1 + 0.15 * wander(4, 6))


@device("A tube that fails to strike", loop=True)
def lamp_flicker():
    strikes = [(0.1, 0.08), (0.3, 0.06), (0.44, 0.7), (1.9, 0.1), (2.1, 0.3), (3.3, 0.06), (3.5, 1.0)]
    sparks = [(time, mix(0.5 * f.metal(2300, 0.07), fade(f.mains(seconds, 1.5)))) for time, seconds in strikes]
    return wrap(mix(*sparks), 5) + 0.08 * f.mains(5, 0.2)


@device("A bulb bursts")
def lamp_burst():
    return room(mix(0.4 * fade(f.mains(0.3, 2), 0.25, 0.005), (0.3, f.shatter(0.7)), (0.3, f.thump(130, 0.1))))


@lock("`dialSound`, for a pad that sets the pitch itself")
def dial(hz=620):
    return mix(0.7 * f.click(1400), 0.5 * f.wood(300, 0.05), (0.01, 0.4 * f.beep(hz, 0.22)))


@lock("Ten rising pad tones, for a pad that does not", takes=10)
def tone(take):
    return dial(620 * (0.8 + 0.05 * take))


@lock("`winSound`")
def right():
    return room(mix(0.4 * f.beep(587, 0.12), (0.14, 0.4 * f.beep(880, 0.3)), (0.4, f.bolt())), 0.8)


@lock("`loseSound`")
def wrong():
    return room(at([0, 0.3], lambda: loudspeaker(fade(saw(0.24, 110) + saw(0.24, 117))), 0.01), 0.7)


@lock("`FinalSound`: the last lock gives")
def final():
    return room(mix(at([0, 0.4, 0.8], f.bolt), (1.05, f.boom()), (1.05, piano(38)),
                    (1.2, 0.5 * strings((57, 62, 66), 3))), 2.5)


@lock("The bomb's timer, once")
def bomb_beep():
    return room(f.beep(1980, 0.1), 0.5, 0.2)


@lock("The bomb's timer, each second", loop=True)
def bomb_timer():
    return wrap(mix((0.05, bomb_beep()), (0.55, 0.3 * f.click())), 1)


@hazard("`explodeSound`")
def explosion():
    blast = drive(mix(f.boom(3.5, 36), f.burst(1.6, 80, 6000)), 5)
    debris = unit(scatter(2.4, 70, lambda: f.burst(0.06, 400, 4000)))
    return room(mix(blast, (0.15, 0.3 * f.shatter(1.6)), (0.4, 0.3 * debris)), 2.5, 0.5)


@hazard("Spikes shoot out")
def spikes_out():
    return room(mix(f.latch(800), (0.04, f.scrape(0.2, 1500)), (0.18, at(np.arange(4) * 0.015, lambda: f.metal(900))),
                    (0.18, f.thump())))


@hazard("Spikes sink back")
def spikes_in():
    return room(mix(0.6 * f.scrape(0.7, 700), 0.4 * at(np.arange(8) * 0.08, f.click), (0.68, f.metal(130, 0.5))))
