"""The illustration set, from which props and ornaments come."""

import difflib
import json
from functools import cache
from pathlib import Path

from .palette import Color
from .raster import measure_svg
from .shape import PAINT, Shape

PACKAGE = "node_modules/@iconify-json/fluent-emoji-flat/icons.json"
MEASURING_SCALE = 8


def emoji(name, size=100, colors=None):
    """An illustration, trimmed, centred on the origin, `size` along its longer side; `colors` as for `recolor`."""
    shape = _trimmed(name).fit(size)
    if isinstance(colors, dict):
        unknown = set(map(Color, colors)) - set(emoji_colors(name))
        if unknown:
            raise ValueError(f"{name} has no {', '.join(sorted(unknown))}, only {', '.join(emoji_colors(name))}")
    return shape.recolor(colors) if colors else shape


def emoji_colors(name):
    return list(dict.fromkeys(Color(color) for _, color in PAINT.findall(_trimmed(name).svg)))


def emoji_names():
    return list(_icons())


@cache
def _trimmed(name):
    if name not in _icons():
        raise ValueError(f"no illustration {name!r}; near it: {difflib.get_close_matches(name, _icons(), 5, 0.5)}")
    svg = _icons()[name]["body"]
    return Shape(svg, measure_svg(svg, MEASURING_SCALE))


@cache
def _icons():
    for folder in Path(__file__).resolve().parents:
        if (folder / PACKAGE).is_file():
            return json.loads((folder / PACKAGE).read_bytes())["icons"]
    raise FileNotFoundError("the illustration set is not installed: run scripts/setup")
