"""The shared palette, and the tones derived from a colour. Colours are "#RRGGBB" strings."""

INK = "#3B2A3F"
WHITE = "#FFFFFF"
CREAM = "#FFF6E3"
SAND = "#F3DDB3"
TEAL = "#17707A"
CORAL = "#E8604C"
SUN = "#FFC247"
AMBER = "#E09A1E"
LEAF = "#6DB35A"
PINE = "#2F7D3B"
SKY = "#9AD8E6"

BLUE = "#4C8FD6"
NAVY = "#35457F"
MINT = "#6FD0B8"
PINK = "#F79BB4"
VIOLET = "#8E6BC8"
ORANGE = "#F5923E"
RED = "#D8443C"
WOOD = "#B97C4B"
COCOA = "#74452F"
CRUST = "#E6A857"
STONE = "#B9B1BF"
STEEL = "#7E8CA6"
SNOW = "#F4F9FF"
WATER = "#55B9D9"
GLOW = "#FFE79A"

BRIGHTS = (CORAL, SUN, MINT, BLUE, PINK, VIOLET)


def mix(colour, other, share):
    """The colour moved the given share of the way to the other."""
    pairs = zip(bytes.fromhex(colour[1:]), bytes.fromhex(other[1:]))
    return "#" + bytes(round(a + (b - a) * share) for a, b in pairs).hex().upper()


def dark(colour, share=0.2):
    """The shaded tone. Shadows lean to plum, never to black."""
    return mix(colour, "#4A2858", share)


def light(colour, share=0.35):
    """The sunlit tone."""
    return mix(colour, "#FFFDF0", share)
