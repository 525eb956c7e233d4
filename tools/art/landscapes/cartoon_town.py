"""A snowy mountain town, a bright suburb, and a funfair beside a factory."""

from functools import partial

from ..colour import (
    BLUE,
    COCOA,
    CORAL,
    CREAM,
    CRUST,
    GLOW,
    INK,
    MINT,
    NAVY,
    PINK,
    RED,
    SAND,
    SKY,
    SNOW,
    SUN,
    TEAL,
    VIOLET,
    WHITE,
    WOOD,
    dark,
    light,
)
from ..geometry import arch, box, oval, polyline, scallops, spline, star, taper
from ..props.nature import (
    birds,
    bush,
    fir,
    flowers,
    fronds,
    pond,
    poplar,
    rocks,
    smoke,
    snowman,
    sun,
    tree,
    tuft,
)
from ..props.town import (
    balloons,
    bench,
    big_top,
    bunting,
    bus,
    car,
    fence,
    ferris_wheel,
    flag,
    hot_air_balloon,
    house,
    lamp_post,
    shop,
    stall,
    windows,
)


def clock_tower(pen, wall="#E9A98A", roof=TEAL):
    pen.solid(wall, box(0, 0, 330, 170, 6))
    pen.fill(roof, taper(0, 164, 370, 290, 60, 8))
    pen.solid(light(wall, 0.2), box(0, 0, 130, 390))
    pen.solid(roof, taper(0, 384, 176, 0, 150, 10))
    pen.fill(roof, oval(0, 312, 52), arch(0, 0, 70, 116))
    pen.dots(CREAM, 42, (0, 312))
    pen.line(INK, 7, "M0 340 L0 312 20 300")
    pen.fill(GLOW, *(arch(x, y, 38, 62) for x, y in ((-116, 60), (116, 60), (0, 170))))


def cable_cars(pen):
    pen.line(NAVY, 7, "M-1100 -150 Q-200 -90 520 60")
    pen.line(
        NAVY, 12, "M470 -480 L520 60 570 -480", "M480 60 L560 60", "M508 -70 L542 -180 486 -290"
    )
    for x, y, colour in ((-560, -104, CORAL), (180, -4, SUN)):
        cabin = pen.at(x, y)
        cabin.line(NAVY, 8, "M0 0 L0 -44")
        cabin.solid(colour, box(0, -130, 110, 92, 22))
        windows(cabin, (-23, 23), (-88,), light(SKY), (36, 34))


def ice_rink(pen):
    pen.fill(WHITE, oval(0, 46, 150, 54))
    pen.fill(SKY, oval(0, 46, 134, 42))
    pen.line(WHITE, 6, "M-90 40 C-20 90 10 6 -30 30 C-50 56 50 70 92 44")


def sledge(pen):
    pen.line(CORAL, 9, "M-76 4 L60 4 Q98 14 74 48", "M-44 4 L-44 38", "M30 4 L30 38")
    pen.fill(WOOD, box(-4, 34, 150, 16, 7))
    gift(pen.at(-10, 50, 0.7))


def gift(pen, colour=MINT):
    pen.solid(colour, box(0, 0, 96, 76, 6), box(0, 66, 110, 24, 6))
    pen.line(CORAL, 12, "M0 4 L0 92 C-60 140 -50 84 0 92 C60 140 50 84 0 92")


def tree_house(pen):
    tree(pen.at(0, 0, 2.1))
    pen.line(
        SAND,
        7,
        "M-78 0 L-70 200",
        "M-40 0 L-32 200",
        *(f"M-74 {y} L-38 {y}" for y in range(30, 200, 38)),
    )
    pen.solid(CRUST, box(0, 200, 150, 110))
    pen.fill(CORAL, taper(0, 304, 200, 0, 84, 8), box(0, 188, 210, 18, 6))
    pen.fill(COCOA, arch(-36, 206, 42, 74), oval(32, 262, 20))


def swing(pen):
    pen.line(CREAM, 5, "M-26 170 L-26 46", "M26 170 L26 46")
    pen.line(BLUE, 12, "M-96 0 L-70 172 70 172 96 0")
    pen.fill(CORAL, box(0, 36, 76, 15, 7))


def letter_box(pen):
    pen.fill(WOOD, box(0, 0, 15, 80))
    pen.solid(BLUE, box(0, 72, 84, 52, 20))
    pen.line(CORAL, 7, "M14 96 L14 146 34 138 14 130")


def kennel(pen):
    pen.solid(SUN, "M-56 0 L56 0 56 70 0 116 -56 70 Z")
    pen.line(CORAL, 18, "M-68 66 L0 122 68 66")
    pen.fill(COCOA, arch(0, 0, 50, 68))


def factory(pen):
    for x, height in ((96, 420), (190, 340)):
        smoke(pen.at(x, height, 1.1), "#FFE9F0")
        pen.striped((CORAL, CREAM), taper(x, 0, 76, 52, height), 7, upright=False)
    pen.solid(
        VIOLET, "M-250 0 L250 0 250 190 50 190 50 280 -50 200 -50 280 -150 200 -150 280 -250 200 Z"
    )
    windows(pen, range(-200, 40, 70), (104,), size=(46, 56))
    pen.fill(SUN, star(150, 104, 62, 9, 0.74, 6))
    pen.fill(dark(VIOLET, 0.4), oval(150, 104, 22), arch(-96, 0, 90, 84))


def roller_coaster(pen):
    track = spline([(-330, 90), (-200, 390), (-40, 150), (120, 280), (330, 60)])
    pen.line(CREAM, 10, *(polyline((x, 0), (x, y)) for x, y in track.points(3)), "M-330 60 L330 60")
    pen.line(CORAL, 22, track)
    pen.line(SUN, 7, track, dashes=(6, 26))
    for x, y, turn, colour in ((-196, 404, 0, BLUE), (-126, 340, -60, MINT), (122, 294, 0, VIOLET)):
        wagon = pen.at(x, y, turn=turn)
        wagon.solid(colour, taper(0, 4, 62, 80, 44, 10))
        wagon.dots(INK, 9, (-20, 4), (20, 4))


def carousel(pen):
    pen.line(SUN, 8, *(f"M{x} 20 L{x} 190" for x in (-100, 0, 100)))
    for x, y, colour in ((-100, 60, CREAM), (0, 86, MINT), (100, 60, SKY)):
        horse = pen.at(x, y)
        horse.line(colour, 11, "M-20 10 L-32 -20", "M18 10 L32 -14")
        horse.line(colour, 24, "M-20 14 L16 14 24 46 36 40")
    pen.solid(VIOLET, box(0, 0, 300, 30, 12))
    pen.striped((PINK, CREAM), scallops(-154, 154, 190, 7, -20).closed_through((0, 290)), 7)
    flag(pen.at(0, 280, 0.6))


def paint(scene):
    snowy_fir = partial(fir, snowy=True)
    scene.sky("#4DB8E8", "#9BDDF2", "#FFF3C9")
    scene.put(sun, 3150, 560, colour="#FFF0A0")
    scene.clouds()
    scene.mountains("#8FB0DE", 560, SNOW, right=1700)
    scene.put(cable_cars, 1050, 520)
    scene.skyline("#D9C1E3", 360, 4000, 6500)
    scene.hills("#B4DDB8", 965, 45)
    scene.treeline("#7FC583", 1005, 2000)

    scene.ground((0, "#E3EEFA"), (2200, "#8FD35F"), (4400, "#F4BE8E"))
    scene.terrace("#59AE72")
    scene.street(("#E4CFB0", 140), ("#FFF1D6", 116))
    scene.pen.line("#F1DFC0", 54, scene.lane(), dashes=(40, 84))
    scene.road("#E58E73", "#FFE6C7")
    scene.put(hot_air_balloon, 3650, 740, 0.8, colour=VIOLET)
    scene.put(hot_air_balloon, 4300, 420, 0.6, colour=TEAL)
    scene.put(birds, 2250, 620)

    scene.landmarks(
        (snowy_fir, 70, 1.5),
        (partial(house, wall="#79B98A", roof=COCOA, snowy=True), 340, 1.2),
        (clock_tower, 790, 1.1),
        (partial(house, wall=CORAL, roof=NAVY, snowy=True), 1230, 1.15),
        (snowy_fir, 1510, 1.7),
        (partial(house, wall=SUN, roof=RED, snowy=True), 1800, 1.25),
        (partial(house, wall=SKY, roof=VIOLET), 2300, 1.25),
        (tree_house, 2760, 1.05),
        (partial(house, wall=MINT, roof=CORAL), 3180, 1.3),
        (partial(shop, wall="#FFD98A", trim=BLUE, emblem=gift), 3590, 0.95),
        (poplar, 3870, 1.6),
        (big_top, 4200, 1.1),
        (ferris_wheel, 4770, 1.05),
        (roller_coaster, 5420, 1.05),
        (factory, 6110, 1.1),
    )
    scene.foreground(
        snowman,
        sledge,
        snowy_fir,
        bus,
        letter_box,
        kennel,
        partial(car, colour=VIOLET),
        swing,
        fence,
        balloons,
        carousel,
        partial(stall, colour=BLUE, goods=PINK),
        partial(gift, colour=SUN),
        partial(big_top, colour=TEAL),
    )
    scene.scatter((ice_rink, snowy_fir, snowman, lamp_post, snowy_fir, sledge), 14, right=1950)
    scene.scatter(
        (swing, partial(tree, fruit=CORAL), car, fence, pond, poplar, kennel, letter_box, tree),
        15,
        2150,
        4150,
    )
    scene.scatter(
        (
            stall,
            balloons,
            bunting,
            partial(tree, colour=PINK),
            partial(stall, colour=VIOLET, goods=SUN),
            bench,
        ),
        14,
        4350,
    )
    scene.scatter(
        (partial(bush, colour=SNOW, berries=RED), partial(rocks, colour="#B4C4DE")),
        18,
        right=1950,
        scale=0.7,
    )
    scene.scatter(
        (flowers, tuft, partial(bush, berries=CREAM), partial(flowers, colour=CORAL)),
        30,
        2200,
        4150,
    )
    scene.scatter(
        (
            gift,
            partial(tuft, colour="#C98B5E"),
            partial(bush, berries=SUN),
            partial(gift, colour=BLUE),
        ),
        20,
        4400,
        scale=0.6,
    )

    scene.raise_props()
    scene.fringe(
        partial(flowers, colour=CORAL),
        partial(bush, colour="#2F8A5E", berries=SUN),
        partial(bush, colour="#3C9A64"),
        fronds,
    )
