"""From an airfield past a farm and a coast to the city at night."""

from functools import partial

from ..colour import (
    BLUE,
    COCOA,
    CORAL,
    CREAM,
    GLOW,
    INK,
    MINT,
    NAVY,
    ORANGE,
    PINE,
    RED,
    SKY,
    STEEL,
    STONE,
    SUN,
    TEAL,
    WATER,
    WHITE,
    WOOD,
    dark,
    light,
)
from ..geometry import arch, box, dome, oval, scallops, star, taper
from ..props.nature import (
    birds,
    bush,
    crystals,
    flowers,
    fronds,
    moon,
    palm,
    poplar,
    rocks,
    sun,
    tree,
    tuft,
)
from ..props.town import (
    barrel,
    bench,
    bus,
    car,
    fence,
    hay_bale,
    house,
    lamp_post,
    lighthouse,
    parasol,
    sailboat,
    tower_block,
    wheels,
    windows,
)

NIGHT = "#59639E"


def aeroplane(pen, colour=CORAL):
    pen.fill(dark(colour), "M-150 90 L-172 170 -136 170 -92 100 Z")
    pen.line(INK, 7, "M56 50 L56 18", "M-120 76 L-126 14")
    wheels(pen, 16, 56, -126)
    pen.fill(SKY, dome(36, 116, 46, 38))
    pen.ball(CREAM, "M-164 100 Q20 134 110 118 Q160 84 110 48 Q0 30 -164 84 Z")
    pen.fill(
        colour, "M100 120 Q170 84 100 46 Z", "M-30 84 L56 84 -16 24 -62 24 Z", star(-84, 90, 15)
    )
    pen.line(STEEL, 10, "M144 30 L144 138")


def hangar(pen):
    pen.solid(CREAM, dome(0, 0, 250, 250))
    pen.line(CORAL, 18, scallops(-232, 232, 6, 1, 228))
    pen.fill(NAVY, box(0, 0, 300, 150, 14))
    pen.fill(SUN, star(0, 188, 28))
    aeroplane(pen.at(8, 0, 0.8), SUN)


def control_tower(pen):
    pen.striped((CREAM, CORAL), taper(0, 0, 110, 76, 300), 5, upright=False)
    pen.solid(SKY, taper(0, 310, 140, 190, 80))
    pen.line(NAVY, 9, "M-26 312 L-34 390", "M26 312 L34 390", "M0 400 L0 480")
    pen.fill(NAVY, box(0, 292, 166, 24, 8), box(0, 386, 214, 24, 10), arch(0, 0, 42, 56))
    pen.at(0, 478, turn=-30).fill(CREAM, dome(0, 10, 40, -26))


def windsock(pen):
    pen.line(STEEL, 9, "M-50 0 L-50 180")
    pen.striped((ORANGE, WHITE), "M-46 180 L70 152 70 130 -46 126 Z", 5)


def airship(pen):
    pen.fill(CORAL, "M-110 0 L-200 76 -184 0 -200 -76 Z", box(10, -92, 100, 40, 14))
    pen.ball(CREAM, oval(0, 0, 176, 68))
    pen.fill(CORAL, "M-70 -6 L0 30 -4 8 80 16 6 -28 10 -4 Z")
    pen.dots(GLOW, 7, (-16, -78), (10, -78), (36, -78))


def barn(pen):
    pen.solid("#C5CEDD", arch(190, 0, 110, 350))
    pen.line(STEEL, 7, *(f"M138 {y} L242 {y}" for y in (90, 190, 290)))
    pen.solid(RED, "M-150 0 L150 0 150 160 96 250 0 296 -96 250 -150 160 Z")
    pen.line(CREAM, 20, "M-164 150 L-100 254 0 302 100 254 164 150")
    pen.line(
        CREAM, 11, box(0, 5, 140, 124), "M-70 5 L70 129", "M70 5 L-70 129", arch(0, 176, 52, 64)
    )
    pen.fill(SUN, arch(0, 181, 42, 54))


def water_tower(pen):
    pen.line(
        COCOA,
        11,
        "M-70 0 L-46 230",
        "M70 0 L46 230",
        "M-66 30 L56 130 -46 220",
        "M66 30 L-56 130 46 220",
    )
    pen.solid(MINT, box(0, 220, 160, 120, 16))
    pen.solid(TEAL, taper(0, 334, 196, 0, 70, 8))
    pen.fill(CREAM, star(-8, 278, 32))


def tractor(pen):
    pen.line(INK, 9, "M58 90 L58 140")
    pen.solid(CORAL, box(20, 36, 160, 62, 14), box(-40, 60, 86, 112, 12))
    pen.fill(light(SKY), box(-38, 108, 60, 50, 6))
    wheels(pen, 50, -52)
    wheels(pen, 29, 70)


def maize(pen):
    stalks = (-56, 0, 56)
    pen.line(
        PINE,
        8,
        *(f"M{x - 24} 70 Q{x} 66 {x} 20 L{x} 0 {x} 130 {x} 50 Q{x} 90 {x + 24} 96" for x in stalks),
    )
    pen.ball(SUN, *(oval(x, 122, 13, 30) for x in stalks))


def meteorite(pen):
    pen.fill(WOOD, oval(0, 22, 104, 30))
    pen.fill(COCOA, oval(0, 26, 80, 19))
    crystals(pen.at(0, 16, 0.8), MINT)


def glass_tower(pen):
    pen.line(CREAM, 9, "M0 520 L0 640")
    for level, (shift, width) in enumerate(((0, 210), (-26, 190), (24, 180), (-14, 150), (8, 110))):
        storey = pen.at(shift, level * 104)
        storey.solid(BLUE, box(0, 0, width, 100, 10))
        windows(storey, (-width / 4, 0, width / 4), (18,), light(SKY), (width / 6, 56))
        storey.fill(CREAM, box(0, 90, width + 40, 18, 9))
    pen.ball(SUN, oval(0, 570, 26))


def searchlight(pen):
    pen.fill(GLOW, "M0 0 L90 560 330 470 Z", opacity=0.3)
    badge = pen.at(210, 520, turn=-20)
    badge.fill(GLOW, oval(0, 0, 132, 92))
    badge.fill(NAVY, "M26 72 L-50 -10 -6 -14 -26 -72 52 16 8 18 Z")


def phone_box(pen):
    pen.solid(RED, box(0, 0, 92, 190, 16))
    windows(pen, (-17, 17), (46, 84, 122), size=(26, 30))
    pen.fill(CREAM, box(0, 163, 60, 12, 4))


def hydrant(pen):
    pen.fill(dark(CORAL), box(0, 40, 78, 22, 8), box(0, 0, 62, 14, 4))
    pen.solid(CORAL, arch(0, 10, 46, 88))
    pen.fill(SUN, oval(-2, 50, 10), box(0, 70, 56, 9, 4))


def hero_statue(pen):
    pen.fill(CORAL, "M-20 196 Q-96 170 -110 90 Q-60 104 -30 84 L24 196 Z")
    pen.line(
        SUN,
        22,
        "M-24 66 L-8 132",
        "M24 66 L8 132",
        "M26 186 L50 210 56 250",
        "M-26 186 L-50 160 -22 140",
    )
    pen.ball(SUN, taper(0, 124, 40, 72, 76, 12), oval(0, 222, 23))
    pen.fill(CORAL, star(0, 172, 15), box(0, 219, 48, 11, 5))
    pen.solid(STONE, box(0, 0, 140, 24, 6), box(0, 22, 104, 42, 6))


def paint(scene):
    scene.sky(
        "#7CCBF0", "#8FD3F0", "#B5DCEB", "#FFC79B", "#C77FA6", "#3C3F86", "#252A63", sideways=True
    )
    scene.haze("#FFE0D0")
    scene.stars(4700)
    scene.put(sun, 3250, 740, 1.2)
    scene.put(moon, 5250, 560, 0.85)
    scene.clouds(right=3800)
    scene.put(searchlight, 5700, 1000, 0.95)
    scene.skyline("#6F62A3", 440, 4350, 6500)
    scene.skyline("#4A4A92", 340, 4480, 6500, GLOW)
    scene.pen.fill(WATER, box(3600, 930, 1700, 220))
    scene.mountains("#A2C4DA", 330, right=2500)
    scene.treeline("#7DB98B", 985, right=2900)

    scene.ground((0, "#94C973"), (1750, "#D9C15F"), (3250, "#F1D79F"), (4600, NIGHT))
    scene.terrace("#3F7F78")
    scene.street(("#C8C3D4", 170), ("#4E4B6B", 136))
    scene.pen.line(GLOW, 10, scene.lane(), dashes=(70, 80))
    scene.road("#8A8FAD", "#E4E0EA", SUN)
    scene.put(aeroplane, 620, 700, 1, turn=12)
    scene.put(airship, 2330, 600, 1.1)
    scene.put(partial(aeroplane, colour=BLUE), 1450, 420, 0.7, turn=8)
    scene.put(sailboat, 3470, 1010, 0.8)
    scene.put(sailboat, 4230, 990, 0.55, colour=NAVY)
    scene.put(birds, 3560, 600)

    scene.landmarks(
        (hangar, 340, 1.1),
        (control_tower, 860, 1.15),
        (windsock, 1110, 1.3),
        (partial(aeroplane, colour=BLUE), 1420, 1.2),
        (water_tower, 1810, 1.15),
        (barn, 2220, 1.2),
        (house, 2740, 1.1),
        (lighthouse, 3130, 1),
        (palm, 3690, 1.2),
        (glass_tower, 3960, 1),
        (palm, 4370, 1.4),
        (partial(tower_block, colour="#8A6FC0", height=400), 4700, 1.05),
        (partial(tower_block, colour="#3F8FA8", height=520), 4960, 1),
        (hero_statue, 5330, 1.6),
        (partial(tower_block, colour="#C46A86", height=340), 5680, 1.1),
        (partial(tower_block, colour="#6C7BD0", height=300), 6000, 0.95),
        (partial(tower_block, colour="#D39A5C", height=500), 6300, 1.05),
    )
    for vehicle, x in (
        (partial(bus, colour=MINT), 940),
        (car, 1870),
        (partial(car, colour=BLUE), 4180),
        (partial(car, colour=SUN), 5100),
    ):
        scene.stand(vehicle, x, 2070, 0.8)
    scene.foreground(
        aeroplane,
        windsock,
        barrel,
        partial(tree, fruit=CORAL),
        tractor,
        maize,
        meteorite,
        parasol,
        palm,
        partial(bench, colour=SUN),
        phone_box,
        hydrant,
        partial(bus, colour=CORAL),
        lamp_post,
    )
    scene.scatter(
        (partial(aeroplane, colour=TEAL), tree, windsock, barrel, poplar, fence),
        9,
        right=1550,
        scale=0.85,
    )
    scene.scatter(
        (maize, hay_bale, tractor, maize, fence, partial(tree, colour=ORANGE)), 13, 1700, 3000
    )
    scene.scatter(
        (parasol, palm, partial(parasol, colour=BLUE), rocks, palm), 9, 3200, 4350, scale=0.9
    )
    scene.scatter(
        (
            lamp_post,
            partial(tree, colour="#3F8FA8"),
            partial(car, colour=SUN),
            phone_box,
            bench,
            lamp_post,
            hydrant,
        ),
        17,
        4550,
        scale=0.9,
    )
    scene.scatter((tuft, flowers, bush), 24, right=1550, scale=0.85)
    scene.scatter(
        (partial(tuft, colour="#A98F3A"), partial(flowers, colour=CORAL)),
        30,
        1700,
        4300,
        scale=0.85,
    )
    scene.scatter((partial(bush, colour="#3F7F9A", berries=GLOW),), 12, 4600, scale=0.7)

    scene.raise_props()
    scene.fringe(
        partial(bush, colour="#2F706B", berries=GLOW),
        partial(bush, colour="#27605F"),
        partial(fronds, colour="#215559"),
    )
