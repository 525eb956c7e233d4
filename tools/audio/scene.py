"""The loop on which an ambience is laid out, and the backgrounds that many of them share."""

import numpy as np

import dsp
import foley
import levels
import voices
from score import BEAT, Score

BEATS = 32
SECONDS = BEATS * BEAT

_SCORE = Score("ambience.abc")
_LENGTH = dsp.samples(SECONDS)


class Scene:
    """A mono loop. Levels are in decibels, and count only against each other."""

    def __init__(self, rng):
        self._rng = rng
        self._sound = np.zeros(_LENGTH)
        self._echo = (0.8, 0.25)

    def room(self, seconds, wet):
        """Replaces the faint echo of the open air."""
        self._echo = (seconds, wet)

    def place(self, make, level, *times):
        """Makes a sound at each of these seconds."""
        for time in times:
            self._add(make(self._rng), level, time)

    def scatter(self, make, level, count):
        """Spreads sounds loosely over the loop, some of them farther away."""
        self._sound += dsp.gain(level) * self._scattered(make, count)

    def pulse(self, make, level, every, first=0):
        """Makes a sound every so many beats."""
        self.place(make, level, *np.arange(first, BEATS, every) * BEAT)

    def tune(self, title, instrument, level, time=0):
        """Plays an entry of the score, muffled as if across the room."""
        self._add(dsp.band(_SCORE.play(title, instrument), high=4000), level, time)

    def air(self, level, low, high, gusts=0.2):
        """Noise that comes and goes: wind, leaves, far traffic or a fan."""
        self._bed(dsp.noise(self._rng, SECONDS, low, high) * np.exp(gusts * self._drift()), level)

    def howl(self, level, pitch):
        """Wind that whistles higher as it blows harder."""
        force = self._drift()
        whistle = dsp.tone(self._whole_cycles(pitch * np.exp(0.2 * force)))
        self._bed(whistle * dsp.noise(self._rng, SECONDS, 2, 35) * np.exp(0.5 * force), level)

    def hum(self, level, pitch):
        """A motor."""
        motor = dsp.tone(self._whole_cycles(np.full(_LENGTH, pitch)), (1, 0.7, 0.5, 0.3, 0.2))
        self._bed(motor * np.exp(0.1 * self._drift()), level)

    def crowd(self, level, talkers):
        """A murmur with no words in it."""
        murmur = sum(self._scattered(voices.sentence, 9) for _ in range(talkers))
        murmur = dsp.reverberated(dsp.band(murmur, 180, 1900), self._rng, seconds=0.9, wet=1.2)
        self._bed(murmur, level)

    def sizzle(self, level):
        """Hot oil."""
        self.air(level, 2500, 7000)
        self.scatter(foley.crackle, level - 3, 160)

    def finished(self):
        sound = dsp.reverberated(dsp.band(self._sound, 80, 8000), self._rng, *self._echo)
        return levels.mastered(sound, levels.AMBIENCE, levels.average)

    def _add(self, sound, level, time):
        self._sound += dsp.wrapped(levels.at(sound, level), _LENGTH, dsp.samples(time))

    def _bed(self, sound, level):
        self._sound += levels.at(sound, level, levels.average)

    def _scattered(self, make, count):
        loop = np.zeros(_LENGTH)
        slots = np.arange(count) + self._rng.random() + self._rng.uniform(0, 0.7, count)
        for slot in slots:
            sound = levels.at(make(self._rng), self._rng.uniform(-6, 0))
            loop += dsp.wrapped(sound, _LENGTH, round(slot / count * _LENGTH))
        return loop

    def _drift(self):
        """A slow wander around zero that ends where it began."""
        return dsp.noise(self._rng, SECONDS, 0.1, 0.3)

    @staticmethod
    def _whole_cycles(pitch):
        """Retunes a pitch by a hair, so that an oscillator's phase meets itself at the seam."""
        cycles = pitch.sum() / dsp.RATE
        return pitch * round(cycles) / cycles
