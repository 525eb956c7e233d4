"""The short sounds, and the event that plays each."""

import numpy as np

import dsp
import foley
import levels
from score import Instrument, Score

_SCORE = Score("effects.abc")


class Effect:
    """A file's name and length, and the layers mixed in it: each a function of a random source."""

    def __init__(self, name, seconds, *layers, trim=0):
        self.name = name
        self.seconds = seconds
        self.layers = layers
        self.trim = trim


def _notes(title, instrument, level=0, octave=0):
    return lambda rng: levels.at(_SCORE.play(title, instrument, octave), level)


def _noise(make, level=0):
    return lambda rng: levels.at(make(rng), level)


# The click and the selection are heard all the time, so they stand back from the rest.
EVENTS = {
    "default_menu_click_button": Effect("click", 0.12, _noise(foley.pop), trim=-6),
    "default_select_button": Effect("select", 0.45, _notes("Select", Instrument.MARIMBA), trim=-2),
    "default_right_button": Effect(
        "right_plain", 0.6, _notes("Right, plain", Instrument.VIBRAPHONE)
    ),
    "default_wrong_button": Effect("wrong_plain", 0.5, _notes("Wrong, plain", Instrument.MARIMBA)),
    "default_special_ability": Effect(
        "ability_plain", 0.7, _notes("Ability, plain", Instrument.KALIMBA)
    ),
    "special_right_button": Effect(
        "right",
        0.9,
        _notes("Right", Instrument.MARIMBA),
        _notes("Right", Instrument.CELESTA, -1, octave=1),
    ),
    "special_wrong_button": Effect(
        "wrong",
        0.8,
        _notes("Wrong", Instrument.BASSOON),
        _notes("Wrong", Instrument.PIZZICATO, -4, octave=1),
    ),
    "special_special_ability": Effect(
        "ability",
        1.2,
        _notes("Ability", Instrument.HARP),
        _notes("Ability", Instrument.CELESTA, -3),
    ),
    "special_hearth": Effect(
        "heart", 1.1, _notes("Heart", Instrument.VIBRAPHONE), _notes("Heart", Instrument.HARP, -3)
    ),
    "special_coins": Effect(
        "coins", 0.9, _notes("Coins", Instrument.CELESTA), _noise(foley.coins, -3)
    ),
    "special_money": Effect(
        "money", 1.0, _notes("Money", Instrument.GLOCKENSPIEL), _noise(foley.banknotes, -7)
    ),
    "special_commercial_before": Effect(
        "curtain",
        1.2,
        _notes("Curtain", Instrument.VIBRAPHONE),
        _notes("Curtain", Instrument.PIZZICATO, -4),
    ),
    "special_commercial_after": Effect(
        "victory",
        2.3,
        _notes("Victory", Instrument.TRUMPET),
        _notes("Victory", Instrument.GLOCKENSPIEL, -7),
        _notes("Victory chords", Instrument.HORN, -3),
    ),
    "special_lose_positive": Effect(
        "consolation",
        2.5,
        _notes("Consolation", Instrument.CLARINET),
        _notes("Consolation chords", Instrument.HARP, -2),
    ),
}


def render(effect, rng):
    sound = dsp.mix(*(layer(rng) for layer in effect.layers))
    # The silence keeps the echoes from coming round to the start.
    sound = np.pad(sound, (0, dsp.samples(effect.seconds + 1)))
    sound = dsp.reverberated(dsp.band(sound, high=9000), rng, seconds=0.7, wet=0.18)
    time = dsp.clock(effect.seconds)
    fades = np.interp(time, (0, 0.001, 0.65 * effect.seconds, effect.seconds), (0, 1, 1, 0))
    sound = sound[: len(time)] * fades**2
    return levels.mastered(sound, levels.EFFECT, levels.loudest, effect.trim)
