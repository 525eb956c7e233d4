"""Writes and reads Ogg Vorbis files."""

import subprocess

import numpy as np

import dsp


def write(path, sound, quality):
    """Encodes a sound. The stream's serial number is fixed, so equal sounds give equal files."""
    channels = np.atleast_2d(sound)
    path.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(
        ["oggenc", "--quiet", "--raw", f"--raw-chan={len(channels)}", f"--raw-rate={dsp.RATE}"]
        + [f"--quality={quality}", "--serial=1", "--output", path, "-"],
        input=np.round(channels.T * 32767).astype("<i2").tobytes(),
        check=True,
    )


def read(path):
    """Decodes a file to two channels, as the game plays it."""
    raw = subprocess.check_output(["sox", path, "-t", "f32", "-c", "2", "-"])
    return np.frombuffer(raw, np.float32).reshape(-1, 2).T.astype(float)
