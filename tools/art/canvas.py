"""An SVG picture under construction, and the pen that draws on it."""

import math
from dataclasses import dataclass, replace

from .colour import INK, dark, light
from .geometry import Shape, lerp, oval, path, polar


def _as_shape(outline):
    return path(outline) if isinstance(outline, str) else outline


class Canvas:
    """Collects paths in painting order and writes them as compact SVG."""

    def __init__(self, width, height, decimals=0):
        self.width, self.height = width, height
        self._decimals = decimals
        self._gradients = []
        self._paths = []

    def gradient(self, start, end, colours):
        """A paint that runs evenly through the colours between two points of the picture."""
        name = f"g{len(self._gradients)}"
        stops = "".join(
            f'<stop offset="{i / (len(colours) - 1):.2f}" stop-color="{colour}"/>'
            for i, colour in enumerate(colours)
        )
        self._gradients.append(
            f'<linearGradient id="{name}" gradientUnits="userSpaceOnUse" x1="{start[0]}" '
            f'y1="{start[1]}" x2="{end[0]}" y2="{end[1]}">{stops}</linearGradient>'
        )
        return f"url(#{name})"

    def add(self, shapes, style):
        self._paths.append(f'<path {style} d="{"".join(map(self._path_data, shapes))}"/>')

    def svg(self):
        head = (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" '
            f'height="{self.height}" viewBox="0 0 {self.width} {self.height}" '
            'fill="none" stroke-linecap="round" stroke-linejoin="round">'
        )
        return "\n".join([head, *self._gradients, *self._paths, "</svg>\n"])

    def _path_data(self, shape):
        def numbers(points, origin=(0, 0)):
            offsets = (
                round(a - b, self._decimals) + 0.0 for p in points for a, b in zip(p, origin)
            )
            return " ".join(f"{offset:g}" for offset in offsets).replace(" -", "-")

        snapped = shape.mapped(lambda point: [round(v, self._decimals) for v in point])
        data = "M" + numbers(snapped.segments[0][:1])
        for exact, (a, b, c, d) in zip(shape.segments, snapped.segments):
            detour = sum(map(math.dist, exact, exact[1:])) - math.dist(exact[0], exact[3])
            if detour > 0.01:
                data += "c" + numbers((b, c, d), a)
            elif a != d:
                data += "l" + numbers((d,), a)
        return data + ("z" if shape.closed else "")


@dataclass(frozen=True)
class Pen:
    """Draws in its own coordinates. An outline is a Shape or a string of path data.

    The outlines given to one call become one path, which is much cheaper to rasterise than
    one path each. Light falls from the upper left.
    """

    canvas: Canvas
    origin: tuple = (0, 0)
    x_axis: tuple = (1, 0)
    y_axis: tuple = (0, 1)

    def upright(self, x, y, scale=1):
        """A pen with its origin at a point of the picture, and y pointing up."""
        return Pen(self.canvas, (x, y), (scale, 0), (0, -scale))

    def at(self, x=0, y=0, scale=1, turn=0, flip=False):
        """This pen moved, scaled, turned anticlockwise in degrees and perhaps mirrored."""
        return replace(
            self,
            origin=self._to_picture((x, y)),
            x_axis=self._direction(polar(-scale if flip else scale, turn)),
            y_axis=self._direction(polar(scale, turn + 90)),
        )

    def fill(self, colour, *outlines, opacity=1):
        self._add(outlines, f'fill="{colour}"', opacity)

    def line(self, colour, width, *outlines, opacity=1, dashes=()):
        scale = math.hypot(*self.x_axis)
        style = f'stroke="{colour}" stroke-width="{round(width * scale, 1):g}"'
        if dashes:
            style += f' stroke-dasharray="{" ".join(f"{d * scale:.0f}" for d in dashes)}"'
        self._add(outlines, style, opacity)

    def dots(self, colour, radius, *centres):
        self.fill(colour, *(oval(x, y, radius) for x, y in centres))

    def solid(self, colour, *outlines):
        """Fills upright bodies, with their right side in shade."""
        shapes = list(map(_as_shape, outlines))
        self.fill(colour, *shapes)
        self.fill(dark(colour, 0.17), *map(_shaded_side, shapes))

    def ball(self, colour, *outlines):
        """Fills rounded bodies, with a crescent of shade at their lower right."""
        shapes = list(map(_as_shape, outlines))
        self.fill(dark(colour, 0.17), *shapes)
        self.fill(colour, *map(_lit_side, shapes))

    def striped(self, colours, outline, count, upright=True):
        """Fills a body with equal stripes of alternating colours."""
        shape = _as_shape(outline)
        x0, y0, x1, y1 = shape.bounds()
        low, span, cut = (x0, x1 - x0, shape.columns) if upright else (y0, y1 - y0, shape.rows)
        stripes = [cut(low + span * i / count, low + span * (i + 1) / count) for i in range(count)]
        self.fill(colours[0], shape)
        for first, colour in enumerate(colours[1:], start=1):
            self.fill(colour, *stripes[first :: len(colours)])
        self.shade(shape)

    def shade(self, outline):
        """Darkens the right side of a body that is already painted in several colours."""
        self.fill(INK, _shaded_side(_as_shape(outline)), opacity=0.13)

    def shine(self, colour, width, *outlines):
        """Strokes a highlight on a body of the given colour."""
        self.line(light(colour, 0.55), width, *outlines)

    def _direction(self, vector):
        return tuple(vector[0] * u + vector[1] * v for u, v in zip(self.x_axis, self.y_axis))

    def _to_picture(self, point):
        dx, dy = self._direction(point)
        return self.origin[0] + dx, self.origin[1] + dy

    def _add(self, outlines, style, opacity):
        shapes = [_as_shape(outline).mapped(self._to_picture) for outline in outlines]
        if shapes := [shape for shape in shapes if shape.segments]:
            self.canvas.add(shapes, style if opacity == 1 else f'{style} opacity="{opacity}"')


def _shaded_side(shape: Shape):
    x0, y0, x1, y1 = shape.bounds()
    return shape.columns(x0 + (x1 - x0) * 0.68)


def _lit_side(shape: Shape):
    x0, y0, x1, y1 = shape.bounds()
    focus = (x0 + (x1 - x0) * 0.2, y0 + (y1 - y0) * 0.82)
    return shape.mapped(lambda point: lerp(focus, point, 0.88))
