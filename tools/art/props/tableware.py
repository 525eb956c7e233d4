"""Dishes and fruit for the three landscapes of food."""

from ..colour import BLUE, COCOA, CORAL, CREAM, GLOW, MINT, PINE, RED, SUN, WHITE, dark, light
from ..geometry import box, dome, oval, scallops, star
from .nature import leaf, steam


def plate(pen, radius=130):
    pen.fill("#D9DCEC", oval(0, 10, radius, 20))
    pen.fill(WHITE, oval(0, 17, radius, 17))


def bowl(pen, colour=CORAL):
    pen.fill(dark(colour), box(0, 0, 90, 20, 6))
    pen.solid(colour, dome(0, 110, 125, -100))
    pen.line(CREAM, 7, scallops(-96, 96, 78, 6, -13))


def cup(pen, colour=MINT, drink=COCOA):
    plate(pen, 115)
    pen.line(dark(colour), 17, oval(88, 88, 32))
    pen.solid(colour, dome(0, 136, 88, -120))
    pen.fill(light(colour, 0.6), oval(0, 136, 88, 20))
    pen.fill(drink, oval(0, 134, 75, 13))
    pen.dots(CREAM, 9, (-48, 90), (-10, 66), (20, 96), (50, 72))
    steam(pen.at(0, 166, 0.8))


def teapot(pen, colour=BLUE):
    pen.line(dark(colour), 20, oval(112, 112, 50, 56))
    pen.fill(
        colour,
        "M-90 50 C-170 50 -140 150 -186 176 L-150 182 C-116 160 -130 116 -90 116 Z",
        box(0, 0, 130, 24, 8),
    )
    pen.ball(colour, oval(0, 104, 118, 96))
    pen.solid(CREAM, dome(0, 186, 62, 36))
    pen.fill(CREAM, star(-8, 100, 52, 7, 0.66, 14), oval(0, 232, 15))
    pen.dots(SUN, 17, (-8, 100))
    steam(pen.at(-170, 196, 0.6))


def fruit(pen, colour=RED):
    pen.ball(colour, oval(0, 44, 50, 45))
    pen.shine(colour, 8, "M-32 52 Q-28 68 -14 72")
    pen.line(COCOA, 7, "M0 82 L-5 104")
    leaf(pen.at(0, 86, 0.36, -62))


def strawberry(pen):
    pen.ball(RED, "M0 0 C34 4 84 104 0 104 C-84 104 -34 4 0 0 Z")
    pen.fill(
        GLOW,
        *(oval(x, y, 4, 6) for x, y in ((-24, 70), (2, 68), (26, 72), (-12, 44), (14, 44), (0, 22)))
    )
    pen.fill(PINE, star(0, 0, 42, 6, 0.45).mapped(lambda p: (p[0], 104 + p[1] / 2)))


def chilli(pen, colour=RED):
    pen.line(PINE, 10, "M50 60 Q66 66 66 90")
    pen.ball(colour, "M-76 44 Q-20 26 26 66 C56 86 76 46 50 22 C10 -14 -56 0 -76 44 Z")
    pen.shine(colour, 6, "M-6 34 Q14 40 28 54")


def cherry(pen):
    pen.line(PINE, 5, "M0 30 Q2 54 18 62")
    pen.ball(RED, oval(0, 18, 20))
    pen.dots(WHITE, 4, (-7, 25))
