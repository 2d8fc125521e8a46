"""Mira and the two orderlies."""

import foley as f
import voice as v
from catalogue import group
from dsp import at, fade, mix, noise, repitch, room, samples, unit, vary, wander, wrap
from instruments import LULLABY, hum, play, stab

girl = group("girl", -18)
attack = group("attack", -12)
orderly = group("orderly", -17)
step = group("ghost_steps", -21)

PLEAS = ("k@m e tei-k mi oum", "ai ka-t s-uii-f", "s-tei ui-f mii", "ai sii iuu")


def stride(x, seconds):
    return fade(mix(x, (seconds, x[:1]))[: samples(seconds)], 0.0005, 0.08)


@step("The girl's `footstepsSounds`: bare, wet feet", takes=4)
def girl_walk(_):
    return stride(room(mix(f.bare_step(), (0.14, 0.1 * f.cloth(0.3))), 0.9, 0.35), 0.52)


@step("The girl running", takes=4)
def girl_run(_):
    return stride(room(f.bare_step(), 0.7, 0.35), 0.29)


@step("`ZombieFoot`: an axe ghost's boot", takes=4)
def orderly_walk(_):
    boot = mix(f.thump(vary(52), 0.4), 0.7 * f.wood(95), (0.07, 0.4 * f.jingle(0.15, 4, 1500)),
               (0.25, 0.22 * f.scrape(0.4, 300)))
    return stride(room(boot), 0.8)


@girl("She hums her lullaby, with a long pause: hang it on her so that she is heard coming", loop=True)
def humming():
    return wrap(v.haunt(play(LULLABY[:16], 0.62, hum)), 19)


@girl("Giggle", takes=3)
def giggle(take):
    laugh = v.giggle(5 + take, 640 + 70 * take)
    return v.haunt(mix(laugh, 0.12 * take * repitch(laugh, 0.62)))


@girl("A whispered plea", takes=len(PLEAS))
def whisper(take):
    return v.haunt(v.whisper(PLEAS[take]))


@girl("Many whispers at once", loop=True)
def whispers():
    return wrap(mix(*[(k * 0.9, vary(1, 0.5) * repitch(whisper(k % 4), vary(0.85, 0.2))) for k in range(10)]), 9)


@girl("Crying behind a door", loop=True)
def crying():
    return wrap(v.haunt(at([0, 2.7, 5.9, 8.5], v.sob)), 12)


@girl("A dry rattle in her throat, for when she is near")
def death_rattle():
    return v.haunt(v.voice(2, [19, 27, 38, 24, 14], "@aa@", 1.15, 0.04, 0.5))


@attack("`spottedSounds`: her shriek", takes=2)
def girl_spotted(take):
    return room(mix(0.4 * v.air(0.25, "ei", v.CHILD), (0.2, v.scream(1.7, 1050 + 170 * take, "ieaae")),
                    (0.2, 0.4 * stab((74, 75, 80, 81)))), 1.8, 0.45)


@attack("`attackSounds`: scream and claw", takes=3)
def girl_scream(take):
    return room(mix(v.scream(vary(0.75), 820 + 130 * take, "aae"), 0.5 * f.swoosh(0.3, 400, 2500),
                    (0.2, 0.6 * f.flesh())), 0.7)


@attack("`ZombieVoices[0]`: an axe ghost sees the player")
def orderly_roar():
    return room(mix(v.growl(1.9, 95, "oaaa@"), 0.6 * v.scream(1.8, 200, "oaao", v.BRUTE)), 1.8, 0.4)


@attack("The axe in flesh", takes=2)
def axe_hit(_):
    return room(mix(f.flesh(), 0.35 * f.metal(700, 0.3), 0.5 * f.wood(180), (0.05, 0.3 * f.splash())), 0.7)


@orderly("The other `ZombieVoices`", takes=3)
def growl(take):
    return room(v.growl(1.3 + 0.4 * take, 70 - 9 * take, ("uo@ao", "m@aou", "o@eau")[take]))


@orderly("Burnt lungs: the idle sound", loop=True)
def breathing():
    return wrap(room(at([0, 3.1], lambda: mix(0.5 * v.air(1.2, "uoe", 0.8), (1.3, v.growl(1.6, 40, "@ou"))))), 6.4)


@orderly("`ZombieHurts`")
def pain():
    return room(mix(0.6 * f.flesh(), v.growl(0.6, 110, "a@")))


@orderly("`ZombieDead`")
def death():
    return room(mix(v.growl(2.2, 80, "aa@ouu"), (1.7, f.flesh()), (1.9, 0.6 * f.metal(420))))


@orderly("An axe head dragged over tiles", loop=True)
def axe_drag():
    pulls = at([0, 0.8, 1.6, 2.4, 3.2, 4], lambda: mix(f.scrape(1.0, 760), (0.55, 0.35 * f.metal(640, 0.2))))
    return wrap(room(pulls), 4.8) + 0.25 * noise(4.8, 80, 600) * (1 + wander(4.8, 30))


@orderly("`HitSwooshes`", takes=2)
def axe_swing(take):
    return room(mix(f.swoosh(0.45, 140, 900 + 350 * take), 0.3 * v.growl(0.35, 90, "@a")), 0.6, 0.2)


@orderly("The axe against a wall")
def axe_wall():
    return room(unit(mix(f.metal(520, 0.9), f.thump(70), (0.04, 0.4 * f.rustle(0.6, 600, 5000)))), 1.5, 0.4)
