"""Room tones and weather. Every steady tone fits its loop a whole number of times."""

import numpy as np

import foley as f
from catalogue import group
from dsp import at, band, curve, distant, fade, mix, noise, rng, room, saw, sine, unit, vary, wander, wrap

sound = group("ambience", -27)


def drone(seconds, *frequencies):
    return unit(sum(sine(seconds, round(hz * seconds) / seconds) * (1 + 0.5 * wander(seconds, 0.3))
                    for hz in frequencies))


def gusts(seconds, *frequencies):
    return unit(sum(noise(seconds, hz * 0.93, hz * 1.07) * (1 + wander(seconds, 0.35)) ** 3 / hz**0.5
                    for hz in frequencies))


def drops(seconds, count, make):
    return unit(wrap(at(rng.uniform(0, seconds, count), make, 0.9), seconds))


@sound("The hospital itself, under everything", loop=True)
def hospital():
    settling = mix((3, distant(f.metal(110, 1.5))), (11, distant(f.creak(2.5, [20, 70, 40], 160, 60))),
                   (21, 0.7 * distant(f.knocks([0, 0.4]))))
    return (0.35 * drone(28, 49, 49.4, 73.4, 103.8, 147.3) + 0.4 * noise(28, 40, 700, 0.8)
            + 0.35 * gusts(28, 310, 440, 620) + 0.6 * wrap(settling, 28))


@sound("Boiler room", loop=True)
def boiler():
    pump = at(np.arange(10) * 1.2, lambda: mix(f.thump(46, 0.6), (0.5, 0.25 * f.metal(130, 0.5))), 0.1)
    steam = mix((4, 0.15 * fade(noise(2.5, 2000, 8000), 0.2, 2)))
    return (noise(12, 35, 450, 0.6) * (1 + 0.4 * wander(12, 9)) + 0.25 * drone(12, 58, 87)
            + 0.6 * wrap(room(mix(pump, steam)), 12))


@sound("Dripping taps in a tiled room", loop=True)
def drips():
    taps = mix(at(np.arange(7) * 1.7 + 0.3, lambda: f.bubble(1100)),
               0.5 * at(rng.uniform(0, 12, 7), lambda: f.bubble(650)))
    return wrap(room(taps, 1.8, 0.7), 12) + 0.04 * noise(12, 60, 900, 0.6)


@sound("The morgue's refrigeration", loop=True)
def morgue():
    compressor = noise(12, 70, 420) * (1 + 0.6 * sine(12, 12.5))
    return (0.6 * drone(12, 50, 100, 100.5, 150, 301) + 0.35 * compressor + 0.012 * drone(12, 2210, 2216)
            + 0.04 * noise(12, 900, 5000))


@sound("Wind outside or through a broken window", loop=True)
def wind():
    return gusts(18, 190, 280, 390, 520, 730, 980) + 0.4 * noise(18, 50, 2200, 0.6) * (1 + 0.7 * wander(18, 0.3))


@sound("Rain in the open", loop=True)
def rain():
    patter = drops(10, 1500, lambda: f.burst(0.015, vary(1800, 0.6), 8000))
    return (0.6 * noise(10, 250, 8000, 0.35) * (1 + 0.2 * wander(10, 0.4)) + 0.7 * patter
            + 0.12 * drops(10, 90, f.bubble))


@sound("Rain on a window or the car's roof", loop=True)
def rain_inside():
    return 0.5 * noise(10, 90, 1500, 0.5) + drops(10, 500, lambda: f.burst(0.03, vary(500, 0.5), 2600))


@sound("The car cruising, heard from inside", loop=True)
def car_engine():
    firing = 56 * (1 + 0.03 * sine(8, 0.25))
    return (0.6 * saw(8, firing, 14, 1.2) * (1 + 0.3 * wander(8, 25)) + 0.25 * saw(8, firing / 2, 10)
            + 0.6 * noise(8, 50, 1100, 0.6))


@sound("Wipers, there and back in 1.6 s", loop=True)
def wipers():
    def stroke(hz):
        return mix(0.5 * f.swoosh(0.7, 400, 1300), (0.2, 0.25 * f.creak(0.35, [hz, hz * 1.4, hz], 800, 10)),
                   (0.68, 0.7 * f.thump(85, 0.14)))

    return wrap(mix(*[(0.8 * k, stroke(230 + 70 * (k % 2))) for k in range(4)]), 3.2)


@sound("A wall clock", loop=True)
def wall_clock():
    ticks = [(0.2 + k, mix(f.click(1900 - 500 * (k % 2)), f.wood(380, 0.09))) for k in range(4)]
    return wrap(room(mix(*ticks)), 4) + 0.02 * noise(4, 60, 500)


@sound("The car pulls up on gravel, the engine dies, a door shuts")
def car_stop():
    engine = fade(band(saw(3, curve(3, 56, 44, 30, 27, 26, 8), 20), 30, 700), 0.1, 0.6)
    brakes = 0.08 * f.creak(0.9, [1900, 1800], 1850, 40)
    return mix(0.5 * engine, 0.6 * f.rustle(2, 300, 4000), (1, brakes), (3.4, 0.4 * f.latch()),
               (4.3, mix(f.thump(60), 0.6 * f.metal(110, 0.25))))
