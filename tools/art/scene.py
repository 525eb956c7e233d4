"""The stage on which every landscape is composed, from the sky down to the foreground."""

import math
import random
from itertools import cycle, islice
from typing import Callable, NamedTuple

from .canvas import Canvas, Pen
from .colour import CREAM, INK, WHITE, dark, light, mix
from .geometry import Shape, box, oval, polar, polygon, polyline, scallops, spline

HORIZON = 1060
VERGE = 2040  # The middle of the river or street that borders the foreground.
MIDDLE_GROUND = (1230, 1935)
ROAD_WIDTH = 124
OVERHANG = 200
TWIN_DISTANCE = 520  # Two of the same large prop stand at least this far apart.
PAD, PAD_JOINT = "#FBF4E6", "#E2D3BC"


class Scene:
    """One landscape. Each call paints over the last, but queued props wait for `raise_props`.

    A prop is a function that draws with a pen whose origin is its foot and whose y points up.
    """

    def __init__(self, block):
        self.block = block
        self.canvas = Canvas(block.width, block.height)
        self.pen = Pen(self.canvas)
        self._random = random.Random(block.number)
        self._standing = []
        before, after = (-OVERHANG, block.stops[0][1]), (block.width + OVERHANG, block.stops[-1][1])
        self._road = spline([before, *block.stops, after])
        self._taken = [(x, y, 78) for x, y in self._road.points()]
        self._taken += [(x, y, 120) for x, y in block.stops]
        self._taken += [(x, y - 165, 55) for x, y in block.fields]
        self._taken += [(*bonus.at, 170) for bonus in block.bonuses] + [(*block.pulley, 245)]
        self._taken += [(*p, 50) for bonus in block.bonuses for p in _trail(bonus).points()]

    def between(self, low, high):
        return self._random.uniform(low, high)

    def steps(self, gap, left=-OVERHANG, right=None):
        """Yields unevenly spaced x positions, up to the first one past the right end."""
        right = self.block.width + OVERHANG if right is None else right
        while left < right:
            yield left
            left += gap * self.between(0.7, 1.3)
        yield left

    def sky(self, *colours, sideways=False):
        if not sideways:
            self._sky_strip(self.canvas.gradient((0, 0), (0, HORIZON), colours), 0, self.block.width)
            return
        # A gradient has only 256 steps, which would show as bands across the whole width.
        stride = self.block.width // (len(colours) - 1)
        for i in range(len(colours) - 1):
            left, right = i * stride, (i + 1) * stride
            self._sky_strip(self.canvas.gradient((left, 0), (right, 0), colours[i : i + 2]), left, right)

    def _sky_strip(self, paint, left, right):
        self.pen.fill(paint, box((left + right) / 2, -10, right - left + 20, HORIZON + 80))

    def haze(self, colour):
        """A glow that thickens towards the horizon."""
        for top in range(520, HORIZON, 130):
            self.pen.fill(colour, self._band(self._wave(top, 24, 600), HORIZON + 80), opacity=0.08)

    def clouds(self, colour=WHITE, right=None):
        for x, y in zip(self.steps(400, 80, right), cycle((560, 150, 400, 690, 270, 480, 90))):
            pen = self.pen.upright(x, y + self.between(-40, 40), self.between(0.65, 1.25))
            rise, lean = self.between(55, 80), self.between(-35, 35)
            puffs = [(-105, 28, 46), (lean - 20, 52, rise), (62, 36, 56), (128, 18, 36)]
            shapes = [oval(*puff).rows(0) for puff in puffs] + [box(5, -8, 370, 38, 19)]
            pen.fill(colour, *shapes, opacity=0.85)

    def stars(self, left=0):
        for x in self.steps(44, left):
            size = self.between(3, 7)
            self.pen.fill(CREAM, oval(x, self.between(20, 760), size), opacity=0.8)

    def mountains(self, colour, height, cap=None, left=-OVERHANG, right=None):
        for x in self.steps(height * 0.95, left, right):
            tall = height * self.between(0.7, 1.15)
            pen = self.pen.upright(x, HORIZON + 40, tall / 100)
            pen = pen.at(turn=self.between(-5, 5))
            peak = polygon((-110, 0), (115, 0), (52, 56), (36, 62), (0, 104), (-48, 52), rounding=9)
            pen.fill(colour, peak)
            if cap:
                snow = peak.rows(76), "M-26 76.5 L-20 65 -8 73 2 62 12 73 24 67 24 76.5 Z"
                pen.fill(cap, *snow)
            slope = peak.cut(lambda point: point[0] > (100 - point[1]) * 0.2)
            pen.fill(dark(colour, 0.6), slope, opacity=0.13)

    def hills(self, colour, top, swell, gap=420):
        self.pen.fill(colour, self._band(self._wave(top, swell, gap), HORIZON + 80))

    def treeline(self, colour, top, left=-OVERHANG, right=None):
        """A distant wood: one row of round crowns."""
        xs = list(self.steps(85, left, right))
        crowns = [
            scallops(a, b, top + 50, 1, -self.between(25, 75)).segments[0]
            for a, b in zip(xs, xs[1:])
        ]
        edge = Shape(tuple(crowns))
        self.pen.fill(
            colour, edge.closed_through((xs[-1] + 60, HORIZON + 80), (left - 60, HORIZON + 80))
        )

    def skyline(self, colour, height, left, right, windows=None):
        xs = list(self.steps(115, left, right))
        for a, b in zip(xs, xs[1:]):
            tall = height * self.between(0.45, 1)
            pen = self.pen.upright((a + b) / 2, HORIZON + 40)
            pen.fill(colour, box(0, 0, b - a + 2, tall), box(0, 0, (b - a) / 2, tall + 26))
            if windows:
                panes = [(x, y) for x in (-20, 20) for y in range(110, int(tall) - 40, 52)]
                lit = [box(x, y, 16, 24) for x, y in panes if self.between(0, 1) < 0.55]
                pen.fill(windows, *lit)

    def ground(self, *regions):
        """The land. Each region is (x where it starts, colour), from left to right."""
        land = self._band(self._wave(HORIZON, 16, 380), self.block.height + 20)
        ends = [start for start, _ in regions[1:]] + [self.block.width + OVERHANG]
        for (start, colour), end in zip(regions, ends):
            tones = (light(colour, 0.25), colour, dark(colour, 0.08))
            paint = self.canvas.gradient((0, HORIZON), (0, self.block.height), tones)
            shapes = [land.columns(start or -OVERHANG, end + 20)]
            if start:
                ys = range(HORIZON + 30, self.block.height + 200, 115)
                reach = cycle((90, 250, 60, 190))
                seam = [(start - next(reach) * self.between(0.8, 1.2), y) for y in ys]
                edge = spline([(start, HORIZON + 16), *seam])
                self.pen.fill(
                    paint, edge.closed_through((start + 9, ys[-1]), (start + 9, HORIZON + 16))
                )
            self.pen.fill(paint, *shapes)
            self._mottle(colour, start, end - 250)

    def road(self, surface, edge, marks=CREAM):
        """The road, the side trails, and a pale pad under every piece."""
        pen, block = self.pen, self.block
        trails = [_trail(bonus) for bonus in block.bonuses]
        for trail in trails:
            pen.line(edge, 78, trail)
            pen.line(surface, 58, trail)
        pen.at(0, 10).line(dark(edge, 0.15), ROAD_WIDTH + 22, self._road)
        pen.line(edge, ROAD_WIDTH + 22, self._road)
        pen.line(surface, ROAD_WIDTH, self._road)
        for way in (self._road, *trails):
            pen.line(marks, 12, way, dashes=(16, 32))
        pads = [oval(x, y, 108) for x, y in block.fields]
        pads += [oval(x, y, 122) for x, y in (block.lower_arrow, block.higher_arrow)]
        pads += [oval(*bonus.at, 146) for bonus in block.bonuses]
        pads.append(oval(*block.pulley, 226))
        for pad in pads:
            pen.at(0, 13).fill(dark(edge, 0.22), pad)
            pen.fill(PAD, pad)
            pen.line(PAD_JOINT, 8, pad)
        joints = (polyline(polar(186, a), polar(224, a)) for a in range(0, 360, 20))
        pen.at(*block.pulley).line(PAD_JOINT, 6, oval(0, 0, 186), *joints)

    def river(self, water, bank):
        """A stream across the foreground."""
        course = self._wave(VERGE, 30, 400)
        self.pen.line(bank, 160, course)
        self.pen.line(dark(water, 0.15), 126, course)
        self.pen.at(0, 10).line(water, 106, course)
        for x, y in course.points(2):
            y += self.between(-20, 10)
            ripples = polyline((x, y), (x + 60, y)), polyline((x + 35, y + 24), (x + 70, y + 24))
            self.pen.line(light(water, 0.5), 8, *ripples)

    def terrace(self, colour):
        """The near bank. A river or a street, drawn next, covers its far edge."""
        bottom = self.block.height + 20
        self.pen.fill(light(colour, 0.14), self._band(self._wave(VERGE, 0, 900), bottom))
        self.pen.fill(colour, self._band(self._wave(VERGE + 190, 40, 300), bottom))

    def street(self, *layers):
        """A straight way across the foreground. Each layer is (colour, width)."""
        for colour, width in layers:
            self.pen.line(colour, width, self.lane())

    def lane(self, offset=0):
        """A line along the street, for its markings."""
        return polyline((0, VERGE + offset), (self.block.width, VERGE + offset))

    def put(self, prop, x, y, scale=1, turn=0, **options):
        """Draws a prop at once, without a shadow: for what flies, floats or lies flat."""
        prop(self.pen.upright(x, y, scale).at(turn=turn), **options)

    def stand(self, prop, x, y, scale=1):
        """Queues a prop that stands on the ground."""
        self._standing.append(_Placed(prop, x, y, scale))
        self._taken += _footprint(x, y, _measure(prop, scale))

    def landmarks(self, *entries):
        """Queues the large props along the horizon. Each entry is (prop, x, scale)."""
        for (prop, x, scale), depth in zip(entries, cycle((95, 120))):
            self.stand(prop, x, HORIZON + depth, scale)

    def foreground(self, *props):
        """Queues props evenly along the near edge, as large as they can be without hiding a pad."""
        gap = self.block.width / len(props)
        for index, (prop, depth) in enumerate(zip(props, cycle((2215, 2275, 2235, 2290)))):
            x = gap * (index + 0.5) + self.between(-30, 30)
            half_width, height, _ = _measure(prop, 1)
            self.stand(prop, x, depth, min(gap * 0.38 / half_width, (depth - 1960) / height, 2))

    def scatter(self, props, count, left=60, right=None, scale=1):
        """Queues up to `count` of the props, in turn, each in the emptiest spot that fits it."""
        right = right or self.block.width - 60
        for prop in islice(cycle(props), count):
            size = scale * self.between(0.88, 1.12)
            extent = _measure(prop, size)
            apart = TWIN_DISTANCE if max(extent) > 100 else TWIN_DISTANCE / 2
            twins = [(other.x, other.y) for other in self._standing if other.prop is prop]
            spots = [(self.between(left, right), self.between(*MIDDLE_GROUND)) for _ in range(90)]
            spots = [spot for spot in spots if all(math.dist(spot, t) > apart for t in twins)]
            rooms = ((self._room(_footprint(*spot, extent)), spot) for spot in spots)
            room, spot = max(rooms, default=(0, None))
            if room > 0:
                self.stand(prop, *spot, size)

    def raise_props(self):
        """Draws the queued props from the farthest to the nearest."""
        for prop, x, y, scale in sorted(self._standing, key=lambda placed: placed.y):
            radius = _measure(prop, scale).half_base + 22
            if radius > 36:
                self.pen.fill(INK, oval(x + 6, y, radius, min(18, radius * 0.2)), opacity=0.14)
            self.put(prop, x, y, scale)
        self._standing.clear()

    def fringe(self, *props):
        """Large growth that peeps over the bottom edge."""
        for x in self.steps(170, 0):
            y = self.block.height + self.between(10, 36)
            self.put(self._random.choice(props), x, y, self.between(0.9, 1.7), self.between(-7, 7))

    def _room(self, circles):
        return min(
            math.hypot(x - u, y - v) - radius - other
            for x, y, radius in circles
            for u, v, other in self._taken
        )

    def _wave(self, y, swell, gap):
        sides = zip(self.steps(gap), cycle((1, -1)))
        return spline([(x, y + side * swell * self.between(0.3, 1)) for x, side in sides])

    def _band(self, crest, bottom):
        return crest.closed_through((crest.segments[-1][3][0], bottom), (-OVERHANG, bottom))

    def _mottle(self, colour, left, right):
        for x in self.steps(130, left + 150, right - 150):
            y, width = self.between(HORIZON + 110, VERGE - 120), self.between(130, 300)
            tone = mix(light(colour, 0.3), dark(colour, 0.12), self._random.choice((0, 0.9)))
            self.pen.fill(
                tone, box(x, y, width, 34, 17), box(x + 50, y + 26, width, 30, 15), opacity=0.6
            )


class _Placed(NamedTuple):
    prop: Callable
    x: float
    y: float
    scale: float


class _Extent(NamedTuple):
    half_width: float
    height: float
    half_base: float


class _Ruler:
    """Stands in for a canvas, to measure a prop instead of drawing it."""

    def __init__(self):
        self.points = []

    def add(self, shapes, _style):
        self.points += [point for shape in shapes for point in shape.points(2)]


def _measure(prop, scale):
    ruler = _Ruler()
    prop(Pen(ruler).at(scale=scale))
    xs, ys = zip(*ruler.points)
    base = [abs(x) for x, y in ruler.points if y < 30 * scale]
    return _Extent((max(xs) - min(xs)) / 2, max(ys), max(base))


def _footprint(x, y, extent):
    """Circles that roughly cover a prop, as (x, y, radius)."""
    half_width, height, _ = extent
    radius = max(20, min(half_width, height / 2))
    across = {radius - half_width, 0, half_width - radius} if half_width > radius else {0}
    return [
        (x + dx, y - dy, radius) for dx in across for dy in {radius, height / 2, height - radius}
    ]


def _trail(bonus):
    (x0, y0), (x1, y1) = bonus.junction, bonus.at
    return spline([(x0, y0), (x0 + (x1 - x0) * 0.8, (y0 + y1) / 2), (x1, y1)])
