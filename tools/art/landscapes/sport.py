"""A mountain lake, courts and pitches, then the stadium and its podium."""

from functools import partial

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
    LEAF,
    MINT,
    NAVY,
    ORANGE,
    PINK,
    SKY,
    SNOW,
    STEEL,
    SUN,
    TEAL,
    VIOLET,
    WATER,
    WHITE,
    WOOD,
    dark,
)
from ..geometry import arch, box, dome, oval, polar, polygon, polyline, star, taper
from ..props.nature import birds, bush, fir, flowers, fronds, pond, poplar, rocks, sun, tree, tuft
from ..props.town import (
    balloons,
    bench,
    bunting,
    flag,
    hot_air_balloon,
    house,
    sailboat,
    stall,
    windows,
)


def ski_jump(pen):
    pen.line(
        STEEL,
        12,
        "M-170 0 L-170 380",
        "M-90 0 L-90 240",
        "M0 0 L0 140",
        "M110 0 L110 110",
        "M-170 20 L-90 130 -170 240",
        "M-90 20 L0 130 110 20",
    )
    slope = "M-180 390 Q-40 60 170 130"
    pen.line(BLUE, 34, slope)
    pen.at(6, 12).line(SNOW, 18, slope)
    flag(pen.at(-180, 450))
    pen.solid(CORAL, box(-180, 380, 90, 76, 10))
    windows(pen, (-186,), (408,), size=(50, 28))


def canoe(pen, colour=ORANGE):
    pen.line(COCOA, 8, "M-50 110 L40 14")
    pen.at(-50, 110, turn=42).fill(SUN, oval(0, 0, 14, 30))
    pen.solid(colour, "M-140 62 Q0 30 140 62 Q120 0 60 0 L-60 0 Q-120 0 -140 62 Z")
    pen.line(CREAM, 7, "M-104 36 Q0 16 104 36")


def tent(pen, colour=ORANGE):
    pen.solid(colour, taper(0, 0, 220, 0, 160, 10))
    pen.fill(dark(colour, 0.6), taper(-6, 0, 80, 0, 110))
    flag(pen.at(0, 146, 0.5), TEAL)


def bicycle(pen):
    pen.line(INK, 9, oval(-66, 46, 42), oval(66, 46, 42))
    pen.line(CORAL, 9, "M-66 46 L-28 106 46 106 -4 46 -66 46", "M-4 46 L-34 122", "M66 46 L40 134")
    pen.line(INK, 10, "M-52 126 L-20 126", "M26 138 L58 138")


def goal(pen):
    pen.fill(WHITE, box(0, 0, 280, 150), opacity=0.25)
    net = [f"M{x} 0 L{x} 150" for x in range(-105, 106, 35)] + [
        f"M-140 {y} L140 {y}" for y in (38, 76, 114)
    ]
    pen.line(WHITE, 5, *net, opacity=0.7)
    pen.line(WHITE, 14, "M-140 0 L-140 150 140 150 140 0")


def football(pen):
    pen.ball(WHITE, oval(0, 60, 60))
    centre = pen.at(0, 60)
    centre.line(NAVY, 4, *(polyline((0, 0), polar(48, 90 + 72 * i)) for i in range(5)))
    centre.fill(
        NAVY,
        polygon(*(polar(23, 90 + 72 * i) for i in range(5))),
        *(
            polygon(
                polar(39, a),
                polar(50, a - 17),
                polar(60, a - 12),
                polar(60, a + 12),
                polar(50, a + 17),
            )
            for a in range(90, 450, 72)
        ),
    )


def basketball(pen):
    pen.ball(ORANGE, oval(0, 56, 56))
    pen.line(
        COCOA, 5, "M0 2 L0 110", "M-54 56 L54 56", "M-38 18 Q-8 56 -38 94", "M38 18 Q8 56 38 94"
    )


def hoop(pen):
    pen.solid(NAVY, box(0, 0, 20, 260), box(0, 0, 70, 26, 8))
    pen.solid(WHITE, box(0, 230, 170, 116, 14))
    pen.line(STEEL, 5, "M-32 246 L-18 186 0 246 18 186 32 246")
    pen.line(CORAL, 9, box(0, 250, 62, 48), "M-40 246 L40 246")


def racket(pen):
    tilted = pen.at(-20, 8, turn=-16)
    tilted.fill(WHITE, oval(0, 160, 52, 66), opacity=0.4)
    tilted.line(
        WHITE,
        4,
        *(f"M{x} 104 L{x} 216" for x in (-22, 0, 22)),
        *(f"M-46 {y} L46 {y}" for y in (134, 160, 186)),
    )
    tilted.line(VIOLET, 12, oval(0, 160, 52, 66), "M-24 100 L0 60 24 100")
    tilted.line(NAVY, 18, "M0 0 L0 58")
    pen.ball("#DCEB55", oval(48, 24, 25))


def court(pen, colour="#D9774F"):
    pen.fill(colour, taper(0, 0, 380, 300, 130, 12))
    pen.line(
        WHITE,
        6,
        taper(0, 14, 334, 272, 102),
        "M-90 66 L90 66",
        "M-96 14 L-84 116",
        "M96 14 L84 116",
    )
    pen.line(NAVY, 8, "M0 8 L0 156")


def pitch(pen):
    pen.striped(("#4FA552", "#62B85E"), taper(0, 0, 380, 310, 130, 12), 8)
    pen.line(
        WHITE,
        6,
        taper(0, 12, 340, 284, 106),
        "M0 12 L0 118",
        oval(0, 66, 40, 24),
        "M-160 40 L-118 40 -110 92 -148 92",
        "M160 40 L118 40 110 92 148 92",
    )


def skittles(pen):
    for x in (-52, 52, 0):
        pin = pen.at(x, 8 if x else 0)
        pin.solid(WHITE, "M-15 0 C-44 60 -8 84 -11 108 C-30 156 30 156 11 108 C8 84 44 60 15 0 Z")
        pin.fill(CORAL, box(0, 94, 24, 12))


def target(pen):
    pen.line(WOOD, 11, "M-50 0 L0 150 50 0")
    for radius, colour in ((70, WHITE), (55, BLUE), (38, CORAL), (18, SUN)):
        pen.dots(colour, radius, (0, 120))
    pen.line(COCOA, 6, "M0 120 L70 170", "M56 176 L58 160 74 156")


def cone(pen):
    pen.striped((ORANGE, WHITE), taper(0, 6, 50, 12, 74), 3, upright=False)
    pen.fill(dark(ORANGE), box(0, 0, 72, 10, 4))


def hurdle(pen):
    pen.line(NAVY, 9, "M-76 2 L-56 2 -56 90", "M76 2 L56 2 56 90")
    pen.striped((CORAL, WHITE), box(0, 74, 146, 26, 5), 5)


def floodlight(pen):
    pen.fill(GLOW, oval(0, 440, 110, 84), opacity=0.35)
    pen.solid(STEEL, taper(0, 0, 34, 16, 410))
    pen.fill(NAVY, box(0, 400, 130, 84, 14))
    pen.dots(GLOW, 15, *((x, y) for x in (-38, 0, 38) for y in (423, 461)))


def stadium(pen):
    for x, colour in zip((-300, -150, 0, 150, 300), BRIGHTS):
        flag(pen.at(x, 336 - x * x / 2400), colour)
    pen.solid(CREAM, taper(0, 0, 700, 780, 260, 10))
    pen.fill(CORAL, oval(0, 262, 396, 84))
    pen.fill(NAVY, oval(0, 266, 362, 64))
    for row, colour in enumerate((SUN, PINK, SKY)):
        pen.dots(
            colour,
            8,
            *((x, 314 - row * 22 - x * x / 2600) for x in range(-280 + row * 12, 281, 36)),
        )
    pen.fill(LEAF, oval(0, 226, 190, 22))
    pen.fill(
        TEAL,
        *(arch(x, 0, 56, 96) for x in range(-280, 281, 94)),
        *(box(x, 124, 56, 32, 10) for x in range(-280, 281, 94)),
    )


def trophy(pen):
    pen.line(AMBER, 12, "M-50 180 C-116 190 -96 110 -36 112", "M50 180 C116 190 96 110 36 112")
    pen.solid(SUN, "M-62 200 Q-64 100 -12 84 L-12 56 -38 36 38 36 12 56 12 84 Q64 100 62 200 Z")
    pen.solid(COCOA, box(0, 0, 110, 38, 6))
    pen.fill(CREAM, star(-6, 150, 26), box(0, 12, 50, 14, 4))


def podium(pen):
    for x, height, colour, medal in (
        (-130, 100, BLUE, SNOW),
        (130, 72, MINT, WOOD),
        (0, 146, CORAL, SUN),
    ):
        pen.solid(colour, box(x, 0, 132, height, 6))
        pen.fill(CREAM, box(x, height - 12, 140, 16, 6))
        pen.fill(medal, star(x, height / 2 - 8, 26))
    trophy(pen.at(0, 150))


def scoreboard(pen):
    pen.line(STEEL, 16, "M-80 0 L-80 170", "M80 0 L80 170")
    pen.solid(NAVY, box(0, 160, 260, 150, 18))
    pen.line(SUN, 11, "M-88 274 L-44 274 -44 236 -88 236 -88 196 -44 196", "M50 262 L68 274 68 196")
    pen.dots(CORAL, 8, (0, 254), (0, 218))


def beacon(pen):
    pen.fill(
        CORAL,
        "M0 290 C-110 300 -50 390 -36 420 Q-20 396 -16 384 Q0 430 20 464 C40 400 116 300 0 290 Z",
    )
    pen.fill(SUN, "M0 296 C-56 310 -14 360 6 392 C20 350 56 306 0 296 Z")
    pen.solid(CREAM, taper(0, 0, 90, 40, 260, 6))
    pen.solid(AMBER, dome(0, 306, 88, -62), box(0, 0, 140, 28, 8))


def paint(scene):
    scene.sky("#3FA2E6", "#93D2F4", "#E8F8FA")
    scene.put(sun, 1500, 560)
    scene.clouds()
    scene.mountains("#9DBBE2", 580, SNOW, right=1900)
    scene.mountains("#7FA9C9", 340, right=2900)
    scene.skyline("#B3D2E8", 380, 4300, 6500)
    scene.treeline("#6DB88A", 950, 1700)
    scene.treeline("#4F9E7E", 915, right=1700)
    scene.pen.fill(WATER, dome(900, 1120, 1150, -190))

    scene.ground((0, "#7CC47A"), (2100, "#9BD05E"), (4400, "#5FB878"))
    scene.terrace("#3F9660")
    scene.street((CREAM, 160), (BLUE, 144))
    scene.pen.line(CREAM, 6, scene.lane(-24), scene.lane(24))
    scene.road("#DB6F52", CREAM)
    scene.put(sailboat, 760, 1020, 1.15)
    scene.put(sailboat, 1130, 990, 0.7, colour=NAVY)
    scene.put(hot_air_balloon, 2450, 760, 0.85, colour=ORANGE)
    scene.put(hot_air_balloon, 3560, 690, 0.65, colour=BLUE)
    scene.put(canoe, 960, 1040, 0.55)
    scene.put(birds, 900, 620)

    scene.landmarks(
        (ski_jump, 320, 1.1),
        (rocks, 960, 1.3),
        (tent, 1300, 1.1),
        (fir, 1620, 1.7),
        (partial(house, wall=CRUST, roof=TEAL), 1900, 1.15),
        (racket, 2240, 1.8),
        (goal, 2640, 1.5),
        (hoop, 3100, 1.5),
        (basketball, 3310, 1.4),
        (scoreboard, 3640, 1.25),
        (football, 3980, 2),
        (floodlight, 4280, 1.15),
        (stadium, 4800, 1.15),
        (floodlight, 5330, 1.15),
        (podium, 5830, 1.5),
        (beacon, 6310, 1.2),
    )
    scene.foreground(
        canoe,
        partial(tent, colour=CORAL),
        fir,
        bicycle,
        target,
        basketball,
        racket,
        skittles,
        football,
        goal,
        hurdle,
        cone,
        trophy,
        balloons,
    )
    scene.scatter((pond, fir, partial(tent, colour=SUN), fir, rocks, bicycle), 14, right=1900)
    scene.scatter(
        (court, pitch, partial(court, colour=BLUE), tree, bench, poplar, target), 13, 2100, 4300
    )
    scene.scatter(
        (pitch, bunting, hurdle, partial(stall, colour=BLUE), poplar, balloons, tree), 13, 4400
    )
    scene.scatter((cone, football, flag, basketball), 16, 2100, scale=0.65)
    scene.scatter((tuft, flowers, tuft, bush), 64, scale=0.85)

    scene.raise_props()
    scene.fringe(
        partial(flowers, colour=SUN),
        partial(bush, colour="#27744F", berries=CREAM),
        partial(fronds, colour="#236B4B"),
    )
