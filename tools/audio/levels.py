"""Measures and sets loudness, and holds the budget that keeps the game's mix from clipping."""

from typing import NamedTuple

import numpy as np

import dsp


class Target(NamedTuple):
    """How one kind of sound is mastered, and the volume at which the game plays it."""

    loudness: float
    peak: float
    volume: float


# Music, ambience and two effects may all peak at once. Their sum leaves a little room for the
# encoder's overshoot.
MUSIC = Target(loudness=-20, peak=0.32, volume=0.7)
AMBIENCE = Target(loudness=-27, peak=0.18, volume=0.7)
EFFECT = Target(loudness=-16.5, peak=0.28, volume=1.0)

_MOMENT = dsp.samples(0.2)
_LIMITER_REACH = dsp.samples(0.006)


def _k_weighting(hertz):
    """A close fit to the ear's response in ITU-R BS.1770."""
    shelf = np.sqrt((1 + 2.51 * (hertz / 1680) ** 4) / (1 + (hertz / 1680) ** 4))
    return shelf * hertz**2 / (hertz**2 + 38**2)


def _power(sound):
    """Weighted power per sample, counting a mono sound as played on both speakers."""
    return 2 * np.mean(dsp.filtered(np.atleast_2d(sound), _k_weighting) ** 2, axis=0)


def _lufs(power):
    return 10 * np.log10(power) - 0.691


def average(sound):
    """The loudness of a whole sound in LUFS."""
    return _lufs(_power(sound).mean())


def loudest(sound):
    """The loudness of a mono sound's loudest fifth of a second in LUFS."""
    energy = np.cumsum(_power(np.pad(sound, _MOMENT)))
    return _lufs((energy[_MOMENT:] - energy[:-_MOMENT]).max() / _MOMENT)


def at(sound, level, measure=loudest):
    """Scales a sound to a loudness."""
    return sound * dsp.gain(level - measure(sound))


def _limited(sound, peak):
    """Turns the volume down smoothly around every sample that exceeds `peak`."""
    needed = peak / np.maximum(np.abs(np.atleast_2d(sound)).max(axis=0), peak)
    width = 2 * _LIMITER_REACH + 1
    around = np.pad(needed, 2 * _LIMITER_REACH, mode="wrap")
    held = np.lib.stride_tricks.sliding_window_view(around, width).min(axis=-1)
    window = np.hanning(width)
    return sound * np.convolve(held, window / window.sum(), mode="valid")


def mastered(sound, target, measure, trim=0):
    """Brings a sound to its target, `trim` decibels off in loudness."""
    # Limiting costs some loudness, which the second round wins back.
    for _ in range(2):
        sound = _limited(at(sound, target.loudness + trim, measure), target.peak)
    return sound
