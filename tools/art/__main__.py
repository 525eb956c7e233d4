"""Writes the landscapes and the board pieces into assets/art/."""

from pathlib import Path

from . import pieces
from .landscapes import PAINTERS
from .layout import read_blocks
from .scene import Scene

ASSETS = Path(__file__).resolve().parents[2] / "assets"


def save(name, canvas):
    file = ASSETS / "art" / f"{name}.svg"
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(canvas.svg(), encoding="utf-8")
    print(f"{name}: {file.stat().st_size / 1000:.0f} KB")


def main():
    for name, canvas in pieces.pictures():
        save(f"board/{name}", canvas)
    for block in read_blocks(ASSETS / "levels" / "board.json"):
        scene = Scene(block)
        PAINTERS[block.number](scene)
        save(block.landscape, scene.canvas)


if __name__ == "__main__":
    main()
