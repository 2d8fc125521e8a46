"""Formant synthesis: a rough glottis and breath, shaped by a moving vocal tract."""

import numpy as np

from dsp import at, band, curve, drive, fade, mix, morph, noise, phase, rng, room, saw, sine, unit, vary, wander

CHILD, MAN, BRUTE = 1.38, 1.0, 0.72
FORMANTS = {
    "a": (760, 1180, 2500, 3500),
    "e": (520, 1820, 2480, 3500),
    "i": (300, 2250, 2950, 3600),
    "o": (480, 850, 2450, 3350),
    "u": (330, 800, 2300, 3300),
    "@": (560, 1350, 2450, 3400),
    "m": (260, 1000, 2200, 3200),
}
FORMANT_GAINS = (1, 0.85, 0.6, 0.4)
FORMANT_WIDTHS = (70, 90, 130, 180)
CONSONANT_BANDS = {"s": (0.14, 4500, 9500), "k": (0.04, 1400, 2800), "t": (0.035, 3000, 7000), "f": (0.1, 1200, 7000)}


def tract(source, vowels, size):
    """Glides through the vowels; size scales the formants, so a child's is above one."""
    targets = np.array([FORMANTS[vowel] for vowel in vowels]) * size * rng.uniform(0.97, 1.03, (len(vowels), 4))
    closed = [vowel == "m" for vowel in vowels]

    def response(hz, progress):
        def glide(values):
            return np.interp(progress, np.linspace(0, 1, len(vowels)), values)

        peaks = sum(gain / (1 + ((hz - glide(track)) / (width * size)) ** 2)
                    for track, gain, width in zip(targets.T, FORMANT_GAINS, FORMANT_WIDTHS))
        return peaks / (1 + glide(closed) * (hz / 900) ** 2)

    return morph(source, response)


def voice(seconds, pitches, vowels, size=CHILD, breath=0.15, rough=0.0, vibrato=0.012):
    """Roughness adds jitter, a subharmonic and the 70 Hz flutter that marks a real scream."""
    waver = vibrato * sine(seconds, vary(5.6)) + 0.012 * wander(seconds, 9)
    hz = curve(seconds, *pitches) * (1 + waver + (0.005 + 0.09 * rough) * wander(seconds, 110))
    glottis = saw(seconds, hz, 60, 0.8) * (1 + 0.7 * rough * np.sin(phase(seconds, hz / 2)))
    source = (glottis + 2 * breath * noise(seconds, 200, 9000)) * (1 + rough * wander(seconds, 70))
    return fade(tract(source * (1 + 0.25 * wander(seconds, 7)), vowels, size), min(0.04, seconds / 4), seconds * 0.35)


def air(seconds, vowels, size=MAN):
    return fade(tract(noise(seconds, 450, 7000, -0.5), vowels, size), seconds * 0.35, seconds * 0.55)


def speak(words, vowel_sound):
    """Words are spelt in the letters of FORMANTS and CONSONANT_BANDS, with a hyphen between syllables."""
    parts, time = [], 0.0
    for word in words.split():
        for syllable in word.split("-"):
            if syllable[0] in CONSONANT_BANDS:
                seconds, low, high = CONSONANT_BANDS[syllable[0]]
                parts.append((time, 0.35 * fade(noise(seconds, low, high), seconds / 4, seconds / 2)))
                time, syllable = time + seconds * 0.7, syllable[1:]
            if syllable:
                seconds = vary(0.1 + 0.085 * len(syllable), 0.15)
                parts.append((time, vary(0.8, 0.2) * vowel_sound(seconds, syllable)))
                time += seconds * 0.82
        time += 0.07
    return mix(*parts)


def whisper(words):
    return speak(words, lambda seconds, vowels: air(seconds, vowels, CHILD))


def mutter(words, hz=115):
    return speak(words, lambda seconds, vowels: voice(seconds, [vary(hz, 0.15), vary(hz * 0.9)], vowels, MAN, 0.1, 0.1))


def scream(seconds, hz, vowels="eaaa@", size=CHILD):
    """Three throats at once, one of them far too low."""
    contour = np.array([0.6, 1, vary(1.1, 0.05), 1.05, vary(1.1, 0.05), 1, 0.92, 0.6])
    throats = [(1, 1, size, 0.45), (1.07, 0.6, size, 0.7), (0.27, 0.45, size * 0.65, 0.9)]
    cry = drive(mix(*[gain * voice(seconds, contour * hz * ratio, vowels, tract_size, 0.3, rough)
                      for ratio, gain, tract_size, rough in throats]), 3.5)
    return unit(cry + 2 * band(cry, 2200, 6000))


def growl(seconds, hz=62, vowels="uo@ao"):
    contour = np.array([0.8, vary(1.15), vary(1.2, 0.2), 1, 0.7]) * hz
    throats = mix(voice(seconds, contour, vowels, BRUTE, 0.35, 1),
                  0.5 * voice(seconds, contour * 1.9, vowels, 0.9, 0.4, 0.8))
    return unit(drive(throats, 2.5))


def giggle(count, hz):
    def syllable(k):
        pitch = vary(hz, 0.04) * (1 - 0.3 * k / count)
        laugh = voice(vary(0.11), [pitch * 0.92, pitch * 1.1, pitch * 0.88], "ie", breath=0.3)
        return mix(0.2 * air(0.09, "i", CHILD), (0.04, laugh)) * (1 - 0.5 * k / count)

    syllables = [(k * 0.15 + 0.003 * k * k, syllable(k)) for k in range(count)]
    return mix(*syllables, (syllables[-1][0] + 0.25, 0.25 * air(0.35, "ei", CHILD)))


def sob():
    hz = vary(470)
    wail = voice(vary(1.1), [hz * 0.9, hz * 1.15, hz * 1.05, hz * 0.9, hz * 0.75], "m@e@u", breath=0.25, rough=0.12,
                 vibrato=0.035)
    catches = at([0, 0.2, 0.42], lambda: voice(0.15, [vary(hz * 0.9), hz * 0.7], "@u", breath=0.6))
    return mix(wail, (1.2, 0.55 * catches), (1.95, 0.35 * at([0, 0.17], lambda: air(0.2, "ei", CHILD))))


def haunt(x):
    """The girl's echo arrives before she does."""
    return unit(room(room(x[::-1], 0.5, 0.07)[::-1], 1.3, 0.16))


def loudspeaker(x):
    return unit(band(drive(band(x, 400, 2800), 3), 350, 3200))
