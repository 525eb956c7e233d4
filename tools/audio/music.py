"""The tune in its two arrangements, which share every bar so that they can cross-fade anywhere."""

from typing import NamedTuple

import dsp
import levels
from score import BEAT, Instrument, Score

FORM = ("Opening", "Answer", "Bridge", "Answer", "Interlude")

_SCORE = Score("music.abc")
_SECTION = dsp.samples(8 * 4 * BEAT)
_LENGTH = len(FORM) * _SECTION


class Player(NamedTuple):
    """An instrument that plays one part, in some of the sections of `FORM`."""

    part: str
    instrument: Instrument
    level: float
    pan: float = 0
    octave: int = 0
    sections: tuple = tuple(range(len(FORM)))


class Arrangement(NamedTuple):
    """A band of players, with the treble limit, the share of echo and the loudness of its mix."""

    players: tuple
    treble: float
    wet: float
    trim: float


ARRANGEMENTS = {
    "Default": Arrangement(
        players=(
            Player("melody", Instrument.CLARINET, 0, pan=-0.1, sections=(0,)),
            Player("melody", Instrument.FLUTE, 0, pan=0.1, sections=(1, 3)),
            Player("melody", Instrument.STRINGS, -2, pan=-0.2, sections=(2,)),
            Player("melody", Instrument.HORN, -5, pan=0.2, octave=-1, sections=(2,)),
            Player("melody", Instrument.CELESTA, -9, pan=0.4, octave=1, sections=(3,)),
            Player("melody", Instrument.CELESTA, -1, pan=0.2, sections=(4,)),
            Player("descant", Instrument.CLARINET, -8, pan=-0.4, sections=(3,)),
            Player("ripple", Instrument.HARP, -5, pan=-0.4, sections=(0, 1, 2, 3)),
            Player("ripple", Instrument.PIZZICATO, -5, pan=-0.4, sections=(4,)),
            Player("chords", Instrument.SLOW_STRINGS, -10, pan=0.4, sections=(1, 2, 3, 4)),
            Player("bass", Instrument.DOUBLE_BASS, -7),
        ),
        treble=9000,
        wet=0.25,
        trim=0,
    ),
    "Loose": Arrangement(
        players=(
            Player("melody", Instrument.PIANO, 0, pan=-0.15),
            Player("chords", Instrument.SLOW_STRINGS, -4, pan=0.3),
            Player("bass", Instrument.HARP, -8, pan=-0.1),
        ),
        treble=1800,
        wet=0.3,
        trim=-3,
    ),
}


def _track(player):
    """All that one player contributes to the loop, in stereo."""
    track = 0
    for index in player.sections:
        passage = _SCORE.play(f"{FORM[index]} {player.part}", player.instrument, player.octave)
        level = levels.average(dsp.wrapped(passage, _SECTION))
        track += dsp.wrapped(passage, _LENGTH, index * _SECTION) * dsp.gain(player.level - level)
    return dsp.panned(track, player.pan)


def render(name, rng):
    arrangement = ARRANGEMENTS[name]
    sound = dsp.band(sum(map(_track, arrangement.players)), 45, arrangement.treble)
    sound = dsp.reverberated(sound, rng, seconds=2.2, wet=arrangement.wet)
    return levels.mastered(sound, levels.MUSIC, levels.average, arrangement.trim)
