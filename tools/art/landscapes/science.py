"""Giant plants and a helix, flasks and crystals, an observatory, coils and a rocket."""

import math
from functools import partial

from ..colour import (
    BLUE,
    CORAL,
    CREAM,
    GLOW,
    LEAF,
    MINT,
    NAVY,
    ORANGE,
    PINE,
    PINK,
    SKY,
    STEEL,
    SUN,
    TEAL,
    VIOLET,
    WHITE,
    WOOD,
    light,
)
from ..geometry import Shape, arch, box, dome, oval, path, polar, polygon, polyline, spline, taper
from ..props.nature import (
    bush,
    crystals,
    flowers,
    fronds,
    leaf,
    moon,
    pond,
    rocks,
    sun,
    toadstool,
    tree,
    tuft,
)

GLASS = "#E2F7FA"
COPPER = "#D9834B"


def helix(pen):
    def strand(side):
        return [(side * 74 * math.sin(y / 62 + 0.8), y) for y in range(0, 541, 30)]

    for index, ends in enumerate(zip(strand(1), strand(-1))):
        pen.line((SUN, CREAM, MINT)[index % 3], 12, polyline(*ends))
    pen.line(BLUE, 24, spline(strand(1)))
    pen.line(CORAL, 24, spline(strand(-1)))
    bush(pen.at(0, -10, 1.3), PINE)


def giant_flower(pen, colour=PINK):
    pen.line(PINE, 16, "M0 0 Q-30 150 0 290")
    leaf(pen.at(-10, 60, 1, 56))
    leaf(pen.at(-12, 120, 0.9, -58))
    pen.ball(colour, *(oval(x, y + 310, 38) for x, y in (polar(62, 360 * i / 7) for i in range(7))))
    pen.ball(SUN, oval(0, 310, 42))


def flytrap(pen):
    pen.line(PINE, 14, "M0 0 C50 60 -50 100 -14 170")
    leaf(pen.at(4, 6, 0.7, -60))
    for turn, side in ((40, 1), (-8, -1)):
        jaw = pen.at(-20, 170, turn=turn)
        jaw.fill(CREAM, *(taper(x, 0, 20, 0, -22 * side) for x in (46, 72, 98)))
        jaw.fill(LEAF, dome(56, 0, 62, 48 * side))
        jaw.line(CORAL, 10, "M0 0 L114 0")


def microscope(pen):
    pen.line(TEAL, 40, "M30 30 C150 60 140 250 20 270")
    tube = pen.at(-40, 170, turn=-20)
    tube.solid(STEEL, box(0, -24, 36, 250, 6))
    tube.solid(CREAM, box(0, 10, 66, 170, 12))
    pen.fill(NAVY, box(0, 0, 240, 36, 16), box(0, 96, 190, 18, 8))
    pen.ball(SUN, oval(104, 180, 28))
    pen.fill(PINK, oval(-48, 118, 28, 7))


def bubbling(pen, glass, level, colour):
    top = glass.bounds()[3]
    pen.fill(GLASS, glass, opacity=0.85)
    pen.ball(colour, glass.rows(0, level))
    pen.line(WHITE, 7, glass, f"M-30 {top} L30 {top}")
    pen.fill(
        light(colour, 0.5),
        oval(-18, level * 0.4, 9),
        oval(14, level * 0.7, 7),
        oval(0, level + 26, 8),
        oval(8, top + 26, 13),
        oval(-14, top + 58, 9),
    )


def conical_flask(pen, colour=CORAL):
    glass = polygon((-88, 0), (88, 0), (22, 124), (22, 190), (-22, 190), (-22, 124), rounding=18)
    bubbling(pen, glass, 72, colour)


def round_flask(pen, colour=VIOLET):
    bubbling(
        pen,
        path("M-21 200 L-21 136 C-104 110 -84 0 0 0 C84 0 104 110 21 136 L21 200 Z"),
        84,
        colour,
    )


def test_tubes(pen):
    for x, level, colour in ((-56, 110, SUN), (0, 76, CORAL), (56, 126, MINT)):
        pen.fill(GLASS, box(x, 14, 38, 160, 18))
        pen.solid(colour, box(x, 18, 28, level, 14))
    pen.line(WOOD, 15, "M-92 124 L-92 8 92 8 92 124", "M-100 116 L100 116")


def molecule(pen):
    pen.line(CREAM, 12, "M0 30 L6 104 -62 150", "M6 104 L72 146")
    pen.ball(CORAL, oval(6, 104, 36))
    pen.ball(BLUE, oval(0, 26, 28), oval(-62, 150, 24), oval(72, 146, 26))


def atom(pen):
    for turn in (0, 60, 120):
        orbit = pen.at(turn=turn)
        orbit.line(CREAM, 8, oval(0, 0, 110, 42))
        orbit.dots(SUN, 13, (110 if turn != 60 else -110, 0))
    pen.ball(CORAL, oval(0, 0, 25))


def observatory(pen):
    pen.ball("#E6ECFA", dome(0, 180, 176, 180))
    pen.fill(NAVY, "M26 182 Q34 290 6 358 Q46 356 70 342 Q104 270 96 182 Z")
    pen.at(66, 270, turn=-48).solid(SUN, box(0, 0, 52, 190, 18), box(0, 170, 76, 40, 8))
    pen.solid("#C7B9E6", box(0, 0, 340, 180))
    pen.fill(TEAL, box(0, 166, 380, 26, 10), arch(0, 0, 76, 120))
    pen.dots(GLOW, 24, (-106, 92), (106, 92))


def radio_dish(pen):
    pen.solid(STEEL, taper(0, 0, 130, 34, 170, 8))
    dish = pen.at(-6, 180, turn=32)
    dish.line(CREAM, 7, "M-80 56 L0 150 80 56")
    dish.solid(CREAM, dome(0, 60, 136, -74))
    dish.dots(CORAL, 15, (0, 150))


def telescope(pen):
    pen.line(WOOD, 9, "M-46 0 L0 100 46 0", "M0 0 L0 100")
    pen.at(-56, 84, turn=-60).solid(SUN, taper(0, 0, 22, 46, 150, 5))
    pen.dots(NAVY, 12, (0, 108))


def coil(pen):
    pen.line(
        GLOW,
        9,
        "M-60 350 L-110 384 -104 344 -166 372",
        "M60 350 L116 330 112 372 170 356",
        "M0 390 L-18 430 16 426 0 470",
    )
    pen.striped((COPPER, light(COPPER)), box(0, 50, 66, 260), 13, upright=False)
    pen.solid(NAVY, taper(0, 0, 160, 110, 60, 10))
    pen.ball("#D5DEEE", oval(0, 300, 86, 24), oval(0, 352, 48))
    pen.dots(MINT, 9, (-26, 30), (6, 30))


def rocket(pen):
    pen.line(
        SUN,
        9,
        "M150 0 L150 440 200 440 200 0",
        "M60 330 L150 330",
        polyline(*((150 + 50 * (i % 2), 55 * i) for i in range(9))),
    )
    pen.fill(CORAL, "M-50 220 Q-140 140 -124 20 L-50 90 Z", "M50 220 Q140 140 124 20 L50 90 Z")
    hull = path("M-52 70 C-104 250 -70 440 0 540 C70 440 104 250 52 70 Z")
    pen.fill(CREAM, hull)
    pen.fill(CORAL, hull.rows(420), hull.rows(130, 160))
    pen.shade(hull)
    pen.fill(STEEL, oval(0, 320, 44), taper(0, 30, 96, 70, 42), box(40, 0, 380, 26, 8))
    pen.ball(SKY, oval(0, 320, 32))


def planet(pen, colour=ORANGE):
    tilted = pen.at(turn=18)
    tilted.line(GLOW, 13, oval(0, 0, 140, 34))
    pen.ball(colour, oval(0, 0, 80))
    tilted.line(GLOW, 13, Shape(oval(0, 0, 140, 34).segments[2:], closed=False))


def magnet(pen):
    pen.line(CORAL, 40, "M-46 120 L-46 70 C-46 4 46 4 46 70 L46 120")
    pen.solid(GLASS, box(-46, 112, 42, 40, 3), box(46, 112, 42, 40, 3))
    pen.line(SUN, 7, "M-30 172 L-12 192 4 170 26 194")


def robot(pen):
    pen.line(STEEL, 13, "M-46 100 L-76 70", "M46 100 L76 130", "M0 170 L0 208")
    pen.solid(SKY, box(0, 30, 100, 86, 16), box(0, 122, 84, 62, 18))
    pen.fill(NAVY, box(0, 0, 116, 34, 17), box(0, 138, 62, 30, 12))
    pen.dots(SUN, 8, (-14, 153), (14, 153), (-34, 17), (0, 17), (34, 17))
    pen.dots(CORAL, 13, (0, 212), (-6, 76))


def light_bulb(pen):
    pen.fill(GLOW, oval(0, 118, 86), opacity=0.3)
    pen.ball(GLOW, "M-24 44 C-30 80 -58 84 -58 122 C-58 196 58 196 58 122 C58 84 30 80 24 44 Z")
    pen.line(ORANGE, 6, "M-8 48 L-20 116 -8 104 0 118 8 104 20 116 8 48")
    pen.striped((STEEL, GLASS), box(0, 0, 52, 46, 10), 5, upright=False)


def meteor_crater(pen):
    pen.solid("#B9BCE8", taper(0, 0, 200, 130, 52, 16))
    pen.fill("#D5D7F5", oval(0, 50, 68, 19))
    pen.fill("#555CA8", oval(0, 50, 52, 12))


def paint(scene):
    scene.sky("#8FE0D2", "#9BD8E6", "#8FA6E6", "#5D5AB0", "#33357E", "#474096", sideways=True)
    scene.haze("#FFE0F0")
    scene.stars(3000)
    scene.put(sun, 900, 580)
    scene.clouds(right=1500)
    for prop, x, y, scale in (
        (atom, 2250, 580, 1),
        (planet, 3500, 580, 1.1),
        (moon, 4480, 570, 0.8),
        (partial(planet, colour=MINT), 5480, 600, 0.7),
        (atom, 5050, 250, 0.8),
        (partial(planet, colour=PINK), 6300, 330, 0.8),
    ):
        scene.put(prop, x, y, scale)
    scene.mountains("#8088CC", 380, "#C4C8F2", left=2100)
    scene.treeline("#72C2B0", 890, right=2000)
    scene.hills("#5C9FB0", 990, 35)

    scene.ground((0, "#66C08F"), (1850, "#B6A0DE"), (3500, "#7D86C6"), (5000, "#5EA0B0"))
    scene.terrace("#444C92")
    scene.river("#4FC4B8", "#B9BCE8")
    scene.road("#DDF1EE", "#3E8C98", "#7CC4C4")

    scene.landmarks(
        (giant_flower, 150, 1.3),
        (helix, 520, 1.1),
        (flytrap, 820, 1.7),
        (partial(giant_flower, colour=ORANGE), 1150, 1.05),
        (microscope, 1520, 1.35),
        (conical_flask, 1960, 2.1),
        (test_tubes, 2380, 1.5),
        (partial(round_flask, colour=MINT), 2760, 2.1),
        (partial(crystals, colour=PINK), 3220, 2.6),
        (observatory, 3850, 1.3),
        (radio_dish, 4400, 1.25),
        (coil, 4850, 1.25),
        (light_bulb, 5200, 1.7),
        (coil, 5520, 0.85),
        (rocket, 5930, 1.1),
        (radio_dish, 6370, 0.8),
    )
    scene.foreground(
        flytrap,
        partial(toadstool, colour=VIOLET),
        partial(giant_flower, colour=CREAM),
        molecule,
        partial(round_flask, colour=ORANGE),
        partial(crystals, colour=SKY),
        partial(conical_flask, colour=SUN),
        test_tubes,
        telescope,
        meteor_crater,
        magnet,
        light_bulb,
        robot,
        partial(crystals, colour=SUN),
    )
    scene.scatter(
        (
            fronds,
            partial(toadstool, colour=ORANGE),
            pond,
            flytrap,
            partial(tree, colour=TEAL, fruit=PINK),
        ),
        12,
        right=1600,
    )
    scene.scatter(
        (
            partial(conical_flask, colour=BLUE),
            partial(crystals, colour=MINT),
            molecule,
            partial(round_flask, colour=CORAL),
            partial(crystals, colour=PINK),
        ),
        12,
        1800,
        3250,
        scale=0.85,
    )
    scene.scatter(
        (meteor_crater, telescope, partial(crystals, colour=SKY), meteor_crater), 10, 3450, 4750
    )
    scene.scatter((robot, magnet, light_bulb, molecule, meteor_crater), 10, 4950, scale=0.85)
    scene.scatter((tuft, partial(flowers, colour=PINK)), 24, right=1600)
    scene.scatter(
        (partial(rocks, colour="#A9AEE0"), crystals, partial(tuft, colour="#555CA8")),
        54,
        1850,
        scale=0.55,
    )

    scene.raise_props()
    scene.fringe(
        partial(rocks, colour="#5C5CB0"),
        partial(fronds, colour="#2F3B7A"),
        partial(bush, colour="#35407F", berries=MINT),
    )
