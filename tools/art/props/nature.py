"""Trees, plants, stones and weather."""

from ..colour import (
    AMBER,
    BLUE,
    COCOA,
    CORAL,
    CREAM,
    GLOW,
    INK,
    LEAF,
    MINT,
    NAVY,
    ORANGE,
    PINE,
    PINK,
    SAND,
    SNOW,
    STONE,
    SUN,
    VIOLET,
    WATER,
    WHITE,
    WOOD,
    dark,
    light,
)
from ..geometry import arch, box, dome, oval, path, polygon, scallops, star, taper


def tree(pen, colour=LEAF, fruit=None):
    pen.solid(WOOD, taper(0, 0, 36, 20, 120, 6))
    pen.fill(dark(colour), oval(-48, 118, 50, 44), oval(48, 116, 52, 46), oval(8, 168, 66))
    pen.fill(colour, oval(-52, 128, 44, 38), oval(34, 134, 48, 38), oval(-2, 176, 58))
    pen.fill(light(colour, 0.3), oval(-20, 200, 24, 16), oval(-66, 142, 15, 11))
    if fruit:
        pen.dots(fruit, 11, (-42, 116), (6, 150), (52, 124), (28, 196))


def poplar(pen, colour=LEAF):
    pen.fill(COCOA, box(0, 0, 18, 60, 5))
    pen.solid(colour, "M0 36 C70 36 44 190 0 250 C-44 190 -70 36 0 36 Z")
    pen.line(light(colour, 0.3), 9, "M-22 100 Q-23 140 -12 172")


def fir(pen, colour="#3F9468", snowy=False):
    pen.fill(COCOA, box(0, 0, 26, 50, 5))
    for y, width in ((30, 180), (92, 140), (148, 98)):
        pen.solid(colour, taper(0, y, width, 0, 116, 16))
    if snowy:
        hems = [
            scallops(-w, w, y, 3, -9).closed_through((w - 20, y + 24), (20 - w, y + 24))
            for y, w in ((62, 66), (120, 50))
        ]
        pen.fill(SNOW, *hems, scallops(-26, 26, 208, 2, -11).closed_through((0, 264)))


def palm(pen, colour="#3FA562"):
    trunk = "M-10 0 Q-24 130 16 232"
    pen.line(WOOD, 26, trunk)
    pen.line(dark(WOOD), 20, trunk, dashes=(2, 40))
    for flip in (False, True):
        for turn, tone in ((-32, dark(colour)), (8, colour), (48, light(colour, 0.15))):
            frond = pen.at(16, 236, turn=-turn if flip else turn, flip=flip)
            frond.fill(tone, "M0 0 C30 52 104 44 130 -22 Q66 10 0 0 Z")
    pen.dots(COCOA, 14, (2, 220), (28, 216))


def bush(pen, colour=LEAF, berries=None):
    pen.fill(dark(colour), dome(-42, 0, 40, 50), dome(44, 0, 42, 56), dome(2, 0, 52, 84))
    pen.fill(colour, dome(-46, 8, 33, 41), dome(-4, 10, 46, 73))
    if berries:
        pen.dots(berries, 8, (-44, 26), (-10, 58), (16, 28), (52, 30))


def tuft(pen, colour=PINE):
    pen.fill(
        colour,
        "M-18 0 Q-22 22 -36 36 Q-12 30 -7 14 Q-8 40 2 56 Q12 36 9 14 Q18 32 36 36 Q22 20 19 0 Z",
    )


def flowers(pen, colour=CREAM):
    heads = (-26, 40), (4, 62), (30, 34)
    pen.line(PINE, 6, *(f"M{x / 3} 0 Q{x} 16 {x} {y}" for x, y in heads))
    pen.fill(colour, *(star(x, y, 19, waist=0.72) for x, y in heads))
    pen.dots(AMBER, 6, *heads)


def leaf(pen, colour=LEAF):
    blade = path("M0 0 C46 30 40 100 0 140 C-40 100 -46 30 0 0 Z")
    pen.fill(colour, blade)
    pen.fill(dark(colour, 0.16), blade.columns(0))


def fronds(pen, colour=PINE):
    for turn, size in ((62, 0.7), (-60, 0.66), (28, 0.9), (-26, 0.84), (0, 1)):
        leaf(pen.at(0, 0, size * 0.85, turn), light(colour, (1 - abs(turn) / 62) * 0.16))


def rocks(pen, colour=STONE):
    pen.solid(colour, polygon((-56, 0), (40, 0), (30, 52), (-10, 72), (-46, 44), rounding=12))
    pen.fill(light(colour, 0.25), dome(42, -4, 28, 30), oval(-20, 48, 13, 8))


def toadstool(pen, colour=CORAL):
    pen.solid(CREAM, taper(0, 0, 42, 26, 62, 12))
    pen.ball(colour, "M-58 52 C-66 128 66 128 58 52 Q0 38 -58 52 Z")
    pen.fill(CREAM, oval(-26, 76, 12, 9), oval(8, 92, 10, 7), oval(30, 68, 9, 8))


def crystals(pen, colour=VIOLET):
    shard = polygon((-16, 0), (16, 0), (27, 100), (0, 140), (-27, 100))
    for x, size, turn in ((-24, 0.68, 26), (26, 0.78, -22), (0, 1, 2)):
        spike = pen.at(x, 2, size, turn)
        spike.fill(light(colour, 0.3), shard)
        spike.fill(dark(colour, 0.1), shard.columns(0))
    pen.fill(WHITE, star(-12, 104, 20, 4, 0.3))


def cactus(pen, colour="#4FA36B"):
    pen.line(
        dark(colour, 0.12), 30, "M0 70 Q-54 66 -54 104 L-54 140", "M0 100 Q52 96 52 130 L52 168"
    )
    pen.solid(colour, arch(0, 0, 52, 220))
    pen.shine(colour, 6, "M-10 40 L-10 190")
    pen.fill(PINK, star(6, 222, 18, 6, 0.6))


def pond(pen, colour=WATER):
    pen.fill(light(colour, 0.6), oval(0, 44, 140, 54))
    pen.fill(colour, oval(0, 44, 126, 43))
    pen.shine(colour, 7, "M-84 50 L-40 50", "M30 26 L70 26")
    pen.fill(LEAF, oval(44, 56, 26, 11), oval(-22, 26, 20, 8))
    pen.fill(PINK, star(44, 66, 15, 6))


def sun(pen, colour=GLOW):
    pen.fill(colour, oval(0, 0, 170), opacity=0.22)
    pen.fill(colour, oval(0, 0, 128), opacity=0.35)
    pen.fill(colour, oval(0, 0, 90))


def moon(pen):
    sun(pen, CREAM)
    pen.fill(SAND, oval(-28, 26, 20), oval(32, -8, 14), oval(-8, -44, 12))


def birds(pen, colour=NAVY):
    flock = (0, 0), (84, 36), (130, -22)
    wings = (
        f"M{x - 26} {y + 8} Q{x - 10} {y + 20} {x} {y} Q{x + 10} {y + 20} {x + 26} {y + 8}"
        for x, y in flock
    )
    pen.line(colour, 7, *wings, opacity=0.6)


def rainbow(pen):
    for band, colour in enumerate((CORAL, SUN, MINT, BLUE, VIOLET)):
        pen.line(
            light(colour, 0.35),
            30,
            scallops(band * 28 - 520, 520 - band * 28, 0, 1, 520 - band * 28),
        )


def steam(pen, colour=WHITE):
    wisps = (
        f"M{x} {y} C{x - 26} {y + 30} {x + 26} {y + 46} {x} {y + 80}"
        for x, y in ((-36, 0), (0, 16), (36, 0))
    )
    pen.line(colour, 11, *wisps, opacity=0.75)


def smoke(pen, colour=WHITE):
    pen.fill(
        colour, oval(0, 16, 18), oval(22, 50, 27), oval(64, 90, 38), oval(104, 104, 26), opacity=0.8
    )


def snowman(pen):
    pen.line(COCOA, 7, "M-36 76 L-80 108", "M36 76 L78 112")
    pen.ball("#E6F0FC", oval(0, 48, 54))
    pen.ball(SNOW, oval(0, 122, 38))
    pen.line(CORAL, 15, "M-28 94 Q0 80 28 94 L34 62")
    pen.fill(
        INK,
        box(0, 148, 76, 11, 5),
        box(0, 152, 46, 40, 6),
        oval(-13, 130, 5),
        oval(11, 130, 5),
        oval(-4, 58, 6),
        oval(-4, 34, 6),
    )
    pen.fill(ORANGE, "M-2 123 L28 114 -2 110 Z")
