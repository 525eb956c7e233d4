"""Stages and giant instruments at a festival that runs into the dusk."""

from functools import partial
from itertools import cycle

from ..colour import (
    AMBER,
    BLUE,
    BRIGHTS,
    COCOA,
    CORAL,
    CREAM,
    GLOW,
    INK,
    MINT,
    ORANGE,
    PINK,
    RED,
    SAND,
    STEEL,
    SUN,
    TEAL,
    VIOLET,
    WHITE,
    WOOD,
    dark,
    light,
)
from ..geometry import box, dome, oval, polar, polyline, scallops, star, taper
from ..props.nature import bush, flowers, fronds, moon, poplar, sun, tree, tuft
from ..props.town import balloons, bench, big_top, bunting, ferris_wheel, lamp_post, stall
from ..scene import VERGE


def note(pen, colour=GLOW):
    pen.fill(colour, oval(0, 18, 25, 19), "M15 18 L15 112 Q70 96 56 52 Q48 80 25 82 L25 18 Z")


def beamed_notes(pen, colour=GLOW):
    pen.fill(
        colour,
        oval(-34, 18, 24, 18),
        oval(34, 32, 24, 18),
        "M-20 18 L-20 112 58 128 58 32 48 32 48 100 -10 88 -10 18 Z",
    )


def guitar(pen, colour=ORANGE):
    pen = pen.at(turn=-8)
    pen.ball(
        colour,
        "M0 0 C120 0 104 104 62 134 C44 150 100 226 0 230 C-100 226 -44 150 -62 134 C-104 104 -120 0 0 0 Z",
    )
    pen.fill(COCOA, box(0, 170, 28, 220), box(0, 380, 46, 66, 10), box(0, 52, 70, 16, 6))
    pen.dots(INK, 29, (0, 146))
    pen.line(CREAM, 4, "M-7 62 L-7 390", "M7 62 L7 390")
    pen.dots(SUN, 8, *((x, y) for x in (-30, 30) for y in (398, 426)))


def drum(pen, colour=CORAL):
    pen.line(SAND, 9, "M-14 124 L-76 186", "M14 124 L80 180")
    pen.solid(colour, box(0, 6, 160, 100, 8))
    pen.line(GLOW, 6, polyline(*((-72 + 24 * i, 20 + 72 * (i % 2)) for i in range(7))))
    pen.fill(SUN, box(0, 0, 172, 18, 9), oval(0, 104, 86, 24))
    pen.fill(CREAM, oval(0, 108, 76, 16))


def piano(pen):
    pen.fill(dark(RED, 0.35), "M-150 190 L130 340 Q190 300 150 270 Z")
    pen.line(SUN, 8, "M110 190 L90 310")
    pen.solid(RED, box(0, 110, 340, 86, 20), *(taper(x, 0, 16, 34, 116) for x in (-136, 30, 136)))
    pen.fill(WHITE, box(-40, 126, 230, 44, 4))
    pen.fill(INK, *(box(-138 + 22 * i, 144, 12, 26) for i in (0, 1, 3, 4, 5, 7, 8)))


def trumpet(pen):
    pen.line(AMBER, 16, box(-20, 8, 150, 62, 30))
    pen.line(SUN, 12, *(f"M{x} 30 L{x} 110 {x - 7} 110 {x + 7} 110" for x in (-50, -20, 10)))
    pen.fill(
        SUN,
        "M-150 64 L40 64 Q110 60 136 14 L136 134 Q110 88 40 84 L-150 84 Z",
        box(-154, 56, 16, 36, 6),
    )
    pen.fill(AMBER, oval(136, 74, 18, 60))


def saxophone(pen):
    pen.line(SUN, 20, "M-30 250 Q-32 320 -96 306")
    pen.solid(
        SUN,
        "M-44 260 L-60 70 C-60 -24 76 -24 78 70 Q80 110 116 134 L30 176 Q34 110 22 72 Q8 46 -4 72 L-16 260 Z",
    )
    pen.at(73, 155, turn=-26).fill(dark(AMBER), oval(0, 0, 50, 17))
    pen.dots(CREAM, 10, *((-31, y) for y in range(100, 230, 32)))
    pen.line(INK, 15, "M-96 306 L-118 298")


def harp(pen):
    pen.line(
        CREAM, 5, *(f"M{x} {90 + x * 1.15 + 30} L{x} {330 - x * 0.36}" for x in range(-56, 100, 26))
    )
    pen.line(AMBER, 30, "M-70 24 L120 280")
    pen.line(SUN, 26, "M-86 20 L-86 360 C-20 400 20 260 120 296")
    pen.solid(SUN, box(-60, 0, 130, 32, 10), oval(-86, 376, 24))


def speaker(pen):
    pen.solid("#463A66", box(0, 0, 104, 160, 12))
    pen.fill(MINT, oval(0, 52, 38), oval(0, 124, 20))
    pen.fill(INK, oval(0, 52, 28), oval(0, 124, 11))
    pen.dots(STEEL, 10, (0, 52))


def microphone(pen):
    pen.line(INK, 9, "M-36 0 L0 26 36 0", "M0 26 L0 130")
    pen.solid("#D5DEEE", box(0, 126, 54, 86, 26))
    pen.line(STEEL, 6, "M-16 188 L16 188", "M-16 172 L16 172", "M-36 164 C-36 108 36 108 36 164")


def gramophone(pen):
    pen.line(AMBER, 16, "M40 70 Q84 110 40 150")
    horn = pen.at(46, 144, turn=52)
    horn.solid(SUN, "M-10 0 Q-14 80 -78 120 L78 120 Q14 80 10 0 Z")
    horn.fill(AMBER, oval(0, 120, 78, 24))
    pen.solid(WOOD, box(0, 0, 150, 66, 8))
    pen.fill(INK, oval(-6, 72, 62, 10), oval(-10, 32, 12))


def record(pen, colour=CORAL):
    pen.dots(INK, 70, (0, 70))
    pen.line("#6A5A80", 5, oval(0, 70, 54), oval(0, 70, 41))
    pen.dots(colour, 25, (0, 70))
    pen.dots(CREAM, 6, (0, 70))


def xylophone(pen):
    pen.line(SAND, 10, "M-116 30 L116 44", "M-116 104 L116 84")
    for index, colour in enumerate(BRIGHTS):
        pen.fill(colour, box(-95 + 38 * index, index * 5, 31, 134 - index * 11, 10))


def maracas(pen):
    for turn, colour in ((22, CORAL), (-22, MINT)):
        shaker = pen.at(turn * 0.8, 4, turn=turn)
        shaker.line(SAND, 12, "M0 0 L0 90")
        shaker.striped((colour, SUN), oval(0, 122, 34, 44), 5, upright=False)


def bandstand(pen):
    pen.line(
        CREAM,
        14,
        *(f"M{x} 30 L{x} 230" for x in (-150, -60, 60, 150)),
        "M-150 90 L-60 90",
        "M60 90 L150 90",
    )
    microphone(pen.at(0, 36, 0.75))
    pen.solid(CREAM, box(0, 0, 370, 40, 8))
    pen.solid(TEAL, "M-200 226 Q-60 270 0 360 Q60 270 200 226 Z")
    pen.fill(SUN, scallops(-200, 200, 228, 10, -18).closed_through())
    note(pen.at(-8, 350, 0.7), SUN)


def main_stage(pen):
    for turn, colour in ((26, MINT), (0, GLOW), (-26, PINK)):
        pen.at(-turn * 6, 300, turn=turn).fill(colour, taper(0, 0, 20, 170, 420), opacity=0.25)
    pen.fill(CORAL, dome(0, 50, 330, 370))
    pen.fill("#372A5E", dome(0, 50, 288, 328))
    pen.dots(
        GLOW, 10, *((309 * x, 50 + 349 * y) for x, y in (polar(1, a) for a in range(10, 171, 10)))
    )
    pen.fill(GLOW, "M-120 340 L-60 56 110 56 Z", "M120 340 L60 56 -110 56 Z", opacity=0.25)
    pen.fill(SUN, star(0, 286, 56, rounding=6))
    drum(pen.at(0, 56, 0.8), BLUE)
    guitar(pen.at(-160, 56, 0.42), MINT)
    microphone(pen.at(150, 56, 0.8))
    pen.solid(VIOLET, box(0, 0, 740, 58, 10))
    speaker(pen.at(-320, 56))
    speaker(pen.at(320, 56))


def fireworks(pen, colour=SUN):
    pen.line(colour, 8, *(polyline(polar(44, a), polar(92, a)) for a in range(0, 360, 30)))
    pen.dots(light(colour, 0.5), 7, (0, 0), *(polar(116, a) for a in range(15, 360, 30)))


def keyboard(scene):
    """Piano keys, laid as a walk across the foreground."""
    keys, far_edge = range(scene.block.width // 70 + 1), VERGE - 58
    sharps = (key for key in keys if key % 7 not in (0, 3))
    scene.street(("#372C6B", 140), ("#E6D3EE", 116))
    scene.pen.fill("#B7A0D2", *(box(70 * key, far_edge, 6, 116) for key in keys))
    scene.pen.fill("#55448E", *(box(70 * key, far_edge, 38, 66) for key in sharps))


def paint(scene):
    scene.sky("#3D3483", "#8F4FA3", "#F0808A", "#FFCB85")
    scene.stars()
    scene.put(sun, 1010, 860, 1.4)
    scene.put(moon, 4480, 560, 0.7)
    scene.clouds("#E7A0BE", right=3600)
    scene.hills("#C36F9E", 900, 70)
    scene.treeline("#8A559A", 990)
    for x, colour in zip(scene.steps(430, 300, 3900), cycle((GLOW, CREAM, MINT))):
        scene.put(
            note if colour == CREAM else beamed_notes,
            x,
            scene.between(440, 580),
            0.8,
            scene.between(-18, 18),
            colour=colour,
        )
    for x, y, colour in (
        (4050, 560, MINT),
        (4900, 380, SUN),
        (5380, 600, PINK),
        (5750, 250, MINT),
        (6330, 560, SUN),
    ):
        scene.put(fireworks, x, y, scene.between(0.9, 1.3), colour=colour)

    scene.ground((0, "#62A58F"), (2300, "#8A70BC"), (4500, "#5B5AA6"))
    scene.terrace("#54428E")
    keyboard(scene)
    scene.road("#FFD9A0", "#D9778A", "#D9778A")

    scene.landmarks(
        (guitar, 190, 1.35),
        (bandstand, 640, 1.3),
        (harp, 1260, 1.3),
        (piano, 1740, 1.35),
        (saxophone, 2240, 1.65),
        (drum, 2640, 1.8),
        (gramophone, 3200, 1.7),
        (trumpet, 3690, 1.5),
        (partial(big_top, colour=TEAL), 4220, 1.05),
        (ferris_wheel, 4780, 0.95),
        (partial(guitar, colour=CORAL), 5240, 1.25),
        (main_stage, 5920, 1.15),
    )
    scene.foreground(
        partial(drum, colour=BLUE),
        maracas,
        trumpet,
        xylophone,
        gramophone,
        record,
        partial(guitar, colour=MINT),
        speaker,
        saxophone,
        partial(beamed_notes, colour=PINK),
        microphone,
        piano,
        partial(record, colour=SUN),
        drum,
    )
    glowing_tree = partial(tree, colour="#C877B4", fruit=GLOW)
    scene.scatter(
        (
            partial(tree, colour=TEAL, fruit=GLOW),
            bench,
            lamp_post,
            xylophone,
            partial(poplar, colour=TEAL),
            drum,
        ),
        14,
        right=2100,
        scale=0.9,
    )
    scene.scatter(
        (bunting, glowing_tree, record, partial(stall, colour=TEAL), maracas, microphone),
        14,
        2250,
        4300,
        scale=0.9,
    )
    scene.scatter((speaker, stall, balloons, lamp_post, bunting, glowing_tree), 14, 4450, scale=0.9)
    scene.scatter(
        (partial(note, colour=SUN), partial(beamed_notes, colour=PINK), partial(note, colour=MINT)),
        18,
        scale=0.6,
    )
    scene.scatter(
        (
            partial(tuft, colour="#43407F"),
            partial(flowers, colour=PINK),
            partial(bush, colour="#4F7FA0", berries=GLOW),
        ),
        48,
        scale=0.8,
    )

    scene.raise_props()
    scene.fringe(
        partial(fronds, colour="#65489A"),
        partial(fronds, colour="#2F2660"),
        partial(bush, colour="#372C6B", berries=GLOW),
    )
