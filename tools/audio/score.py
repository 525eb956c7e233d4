"""Plays the entries of an ABC file on General MIDI instruments, through abc2midi and FluidSynth."""

import re
import subprocess
import tempfile
from enum import Enum
from pathlib import Path

import numpy as np

import dsp

SCORES = Path(__file__).parent / "scores"
SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"

# One beat of the tune and of the ambiences in seconds, as the Q: lines of their scores set it.
BEAT = 60 / 100


class Instrument(Enum):
    """An instrument, as the MIDI directive that selects it."""

    PIANO = "program 0"
    CELESTA = "program 8"
    GLOCKENSPIEL = "program 9"
    VIBRAPHONE = "program 11"
    MARIMBA = "program 12"
    ACCORDION = "program 21"
    GUITAR = "program 24"
    DOUBLE_BASS = "program 32"
    SYNTH_BASS = "program 38"
    VIOLIN = "program 40"
    PIZZICATO = "program 45"
    HARP = "program 46"
    STRINGS = "program 48"
    SLOW_STRINGS = "program 49"
    TRUMPET = "program 56"
    HORN = "program 60"
    BASSOON = "program 70"
    CLARINET = "program 71"
    FLUTE = "program 73"
    PAN_FLUTE = "program 75"
    ZITHER = "program 107"
    KALIMBA = "program 108"
    FIDDLE = "program 110"
    DRUMS = "channel 10"


class Score:
    """A file in `scores/`: a shared header, then entries of one voice each, found by title."""

    def __init__(self, name):
        text = (SCORES / name).read_text(encoding="utf-8")
        self._header, *entries = text.strip().split("\n\n")
        self._entries = {re.search(r"^T:(.*)$", entry, re.M)[1]: entry for entry in entries}

    def play(self, title, instrument, octave=0):
        """Renders an entry, dry and in mono, until its last note has died away."""
        heading, key, notes = re.split(r"^(K:.*)\n", self._entries[title], maxsplit=1, flags=re.M)
        setup = f"%%MIDI {instrument.value}\n%%MIDI transpose {12 * octave}"
        # FluidSynth stops with the score, so a long rest and a silent note keep it running.
        ring_out = "[L:1/4] [M:none] z16 [I:MIDI beat 0 0 0 1] C"
        sound = _synthesise(f"{heading}{self._header}\n{key}\n{setup}\n{notes}\n{ring_out}\n")
        audible = np.flatnonzero(np.abs(sound) > np.abs(sound).max() * dsp.gain(-70))
        return sound[: audible[-1] + 1]


def _synthesise(abc):
    with tempfile.TemporaryDirectory() as folder:
        source, midi, raw = (Path(folder, name) for name in ("in.abc", "in.mid", "out.raw"))
        source.write_text(abc, encoding="utf-8")
        log = subprocess.check_output(["abc2midi", source, "-o", midi], text=True)
        # abc2midi reports a faulty score only in its output, never in its status.
        if re.search("Error|Warning", log):
            raise ValueError(f"{log}\n{abc}")
        subprocess.run(
            ["fluidsynth", "-niq", "--reverb=0", "--chorus=0", f"--sample-rate={dsp.RATE}"]
            + ["-o", "synth.dynamic-sample-loading=1", "-T", "raw", "-O", "float", "-F", raw]
            + [SOUND_FONT, midi],
            check=True,
        )
        return np.fromfile(raw, np.float32).reshape(-1, 2).mean(axis=1, dtype=float)
