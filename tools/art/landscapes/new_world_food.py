"""The food of North America, Latin America and Oceania."""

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
    MINT,
    ORANGE,
    PINE,
    PINK,
    RED,
    SAND,
    SKY,
    SNOW,
    SUN,
    TEAL,
    WHITE,
    WOOD,
    dark,
    light,
    mix,
)
from ..geometry import arch, box, dome, oval, polar, polyline, scallops, spline, star, taper
from ..props.nature import birds, bush, cactus, flowers, fronds, palm, rocks, steam, sun, tree, tuft
from ..props.tableware import cherry, chilli, fruit, plate
from ..props.town import bunting, fence, hay_bale, hot_air_balloon, parasol, sailboat, shop, stall


def burger(pen):
    pen.solid(CRUST, box(0, 0, 210, 42, 20))
    pen.fill(COCOA, box(0, 38, 226, 36, 18))
    pen.fill(SUN, "M-106 80 L106 80 100 66 56 66 30 42 0 66 -100 66 Z")
    pen.fill(RED, box(0, 78, 206, 20, 10))
    pen.fill(LEAF, scallops(-116, 116, 102, 7, -14).closed_through((100, 114), (-100, 114)))
    pen.ball(CRUST, dome(0, 108, 110, 88))
    pen.fill(
        CREAM,
        *(oval(x, y, 8, 4) for x, y in ((-56, 146), (-20, 170), (0, 140), (34, 164), (58, 134))),
    )


def fries(pen):
    for x, turn, tone in (
        (-30, 12, SUN),
        (30, -12, SUN),
        (-14, 5, GLOW),
        (16, -4, AMBER),
        (0, 0, SUN),
    ):
        pen.at(x, 40, turn=turn).fill(tone, box(0, 0, 20, 160 - abs(x), 4))
    pen.solid(RED, "M-48 0 L48 0 66 124 Q0 76 -66 124 Z")
    pen.fill(CREAM, star(-4, 52, 25))


def hot_dog(pen):
    pen.fill(dark(CRUST), box(0, 40, 200, 62, 30))
    pen.line("#C8503C", 44, "M-108 72 Q0 54 108 72")
    pen.solid(CRUST, box(0, 0, 214, 56, 28))
    pen.line(SUN, 8, spline([(x, 72 + (8 if x % 40 else -4)) for x in range(-80, 81, 20)]))


def milkshake(pen):
    pen.line(TEAL, 10, "M14 170 L34 262 64 272")
    pen.ball(CREAM, dome(0, 170, 56, 54))
    pen.solid(PINK, taper(0, 20, 50, 112, 154, 8))
    pen.fill(WHITE, box(0, 0, 84, 22, 10), box(0, 162, 124, 16, 8), box(-20, 60, 9, 84, 4))
    cherry(pen.at(-8, 216, 0.8))


def pancakes(pen):
    plate(pen)
    pen.solid(CRUST, *(box(x, 20 + 30 * i, 200, 27, 13) for i, x in enumerate((0, 6, -5, 2))))
    pen.fill(
        "#A85A28",
        "M-84 136 Q0 148 84 136 Q70 110 54 116 C50 60 26 66 26 112 Q-10 98 -30 114 C-34 80 -58 84 -58 116 Z",
    )
    pen.solid(GLOW, box(0, 138, 50, 22, 6))


def maize_cob(pen):
    pen.ball(SUN, oval(0, 110, 40, 100))
    pen.line(
        AMBER,
        4,
        "M-13 40 L-13 198",
        "M13 40 L13 198",
        *(f"M-30 {y} L30 {y}" for y in range(70, 180, 24)),
    )
    pen.fill(LEAF, "M8 0 Q-60 0 -70 140 Q-10 90 8 0 Z")
    pen.fill(PINE, "M-8 0 Q60 0 70 130 Q10 84 -8 0 Z")


def taco(pen):
    pen.fill(LEAF, star(0, 6, 138, 14, 0.84, 10).rows(6))
    pen.dots(RED, 18, *(polar(116, a) for a in (30, 72, 112, 152)))
    pen.dots(COCOA, 17, *(polar(110, a) for a in (50, 92, 132)))
    pen.ball(SUN, dome(0, 0, 122, 108))
    pen.dots(AMBER, 6, (-60, 36), (-20, 70), (10, 30), (52, 52))


def avocado(pen):
    half = "M0 0 C84 0 66 80 42 112 C30 176 -30 176 -42 112 C-66 80 -84 0 0 0 Z"
    pen.fill(PINE, half)
    pen.at(0, 10, 0.86).fill("#D5E88A", half)
    pen.ball(WOOD, oval(0, 58, 29))


def step_pyramid(pen):
    for level in range(5):
        pen.solid(
            mix("#A8A07C", SAND, level % 2 * 0.25),
            taper(0, level * 60, 520 - level * 84, 490 - level * 84, 61),
        )
    pen.solid(CORAL, box(0, 300, 116, 76), box(0, 370, 140, 20, 5))
    pen.fill(SAND, taper(0, 0, 110, 64, 300))
    pen.line(WOOD, 6, *(f"M-28 {y} L28 {y}" for y in range(20, 300, 30)))
    pen.fill(COCOA, arch(0, 300, 42, 58))


def sombrero(pen):
    pen.solid(SUN, "M-50 40 C-36 170 36 170 50 40 Z")
    pen.fill(TEAL, taper(0, 54, 98, 88, 22))
    pen.solid(AMBER, "M-140 66 Q0 30 140 66 Q120 0 0 0 Q-120 0 -140 66 Z")
    pen.line(CORAL, 7, polyline(*((x, 24 + (12 if x % 40 else 0)) for x in range(-100, 101, 20))))


def pineapple(pen):
    fronds(pen.at(0, 132, 0.9))
    pen.ball(SUN, box(0, 0, 118, 150, 54))
    pen.line(
        AMBER,
        6,
        "M-48 100 L36 16",
        "M-30 132 L52 52",
        "M-50 58 L0 8",
        "M48 100 L-36 16",
        "M30 132 L-52 52",
        "M50 58 L0 8",
    )


def watermelon(pen):
    for radius, colour in ((100, PINE), (88, CREAM), (80, "#F2626B")):
        pen.fill(colour, dome(0, 100, radius, -radius))
    pen.fill(
        INK, *(oval(x, y, 4, 8) for x, y in ((-48, 76), (-20, 54), (0, 80), (22, 52), (48, 76)))
    )


def kiwi_fruit(pen):
    pen.ball(WOOD, oval(14, 62, 72, 62))
    pen.dots("#9BD04E", 55, (-6, 62))
    pen.dots(CREAM, 17, (-6, 62))
    pen.at(-6, 62).dots(INK, 4, *(polar(30, a) for a in range(0, 360, 36)))


def coconut_drink(pen):
    pen.line(PINK, 9, "M10 90 L34 170 62 178")
    pen.ball(COCOA, oval(0, 62, 70, 62).rows(0, 98))
    pen.fill(WHITE, oval(0, 98, 57, 13))
    pen.fill(CORAL, star(-48, 104, 32, waist=0.7, rounding=9))
    pen.dots(SUN, 8, (-48, 104))


def barbecue(pen):
    pen.line(INK, 9, "M-56 0 L-30 80", "M56 0 L30 80")
    pen.line(ORANGE, 22, "M-52 140 L-16 140", "M16 140 L52 140")
    pen.solid(TEAL, dome(0, 126, 84, -66))
    pen.line(CREAM, 8, "M-90 126 L90 126")
    steam(pen.at(0, 166, 0.7))


def beach_hut(pen):
    pen.line(COCOA, 14, "M-90 0 L-90 90", "M90 0 L90 90", "M0 0 L0 90")
    pen.striped((MINT, light(MINT)), box(0, 80, 220, 140), 7)
    pen.fill(COCOA, arch(-40, 80, 60, 106), box(50, 130, 50, 46, 8), box(0, 68, 270, 18, 8))
    pen.solid(CRUST, scallops(-165, 165, 214, 9, -14).closed_through((0, 350)))


def surfboards(pen):
    for x, turn, colour in ((-34, 8, CORAL), (34, -9, BLUE)):
        board = pen.at(x, 0, turn=turn)
        board.solid(colour, "M-22 0 Q-56 130 0 210 Q56 130 22 0 Z")
        board.line(CREAM, 10, "M0 8 L0 180")


def mesa(pen):
    pen.striped(
        ("#E3A183", "#EBB592"),
        "M-330 0 Q-200 80 -180 300 L-20 300 0 210 60 210 70 260 170 260 Q190 80 330 0 Z",
        6,
        upright=False,
    )


def paint(scene):
    maple = partial(tree, colour="#E8763C")
    scene.sky("#4FC0D4", "#A9E3DC", "#FFE9B0")
    scene.put(sun, 3000, 600, 1.2)
    scene.clouds()
    scene.pen.fill("#35B3CF", box(5400, 920, 2300, 220))
    scene.put(sailboat, 5330, 990, 0.7)
    scene.mountains("#A5BFD6", 450, SNOW, right=1500)
    scene.treeline("#C9A55E", 985, right=2000)
    for x, scale in ((2300, 1.2), (2780, 0.8), (3950, 1.25)):
        scene.put(mesa, x, 1090, scale)

    scene.ground((0, "#A9C95E"), (2250, "#EDAE68"), (4500, "#F6E0A8"))
    scene.terrace("#4FA56B")
    scene.river("#3FC0D0", CREAM)
    scene.road("#C8714A", "#FFE9BE")
    scene.put(birds, 4750, 620)
    scene.put(hot_air_balloon, 1450, 720, 0.7)

    scene.landmarks(
        (fries, 150, 1.7),
        (burger, 560, 2.2),
        (milkshake, 960, 1.7),
        (partial(shop, wall=SKY, trim=RED, emblem=hot_dog), 1360, 1.15),
        (maple, 1740, 1.7),
        (maize_cob, 2010, 1.9),
        (taco, 2430, 1.8),
        (cactus, 2830, 1.7),
        (step_pyramid, 3320, 1.3),
        (avocado, 3830, 2),
        (partial(stall, colour=TEAL, goods=RED), 4170, 1.5),
        (palm, 4600, 1.7),
        (pineapple, 4950, 2.1),
        (beach_hut, 5640, 1.3),
        (kiwi_fruit, 6030, 1.8),
        (palm, 6330, 1.8),
    )
    scene.foreground(
        hot_dog,
        pancakes,
        fruit,
        fries,
        burger,
        sombrero,
        chilli,
        avocado,
        taco,
        watermelon,
        coconut_drink,
        barbecue,
        surfboards,
        pineapple,
    )
    scene.scatter(
        (maple, pancakes, fence, maize_cob, partial(tree, fruit=RED), hay_bale, milkshake),
        14,
        right=2000,
        scale=0.85,
    )
    scene.scatter(
        (cactus, sombrero, bunting, chilli, cactus, partial(rocks, colour="#C8714A"), maize_cob),
        16,
        2200,
        4250,
        scale=0.85,
    )
    scene.scatter(
        (palm, parasol, surfboards, watermelon, palm, coconut_drink, barbecue, kiwi_fruit),
        15,
        4450,
        scale=0.85,
    )
    scene.scatter((tuft, flowers, partial(bush, berries=BLUE)), 26, right=2000, scale=0.85)
    scene.scatter(
        (
            partial(tuft, colour="#B98446"),
            partial(fronds, colour="#4FA36B"),
            partial(rocks, colour="#DDA873"),
        ),
        45,
        2250,
        scale=0.6,
    )

    scene.raise_props()
    scene.fringe(
        partial(flowers, colour=PINK),
        fronds,
        partial(bush, colour=PINE, berries=CORAL),
        partial(fronds, colour=TEAL),
    )
