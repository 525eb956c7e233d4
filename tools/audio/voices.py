"""The sounds of people and animals: a buzz or a whistle, shaped by a throat."""

import numpy as np

import dsp

# The first three resonances of each vowel in hertz.
_AH = (750, 1200, 2600)
_EH = (550, 1800, 2500)
_EE = (320, 2200, 2900)
_OH = (480, 850, 2500)
_OO = (320, 750, 2300)
_VOWELS = (_AH, _EH, _EE, _OH, _OO)


def _spoken(buzz, vowel):
    def resonances(hertz):
        return sum(1 / (1 + ((hertz - peak) / (60 + 0.06 * peak)) ** 2) for peak in vowel)

    return dsp.filtered(buzz, resonances)


def _call(rng, seconds, pitches, vowels, rough=0.01):
    """One breath that follows a line of pitches and glides from one vowel to another."""
    pitch = dsp.contour(seconds, *pitches) * (1 + rough * dsp.noise(rng, seconds, 15, 120))
    buzz = dsp.tone(pitch, 1 / np.arange(1, 3500 // max(pitches) + 1))
    buzz += 0.1 * dsp.noise(rng, seconds, 400, 3500)
    first, last = (_spoken(buzz, vowel) for vowel in vowels)
    return (first + (last - first) * dsp.contour(seconds, 0, 1)) * dsp.swell(seconds) ** 0.6


def _syllables(rng, count, pitch, lengths):
    """Wordless speech that sinks in pitch as a sentence does."""
    syllables = []
    for slope in np.linspace(1.1, 0.88, count):
        pitches = pitch * slope * rng.uniform(0.9, 1.12, 2)
        sound = _call(rng, rng.choice(lengths), pitches, rng.choice(_VOWELS, 2), rough=0.02)
        syllables.append(rng.uniform(0.3, 1) * sound)
    return np.concatenate(syllables)


def sentence(rng):
    return _syllables(rng, rng.integers(5, 13), rng.uniform(100, 230), (0.1, 0.12, 0.16, 0.24))


def hawker(rng):
    return _syllables(rng, 4, rng.uniform(230, 320), (0.2, 0.3, 0.6))


def child(rng):
    return _syllables(rng, 3, rng.uniform(400, 520), (0.16, 0.24, 0.4))


def laugh(rng):
    pitches = rng.uniform(190, 320) * np.linspace(1.1, 0.8, 5)
    puffs = [_call(rng, 0.12, (hz, 0.9 * hz), (_AH, _AH), rough=0.04) for hz in pitches]
    return dsp.series([0.8**index * puff for index, puff in enumerate(puffs)], 0.18)


def cow(rng):
    pitches = rng.uniform(105, 130) * np.array((0.8, 1, 1.15, 1.15, 1.1, 0.8))
    return _call(rng, 1.7, pitches, (_OO, _OH))


def sheep(rng):
    pitches = rng.uniform(260, 340) * np.array((0.9, 1.05, 1, 0.92))
    quaver = 1 + 0.6 * dsp.tone(dsp.contour(0.9, 10, 8))
    return _call(rng, 0.9, pitches, (_EH, _AH), rough=0.03) * quaver


def hen(rng):
    clucks = [_call(rng, 0.08, (rng.uniform(380, 440), 300), (_OH, _AH), 0.05) for _ in range(4)]
    return dsp.series([*clucks, _call(rng, 0.35, (420, 680, 620), (_AH, _AH), 0.04)], 0.2)


def rooster(rng):
    crow = ((0.16, (480, 560)), (0.16, (620, 640)), (0.2, (560, 700)), (0.9, (740, 760, 730, 560)))
    return np.concatenate([_call(rng, *note, (_EH, _AH), rough=0.025) for note in crow])


def duck(rng):
    pitch = rng.uniform(220, 270)
    quacks = [_call(rng, 0.16, (pitch, 0.8 * pitch), (_EH, _AH), rough=0.08) for _ in range(4)]
    nasal = (dsp.band(quack, low=900) for quack in quacks)
    return dsp.series([0.8**index * quack for index, quack in enumerate(nasal)], 0.23)


def dog(rng):
    pitches = rng.uniform(280, 350) * np.array((0.9, 1.3, 1, 0.7))
    return dsp.series([_call(rng, 0.16, pitches, (_AH, _OO), rough=0.09) for _ in range(2)], 0.33)


def pigeon(rng):
    coos = ((0.25, (360, 420)), (0.55, (400, 460, 370)), (0.3, (380, 340)))
    return np.concatenate([_call(rng, *coo, (_OO, _OO), rough=0.03) for coo in coos])


def gull(rng):
    shape = rng.uniform(1050, 1350) * np.array((0.75, 1.2, 1.1, 0.95, 0.7))
    cries = []
    for index, seconds in enumerate((0.5, 0.26, 0.22, 0.22)):
        pitch = dsp.contour(seconds, *shape) * (1 + 0.015 * dsp.noise(rng, seconds, 40, 200))
        cry = dsp.tone(pitch, (0.7, 1, 0.5, 0.2)) * dsp.swell(seconds)
        cries.append(dsp.delayed(0.8**index * cry, 0.05))
    return np.concatenate(cries)


def songbird(rng):
    """Two motifs, each repeated a few times."""
    chirps = []
    for _ in range(2):
        seconds = rng.uniform(0.05, 0.16)
        chirp = dsp.tone(dsp.contour(seconds, *rng.uniform(2200, 4400, 3))) * dsp.swell(seconds)
        chirps += [dsp.delayed(chirp, 0.04)] * rng.integers(2, 6)
    return np.concatenate(chirps)


def cricket(rng):
    pulse = dsp.tone(dsp.contour(0.02, rng.uniform(4000, 4500))) * dsp.swell(0.02)
    return dsp.series([dsp.series([pulse] * 4, 0.03)] * 6, 0.36)
