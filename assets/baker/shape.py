"""A piece of a drawing, and all that can be done with one. Pixels; y runs downwards; angles are clockwise degrees."""

import math
import re

from .palette import INK, WHITE, Color
from .raster import REACH, measure_svg, render_svg
from .sources import digest

PAINT = re.compile(r'((?:fill|stroke|stop-color)=")(#[0-9a-fA-F]{3,8})"')
REFERENCE = re.compile(r'( id="|url\(#|href="#)')
EVERYWHERE = f'x="{-REACH}" y="{-REACH}" width="{2 * REACH}" height="{2 * REACH}"'


def numbers(*values):
    return " ".join(f"{round(value, 4) + 0:g}" for value in values)


def define(tag, attributes, content):
    """An SVG definition named after its content, and the reference to it."""
    name = "d" + digest(tag, attributes, content)[:12]
    return f'<{tag} id="{name}" {attributes}>{content}</{tag}>', f"url(#{name})"


class Shape:
    """Shapes never change: every operation gives a new one. `a + b` draws b over a."""

    def __init__(self, svg, box=None, outline=None):
        self.svg = svg
        self._box = box
        self._outline = outline  # (path data, transform) of a single filled path, which clips without a slow mask.

    def __add__(self, other):
        return group(self, other)

    @property
    def box(self):
        """(x, y, width, height); generous for a shape that was turned or cut."""
        if self._box is None:
            self._box = measure_svg(self.svg)
        return self._box

    # Placing

    def at(self, x, y):
        """Moved by (x, y): what was drawn around the origin now stands there."""
        return self._transformed(1, 0, 0, 1, x, y)

    def scale(self, x, y=None, around=(0, 0)):
        return self._around(x, 0, 0, x if y is None else y, around)

    def rotate(self, degrees, around=(0, 0)):
        cos, sin = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
        return self._around(cos, sin, -sin, cos, around)

    def skew(self, degrees, around=(0, 0)):
        """Leaning to the right."""
        return self._around(1, 0, -math.tan(math.radians(degrees)), 1, around)

    def flip(self, x=0):
        """Turned over from left to right about the upright line at x."""
        return self.scale(-1, 1, (x, 0))

    def mirrored(self, x=0):
        """The shape and its mirror image: eyes, wings, curtains."""
        return self + self.flip(x)

    def around(self, count, centre=(0, 0)):
        """Copies all round a centre: petals, rays."""
        return group(self.rotate(360 * index / count, centre) for index in range(count))

    def repeat(self, count, dx, dy=0):
        return group(self.at(dx * index, dy * index) for index in range(count))

    def fit(self, width, height=None):
        """Centred on the origin, and as large as fits the size."""
        x, y, w, h = self.box
        return self.at(-x - w / 2, -y - h / 2).scale(min(width / w, (height or width) / h))

    def standing(self, x, y):
        """With the middle of its lower edge at (x, y)."""
        left, top, width, height = self.box
        return self.at(x - left - width / 2, y - top - height)

    # Cutting

    def clip(self, window):
        """Only what lies inside the window."""
        if window._outline:
            data, transform = window._outline
            return self._through("clip-path", define("clipPath", "", f'<path d="{data}" transform="{transform}"/>'))
        return self._masked(window._silhouette(255))

    def cut(self, *holes):
        """Only what lies outside the holes."""
        hole = group(holes)
        if hole._outline:
            data, transform = hole._outline
            outside = f"M{-REACH} {-REACH}H{REACH}V{REACH}H{-REACH}Z{data}"
            path = f'<path clip-rule="evenodd" d="{outside}" transform="{transform}"/>'
            return self._through("clip-path", define("clipPath", "", path))
        return self._masked(f'<rect {EVERYWHERE} fill="white"/>{hole._silhouette(0)}')

    def inside(self, *details):
        """The shape with details painted on it that stop at its edge: stripes, spots, windows."""
        return Shape(self.svg + group(details).clip(self).svg, self._box, self._outline)

    # Colouring

    def recolor(self, change):
        """In one colour, or with colours swapped by a {old: new} table or a function."""
        if isinstance(change, dict):
            table = {Color(old): new for old, new in change.items()}
            return self.recolor(lambda color: table.get(color, color))
        swap = change if callable(change) else lambda color: change
        svg = PAINT.sub(lambda match: f'{match[1]}{swap(Color(match[2]))}"', self.svg)
        return Shape(REFERENCE.sub(rf"\g<1>r{digest(svg)[:5]}", svg), self._box, self._outline)

    def hazy(self, air, amount=0.4):
        """Faded towards the colour of the air, as things in the background are."""
        return self.recolor(lambda color: color.mix(Color(air).alpha(color.rgba[3] / 255), amount))

    def opacity(self, amount):
        return Shape(f'<g opacity="{amount:g}">{self.svg}</g>', self._box)

    def blur(self, radius):
        x, y, width, height = self.box
        reach = 3 * radius
        box = (x - reach, y - reach, width + 2 * reach, height + 2 * reach)
        region = 'filterUnits="userSpaceOnUse" color-interpolation-filters="sRGB" x="%g" y="%g" width="%g" height="%g"'
        blurred = self._through("filter", define("filter", region % box, f'<feGaussianBlur stdDeviation="{radius}"/>'))
        return Shape(blurred.svg, box)

    # The style: one soft shade and one highlight a shape, with the light coming from the upper left.

    def shaded(self, depth=None):
        """With a crescent of each colour's own shade along the lower right."""
        depth = depth or 0.11 * min(self.box[2:])
        shade = self.recolor(lambda color: color.shade).cut(self.at(-0.6 * depth, -depth))
        return Shape(self.svg + shade.svg, self._box, self._outline)

    def shiny(self, x=0.3, y=0.22, size=1, angle=-32):
        """With a highlight at the given fractions of its box."""
        left, top, width, height = self.box
        radius = 0.13 * size * min(width, height)
        spot = Shape(f'<ellipse rx="{radius:g}" ry="{radius * 0.55:g}" fill="{WHITE.alpha(0.55)}"/>')
        return self.inside(spot.rotate(angle).at(left + x * width, top + y * height))

    def lit(self, depth=None):
        """Shaded and shiny: the look of anything round."""
        return self.shaded(depth).shiny()

    def shadowed(self, dx=0, dy=6, opacity=0.18):
        """Over a flat shadow of itself, which lifts it off the background."""
        return self.recolor(INK).opacity(opacity).at(dx, dy) + self

    def traced(self, color, width, dash=None):
        """A line along the edge of a single filled shape: a seam, a frame."""
        data, transform = self._outline
        dashes = f' stroke-dasharray="{numbers(*dash)}"' if dash else ""
        return Shape(f'<path d="{data}" transform="{transform}" fill="none" stroke="{Color(color)}" '
                     f'stroke-width="{width:g}" stroke-linecap="round" stroke-linejoin="round"{dashes}/>')

    def bordered(self, width=6, color=WHITE):
        """On a border like a sticker's, which marks what can be picked up."""
        blank = self.recolor(color)
        turns = [math.tau * index / 20 for index in range(20)]
        return group((blank.at(width * math.cos(turn), width * math.sin(turn)) for turn in turns), self)

    # Pixels

    def bounds(self):
        """The whole pixels that it paints, as (x, y, width, height)."""
        return tuple(round(value) for value in measure_svg(self.svg))

    def render(self, box=None, scale=1):
        return render_svg(self.svg, box or self.bounds(), scale)

    def _around(self, a, b, c, d, centre):
        x, y = centre
        return self._transformed(a, b, c, d, x - a * x - c * y, y - b * x - d * y)

    def _transformed(self, a, b, c, d, e, f):
        matrix = f"matrix({numbers(a, b, c, d, e, f)})"
        box = None
        if self._box:
            left, top, width, height = self._box
            corners = [(x, y) for x in (left, left + width) for y in (top, top + height)]
            box = box_of([(a * x + c * y + e, b * x + d * y + f) for x, y in corners])
        outline = self._outline and (self._outline[0], f"{matrix} {self._outline[1]}".strip())
        return Shape(f'<g transform="{matrix}">{self.svg}</g>', box, outline)

    def _silhouette(self, level):
        # Written as rgba() so that recolouring leaves masks alone.
        return self.recolor(lambda color: f"rgba({level},{level},{level},{color.rgba[3] / 255:.3f})").svg

    def _masked(self, content):
        return self._through("mask", define("mask", f'maskUnits="userSpaceOnUse" {EVERYWHERE}', content))

    def _through(self, attribute, definition):
        element, reference = definition
        return Shape(f'{element}<g {attribute}="{reference}">{self.svg}</g>', self._box)


def group(*shapes):
    """Shapes drawn in order. Lists and generators are unpacked; None and False are skipped."""
    members = list(flatten(shapes))
    if not all(isinstance(member, Shape) for member in members):
        raise TypeError("only shapes can be drawn")
    if len(members) == 1:
        return members[0]
    boxes = [member._box for member in members]
    known = boxes and all(boxes)
    box = box_of([corner for x, y, w, h in boxes for corner in ((x, y), (x + w, y + h))]) if known else None
    return Shape("".join(member.svg for member in members), box)


def flatten(items):
    for item in items:
        if hasattr(item, "__iter__") and not isinstance(item, str):
            yield from flatten(item)
        elif item:
            yield item


def box_of(points):
    xs, ys = zip(*points)
    return (min(xs), min(ys), max(xs) - min(xs), max(ys) - min(ys))
