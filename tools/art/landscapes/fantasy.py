"""A wizard's castle, hills with round doors below a volcano, and a snowy wood."""

from functools import partial

from ..colour import (
    BLUE,
    COCOA,
    CORAL,
    CREAM,
    GLOW,
    INK,
    MINT,
    ORANGE,
    PINE,
    PINK,
    RED,
    SAND,
    SKY,
    SNOW,
    STONE,
    SUN,
    TEAL,
    VIOLET,
    WATER,
    WHITE,
    WOOD,
    dark,
    light,
)
from ..geometry import arch, box, dome, oval, star, taper
from ..props.nature import (
    birds,
    bush,
    crystals,
    fir,
    flowers,
    fronds,
    pond,
    poplar,
    rainbow,
    rocks,
    smoke,
    snowman,
    sun,
    toadstool,
    tree,
    tuft,
)
from ..props.town import barrel, fence, flag, hay_bale, hot_air_balloon, lamp_post, windmill

MASONRY = "#D9CDE8"
MEADOW = "#8BC765"
ASH = "#B79A86"
FROST = "#DDEBF8"


def turret(pen, height, roof=VIOLET, wall=MASONRY):
    flag(pen.at(0, height + 130, 0.6), SUN)
    pen.solid(wall, box(0, 0, 88, height), box(0, height - 34, 108, 36, 8))
    pen.solid(
        roof, f"M-68 {height} Q-18 {height + 56} 0 {height + 146} Q18 {height + 56} 68 {height} Z"
    )
    pen.fill(
        dark(wall, 0.2), box(-18, height * 0.3, 28, 12, 4), box(6, height * 0.3 - 20, 28, 12, 4)
    )
    pen.fill(dark(roof, 0.3), arch(-4, height - 104, 36, 56))
    pen.fill(GLOW, arch(-4, height - 99, 24, 45))


def castle(pen, roof=VIOLET, wall=MASONRY):
    for x, height in ((-104, 330), (112, 360), (4, 440)):
        turret(pen.at(x), height, roof, dark(wall, 0.07))
    pen.fill(wall, box(0, 0, 400, 190), *(box(x, 186, 36, 32, 4) for x in range(-140, 141, 56)))
    turret(pen.at(-210), 240, roof, wall)
    turret(pen.at(210), 220, roof, wall)
    pen.fill(dark(wall), arch(0, 0, 134, 160))
    pen.solid(COCOA, arch(0, 0, 104, 144))
    pen.fill(
        CORAL,
        *(f"M{x - 22} 170 L{x + 22} 170 {x + 22} 80 {x} 98 {x - 22} 80 Z" for x in (-116, 116)),
    )
    pen.fill(SUN, star(-116, 136, 16), star(116, 136, 16))


def dragon(pen):
    pen.fill(dark(CORAL), "M10 20 L70 150 Q80 100 120 96 Q86 70 96 30 Z")
    pen.fill(
        CORAL,
        "M-70 30 Q-20 40 40 30 C110 10 130 -30 190 10 C150 -70 90 -30 40 -36 C-30 -50 -70 -20 -96 40 Z",
        oval(-100, 54, 36, 30),
        oval(-134, 44, 32, 19),
        "M176 -6 L216 30 172 24 Z",
    )
    pen.fill(
        SUN,
        "M-10 24 L-6 160 Q20 116 60 116 Q36 76 56 26 Z",
        "M-96 80 L-66 108 -76 68 Z",
        "M-70 -4 Q-30 -52 40 -36 Q-20 -26 -70 -4 Z",
    )
    pen.line(CORAL, 15, "M-26 -34 L-38 -58", "M40 -30 L50 -56")
    pen.dots(INK, 5, (-108, 62), (-152, 50))


def hill_home(pen, door=TEAL):
    pen.solid(STONE, box(110, 120, 34, 100, 6))
    smoke(pen.at(110, 224, 0.7))
    pen.ball("#68B257", "M-250 0 C-180 60 -160 220 0 220 C160 220 180 60 250 0 Z")
    pen.fill(SAND, dome(0, 0, 160, 160))
    pen.dots(WOOD, 68, (0, 68))
    pen.dots(WOOD, 28, (-108, 58), (108, 58))
    pen.ball(door, oval(0, 68, 57))
    pen.line(dark(door), 5, "M-20 20 L-20 116", "M20 20 L20 116")
    pen.dots(GLOW, 20, (-108, 58), (108, 58))
    pen.dots(SUN, 9, (36, 64))
    flowers(pen.at(-70, 190, 0.8), PINK)
    bush(pen.at(-200, 0, 0.7), PINE, SUN)


def volcano(pen):
    smoke(pen.at(0, 440, 2), "#A08FA6")
    pen.solid("#7C5F78", "M-400 0 Q-150 170 -80 440 Q0 420 80 440 Q150 170 400 0 Z")
    pen.fill(
        CORAL,
        "M-80 440 Q0 462 80 440 L104 350 Q84 310 66 356 C44 380 70 200 30 200 C-4 200 24 370 -16 350 C-40 330 -30 270 -60 280 C-84 290 -56 380 -102 356 Z",
    )
    pen.line(SUN, 13, "M-56 432 Q0 420 56 432", "M34 390 Q26 320 32 250")
    pen.dots(ORANGE, 13, (-60, 500), (-104, 476), (-24, 546))


def cauldron(pen):
    pen.fill(ORANGE, star(0, 10, 62, 7).rows(0))
    pen.ball("#55496B", oval(0, 74, 68, 54))
    pen.fill(INK, box(0, 108, 132, 22, 11))
    pen.fill(
        "#A5EB6B", oval(0, 128, 54, 10), oval(-18, 152, 14), oval(20, 176, 10), oval(-4, 200, 7)
    )


def wizard_hat(pen):
    pen.fill(dark(BLUE), oval(0, 18, 88, 22))
    pen.solid(BLUE, "M-52 22 Q-24 100 -4 150 Q30 170 66 128 Q30 134 28 116 L54 22 Q0 6 -52 22 Z")
    pen.fill(SUN, star(-6, 84, 17), star(20, 52, 11), star(-24, 44, 10))


def spell_books(pen):
    for y, x, colour in ((0, 0, TEAL), (36, -10, CORAL), (72, 6, VIOLET)):
        pen.fill(colour, box(x, y, 150, 36, 10))
        pen.fill(CREAM, box(x + 12, y + 8, 120, 20, 4))
    pen.ball("#BFE9F5", oval(4, 156, 40))
    pen.fill(SUN, taper(4, 108, 64, 44, 18, 4), star(0, 160, 20, 4, 0.35))


def chest(pen):
    pen.solid(dark(WOOD), box(0, 60, 140, 76, 26))
    pen.ball(SUN, dome(0, 64, 62, 40))
    pen.solid(WOOD, box(0, 0, 144, 70, 8))
    pen.fill(
        SUN, box(-48, 0, 14, 70), box(48, 0, 14, 70), box(0, 34, 26, 32, 8), oval(88, 8, 16, 8)
    )
    pen.fill(WHITE, star(-24, 98, 17, 4, 0.3))


def sword_in_stone(pen):
    pen.solid("#E4ECF7", box(-6, 50, 24, 110))
    pen.line(SUN, 13, "M-40 162 L28 162", "M-6 164 L-6 206")
    pen.dots(CORAL, 11, (-6, 212))
    rocks(pen.at(0, 0, 1.2))


def standing_stones(pen):
    pen.solid("#857C9C", taper(-66, 0, 70, 54, 190, 14), taper(66, 0, 70, 54, 190, 14))
    pen.solid("#968DAB", box(0, 180, 240, 56, 18))
    pen.line(MINT, 7, "M-76 140 L-60 116 -76 92 -60 68", oval(60, 110, 12), "M-30 208 L20 208")


def well(pen):
    pen.line(COCOA, 10, "M-46 50 L-46 150", "M46 50 L46 150", "M-46 118 L46 118")
    pen.solid(STONE, box(0, 0, 124, 66, 10))
    pen.fill(light(STONE), box(-30, 36, 36, 18, 6), box(6, 12, 36, 18, 6))
    pen.solid(CORAL, taper(0, 140, 160, 70, 52, 8))
    pen.fill(WOOD, taper(0, 80, 24, 34, 32))


def dragon_egg(pen):
    pen.ball(MINT, "M0 10 C76 10 50 140 0 140 C-50 140 -76 10 0 10 Z")
    pen.dots(TEAL, 10, (-20, 90), (16, 108), (18, 62))
    pen.line(WOOD, 13, "M-66 34 Q0 -8 66 34", "M-56 10 L70 20", "M-72 20 L52 6")


def sleigh(pen):
    pen.line(SUN, 9, "M-90 4 L76 4 Q116 8 104 44", "M-50 4 L-50 30", "M44 4 L44 30")
    pen.solid(RED, "M-80 26 Q-104 70 -100 124 Q-50 124 -40 76 L36 70 Q54 104 88 100 Q90 40 56 26 Z")
    pen.line(GLOW, 7, "M-76 96 Q-66 48 -30 48 L50 48")


def paint(scene):
    snowy_fir = partial(fir, colour="#3E8583", snowy=True)
    blossom = partial(tree, colour="#C79BE0")
    scene.sky("#7C8FE0", "#B9BDF0", "#FFE3D0")
    scene.put(sun, 950, 620)
    scene.put(birds, 5450, 600)
    scene.put(rainbow, 2250, 1060)
    scene.clouds("#FFF4F0")
    scene.mountains("#B0A8DC", 430, SNOW)
    scene.hills("#9DBFB4", 940, 55)
    scene.treeline("#74AE86", 1000, right=3300)

    scene.ground((0, MEADOW), (3550, ASH), (4750, FROST))
    scene.terrace("#5C9E6E")
    scene.river(WATER, light(SAND, 0.3))
    scene.road(SAND, "#C9A06A")
    scene.put(dragon, 1330, 620, 1.1)
    scene.put(dragon, 4330, 560, 0.6, turn=-12)
    scene.put(hot_air_balloon, 2900, 760, 0.8)
    scene.put(birds, 3250, 600)

    scene.landmarks(
        (blossom, 90, 1.3),
        (castle, 560, 1.05),
        (blossom, 1010, 1.1),
        (standing_stones, 1290, 1.2),
        (partial(turret, height=300, roof=BLUE), 1630, 1.3),
        (toadstool, 1820, 1.7),
        (hill_home, 2230, 1.25),
        (partial(tree, fruit=CORAL), 2620, 1.8),
        (partial(hill_home, door=CORAL), 2980, 1),
        (windmill, 3340, 0.95),
        (volcano, 3950, 1.15),
        (partial(crystals, colour=CORAL), 4470, 1.7),
        (snowy_fir, 4800, 1.6),
        (snowy_fir, 4990, 2.1),
        (lamp_post, 5250, 1.7),
        (snowy_fir, 5490, 1.5),
        (partial(castle, roof="#62B4E0", wall="#EAF5FF"), 5980, 0.95),
        (snowy_fir, 6400, 1.7),
    )
    scene.foreground(
        toadstool,
        spell_books,
        cauldron,
        crystals,
        wizard_hat,
        barrel,
        well,
        chest,
        dragon_egg,
        sword_in_stone,
        partial(toadstool, colour=BLUE),
        sleigh,
        snowman,
        partial(crystals, colour=SKY),
    )
    scene.scatter((blossom, well, tree, pond, sword_in_stone, poplar, toadstool), 11, right=1900)
    scene.scatter((partial(tree, fruit=SUN), fence, hay_bale, poplar, barrel, pond), 10, 1900, 3300)
    scene.scatter(
        (partial(crystals, colour=ORANGE), partial(rocks, colour="#7C5F78"), chest, rocks),
        9,
        3550,
        4500,
    )
    scene.scatter(
        (snowy_fir, snowy_fir, snowman, snowy_fir, lamp_post, partial(crystals, colour=SKY)),
        15,
        4700,
    )
    scene.scatter((partial(fir, snowy=True), partial(snowy_fir, colour=TEAL)), 12, 4700, scale=0.68)
    scene.scatter(
        (flowers, tuft, partial(bush, berries=PINK), tuft, partial(flowers, colour=VIOLET)),
        48,
        right=3300,
    )
    scene.scatter((rocks, partial(tuft, colour=COCOA)), 12, 3500, 4500, scale=0.6)
    scene.scatter(
        (partial(bush, colour=SNOW, berries=RED), partial(tuft, colour="#9DB8D6")),
        18,
        4750,
        scale=0.8,
    )

    scene.raise_props()
    scene.fringe(
        flowers, partial(fronds, colour="#2C6B5C"), partial(bush, colour="#3B8460", berries=PINK)
    )
