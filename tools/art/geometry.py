"""Outlines made of cubic Bézier segments, and the ways to build, move and cut them."""

import math
import re
from dataclasses import dataclass

CIRCLE_HANDLE = 0.5523


def lerp(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


def polar(radius, degrees):
    return (radius * math.cos(math.radians(degrees)), radius * math.sin(math.radians(degrees)))


def _straight(start, end):
    return (start, start, end, end)


def _quadratic(start, control, end):
    return (start, lerp(start, control, 2 / 3), lerp(end, control, 2 / 3), end)


def _split(segment, t):
    a, b, c, d = segment
    ab, bc, cd = lerp(a, b, t), lerp(b, c, t), lerp(c, d, t)
    abc, bcd = lerp(ab, bc, t), lerp(bc, cd, t)
    middle = lerp(abc, bcd, t)
    return (a, ab, abc, middle), (middle, bcd, cd, d)


def _point(segment, t):
    return _split(segment, t)[1][0]


def _parts_inside(segment, inside, steps=8):
    """The stretches of a segment whose points satisfy `inside`, found by bisection."""
    cuts = [0]
    for step in range(steps):
        low, high = step / steps, (step + 1) / steps
        side = inside(_point(segment, low))
        if side != inside(_point(segment, high)):
            for _ in range(12):
                t = (low + high) / 2
                low, high = (t, high) if inside(_point(segment, t)) == side else (low, t)
            cuts.append(high)
    for start, end in zip(cuts, cuts[1:] + [1]):
        if start < end and inside(_point(segment, (start + end) / 2)):
            yield _split(_split(segment, end)[0], start / end)[1]


@dataclass(frozen=True)
class Shape:
    """One unbroken outline. The game's SVG reader has no clip paths, so shapes cut themselves."""

    segments: tuple
    closed: bool = True

    def mapped(self, move):
        return Shape(tuple(tuple(map(move, segment)) for segment in self.segments), self.closed)

    def points(self, per_segment=4):
        steps = [step / per_segment for step in range(per_segment)]
        return [_point(s, t) for s in self.segments for t in steps] + [self.segments[-1][3]]

    def bounds(self):
        """The smallest and largest coordinates: (x0, y0, x1, y1)."""
        xs, ys = zip(*self.points())
        return min(xs), min(ys), max(xs), max(ys)

    def cut(self, inside):
        """What is left of the shape on the side of a straight line that `inside` accepts."""
        parts = [part for segment in self.segments for part in _parts_inside(segment, inside)]
        joined = []
        for part, following in zip(parts, parts[1:] + parts[:1]):
            joined.append(part)
            if math.dist(part[3], following[0]) > 0.01:
                joined.append(_straight(part[3], following[0]))
        return Shape(tuple(joined))

    def columns(self, low, high=math.inf):
        return self.cut(lambda point: point[0] >= low).cut(lambda point: point[0] <= high)

    def rows(self, low, high=math.inf):
        return self.cut(lambda point: point[1] >= low).cut(lambda point: point[1] <= high)

    def closed_through(self, *corners):
        """This open line, led back to its start by way of the corners."""
        route = [self.segments[-1][3], *corners, self.segments[0][0]]
        return Shape(self.segments + tuple(map(_straight, route, route[1:])))


def path(data):
    """A shape from SVG path data: one M, then absolute L, Q and C commands, then perhaps Z."""
    builders = {"L": (1, _straight), "Q": (2, _quadratic), "C": (3, lambda *points: points)}
    segments = []
    for command, text in re.findall(r"([MLQC])([^MLQCZ]*)", data):
        numbers = [float(number) for number in text.replace(",", " ").split()]
        points = list(zip(numbers[::2], numbers[1::2], strict=True))
        if command == "M":
            here = points[0]
            continue
        count, build = builders[command]
        for first in range(0, len(points), count):
            segments.append(build(here, *points[first : first + count]))
            here = segments[-1][3]
    line = Shape(tuple(segments), closed=False)
    return line.closed_through() if data.endswith("Z") else line


def polyline(*points):
    return Shape(tuple(map(_straight, points, points[1:])), closed=False)


def polygon(*corners, rounding=0):
    """A polygon whose corners are rounded over the given distance."""
    if not rounding:
        return polyline(*corners).closed_through()

    def towards(corner, neighbour):
        return lerp(corner, neighbour, min(0.5, rounding / math.dist(corner, neighbour)))

    bends = [
        _quadratic(towards(corner, before), corner, towards(corner, after))
        for before, corner, after in zip(corners[-1:] + corners, corners, corners[1:] + corners)
    ]
    segments = []
    for bend, following in zip(bends, bends[1:] + bends[:1]):
        segments += [bend, _straight(bend[3], following[0])]
    return Shape(tuple(segments))


def box(x, y, width, height, rounding=0):
    """A rectangle that stands on (x, y), the middle of its base."""
    left, right, top = x - width / 2, x + width / 2, y + height
    return polygon((left, y), (right, y), (right, top), (left, top), rounding=rounding)


def taper(x, y, base, top, height, rounding=0):
    """A trapezium that stands on (x, y); a triangle when `top` is zero."""
    upper = [(x + top / 2, y + height), (x - top / 2, y + height)] if top else [(x, y + height)]
    return polygon((x - base / 2, y), (x + base / 2, y), *upper, rounding=rounding)


def oval(x, y, radius, vertical_radius=None):
    quarter, quarters = ((1, 0), (1, CIRCLE_HANDLE), (CIRCLE_HANDLE, 1), (0, 1)), []
    for _ in range(4):
        quarters.append(quarter)
        quarter = tuple((-v, u) for u, v in quarter)
    tall = vertical_radius or radius
    return Shape(tuple(quarters)).mapped(lambda p: (x + p[0] * radius, y + p[1] * tall))


def dome(x, y, radius, height=None):
    """Half an oval on a flat base; a negative height makes a bowl."""
    return Shape(oval(x, y, radius, height).segments[:2]).closed_through()


def arch(x, y, width, height):
    """A doorway: straight sides under a half circle."""
    radius = width / 2
    top = Shape(oval(x, y + height - radius, radius).segments[:2])
    return top.closed_through((x - radius, y), (x + radius, y))


def star(x, y, radius, tips=5, waist=0.5, rounding=0):
    turns = range(tips * 2)
    rays = [polar(radius * (waist if i % 2 else 1), 90 + 180 * i / tips) for i in turns]
    return polygon(*[(x + u, y + v) for u, v in rays], rounding=rounding)


def spline(points, closed=False):
    """A smooth line through the points."""
    ring = [points[-1], *points, *points[:2]] if closed else [points[0], *points, points[-1]]

    def handle(point, behind, ahead):
        return (point[0] + (ahead[0] - behind[0]) / 6, point[1] + (ahead[1] - behind[1]) / 6)

    runs = zip(ring, ring[1:], ring[2:], ring[3:])
    return Shape(tuple((b, handle(b, a, c), handle(c, d, b), c) for a, b, c, d in runs), closed)


def scallops(left, right, y, count, depth):
    """An open line of equal bumps from left to right; a negative depth hangs them."""
    xs = [left + (right - left) * i / count for i in range(count + 1)]
    reach = y + depth * 4 / 3
    bumps = tuple(((a, y), (a, reach), (b, reach), (b, y)) for a, b in zip(xs, xs[1:]))
    return Shape(bumps, closed=False)
