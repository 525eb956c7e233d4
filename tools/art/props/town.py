"""Buildings, street furniture and vehicles."""

from ..colour import (
    AMBER,
    BLUE,
    BRIGHTS,
    COCOA,
    CORAL,
    CREAM,
    CRUST,
    GLOW,
    INK,
    MINT,
    NAVY,
    ORANGE,
    SAND,
    SKY,
    SNOW,
    SUN,
    VIOLET,
    WHITE,
    WOOD,
    dark,
    light,
)
from ..geometry import arch, box, dome, oval, path, polar, polygon, polyline, scallops, taper
from .nature import smoke


def windows(pen, xs, ys, colour=GLOW, size=(30, 42)):
    pen.fill(colour, *(box(x, y, *size) for x in xs for y in ys))


def flag(pen, colour=CORAL):
    pen.line(COCOA, 7, "M0 0 L0 92")
    pen.fill(colour, "M3 92 Q26 98 40 82 Q52 72 72 72 Q36 46 3 54 Z")


def house(pen, wall=CREAM, roof=CORAL, snowy=False):
    pen.solid(dark(roof), box(66, 170, 34, 86, 4))
    smoke(pen.at(66, 262, 0.6))
    pen.solid(wall, polygon((-110, 0), (110, 0), (110, 150), (0, 240), (-110, 150)))
    pen.line(roof, 36, "M-126 142 L0 248 126 142")
    if snowy:
        pen.line(SNOW, 24, "M-130 158 L0 266 130 158")
    pen.fill(WHITE, box(42, 50, 76, 68, 8), oval(0, 172, 26))
    pen.fill(
        GLOW if snowy else SKY,
        oval(0, 172, 18),
        *(box(x, y, 26, 23) for x in (26, 58) for y in (58, 87)),
    )
    pen.fill(roof, arch(-52, 0, 54, 104), box(42, 40, 88, 14, 6))
    pen.dots(SUN, 5, (-37, 48))


def shop(pen, wall=SAND, trim=CORAL, emblem=None):
    pen.solid(wall, box(0, 0, 330, 290, 8))
    pen.fill(dark(trim), box(0, 278, 356, 28, 10), box(-48, 36, 176, 120, 8), arch(104, 0, 70, 150))
    pen.fill(
        GLOW,
        box(-48, 46, 156, 104, 4),
        arch(104, 70, 44, 66),
        *(arch(x, 222, 40, 48) for x in (-100, 0, 100)),
    )
    pen.dots(CRUST, 20, (-96, 66), (-48, 66), (0, 66))
    awning(pen.at(0, 156), trim)
    if emblem:
        emblem(pen.at(0, 304, 0.95))


def awning(pen, colour):
    canopy = scallops(-175, 175, 0, 7, -20).closed_through((156, 56), (-156, 56))
    pen.striped((colour, CREAM), canopy, 7)


def stall(pen, colour=CORAL, goods=ORANGE):
    pen.line(COCOA, 10, "M-88 0 L-88 170", "M88 0 L88 170")
    pen.ball(goods, *(oval(x, 84, 19) for x in (-56, -19, 19, 56)))
    pen.solid(WOOD, box(0, 0, 196, 76, 6))
    pen.fill(CREAM, box(0, 24, 110, 28, 10))
    awning(pen.at(0, 160, 0.66), colour)


def tower_block(pen, colour=BLUE, height=480, glass=GLOW):
    pen.line(dark(colour), 8, f"M0 {height} L0 {height + 110}")
    pen.solid(colour, box(0, 0, 190, height, 6), box(0, height - 4, 120, 48, 6))
    panes = [(x, y) for y in range(90, height - 40, 62) for x in (-56, 0, 56)]
    pen.fill(dark(colour, 0.35), arch(0, 0, 56, 66), *(box(x, y, 30, 38) for x, y in panes[2::4]))
    pen.fill(glass, *(box(x, y, 30, 38) for i, (x, y) in enumerate(panes) if i % 4 != 2))
    pen.dots(CORAL, 10, (0, height + 110))


def windmill(pen, wall=CREAM, roof=CORAL):
    pen.solid(wall, taper(0, 0, 190, 110, 280, 8))
    pen.solid(roof, dome(0, 272, 72, 84))
    pen.fill(COCOA, arch(0, 0, 54, 90), arch(0, 140, 32, 48))
    for turn in (35, 125, 215, 305):
        sail = pen.at(0, 292, turn=turn)
        sail.fill(light(SAND, 0.4), box(26, 46, 52, 150, 6))
        sail.line(WOOD, 8, "M0 0 L0 200 52 196 52 46 0 46", "M0 96 L52 96", "M0 146 L52 146")
    pen.dots(COCOA, 16, (0, 292))


def lighthouse(pen):
    pen.fill(GLOW, "M0 420 L-230 480 -230 370 Z", "M0 420 L230 480 230 370 Z", opacity=0.45)
    pen.striped((CORAL, CREAM), taper(0, 0, 160, 90, 380), 5, upright=False)
    pen.solid(GLOW, box(0, 380, 70, 70))
    pen.fill(
        NAVY,
        box(0, 370, 130, 20, 8),
        dome(0, 446, 52, 46),
        arch(0, 0, 44, 66),
        arch(0, 246, 24, 42),
    )


def fence(pen, colour=CREAM):
    pen.line(dark(colour), 11, "M-96 24 L96 24", "M-96 54 L96 54")
    pen.fill(colour, *(arch(x, 0, 24, 84) for x in range(-80, 81, 40)))


def lamp_post(pen, colour=INK):
    pen.fill(GLOW, oval(0, 222, 74), opacity=0.3)
    pen.fill(GLOW, taper(0, 194, 32, 52, 54))
    pen.line(colour, 8, "M0 10 L0 192", "M-24 168 L24 168", taper(0, 194, 32, 52, 54))
    pen.fill(colour, taper(0, 0, 44, 14, 50, 6), taper(0, 246, 76, 0, 36, 6))
    pen.fill(ORANGE, oval(0, 218, 7, 13))


def bench(pen, colour=CORAL):
    pen.line(INK, 9, "M-56 0 L-56 92", "M56 0 L56 92")
    pen.fill(colour, box(0, 56, 150, 17, 7), box(0, 78, 150, 17, 7))
    pen.fill(light(colour, 0.2), box(0, 30, 168, 19, 8))


def wheels(pen, radius, *xs):
    pen.dots(INK, radius, *((x, radius) for x in xs))
    pen.dots(CREAM, radius * 0.42, *((x, radius) for x in xs))


def car(pen, colour=CORAL):
    body = path("M-104 20 Q-114 72 -72 76 C-54 140 34 140 56 78 Q116 74 108 20 Z")
    pen.fill(colour, body)
    pen.fill(dark(colour), body.rows(0, 38))
    pen.fill(light(SKY), "M-54 78 Q-44 112 -14 112 L-14 78 Z", "M-4 78 L-4 112 Q26 110 40 78 Z")
    pen.dots(GLOW, 9, (98, 54))
    wheels(pen, 25, -58, 60)


def bus(pen, colour=SUN):
    body = box(0, 22, 320, 140, 26)
    pen.fill(colour, body)
    pen.fill(dark(colour), body.rows(0, 50), box(0, 68, 320, 9))
    pen.fill(light(SKY), *(box(x, 92, 46, 48, 8) for x in range(-120, 121, 60)))
    pen.dots(CREAM, 9, (148, 58))
    wheels(pen, 28, -92, 92)


def sailboat(pen, colour=CORAL):
    pen.line(COCOA, 7, "M0 30 L0 210")
    pen.fill(WHITE, "M8 50 L96 50 Q72 150 8 206 Z")
    pen.fill(SUN, "M-8 50 L-76 50 -8 180 Z")
    pen.solid(colour, taper(0, 0, 130, 200, 40, 10))
    pen.line(WHITE, 7, "M-104 0 L-30 0", "M10 -4 L110 -4", opacity=0.7)


def hot_air_balloon(pen, colour=CORAL):
    pen.line(COCOA, 5, "M-18 30 L-26 70", "M18 30 L26 70")
    pen.solid(WOOD, box(0, 0, 48, 36, 8))
    envelope = path("M-26 66 C-170 190 -80 280 0 280 C80 280 170 190 26 66 Z")
    for share, tone in ((1, colour), (0.66, CREAM), (0.26, colour)):
        pen.fill(tone, envelope.mapped(lambda p: (p[0] * share, p[1])))
    pen.shade(envelope)


def balloons(pen):
    bunch = (-38, 150, MINT), (38, 158, SUN), (0, 196, CORAL)
    pen.line(CREAM, 5, *(f"M0 0 L{x} {y}" for x, y, _ in bunch))
    for x, y, colour in bunch:
        pen.ball(colour, oval(x, y, 34, 41))
    pen.fill(WHITE, *(oval(x - 13, y + 17, 6, 9) for x, y, _ in bunch), opacity=0.7)
    pen.fill(COCOA, box(0, 0, 26, 18, 6))


def bunting(pen, colours=BRIGHTS[:4]):
    pen.line(CREAM, 9, "M-150 0 L-150 190", "M150 0 L150 190")
    pen.line(CREAM, 5, "M-150 184 Q0 120 150 184")
    for first, colour in enumerate(colours):
        xs = range(-126 + 36 * first, 127, 36 * len(colours))
        pen.fill(colour, *(taper(x, 152 + x * x / 700, 32, 0, -40) for x in xs))


def big_top(pen, colour=CORAL):
    flag(pen.at(0, 320), SUN)
    pen.striped((CREAM, colour), taper(0, 0, 400, 360, 170), 9)
    pen.fill(dark(colour, 0.6), "M-62 0 Q-14 60 0 140 Q14 60 62 0 Z")
    roof = path("M-210 164 Q-60 220 0 334 Q60 220 210 164 Z")
    for share, tone in ((1, colour), (0.62, CREAM), (0.22, colour)):
        pen.fill(tone, roof.mapped(lambda p: (p[0] * share, p[1])))
    pen.fill(SUN, scallops(-210, 210, 166, 9, -24).closed_through())


def ferris_wheel(pen, frame=CREAM):
    rim = [polar(230, 45 * i + 10) for i in range(8)]
    hub = pen.at(0, 330)
    hub.line(frame, 10, oval(0, 0, 230), oval(0, 0, 130), *(polyline((0, 0), p) for p in rim))
    pen.line(CORAL, 22, "M-120 6 L0 330 120 6")
    hub.ball(SUN, oval(0, 0, 36))
    hub.fill(GLOW, *(box(x, y - 40, 56, 40) for x, y in rim))
    for (x, y), colour in zip(rim, BRIGHTS * 2):
        hub.fill(colour, dome(x, y - 8, 40, 26), dome(x, y - 34, 40, -38))
    pen.solid(VIOLET, box(0, 0, 310, 30, 10))


def parasol(pen, colour=CORAL):
    pen.line(CREAM, 9, "M0 0 L0 170")
    pen.striped((colour, CREAM), dome(0, 140, 105, 66), 5)
    pen.line(
        COCOA, 8, "M-92 0 L-92 80", "M-92 38 L-58 38 -58 0", "M92 0 L92 80", "M92 38 L58 38 58 0"
    )
    pen.fill(WOOD, box(0, 58, 104, 14, 7))


def barrel(pen):
    pen.solid(WOOD, "M-36 0 Q-56 52 -36 104 L36 104 Q56 52 36 0 Z")
    pen.line(COCOA, 8, "M-41 24 L41 24", "M-41 80 L41 80")


def hay_bale(pen):
    pen.solid(AMBER, box(22, 0, 110, 92, 34))
    pen.dots(SUN, 46, (-22, 46))
    pen.line(AMBER, 6, "M-22 46 C-4 36 -4 70 -26 68 C-58 62 -50 16 -16 18")
