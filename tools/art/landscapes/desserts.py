"""A land of desserts, a bakery, and gardens of tea and coffee."""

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
    MINT,
    ORANGE,
    PINK,
    RED,
    SAND,
    SUN,
    TEAL,
    VIOLET,
    WHITE,
    WOOD,
    light,
    mix,
)
from ..geometry import box, dome, oval, path, polar, polyline, scallops, spline, star, taper
from ..props.nature import bush, flowers, rainbow, steam, sun, tree
from ..props.tableware import cherry, cup, plate, strawberry, teapot
from ..props.town import hot_air_balloon, house, parasol, shop, stall, windmill

CHOCOLATE = "#8A5238"


def sprinkles(pen, *spots):
    for first, colour in enumerate((WHITE, SUN, BLUE)):
        grains = (polyline((x, y), (x + 10, y + 7 - 7 * first)) for x, y in spots[first::3])
        pen.line(colour, 7, *grains)


def tier(pen, width, height, sponge, icing):
    pen.solid(sponge, box(0, 0, width, height, 8))
    half = width / 2 + 5
    drips = scallops(-half, half, height - 22, round(width / 46), -20)
    pen.fill(icing, drips.closed_through((half - 4, height + 4), (4 - half, height + 4)))
    pen.dots(icing, 7, *((x, 20) for x in range(26 - width // 2, width // 2 - 10, 36)))


def layer_cake(pen):
    plate(pen, 230)
    tier(pen.at(0, 20), 380, 130, CHOCOLATE, CREAM)
    tier(pen.at(0, 152), 280, 116, "#F4809F", WHITE)
    tier(pen.at(0, 270), 176, 104, GLOW, CORAL)
    pen.line(BLUE, 13, *(f"M{x} 378 L{x} 430" for x in (-48, 0, 48)))
    pen.fill(ORANGE, *(oval(x, 458, 10, 17) for x in (-48, 0, 48)))


def cupcake(pen, icing=PINK, case=TEAL):
    pen.striped((case, light(case)), taper(0, 0, 96, 132, 76, 6), 7)
    for y, radius in ((88, 76), (120, 56), (148, 32)):
        pen.ball(icing, oval(0, y, radius, 26))
    sprinkles(pen, (-48, 90), (-14, 120), (22, 86), (18, 122), (-14, 86))
    cherry(pen.at(0, 164, 0.85))


def ice_cream(pen, scoops=(MINT, PINK)):
    pen.solid(CRUST, taper(0, 0, 22, 108, 150, 8))
    pen.line(WOOD, 5, "M-38 120 L18 56", "M-6 140 L32 96", "M38 120 L-18 56", "M6 140 L-32 96")
    for level, colour in enumerate(scoops):
        y = 152 + level * 62
        pen.ball(colour, dome(0, y, 60, 74))
        pen.fill(colour, scallops(-66, 66, y + 6, 4, -20).closed_through())
    cherry(pen.at(0, 158 + len(scoops) * 62))


def doughnut(pen, icing="#F4809F"):
    pen.line(CRUST, 58, oval(0, 84, 55))
    pen.line(icing, 44, oval(-2, 88, 55))
    sprinkles(pen.at(-6, 88), *(polar(55 + (6 if a % 80 else -6), a) for a in range(0, 360, 40)))


def lollipop(pen, colour=CORAL):
    pen.line(WHITE, 12, "M0 0 L0 120")
    pen.ball(colour, oval(0, 160, 62))
    pen.at(0, 160).line(CREAM, 10, spline([polar(a / 15, a) for a in range(0, 781, 60)]))


def candy_cane(pen):
    cane = path("M-24 6 L-24 150 C-24 214 52 214 52 154")
    pen.line(WHITE, 28, cane)
    pen.line(RED, 26, cane, dashes=(1, 52))


def macarons(pen):
    for level, (x, colour) in enumerate(((0, VIOLET), (8, MINT), (-4, CORAL))):
        pen.fill(CREAM, box(x, level * 56 + 16, 108, 24, 10))
        pen.solid(
            light(colour, 0.15), box(x, level * 56, 120, 22, 11), dome(x, level * 56 + 32, 60, 26)
        )


def gumdrops(pen, colours=(CORAL, SUN)):
    pen.ball(colours[0], dome(-22, 4, 34, 62))
    pen.ball(colours[1], dome(24, 0, 28, 46))
    pen.dots(WHITE, 4, (-32, 42), (-18, 52), (16, 30))


def pudding(pen):
    plate(pen, 116)
    pen.solid(GLOW, taper(0, 18, 176, 124, 106, 14))
    pen.fill(CHOCOLATE, scallops(-68, 68, 100, 4, -17).closed_through((56, 128), (-56, 128)))
    cherry(pen.at(0, 124))


def gingerbread_house(pen):
    house(pen, WOOD, "#F4809F", snowy=True)
    pen.dots(MINT, 10, (-98, 170), (-32, 226), (66, 198))
    pen.dots(SUN, 10, (-66, 198), (32, 226), (98, 170))
    candy_cane(pen.at(-140, 0, 0.6))


def croissant(pen):
    for x, y, size, turn in (
        (-88, 24, 0.5, 56),
        (88, 24, 0.5, -56),
        (-52, 46, 0.8, 26),
        (52, 46, 0.8, -26),
        (0, 56, 1, 0),
    ):
        pen.at(x, y, size, turn).ball(mix("#BE7538", CRUST, size), oval(0, 0, 40, 54))


def pretzel(pen):
    pen.line(
        "#BE7538",
        26,
        "M-56 20 L24 106 C70 160 130 70 64 26 Q0 -6 -64 26 C-130 70 -70 160 -24 106 L56 20",
    )
    pen.dots(CREAM, 4, (-84, 78), (-56, 120), (0, 12), (58, 120), (86, 70), (0, 80))


def loaf(pen):
    pen.ball(CRUST, "M-90 0 C-124 116 124 116 90 0 Z")
    pen.line(CREAM, 9, *(f"M{x} 44 L{x + 18} 70" for x in (-52, -12, 28)))


def biscuit(pen):
    pen.ball(CRUST, star(0, 54, 58, 9, 0.94, 20))
    pen.dots(COCOA, 8, (-24, 70), (10, 82), (24, 48), (-10, 34), (-2, 58))


def coffee_pot(pen):
    pen.line(INK, 18, "M66 250 L124 244 118 160")
    pen.solid(
        "#C3CCDD",
        taper(0, 0, 180, 120, 120, 8),
        "M-60 140 L60 140 84 270 -116 270 -78 226 Z",
        taper(0, 270, 164, 20, 40, 4),
    )
    pen.fill(COCOA, box(0, 116, 130, 26, 6), oval(0, 320, 15))
    pen.line(WHITE, 8, "M-48 24 L-34 98", "M-34 166 L-46 244")
    steam(pen.at(-110, 290, 0.7))


def coffee_beans(pen):
    for x, turn in ((-32, 24), (34, -32)):
        bean = pen.at(x, 38, turn=turn)
        bean.ball(CHOCOLATE, oval(0, 0, 30, 41))
        bean.line(SAND, 5, "M0 -32 C-14 -8 14 8 0 32")


def paint(scene):
    candyfloss = partial(tree, colour="#FBC6E0", fruit=WHITE)
    scene.sky("#9CCBF2", "#DCD0F5", "#FFE4E8")
    scene.put(sun, 3650, 580)
    scene.put(rainbow, 1330, 1040)
    scene.clouds("#FFF5FA")
    scene.mountains("#C79A94", 430, CREAM, left=1900)
    scene.mountains("#E7B0D2", 360, WHITE, right=1700)
    scene.hills("#F9D9D0", 965, 45)
    scene.treeline("#8CCBA8", 990, 4400)

    scene.ground((0, "#F7B5CB"), (2350, "#FBE3A8"), (4400, "#9AD9B5"))
    scene.terrace("#D97BA4")
    scene.river("#8FD3E8", CREAM)
    scene.road("#9A5F42", CREAM, "#FFC6DA")
    scene.put(hot_air_balloon, 2900, 700, 0.7, colour="#F4809F")
    scene.put(hot_air_balloon, 5480, 660, 0.6, colour=VIOLET)

    scene.landmarks(
        (partial(lollipop, colour=VIOLET), 120, 1.6),
        (layer_cake, 560, 1.25),
        (ice_cream, 1000, 1.45),
        (doughnut, 1350, 1.9),
        (partial(cupcake, icing=CREAM), 1760, 2),
        (candy_cane, 2060, 1.7),
        (gingerbread_house, 2500, 1.5),
        (partial(shop, wall=CREAM, trim=CORAL, emblem=pretzel), 3220, 1.25),
        (croissant, 3680, 1.5),
        (partial(windmill, roof=CHOCOLATE), 4100, 1.1),
        (teapot, 4720, 1.7),
        (partial(cup, colour=CORAL, drink=AMBER), 5200, 1.5),
        (coffee_pot, 5730, 1.55),
        (partial(cup, colour=VIOLET), 6200, 1.8),
    )
    scene.foreground(
        cupcake,
        macarons,
        strawberry,
        pudding,
        partial(doughnut, icing=MINT),
        loaf,
        pretzel,
        biscuit,
        croissant,
        partial(cupcake, icing=GLOW, case=VIOLET),
        cup,
        partial(teapot, colour=SUN),
        coffee_beans,
        partial(ice_cream, scoops=(CREAM, CHOCOLATE)),
    )
    scene.scatter(
        (
            lollipop,
            candyfloss,
            pudding,
            candy_cane,
            partial(lollipop, colour=BLUE),
            macarons,
            strawberry,
        ),
        16,
        right=2100,
        scale=0.85,
    )
    scene.scatter(
        (
            partial(stall, colour=PINK, goods=CRUST),
            loaf,
            partial(doughnut, icing=CHOCOLATE),
            candyfloss,
            biscuit,
            pretzel,
            cupcake,
        ),
        14,
        2300,
        4200,
        scale=0.85,
    )
    scene.scatter(
        (
            parasol,
            partial(tree, colour="#4FAE86", fruit=RED),
            partial(cup, colour=SUN),
            coffee_beans,
            partial(parasol, colour=VIOLET),
            macarons,
        ),
        14,
        4400,
        scale=0.85,
    )
    scene.scatter(
        (
            gumdrops,
            partial(gumdrops, colours=(MINT, VIOLET)),
            partial(bush, colour=CREAM, berries=CORAL),
        ),
        42,
        right=4200,
        scale=0.7,
    )
    scene.scatter((partial(bush, colour="#4FAE86", berries=CREAM), flowers), 22, 4400, scale=0.8)

    scene.raise_props()
    scene.fringe(
        gumdrops,
        partial(bush, colour="#B5578A", berries=CREAM),
        partial(gumdrops, colours=(VIOLET, MINT)),
        partial(bush, colour=CREAM, berries=RED),
    )
