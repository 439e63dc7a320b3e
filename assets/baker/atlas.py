"""Packs pictures into the pages of a skeleton's atlas."""

from pathlib import PurePosixPath

from PIL import Image

from .raster import encode

PAGE_LIMIT = 2048
GAP = 2


def bake_atlas(path, images):
    """The files of an atlas of {region name: image}. Regions are neither trimmed nor turned."""
    files, text = {}, ""
    waiting = sorted(images, key=lambda name: (-images[name].height, name))
    while waiting:
        places, size = _fill_page([(name, images[name].size) for name in waiting])
        page_path = f"{path}{f'_{len(files) + 1}' if files else ''}.png"
        page = Image.new("RGBA", size)
        text += (f"\n{PurePosixPath(page_path).name}\nsize: {size[0]},{size[1]}\nformat: RGBA8888\n"
                 "filter: Linear,Linear\nrepeat: none\n")
        for name, (x, y) in places.items():
            page.paste(images[name], (x, y))
            region_size = "%d, %d" % images[name].size
            text += (f"{name}\n  rotate: false\n  xy: {x}, {y}\n  size: {region_size}\n  orig: {region_size}\n"
                     "  offset: 0, 0\n  index: -1\n")
        files[page_path] = encode(page, keep_alpha=True)
        waiting = [name for name in waiting if name not in places]
    return {**files, f"{path}.atlas": text}


def _fill_page(sizes):
    """Of all page widths, the one that takes the most regions in the least area."""
    for name, size in sizes:
        if max(size) + 2 * GAP > PAGE_LIMIT:
            raise ValueError(f"{name} is larger than an atlas page")
    narrowest = max(width for _, (width, _) in sizes) + 2 * GAP
    attempts = [_fill(sizes, width) for width in (*range(narrowest, PAGE_LIMIT, 64), PAGE_LIMIT)]
    return min(attempts, key=lambda attempt: (-len(attempt[0]), attempt[1][0] * attempt[1][1]))


def _fill(sizes, page_width):
    """Puts each region into the uppermost free space that takes it, and cuts what is left of that space in two."""
    spaces = [(GAP, GAP, page_width - GAP, PAGE_LIMIT - GAP)]
    places, right, bottom = {}, 0, 0
    for name, size in sizes:
        width, height = size[0] + GAP, size[1] + GAP
        fitting = [space for space in spaces if space[2] >= width and space[3] >= height]
        if not fitting:
            continue
        x, y, free_width, free_height = space = min(fitting, key=lambda space: (space[1], space[0]))
        spaces.remove(space)
        spaces += [(x + width, y, free_width - width, height), (x, y + height, free_width, free_height - height)]
        places[name] = (x, y)
        right, bottom = max(right, x + width), max(bottom, y + height)
    return places, (right, bottom)
