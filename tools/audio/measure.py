#!/usr/bin/python3
"""Decodes what events.json names, prints its levels and fails on clipping, clicks or imbalance."""

import json
import sys
from typing import NamedTuple

import numpy as np

import dsp
import levels
import ogg
from render import ASSETS

# A wrap may step this many times as far as the samples around it do, before it counts as a click.
_SEAM_LIMIT = 3
_SEAM_REACH = dsp.samples(0.02)


class Reading(NamedTuple):
    """The figures of one file at the volume at which the game plays it."""

    file: str
    length: int
    peak: float
    loudness: float
    seam: float


def _seam(sound):
    """The step from the last sample to the first, over the RMS of the steps around it."""
    steps = np.diff(np.hstack([sound[:, -_SEAM_REACH:], sound[:, :_SEAM_REACH]]))
    return np.abs(steps[:, _SEAM_REACH - 1]).max() / np.sqrt(np.mean(steps**2))


def _read(file, volume, looped):
    sound = volume * ogg.read(ASSETS / file)
    loudness = levels.average(sound) if looped else levels.loudest(sound[0])
    seam = _seam(sound) if looped else 0
    reading = Reading(file, sound.shape[-1], np.abs(sound).max(), loudness, seam)
    figures = f"{reading.length / dsp.RATE:6.2f} s  peak {reading.peak:.3f}  {loudness:.1f} LUFS"
    print(f"{file:38}{figures}" + (f"  seam {seam:.2f}" if looped else ""))
    return reading


def _read_loop(loop):
    return [_read(file, loop["volume"], looped=True) for file in loop["files"].values()]


def main():
    manifest = json.loads((ASSETS / "events.json").read_text(encoding="utf-8"))
    plays = [event for event in manifest["events"].values() if "play" in event]
    effects = [_read(event["play"], event["volume"], looped=False) for event in plays]
    music = _read_loop(manifest["loops"]["music"])
    places = _read_loop(manifest["loops"]["ambience"])

    worst = sum(max(each.peak for each in kind) for kind in (music, places, effects, effects))
    margin = min(each.loudness for each in music) - max(each.loudness for each in places)
    print(f"Music, ambience and two effects peak at {worst:.3f} at worst.")
    print(f"Ambience is at least {margin:.1f} LU under the music.")

    faults = [f"{each.file} clicks." for each in music + places if each.seam > _SEAM_LIMIT]
    if worst >= 1:
        faults.append("The mix can clip.")
    if margin < 3:
        faults.append("An ambience competes with the music.")
    if len({each.length for each in music}) > 1:
        faults.append("The arrangements differ in length.")
    if faults:
        sys.exit("\n".join(faults))


if __name__ == "__main__":
    main()
