"""Reads where each block's pieces stand. Points are landscape pixels, y down."""

import json
from dataclasses import dataclass


@dataclass(frozen=True)
class Bonus:
    """A bonus level, and the field from which its side trail leaves the road."""

    at: tuple
    junction: tuple


@dataclass(frozen=True)
class Block:
    """The layout of one block of the board."""

    number: int
    landscape: str
    width: int
    height: int
    fields: list
    bonuses: list
    pulley: tuple
    lower_arrow: tuple
    higher_arrow: tuple

    @property
    def stops(self):
        """Everything on the road, from left to right."""
        return [self.lower_arrow, *self.fields, self.pulley, self.higher_arrow]


def read_blocks(board_file):
    board = json.loads(board_file.read_text(encoding="utf-8"))
    return [_block(entry, board["width"], board["height"]) for entry in board["blocks"]]


def _block(entry, width, height):
    fields = [tuple(field) for field in entry["fields"]]
    return Block(
        number=entry["block"],
        landscape=entry["landscape"],
        width=width,
        height=height,
        fields=fields,
        bonuses=[Bonus(tuple(b["at"]), fields[b["opens_at"] - 1]) for b in entry["bonuses"]],
        pulley=tuple(entry["pulley"]),
        lower_arrow=tuple(entry["lower_arrow"]),
        higher_arrow=tuple(entry["higher_arrow"]),
    )
