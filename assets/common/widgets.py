"""Buttons, signs and panels, so that they look alike on every page. All are centred on the origin."""

from baker import *


def _arrow():
    return polygon([(-27, -11), (-2, -11), (-2, -30), (31, 0), (-2, 30), (-2, 11), (-27, 11)], WHITE, 7)


def _note():
    return group(ellipse(-17, 18, 12, 10, WHITE), ellipse(15, 12, 12, 10, WHITE),
                 line([(-8.5, 17), (-8.5, -20), (23.5, -26), (23.5, 11)], WHITE, 7),
                 line([(-8, -14), (23, -20)], WHITE, 9)).at(-1, 0)


def _camera():
    body = box(0, 4, 60, 42, WHITE, 10) + polygon([(-17, -12), (-11, -26), (11, -26), (17, -12)], WHITE, 5)
    return body.cut(ring(0, 4, 11.5, WHITE, 6), circle(21, -8, 3, WHITE))


def _house():
    outline = [(0, -32), (34, 0), (23, 0), (23, 26), (-23, 26), (-23, 0), (-34, 0)]
    return polygon(outline, WHITE, 6).cut(rect(-7, 5, 14, 30, WHITE, 7))


def _family():
    def person(x, y, size):
        return (circle(0, -16, 11, WHITE) + rect(-17, -2, 34, 28, WHITE, (16, 16, 5, 5))).scale(size).at(x, y)

    return person(-11, -2, 1.08).cut(person(18, 8, 0.95)) + person(18, 8, 0.72)


def _undo():
    return arc(1, 3, 20, -15, 235, WHITE, 11) + polygon([(0, -36), (0, 3), (-28, -15)], WHITE, 6)


# White signs about 60 px across.
SIGNS = {
    "next": _arrow(),
    "back": _arrow().flip(),
    "play": polygon([(-17, -30), (33, 0), (-17, 30)], WHITE, 11),
    "skip": polygon([(-26, -25), (6, 0), (-26, 25)], WHITE, 7).repeat(2, 27),
    "home": _house(),
    "close": line([(-18, -18), (18, 18)], WHITE, 14).mirrored(),
    "ok": line([(-21, 2), (-6, 17), (22, -16)], WHITE, 14),
    "undo": _undo(),
    "again": _undo().flip(),
    "menu": line([(-20, -17), (20, -17)], WHITE, 10).repeat(3, 0, 17),
    "music": _note(),
    "mute": _note().cut(line([(-27, -25), (27, 27)], WHITE, 15)) + line([(-25, -23), (25, 25)], WHITE, 6),
    "camera": _camera(),
    "star": star(0, 1, 35, WHITE),
    "heart": heart(0, 1, 29, WHITE),
    "more": box(-14, -14, 23, 23, WHITE, 7).around(4),
    "family": _family(),
    "mail": box(0, 0, 58, 42, WHITE, 8).cut(line([(-29, -17), (0, 5), (29, -17)], WHITE, 5)),
    "share": line([(16, -19), (-18, 0), (16, 19)], WHITE, 6) + group(circle(*spot, 11, WHITE) for spot in
                                                                       ((16, -19), (-18, 0), (16, 19))),
    "album": box(0, 0, 58, 48, WHITE, 9).cut(polygon([(-23, 17), (-8, -7), (3, 8), (11, 0), (23, 17)], WHITE, 3),
                                             circle(14, -11, 5, WHITE)),
}


def round_button(sign, color=ORANGE, size=104):
    """A sweet-like button that fills a square of `size`. The sign is a name from SIGNS, or a shape 60 px across."""
    if isinstance(sign, str):
        sign = SIGNS[sign].recolor(color.dark).at(0, 3) + SIGNS[sign]
    return group(circle(0, 2.5, 49, INK.alpha(0.2)), circle(0, -2, 49, WHITE), circle(0, -2, 43, color).shaded(6),
                 arc(0, -2, 36.5, -62, -28, WHITE.alpha(0.55), 5), sign.scale(0.84).at(0, -3)).scale(size / 104)


def pill_button(width=260, height=96, color=GREEN):
    """A wide button for a sign or a label, which fills width x height."""
    top = box(0, -2, width - 16, height - 20, color, height).shaded(7)
    return group(box(0, 2.5, width - 4, height - 8, INK.alpha(0.2), height),
                 box(0, -2, width - 4, height - 8, WHITE, height), top,
                 line([(height * 0.45 - width / 2, 20 - height / 2), (height * 0.8 - width / 2, 20 - height / 2)],
                      WHITE.alpha(0.5), 6))


def panel(width, height, color=CREAM, rim=ORANGE, r=44):
    """A board with a rim and stitching, for dialogs and bars, which fills width x height."""
    seam = box(0, -4, width - 62, height - 70, WHITE, max(4, r - 26))
    return group(box(0, 4, width - 2, height - 10, INK.alpha(0.2), r),
                 box(0, -4, width - 2, height - 10, rim, r).shaded(7),
                 box(0, -4, width - 36, height - 44, color, max(6, r - 14)), seam.traced(rim.alpha(0.45), 3, (9, 10)))


def ribbon(width=420, height=84, color=ROSE):
    """A banner with folded tails, for a title."""
    half, top = width / 2, -height / 2
    tail = polygon([(half - 50, top + 22), (half + 56, top + 22), (half + 30, 22), (half + 56, 22 - top),
                    (half - 50, 22 - top)], color.shade, 6)
    fold = polygon([(half - 50, 20 - top), (half - 50, -top - 6), (half - 2, -top - 6)], color.dark)
    return (tail + fold).mirrored() + box(0, 0, width, height, color, 14).shaded(8)


def headline(words, size=72, color=ROSE):
    """Lettering on a white border, lifted off the page."""
    return text(words, 0, 0, size, color, WHITE, weight=0.035).shadowed(0, size * 0.07)
