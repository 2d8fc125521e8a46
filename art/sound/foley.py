"""The physical gestures that the effects are assembled from."""

import numpy as np

from dsp import (RATE, TAU, at, clock, curve, decay, drive, fade, mix, morph, noise, phase, resonate, rng, saw,
                 scatter, sine, unit, vary, wander)


def burst(seconds, low, high, attack=0.001):
    return unit(noise(seconds, low, high, 0.3) * decay(seconds, attack))


def thump(hz=70, seconds=0.3):
    """The weight of an impact. Its overtones carry it on loudspeakers that have no bass."""
    return 0.5 * saw(seconds, hz * (1 + 1.2 * np.exp(-clock(seconds) * 45)), 4, 1.2) * decay(seconds, 0.002)


def modes(hz, seconds, ratios):
    """A struck body; its higher modes are weaker and shorter."""
    audible = [ratio for ratio in ratios if hz * ratio < 16000]
    spans = [seconds / ratio**0.45 for ratio in audible]
    return unit(mix(*[sine(s, hz * r) * decay(s) * vary(1, 0.5) / r**0.6 for r, s in zip(audible, spans)]))


def wood(hz=160, seconds=0.22):
    body = modes(vary(hz, 0.06), seconds, [1, 1.58, 2.3, 3.1, 4.4, 5.9])
    return unit(mix(body, burst(seconds * 0.7, hz * 2, hz * 10), 0.3 * burst(0.015, 1000, 6000)))


def metal(hz=300, seconds=0.8):
    body = modes(vary(hz, 0.05), seconds, [1, *rng.uniform(1.2, 4, 8), *rng.uniform(4, 13, 12)])
    return unit(mix(body, 0.6 * burst(min(seconds, 0.09), hz, 8000)))


def click(hz=2200):
    return unit(mix(0.5 * metal(hz, 0.04), burst(0.018, hz / 3, hz * 3)))


def latch(hz=1100):
    return mix(0.6 * click(hz * 1.6), (vary(0.06), metal(hz * 0.6, 0.13)), (0.06, 0.5 * wood(hz / 4, 0.09)))


def bolt():
    return mix(0.3 * scrape(0.2, 900), (0.18, latch(700)), (0.24, 0.8 * thump(90, 0.25)))


def jingle(seconds=0.4, count=12, hz=2600):
    return unit(scatter(seconds, count, lambda: metal(vary(hz, 0.35), 0.25)))


def rattle(seconds, hz, count):
    return unit(scatter(seconds, count, lambda: metal(vary(hz, 0.3), 0.12)))


def creak(seconds, rates, hz=420, q=22):
    """Stick-slip friction: a jittered pulse train, following the rates, through the body's resonances."""
    rate = curve(seconds, *rates) * (1 + 0.07 * wander(seconds, 7) + 0.012 * wander(seconds, 90))
    slips = np.diff(np.floor(phase(seconds, rate) / TAU), prepend=0) / np.sqrt(rate)
    body = resonate(slips, [vary(hz * ratio) for ratio in (1, 1.7, 2.6, 3.9, 5.6)], q)
    body = unit(body + 0.35 * resonate(slips, [hz * 2.5], 1))
    return fade(body * (1 + 0.6 * wander(seconds, 6)), seconds * 0.15, seconds * 0.25) / 1.3


def scrape(seconds, hz):
    grit = noise(seconds, hz / 2, 9000) * np.abs(wander(seconds, 70)) ** 1.5
    ringing = resonate(grit, hz * rng.uniform(1, 5, 9), 90)
    return fade(unit(ringing + 0.35 * unit(grit)), seconds * 0.2, seconds * 0.3)


def rustle(seconds, low=1200, high=8000):
    return fade(unit(noise(seconds, low, high, 0.4) * np.abs(wander(seconds, 45)) ** 2.5), 0.04, seconds / 2)


def cloth(seconds=0.4):
    return fade(unit(noise(seconds, 300, 3500, 0.5) * (1 + wander(seconds, 20))), seconds / 3, seconds / 2)


def swoosh(seconds, low=200, high=1400):
    def response(hz, progress):
        arc = np.sin(np.pi * progress**1.4) ** 2
        return arc**1.5 / (1 + (np.log((hz + 1) / (low + (high - low) * arc)) * 3) ** 4)

    return morph(noise(seconds), response)


def bubble(hz=900):
    seconds = vary(0.09, 0.4)
    return sine(seconds, vary(hz, 0.4) * curve(seconds, 1, 1.5, 2.4)) * decay(seconds)


def splash(seconds=0.35):
    return unit(mix(burst(seconds, 500, 6000, 0.02), 0.6 * unit(scatter(seconds, 24, bubble))))


def flesh():
    crunch = unit(scatter(0.14, 12, lambda: burst(0.02, 700, 4500)))
    return unit(drive(mix(thump(62, 0.4), burst(0.18, 120, 1200), crunch, (0.03, 0.4 * splash(0.25))), 2))


def boom(seconds=2.5, hz=42):
    return unit(drive(mix(thump(hz, seconds), 0.8 * burst(seconds * 0.8, 35, 350),
                          0.6 * burst(seconds / 4, 200, 2500)), 2.5))


def shatter(seconds=1.3):
    shards = scatter(seconds, 110, lambda: modes(rng.uniform(1800, 6500), vary(0.16, 0.6), [1, 1.47, 2.32]))
    return unit(mix(burst(0.3, 900, 11000), 0.6 * wood(260), (0.02, 0.8 * unit(shards))))


def heartbeat():
    return mix(drive(thump(52, 0.26), 2), 0.3 * burst(0.12, 50, 220), (0.24, 0.7 * drive(thump(64, 0.2), 2)))


def mains(seconds, harshness):
    """The 100 Hz buzz of a ballast; it loops when the length is a multiple of 0.02 s."""
    t = clock(seconds)
    hum = sum(np.sin(TAU * 100 * k * t + rng.uniform(0, TAU)) * vary(1, 0.6) / k**1.2 for k in range(1, 30))
    return unit(unit(hum) + harshness * noise(seconds, 2000, 8000) * np.sin(TAU * 50 * t) ** 16)


def static(seconds):
    crackle = (rng.rand(len(clock(seconds))) < 25 / RATE) * noise(seconds) * 2
    return noise(seconds, 250, 6000, 0.25) * (0.7 + 0.3 * wander(seconds, 14)) + crackle


def beep(hz, seconds):
    """A tired little loudspeaker."""
    return fade(drive(sine(seconds, hz * curve(seconds, 1, 1, 0.99)), 1.6), 0.004, seconds / 3)


def knocks(times, hz=120):
    return at(times, lambda: mix(wood(hz, 0.28), 0.7 * thump(hz * 0.6, 0.2)))


def bare_step():
    slap = burst(0.05, vary(600, 0.3), 3200)
    return mix(0.5 * thump(vary(110), 0.09), 0.5 * burst(0.07, 150, 900), (vary(0.035, 0.3), slap))
