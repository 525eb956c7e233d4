"""The food of Asia, Africa and Europe."""

from functools import partial

from ..colour import (
    AMBER,
    BLUE,
    COCOA,
    CORAL,
    CREAM,
    CRUST,
    GLOW,
    INK,
    LEAF,
    ORANGE,
    PINE,
    PINK,
    RED,
    SAND,
    SNOW,
    SUN,
    TEAL,
    VIOLET,
    WHITE,
    WOOD,
    dark,
    light,
)
from ..geometry import arch, box, dome, oval, polar, polyline, scallops, star, taper
from ..props.nature import (
    birds,
    bush,
    flowers,
    fronds,
    leaf,
    palm,
    pond,
    poplar,
    rocks,
    steam,
    sun,
    tree,
    tuft,
)
from ..props.tableware import bowl, chilli, fruit, teapot
from ..props.town import barrel, flag, hot_air_balloon, parasol, shop, stall, windmill

NORI = "#2F4F4A"
CLAY = "#C9703F"


def pagoda(pen):
    pen.line(SUN, 10, "M0 400 L0 500")
    for level in range(3):
        storey = pen.at(0, (0, 160, 294)[level], 1 - level * 0.17)
        storey.solid(RED, box(0, 0, 210, 120))
        storey.fill(GLOW, *(arch(x, 20, 38, 68) for x in (-60, 0, 60)))
        storey.solid(
            TEAL,
            "M-190 136 Q-160 100 -110 104 L110 104 Q160 100 190 136 Q110 130 70 172 L-70 172 Q-110 130 -190 136 Z",
        )
        storey.dots(SUN, 12, (-176, 100), (176, 100))


def noodles(pen):
    pen.ball(GLOW, dome(0, 106, 108, 52))
    pen.line(SUN, 9, *(f"M{x} 130 Q{x - 12} 190 {x + 4} {238 + x * 0.2}" for x in (-10, 6, 22)))
    pen.line(COCOA, 9, "M-50 222 L160 270", "M-50 238 L156 296")
    pen.fill(WHITE, oval(-62, 128, 32, 26))
    pen.dots(ORANGE, 14, (-62, 130))
    pen.dots(LEAF, 9, (56, 130), (76, 120), (44, 116))
    bowl(pen, BLUE)


def maki(pen):
    pen.solid(NORI, box(0, 0, 116, 86, 20), oval(0, 82, 58, 30))
    pen.fill(WHITE, oval(0, 83, 49, 23))
    pen.fill(CORAL, oval(-7, 84, 19, 11))
    pen.fill(LEAF, oval(17, 82, 11, 8))


def nigiri(pen):
    pen.fill(WOOD, box(0, 12, 210, 16, 5), box(-64, 0, 20, 14), box(64, 0, 20, 14))
    pen.ball(WHITE, box(0, 28, 150, 54, 26))
    pen.fill("#FA8A62", "M-90 60 C-80 126 80 126 90 60 Q0 88 -90 60 Z")
    pen.line(CREAM, 5, "M-58 76 L-42 96", "M42 78 L56 92")
    pen.fill(NORI, box(0, 28, 32, 82, 4))


def dumplings(pen):
    for x in (-60, 60, 0):
        bun = pen.at(x, 56)
        bun.ball(CREAM, "M-44 0 C-62 50 -14 62 0 82 C14 62 62 50 44 0 Z")
        bun.line(SAND, 5, "M-4 66 L-18 42", "M4 66 L14 42")
    pen.striped((CRUST, light(CRUST)), box(0, 0, 230, 70, 10), 5, upright=False)
    steam(pen.at(0, 150, 0.7))


def bamboo(pen):
    for x, height in ((-36, 190), (0, 260), (36, 220)):
        pen.fill(
            "#5FAE58" if x else "#84C45F",
            *(box(x, y, 22, 50, 5) for y in range(0, height - 30, 53)),
        )
    for x, y, turn in ((-36, 130, 56), (0, 210, 40), (36, 160, -52)):
        leaf(pen.at(x, y, 0.48, turn), PINE)


def lantern(pen):
    pen.line(COCOA, 9, "M-40 0 L-40 210 24 210 24 100")
    pen.ball(RED, oval(24, 150, 42, 37))
    pen.line(SUN, 7, "M10 187 L38 187", "M10 113 L38 113", "M24 110 L24 84")


def baobab(pen):
    pen.line(WOOD, 20, "M-10 170 L-100 260", "M0 170 L0 290", "M10 170 L104 250")
    pen.solid(WOOD, "M-70 0 Q-40 100 -44 200 L44 200 Q40 100 70 0 Z")
    pen.ball("#86A94A", oval(-104, 272, 76, 32), oval(108, 262, 72, 30), oval(0, 308, 90, 36))


def tagine(pen):
    pen.solid(dark(CLAY), taper(0, 0, 170, 230, 40, 12))
    pen.solid(CLAY, "M-104 40 Q-30 100 -16 170 L16 170 Q30 100 104 40 Z", oval(0, 178, 26, 15))
    pen.line(CREAM, 7, polyline(*((x, 58 + (16 if x % 32 else 0)) for x in range(-64, 65, 16))))
    pen.line(TEAL, 10, "M-36 108 L36 108")


def spice_sacks(pen):
    for x, y, colour in ((-84, 6, RED), (84, 6, "#86A94A"), (0, 0, ORANGE)):
        pen.solid(colour, taper(x, y + 70, 90, 0, 78, 14))
        pen.solid(SAND, box(x, y, 92, 72, 18))
        pen.fill(CREAM, box(x, y + 60, 102, 20, 10))


def round_hut(pen):
    pen.solid(CLAY, box(0, 0, 220, 140, 10))
    pen.line(CREAM, 8, polyline(*((x, 70 + (22 if x % 40 else 0)) for x in range(-100, 101, 20))))
    pen.fill(COCOA, arch(0, 0, 62, 108))
    pen.solid("#E9BE62", scallops(-150, 150, 136, 9, -12).closed_through((0, 290)))


def pyramids(pen):
    pen.solid("#EBC68F", taper(230, 0, 420, 0, 250, 8))
    pen.solid("#F2D39B", taper(-60, 0, 620, 0, 390, 8))


def pizza(pen):
    pen.ball(CRUST, oval(0, 110, 110))
    pen.dots(RED, 92, (0, 110))
    face = pen.at(0, 110)
    face.fill(GLOW, star(0, 0, 90, 9, 0.86, 14))
    face.dots(CORAL, 16, (4, 2), *(polar(54, a) for a in range(20, 380, 72)))
    face.dots(PINE, 7, *(polar(40 + a % 5 * 6, a) for a in range(56, 400, 72)))


def cheese(pen):
    pen.fill(GLOW, "M-110 86 L50 146 Q104 130 110 86 Z")
    pen.solid(SUN, box(0, 0, 220, 88, 6))
    pen.fill(AMBER, oval(-62, 46, 19), oval(-6, 24, 12), oval(22, 60, 14), oval(74, 34, 16))


def baguettes(pen):
    for x, turn in ((-22, 14), (22, -12)):
        loaf = pen.at(x, 20, turn=turn)
        loaf.solid(CRUST, box(0, 0, 50, 230, 25))
        loaf.line(CREAM, 7, *(f"M-12 {y} L10 {y + 16}" for y in (104, 144, 184)))
    pen.striped((WOOD, light(WOOD, 0.2)), taper(0, 0, 110, 146, 90, 10), 5, upright=False)


def grapes(pen):
    leaf(pen.at(0, 128, 0.5, -56))
    pen.line(COCOA, 8, "M0 120 L-10 162")
    pen.ball(
        VIOLET,
        *(oval((i - row / 2) * 36, 20 + row * 31, 21) for row in range(4) for i in range(row + 1)),
    )


def leaning_tower(pen):
    pen = pen.at(0, -6, turn=-5)
    pen.solid(CREAM, box(0, 0, 150, 420), box(0, 420, 100, 60, 6))
    pen.fill("#B9A08E", *(arch(x, y, 24, 48) for x in (-46, 0, 46) for y in range(18, 400, 82)))
    pen.fill(SAND, *(box(0, y, 172, 14, 6) for y in range(78, 420, 82)))
    flag(pen.at(0, 478, 0.7), LEAF)


def paint(scene):
    blossom = partial(tree, colour="#F9B4C8", fruit=WHITE)
    olive = partial(tree, colour="#8FAE6B", fruit=INK)
    scene.sky("#F2A0A0", "#FFD0A8", "#FFF2CE")
    scene.put(sun, 900, 640, 1.2, colour="#F4776A")
    scene.put(hot_air_balloon, 3480, 700, 0.7)
    scene.clouds("#FFF3E6")
    scene.mountains("#B9A6CC", 500, SNOW, right=1600)
    scene.mountains("#C4B4D4", 420, SNOW, left=4700)
    scene.put(pyramids, 3050, 1060, 1.15)
    scene.hills("#DCC48F", 985, 35)
    scene.treeline("#84B79A", 990, right=2000)
    scene.treeline("#9DB877", 990, 4400)

    scene.ground((0, "#84C28E"), (2250, "#E5B865"), (4400, "#A3C462"))
    scene.terrace("#6F9A52")
    scene.river("#5FAFD6", SAND)
    scene.road("#B9A9B8", "#7F6C88")
    scene.put(birds, 2450, 620)
    scene.put(birds, 1500, 560)
    scene.put(hot_air_balloon, 5330, 720, 0.7, colour=TEAL)

    scene.landmarks(
        (blossom, 110, 1.5),
        (pagoda, 520, 1.25),
        (maki, 920, 1.7),
        (noodles, 1340, 1.75),
        (bamboo, 1730, 1.7),
        (dumplings, 2020, 1.35),
        (baobab, 2460, 1.4),
        (round_hut, 2830, 0.9),
        (tagine, 3520, 2),
        (palm, 3860, 1.5),
        (spice_sacks, 4150, 1.4),
        (leaning_tower, 4580, 1.1),
        (pizza, 4960, 1.8),
        (partial(poplar, colour=PINE), 5270, 1.5),
        (partial(shop, wall=CREAM, trim=BLUE, emblem=cheese), 5620, 1.1),
        (windmill, 6130, 1.2),
    )
    scene.foreground(
        nigiri,
        partial(teapot, colour=TEAL),
        maki,
        dumplings,
        lantern,
        spice_sacks,
        partial(fruit, colour=ORANGE),
        tagine,
        round_hut,
        grapes,
        cheese,
        baguettes,
        pizza,
        fruit,
    )
    scene.scatter(
        (pond, blossom, bamboo, lantern, nigiri, blossom, maki, bamboo), 15, right=2000, scale=0.9
    )
    scene.scatter(
        (baobab, spice_sacks, palm, partial(stall, colour=TEAL), tagine, round_hut, chilli),
        14,
        2200,
        4200,
        scale=0.72,
    )
    scene.scatter(
        (parasol, olive, partial(poplar, colour=PINE), grapes, barrel, cheese, olive, baguettes),
        16,
        4400,
        scale=0.8,
    )
    scene.scatter((tuft, partial(flowers, colour=PINK), rocks), 24, right=2000, scale=0.8)
    scene.scatter(
        (partial(tuft, colour="#A9853A"), partial(rocks, colour=CLAY)), 22, 2250, 4150, scale=0.7
    )
    scene.scatter(
        (tuft, partial(flowers, colour=CORAL), partial(bush, berries=VIOLET)), 24, 4400, scale=0.8
    )

    scene.raise_props()
    scene.fringe(
        flowers, partial(bush, colour="#477A48", berries=PINK), partial(fronds, colour="#3C6F45")
    )
