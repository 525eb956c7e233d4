"""Signal processing on float arrays at one sample rate: time runs along the last axis.

Filters work on the whole spectrum at once, so they treat a sound as a circle: a loop stays
seamless through them. A one-off sound is filtered first and given its envelope afterwards.
"""

import numpy as np

RATE = 44100


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    """The time of every sample in a sound of this length."""
    return np.arange(samples(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def contour(seconds, *values):
    """A line through evenly spaced values."""
    return np.interp(clock(seconds), np.linspace(0, seconds, len(values)), values)


def decay(seconds, attack=0.002):
    """An envelope that rises quickly and dies away to nothing."""
    time = clock(seconds)
    return np.minimum(time / attack, 1) * np.exp(-5 * time / seconds) * (1 - time / seconds)


def swell(seconds):
    """An envelope that rises and falls smoothly."""
    return np.hanning(samples(seconds))


def tone(pitch, harmonics=(1,)):
    """An oscillator that follows a frequency per sample, with these strengths of harmonics."""
    phase = 2 * np.pi * np.cumsum(pitch) / RATE
    return sum(strength * np.sin(number * phase) for number, strength in enumerate(harmonics, 1))


def filtered(sound, response):
    """Applies a gain given as a function of frequency."""
    length = sound.shape[-1]
    hertz = np.maximum(np.fft.rfftfreq(length, 1 / RATE), 1e-3)
    return np.fft.irfft(np.fft.rfft(sound) * response(hertz), length)


def band(sound, low=0, high=np.inf):
    """Rolls off by 12 dB an octave below `low` and above `high`."""
    return filtered(sound, lambda hz: ((1 + (low / hz) ** 4) * (1 + (hz / high) ** 4)) ** -0.5)


def noise(rng, seconds, low, high):
    """Pink noise between two frequencies, with a deviation of one."""
    pink = filtered(rng.standard_normal(samples(seconds)), lambda hz: (hz + low) ** -0.5)
    sound = band(pink, low, high)
    return sound / sound.std()


def mix(*sounds):
    """Sums mono sounds of any lengths, all starting together."""
    length = max(map(len, sounds))
    return sum(np.pad(sound, (0, length - len(sound))) for sound in sounds)


def delayed(sound, seconds):
    return np.pad(sound, (samples(seconds), 0))


def series(sounds, gap):
    """Starts one mono sound every `gap` seconds."""
    return mix(*(delayed(sound, index * gap) for index, sound in enumerate(sounds)))


def wrapped(sound, length, start=0):
    """Lays a mono sound on a loop of `length` samples; what overhangs comes round to the front."""
    padded = np.pad(sound, (0, -len(sound) % length))
    return np.roll(padded.reshape(-1, length).sum(axis=0), start)


def panned(sound, position):
    """Places a mono sound between left (-1) and right (1) at constant power."""
    angle = (position + 1) * np.pi / 4
    return np.outer([np.cos(angle), np.sin(angle)], sound) * np.sqrt(2)


def reverberated(sound, rng, seconds, wet):
    """Adds a room whose echoes last `seconds`, a different one for each channel."""
    length = sound.shape[-1]
    echoes = band(rng.standard_normal((*sound.shape[:-1], samples(seconds))), 200, 4500)
    echoes *= decay(seconds, attack=0.03)
    echoes /= np.linalg.norm(echoes, axis=-1, keepdims=True)
    return sound + wet * np.fft.irfft(np.fft.rfft(sound) * np.fft.rfft(echoes, length), length)
