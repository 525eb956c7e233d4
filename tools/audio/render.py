#!/usr/bin/python3
"""Renders the game's sounds into assets/audio, with the events.json that binds them to events."""

import argparse
import json
import zlib
from functools import partial
from pathlib import Path

import numpy as np

import ambience
import effects
import levels
import music
import ogg

ASSETS = Path(__file__).resolve().parents[2] / "assets" / "audio"

_EFFECTS = {event: f"effects/{effect.name}.ogg" for event, effect in effects.EVENTS.items()}
_MUSIC = {name: f"music/{name.lower()}.ogg" for name in music.ARRANGEMENTS}
_AMBIENCES = {name: f"ambience/{name}.ogg" for name in ambience.PLACES}


def recipes():
    """Yields every file with its Vorbis quality and the function that renders it."""
    for event, file in _EFFECTS.items():
        yield file, 6, partial(effects.render, effects.EVENTS[event])
    for name, file in _MUSIC.items():
        yield file, 5, partial(music.render, name)
    for name, file in _AMBIENCES.items():
        yield file, 3, partial(ambience.render, name)


def manifest():
    plays = {
        event: {"play": file, "volume": levels.EFFECT.volume} for event, file in _EFFECTS.items()
    }
    return {
        "events": {
            **plays,
            "music_play": {"start": "music"},
            "music_stop": {"stop": "music"},
            "ambients_start": {"start": "ambience"},
            "ambients_stop": {"stop": "ambience"},
        },
        "loops": {
            "music": {
                "switch": "Music_Dynamic",
                "fade": 1.5,
                "volume": levels.MUSIC.volume,
                "synchronised": True,
                "files": _MUSIC,
            },
            "ambience": {
                "switch": "Ambients",
                "fade": 0.6,
                "volume": levels.AMBIENCE.volume,
                "synchronised": False,
                "files": _AMBIENCES,
            },
        },
    }


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("only", nargs="?", default="", help="render only paths that contain this")
    only = parser.parse_args().only

    for file, quality, render in recipes():
        if only in file:
            print(file, flush=True)
            # A seed for each file, so that changing one sound leaves the others as they are.
            rng = np.random.default_rng(zlib.crc32(file.encode()))
            ogg.write(ASSETS / file, render(rng), quality)
    (ASSETS / "events.json").write_text(json.dumps(manifest(), indent=2) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
