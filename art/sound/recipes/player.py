"""The player's feet and body."""

import numpy as np

import foley as f
from catalogue import group
from dsp import at, fade, mix, room, sine, vary, wrap
from voice import MAN, air, scream, voice

step = group("steps", -26)
body = group("player", -19)


def shoe(surface, grit):
    """Heel, then sole, then a little dirt under it."""
    sole = vary(0.075, 0.25)
    return room(mix(surface(), 0.5 * f.thump(vary(80), 0.12), (sole, 0.5 * surface()), (sole, grit * f.rustle(0.15))),
                0.6, 0.2)


@step("Shoe on tile or linoleum", takes=4)
def tile(_):
    return shoe(lambda: mix(f.burst(0.045, 700, vary(4500)), 0.5 * f.wood(vary(380), 0.06)), 0.08)


@step("Shoe on concrete or stairs", takes=4)
def concrete(_):
    return shoe(lambda: f.burst(0.09, 140, vary(1900)), 0.25)


@step("Shoe on floorboards", takes=4)
def wood(take):
    return mix(shoe(lambda: f.wood(vary(120)), 0.04), (0.08, 0.12 * (take % 2) * f.creak(0.3, [60, vary(170), 110])))


@step("Shoe on a steel plate", takes=4)
def metal(_):
    return shoe(lambda: f.metal(vary(170), 0.4), 0.1)


@step("Shoe in a puddle", takes=4)
def water(_):
    return shoe(f.splash, 0.1)


@step("Landing after a drop")
def land():
    return mix(concrete(0), (0.04, concrete(1)), f.thump(60), 0.4 * f.cloth())


@step("Clothes: crouching, jumping, climbing into a locker")
def cloth():
    return f.cloth(0.5)


def breaths(count, period):
    def breath():
        return mix(0.6 * air(period * 0.4, "@e"), (period * 0.42, air(period * 0.55, "a@o")))

    return wrap(at(np.arange(count) * period, breath), count * period)


@body("Frightened breathing, e.g. in a locker", loop=True)
def breath_scared():
    return breaths(3, 2.0) * (1 + 0.3 * sine(6, 7))


@body("Out of stamina", loop=True)
def breath_running():
    return breaths(6, 0.75)


@body("`HeartSound`, 70 a minute", loop=True)
def heartbeat():
    return wrap(mix((0.05, at(np.arange(4) * 0.86, f.heartbeat, 0.08))), 3.44)


@body("`HeartSound`, 125 a minute", loop=True)
def heartbeat_fast():
    return wrap(mix((0.05, at(np.arange(8) * 0.48, f.heartbeat, 0.08))), 3.84)


@body("A sharp breath in")
def gasp():
    return mix(air(0.45, "@ae"), 0.2 * voice(0.25, [170, 240], "@a", MAN, 0.8, 0.4))


@body("`healthDecreaseAudio`", takes=3)
def hurt(take):
    cry = voice(vary(0.4), [vary(170), vary(215), 150, 105], ("a@", "@u", "ea@")[take], MAN, 0.3, 0.45)
    return room(mix(0.7 * f.flesh(), (0.04, cry), (0.3, 0.2 * air(0.4, "@o"))), 0.6, 0.2)


@body("`Sfx_Die`: a last cry, the fall, ringing ears", takes=2)
def death(take):
    cry = scream(1.1 + 0.3 * take, 290 - 50 * take, "aa@o", MAN)
    ringing = 0.03 * fade(sine(2.6, 3100), 0.8, 1.6)
    return room(mix(f.flesh(), (0.05, 0.7 * cry), (1.3, f.flesh()), (1.3, 0.6 * f.boom(2)), (0.9, ringing)), 1.8)
