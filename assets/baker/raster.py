"""Turns SVG into pixels, and pixels into files."""

import hashlib
import io
import math
import re

import cairo
import gi
from PIL import Image

gi.require_version("Rsvg", "2.0")
from gi.repository import Rsvg  # noqa: E402

from .jobs import running_module  # noqa: E402

REACH = 4096  # How far from the origin a drawing is looked for.
LAYER_EFFECT = re.compile(r' (mask|filter|opacity|clip-path)="[^"]*"')


def render_svg(svg, box, scale=1):
    """The part (x, y, width, height) of an SVG fragment as an RGBA image with straight alpha."""
    size = (max(1, round(box[2] * scale)), max(1, round(box[3] * scale)))
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, *size)
    _open(svg, box, size).render_document(cairo.Context(surface), _viewport(size))
    surface.flush()
    return Image.frombuffer("RGBA", size, bytes(surface.get_data()), "raw", "BGRa", surface.get_stride(), 1)


# Boxes that earlier bakes measured, by the digest of the drawing and scale. Measuring is a rendering, and most of the
# time that a changed source takes to run; its unchanged drawings need not be measured again.
known_boxes = {}
# The boxes that each module asked for since the oven last collected them, by module.
asked_boxes = {}


def measure_svg(svg, scale=1):
    """The box (x, y, width, height) of what an SVG fragment paints, to the pixel at that scale."""
    key = hashlib.blake2b(f"{scale:g}\0{svg}".encode(), digest_size=12).hexdigest()
    box = known_boxes.get(key) or _measure(svg, scale)
    asked_boxes.setdefault(running_module(), {})[key] = box
    return box


def _measure(svg, scale):
    x, y, width, height = _rough_box(svg)
    # The geometry is blind to clips and blurs, so it only says where to look.
    margin = math.ceil(min(100, max(width, height) / 2)) if "<filter" in svg else 3
    x, y = math.floor(x) - margin, math.floor(y) - margin
    area = (x, y, math.ceil(width) + 2 * margin + 1, math.ceil(height) + 2 * margin + 1)
    painted = render_svg(svg, area, scale).getchannel("A").getbbox()
    if not painted:
        raise ValueError("the drawing is empty")
    left, top, right, bottom = (edge / scale for edge in painted)
    return (x + left, y + top, right - left, bottom - top)


def encode(image, path=".png", keep_alpha=False):
    """The image as PNG or JPEG. An opaque one loses its alpha, so that the engine draws it without blending."""
    stream = io.BytesIO()
    if path.endswith(".jpg"):
        image.convert("RGB").save(stream, "JPEG", quality=92, subsampling=0)
    else:
        opaque = not keep_alpha and image.getchannel("A").getextrema()[0] >= 250
        (image.convert("RGB") if opaque else image).save(stream, "PNG", compress_level=4)
    return stream.getvalue()


def bake_picture(path, svg, box, keep_alpha):
    return {path: encode(render_svg(svg, box), path, keep_alpha)}


def _rough_box(svg):
    # Masks, filters and opacity each cost a surface as large as the viewport, and add nothing to the geometry.
    size = (2 * REACH, 2 * REACH)
    handle = _open(LAYER_EFFECT.sub("", svg), (-REACH, -REACH, *size), size)
    _, ink, _ = handle.get_geometry_for_layer(None, _viewport(size))
    return (ink.x - REACH, ink.y - REACH, ink.width, ink.height)


def _open(svg, box, size):
    document = (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
                f'width="{size[0]}" height="{size[1]}" viewBox="{" ".join(map(str, box))}" '
                f'preserveAspectRatio="none">{svg}</svg>')
    return Rsvg.Handle.new_from_data(document.encode())


def _viewport(size):
    viewport = Rsvg.Rectangle()
    viewport.width, viewport.height = size
    return viewport
