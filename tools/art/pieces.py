"""The outlined pieces that the game lays over a landscape."""

from functools import partial

from .canvas import Canvas, Pen
from .colour import AMBER, CORAL, CREAM, INK, SAND, SUN, TEAL, WHITE, WOOD, dark, light
from .geometry import box, oval, path, polar, polygon, star

OUTLINE = 6

DIGIT_STROKES = (
    ["M0 25 C11 25 14 13 14 0 C14 -13 11 -25 0 -25 C-11 -25 -14 -13 -14 0 C-14 13 -11 25 0 25 Z"],
    ["M-10 15 L4 25 4 -25"],
    ["M-13 15 C-9 30 14 28 13 12 C12 1 -4 -10 -13 -25 L14 -25"],
    ["M-12 20 C-2 30 13 25 12 13 Q11 3 -2 2 C20 2 18 -25 -1 -25 Q-9 -25 -14 -19"],
    ["M-1 25 L-15 -11 15 -11", "M8 5 L8 -25"],
    ["M12 25 L-9 25 -12 3 C2 11 14 3 14 -9 C14 -26 -5 -29 -13 -20"],
    ["M9 24 C-6 28 -14 12 -14 -8 C-14 -31 14 -30 14 -10 C14 9 -10 10 -14 -6"],
    ["M-14 25 L14 25 Q1 2 -4 -25"],
    [oval(0, 14, 12, 11), oval(0, -11, 14)],
    ["M-9 -24 C6 -28 14 -12 14 8 C14 31 -14 30 -14 10 C-14 -9 10 -10 14 6"],
)


def outlined(pen, colour, shape):
    pen.solid(colour, shape)
    pen.line(INK, OUTLINE, shape)


def field(pen):
    side, top = oval(0, -3, 90, 88), oval(0, 6, 88, 84)
    pen.fill(AMBER, side)
    pen.fill(SUN, top)
    pen.fill(AMBER, oval(0, 4, 76, 70))
    pen.fill(SAND, oval(0, 3, 74, 68))
    pen.fill(CREAM, oval(0, 0, 73, 65))
    pen.shine(SUN, 6, "M-70 45 Q-56 70 -28 78")
    pen.line(INK, OUTLINE, oval(0, 0, 91))


def digit(pen, strokes):
    pen.line(INK, 11, *strokes)


def marker(pen):
    pin = path("M0 -65 C-14 -42 -50 -18 -50 16 C-50 82 50 82 50 16 C50 -18 14 -42 0 -65 Z")
    pen.ball(CORAL, pin)
    pen.line(INK, OUTLINE, pin)
    pen.dots(INK, 22, (0, 16))
    pen.dots(CREAM, 17, (0, 16))
    pen.shine(CORAL, 7, "M-36 28 Q-32 46 -16 52")


def prize_star(pen):
    shape = star(0, -4, 52, waist=0.54, rounding=11)
    pen.fill("#D9D9D9", shape)
    pen.fill(WHITE, star(-2, -1, 42, waist=0.54, rounding=9))
    pen.line(INK, OUTLINE, shape)


def bonus_ring(pen):
    rosette = star(0, 0, 129, tips=16, waist=0.86, rounding=13)
    pen.fill(AMBER, rosette)
    pen.dots(SUN, 116, (0, 0))
    pen.line(INK, OUTLINE, rosette)
    pen.dots(CREAM, 5, *(polar(113, 45 * i + 22.5) for i in range(8)))
    pen.dots(CORAL, 6, *(polar(113, 45 * i) for i in range(8)))
    pen.dots(INK, 104, (0, 0))
    pen.dots(CREAM, 99, (0, 0))


def pulley(pen, raised):
    foot = 12 if raised else -166
    plank = light(WOOD, 0.3)
    if raised:
        pen.fill(light(SUN, 0.5), box(0, -166, 200, 250), opacity=0.55)
        pen.fill(WHITE, star(-34, -64, 26, 4, 0.35), star(40, -112, 18, 4, 0.35))
    top = 84 if raised else 26
    pen.line(INK, 13, f"M0 {top} L0 120")
    pen.line(SAND, 5, f"M0 {top} L0 120")
    for x in (-76, -38, 0, 38, 76):
        corners = (x, foot), (x + 19, foot + 20), (x + 19, top), (x - 19, top), (x - 19, foot + 20)
        outlined(pen, plank, polygon(*corners))
    for y in (foot + 32,) if raised else (foot + 36, top - 44):
        outlined(pen, TEAL, box(0, y, 196, 26, 6))
        pen.dots(SUN, 5, *((x, y + 13) for x in (-76, -38, 0, 38, 76)))
    for x in (-110, 110):
        outlined(pen, WOOD, box(x, -160, 38, 256, 6))
        outlined(pen, "#CFC6D2", box(x, -175, 62, 46, 14))
    outlined(pen, CORAL, polygon((-152, 78), (152, 78), (124, 126), (-124, 126), rounding=12))
    pen.shine(CORAL, 6, "M-116 113 L-62 113")

    weight = -96 if raised else 8
    rope = f"M10 168 L132 140 Q142 138 142 124 L142 {weight + 30}"
    pen.line(INK, 14, rope)
    pen.line(SAND, 6, rope)
    outlined(pen, SUN, box(140, weight, 32, 44, 12))
    wheel = pen.at(0, 131, turn=30 if raised else 0)
    wheel.ball(SUN, oval(0, 0, 44))
    wheel.dots(dark(AMBER, 0.45), 8, *(polar(26, 60 * i) for i in range(6)))
    wheel.line(INK, OUTLINE, oval(0, 0, 44))
    wheel.dots(INK, 9, (0, 0))


def signpost(pen, points_left):
    outlined(pen, WOOD, box(0, -95, 34, 186, 10))
    board = pen.at(0, 14, flip=points_left)
    face = polygon((-90, -54), (48, -54), (99, 0), (48, 54), (-90, 54), rounding=15)
    board.fill(TEAL, face)
    board.fill("#0F525C", face.rows(-60, -38))
    board.line(INK, OUTLINE, face)
    board.line(light(TEAL, 0.3), 6, "M-74 41 L-30 41")
    board.line(CREAM, 17, "M-56 3 L44 3", "M16 30 L46 3 16 -24")


PIECES = {
    "field": (190, 190, field),
    "marker": (110, 140, marker),
    "star": (96, 96, prize_star),
    "bonus-ring": (260, 260, bonus_ring),
    "pulley-closed": (320, 360, partial(pulley, raised=False)),
    "pulley-open": (320, 360, partial(pulley, raised=True)),
    "arrow-higher": (200, 200, partial(signpost, points_left=False)),
    "arrow-lower": (200, 200, partial(signpost, points_left=True)),
    **{f"digit-{n}": (44, 64, partial(digit, strokes=s)) for n, s in enumerate(DIGIT_STROKES)},
}


def pictures():
    """Yields the name and canvas of every piece. Each is drawn about its centre."""
    for name, (width, height, draw) in PIECES.items():
        canvas = Canvas(width, height, decimals=1)
        draw(Pen(canvas).upright(width / 2, height / 2))
        yield name, canvas
