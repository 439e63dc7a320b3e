"""The shapes that drawings are made of. A paint is a colour or a gradient."""

import math
import re
from pathlib import Path
from typing import NamedTuple
from xml.sax.saxutils import escape

from .palette import INK, Color
from .shape import Shape, box_of, define, group, numbers

TYPEFACE = "WenQuanYi Micro Hei"


class Gradient(NamedTuple):
    element: str
    reference: str


def linear(*stops, angle=90):
    """A gradient across a shape: downwards, or to the right at angle 0. A stop is a colour or (offset, colour)."""
    dx, dy = math.cos(math.radians(angle)) / 2, math.sin(math.radians(angle)) / 2
    ends = f'x1="{0.5 - dx:.3f}" y1="{0.5 - dy:.3f}" x2="{0.5 + dx:.3f}" y2="{0.5 + dy:.3f}"'
    return Gradient(*define("linearGradient", ends, _stops(stops)))


def radial(*stops, centre=(0.5, 0.5), radius=0.5):
    """A gradient from the middle of a shape outwards."""
    return Gradient(*define("radialGradient", f'cx="{centre[0]}" cy="{centre[1]}" r="{radius}"', _stops(stops)))


def path(data, paint, box=None):
    """A filled SVG path."""
    definition, fill = _paint(paint)
    data = re.sub(r"^\s*m", "M0 0m", data)  # So that it can follow another path in a clip.
    return Shape(f'{definition}<path d="{data}" fill="{fill}"/>', box, (data, "scale(1)"))


def circle(x, y, radius, paint):
    return ellipse(x, y, radius, radius, paint)


def ellipse(x, y, rx, ry, paint):
    half = f"A{numbers(rx, ry)} 0 1 1 "
    data = f"M{numbers(x - rx, y)}{half}{numbers(x + rx, y)}{half}{numbers(x - rx, y)}Z"
    return path(data, paint, (x - rx, y - ry, 2 * rx, 2 * ry))


def rect(x, y, width, height, paint, r=0):
    """By its upper left corner. `r` is one corner radius, or four, clockwise from the upper left."""
    a, b, c, d = r if isinstance(r, (tuple, list)) else [min(r, width / 2, height / 2)] * 4
    right, bottom = x + width, y + height

    def corner(radius, *end):
        return f"A{numbers(radius, radius)} 0 0 1 {numbers(*end)}"

    data = (f"M{numbers(x + a, y)}H{right - b:g}{corner(b, right, y + b)}V{bottom - c:g}{corner(c, right - c, bottom)}"
            f"H{x + d:g}{corner(d, x, bottom - d)}V{y + a:g}{corner(a, x + a, y)}Z")
    return path(data, paint, (x, y, width, height))


def box(x, y, width, height, paint, r=0):
    """A rectangle by its centre."""
    return rect(x - width / 2, y - height / 2, width, height, paint, r)


def polygon(points, paint, r=0):
    """With corners rounded off over a length of `r`."""
    points = list(points)
    data = ""
    for before, corner, after in zip(points[-1:] + points, points, points[1:] + points[:1]):
        data += f"L{numbers(*_towards(corner, before, r))}Q{numbers(*corner, *_towards(corner, after, r))}"
    return path(f"M{data[1:]}Z", paint, box_of(points))


def blob(points, paint, tension=1):
    """A smooth closed shape through the points; a point given twice makes a corner."""
    points = list(points)
    return path(smooth(points, True, tension), paint, box_of(points))


def star(x, y, radius, paint, points=5, inner=0.52, r=None):
    corners = [polar(radius * (inner if index % 2 else 1), 180 * index / points, (x, y)) for index in range(2 * points)]
    return polygon(corners, paint, radius * 0.2 if r is None else r)


def heart(x, y, radius, paint):
    data = ("M0 -52C16 -98 100 -96 100 -26C100 24 44 64 10 87Q0 93 -10 87C-44 64 -100 24 -100 -26"
            "C-100 -96 -16 -98 0 -52Z")
    return path(data, paint, (-100, -83, 200, 173)).scale(radius / 100).at(x, y)


def wedge(x, y, radius, start, end, paint):
    """A slice of a circle, in degrees clockwise from the top."""
    return path(_arc(x, y, radius, start, end) + f"L{numbers(x, y)}Z", paint)


def stroke(data, paint, width, dash=None, cap="round"):
    """A line along an SVG path; `dash` is (drawn, skipped), and (0, gap) gives dots."""
    definition, color = _paint(paint)
    dashes = f' stroke-dasharray="{numbers(*dash)}"' if dash else ""
    return Shape(f'{definition}<path d="{data}" fill="none" stroke="{color}" stroke-width="{width:g}" '
                 f'stroke-linecap="{cap}" stroke-linejoin="round"{dashes}/>')


def line(points, paint, width, dash=None):
    points = list(points)
    x, y, w, h = box_of(points)
    drawn = stroke("M" + "L".join(numbers(*point) for point in points), paint, width, dash)
    return Shape(drawn.svg, (x - width / 2, y - width / 2, w + width, h + width))


def curve(points, paint, width, dash=None):
    """A smooth line through the points."""
    return stroke(smooth(points), paint, width, dash)


def arc(x, y, radius, start, end, paint, width, cap="round"):
    """A part of a ring, in degrees clockwise from the top."""
    return stroke(_arc(x, y, radius, start, end), paint, width, cap=cap)


def ring(x, y, radius, paint, width, dash=None):
    reach = radius + width / 2
    drawn = stroke(circle(x, y, radius, INK)._outline[0], paint, width, dash)
    return Shape(drawn.svg, (x - reach, y - reach, 2 * reach, 2 * reach))


def glow(x, y, radius, color, opacity=0.8):
    color = Color(color)
    stops = [color.alpha(opacity * strength) for strength in (1, 0.8, 0.42, 0.13, 0)]
    return circle(x, y, radius, radial(*stops))


def text(words, x, y, size, paint=INK, border=None, weight=0.03, align="middle", spacing=0):
    """Plump lettering, Latin or Chinese, centred on (x, y); `border` is a colour; `align` as SVG's text-anchor."""
    def lettering(ink, width):
        definition, color = _paint(ink)
        return Shape(f'{definition}<text x="{x:g}" y="{y + 0.36 * size:g}" font-family="{TYPEFACE}" '
                     f'font-size="{size:g}" text-anchor="{align}" letter-spacing="{spacing:g}" fill="{color}" '
                     f'stroke="{color}" stroke-width="{width:g}" stroke-linejoin="round">{escape(words)}</text>')

    return group(border and lettering(border, size * (weight + 0.2)), lettering(paint, size * weight))


def svg_file(file):
    """The content of an SVG file that lies beside the source, in the file's own units."""
    return Shape(re.search(r"<svg[^>]*>(.*)</svg>", Path(file).read_text(encoding="utf-8"), re.DOTALL)[1])


def polar(distance, degrees, centre=(0, 0)):
    """The point at a distance from the centre, in degrees clockwise from the top."""
    angle = math.radians(degrees)
    return (centre[0] + distance * math.sin(angle), centre[1] - distance * math.cos(angle))


def smooth(points, closed=False, tension=1):
    """Path data of a smooth curve through the points."""
    points = list(points)
    padded = points[-1:] + points + points[:2] if closed else points[:1] + points + points[-1:]
    data = f"M{numbers(*points[0])}"
    for before, start, end, after in zip(padded, padded[1:], padded[2:], padded[3:]):
        if start != end:
            leaving = [s + (e - b) * tension / 6 for b, s, e in zip(before, start, end)]
            arriving = [e - (a - s) * tension / 6 for s, e, a in zip(start, end, after)]
            data += f"C{numbers(*leaving, *arriving, *end)}"
    return data + ("Z" if closed else "")


def _arc(x, y, radius, start, end):
    large = int((end - start) % 360 > 180)
    first, last = polar(radius, start, (x, y)), polar(radius, end, (x, y))
    return f"M{numbers(*first)}A{numbers(radius, radius)} 0 {large} 1 {numbers(*last)}"


def _towards(start, end, distance):
    share = min(0.5, distance / (math.dist(start, end) or 1))
    return tuple(a + (b - a) * share for a, b in zip(start, end))


def _paint(paint):
    return paint if isinstance(paint, Gradient) else ("", Color(paint))


def _stops(stops):
    placed = [stop if isinstance(stop, tuple) else (index / (len(stops) - 1), stop) for index, stop in enumerate(stops)]
    return "".join(f'<stop offset="{offset:g}" stop-color="{Color(color)}"/>' for offset, color in placed)
