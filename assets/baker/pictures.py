"""Picture files."""

from .jobs import job
from .raster import bake_picture
from .shape import group

WIDTH, HEIGHT = SCREEN = (1363, 768)
MIDDLE = (WIDTH / 2, HEIGHT / 2)
SAFE_LEFT, SAFE_RIGHT = 170, 1193  # What a 4:3 screen shows.


class Picture(str):
    """The path of a picture in the pack, which also knows its size and, for a `piece`, its place in a layout."""

    size = None
    position = None


def picture(path, size, *shapes, centred=False, keep_alpha=False):
    """A picture of a given size. The origin is its upper left corner or, if `centred`, its middle."""
    width, height = size
    corner = (-width / 2, -height / 2) if centred else (0, 0)
    return _declare(path, group(shapes), (*corner, width, height), keep_alpha)


def cutout(path, *shapes, margin=2):
    """A picture just large enough for its shapes."""
    drawing = group(shapes)
    x, y, width, height = drawing.bounds()
    return _declare(path, drawing, (x - margin, y - margin, width + 2 * margin, height + 2 * margin))


def piece(path, *shapes, within=SCREEN):
    """A cutout of something drawn in its place on the screen; a layout's sprite puts it back there by itself."""
    drawing = group(shapes)
    x, y, width, height = drawing.bounds()
    left, top = max(0, x - 1), max(0, y - 1)
    right, bottom = min(within[0], x + width + 1), min(within[1], y + height + 1)
    result = _declare(path, drawing, (left, top, right - left, bottom - top))
    result.position = ((left + right) / 2, within[1] - (top + bottom) / 2)
    return result


def _declare(path, drawing, box, keep_alpha=False):
    if min(box[2:]) < 1:
        raise ValueError(f"{path} would be empty")
    job(bake_picture, path, drawing.svg, box, keep_alpha)
    result = Picture(path)
    result.size = box[2:]
    return result
