"""The cuts and patterns from which the clothes are made, drawn on the standing body."""

from typing import NamedTuple

from baker import *

from .body import ELBOW_Y, HIP_Y, KNEE_Y, SHOULDER_Y, tube


class Hat(NamedTuple):
    """Around the middle of the face."""

    crown: Shape = None
    band: Shape = None
    glasses: Shape = None


class Top(NamedTuple):
    body: Shape
    sleeve: Shape = None
    cuff: Shape = None  # The forearm's part of a long sleeve.
    back: Shape = None
    collar: Shape = None
    necklace: Shape = None
    bracelet: Shape = None
    bow: Shape = None


class Bottom(NamedTuple):
    skirt: Shape = None
    seat: Shape = None
    thigh: Shape = None
    shin: Shape = None


class Outfit(NamedTuple):
    hat: Hat
    top: Top
    bottom: Bottom
    shoe: Shape


# Patterns, large enough for any garment.

def stripes(color, width=8, gap=None, top=-270):
    step = width + (gap or width)
    return group(rect(-110, top + step * row, 220, width, color) for row in range(int(-top / step)))


def pinstripes(color, width=4, step=14):
    return group(rect(x - width / 2, -280, width, 280, color) for x in range(-7 * step, 7 * step + 1, step))


def checks(color):
    return stripes(color.alpha(0.45), 7, 11) + pinstripes(color.alpha(0.45), 7, 18)


def scattered(motif, step=24, top=-250, bottom=-150, reach=50):
    rows = range(top, bottom + 1, int(step * 0.8))
    return group(motif.at(step * (column + row % 2 / 2), y) for row, y in enumerate(rows)
                 for column in range(-(reach // step) - 1, reach // step + 1))


def dot(color, radius=3.5):
    return circle(0, 0, radius, color)


def buttons(color, x=0, top=-226, count=3, radius=3.6):
    return circle(x, top, radius, color).repeat(count, 0, 20)


def scallops(color, half_width, y, sag=8, count=9):
    """A frill along a hem that hangs `sag` lower in its middle."""
    shares = [2 * index / (count - 1) - 1 for index in range(count)]
    radius = half_width / (count - 1) * 1.12
    return group(circle(share * (half_width - radius / 2), y + sag * (1 - share**2), radius, color) for share in shares)


def _finished(cloth, details, depth):
    """With the shade as a veil, so that it darkens the details too."""
    veil = cloth.recolor(PLUM.alpha(0.16)).cut(cloth.at(-depth, -depth * 0.6))
    return cloth.inside(details, veil)


# Tops

def shirt(color, *details, hem=-154, neck=14):
    data = (f"M-17 -259Q0 {-259 + 2 * neck} 17 -259L42 -252Q50 -248 45 -225L43 -195L47 {hem - 5}Q47 {hem} 41 {hem + 1}"
            f"Q0 {hem + 7} -41 {hem + 1}Q-47 {hem} -47 {hem - 5}L-43 -195L-45 -225Q-50 -248 -42 -252Z")
    return _finished(path(data, color), details, 8)


def lapels(color, gap=14):
    """The two fronts of an open jacket, as a detail of a shirt."""
    return path(f"M18 -262L{gap} -205L{gap + 2} -140H60V-262Z", color).mirrored()


def neckband(color):
    return stroke("M-18 -258Q0 -232 18 -258", color, 6)


def round_collar(color):
    return path("M0 -245L17 -261Q34 -256 30 -243Q20 -226 0 -245Z", color).mirrored()


def beads(color, radius=3.6):
    return group(circle(*polar(24, turn, (0, -259)), radius, color) for turn in range(105, 256, 19))


def bangle(color):
    return circle(-10, -150, 4.2, color).repeat(4, 6.7)


def short_sleeve(color, *details, trim=None):
    cloth = path("M-15 -238A15 15 0 0 1 15 -238L17 -208Q0 -203 -17 -208Z", color)
    return cloth.inside(details, trim and rect(-20, -213, 40, 12, trim), _sleeve_veil())


def puff_sleeve(color, trim, *details):
    return ellipse(1, -233, 20, 21, color).inside(details, _sleeve_veil()) + rect(-15, -217, 30, 8, trim, 4)


def long_sleeves(color, *details, trim=None, flare=0):
    """The sleeve and the cuff of a Top."""
    upper = tube(SHOULDER_Y, ELBOW_Y, 29, color).inside(details, _sleeve_veil())
    lower = path(f"M-14.5 -188A14.5 14.5 0 0 1 14.5 -188L{14 + flare} -146Q0 -142 {-14 - flare} -146Z", color)
    cuff = trim and rect(-15.5 - flare, -153, 31 + 2 * flare, 11, trim, 4)
    return upper, group(lower.inside(details, _sleeve_veil()), cuff)


def _sleeve_veil():
    """Sets an arm off from the body behind it."""
    return rect(-30, -270, 60, 140, PLUM.alpha(0.07))


def cape(color, *details):
    cloth = path("M-36 -256H36C66 -220 84 -150 98 -92Q70 -74 48 -86Q24 -70 0 -82Q-24 -70 -48 -86Q-70 -74 -98 -92"
                 "C-84 -150 -66 -220 -36 -256Z", color)
    return cloth.inside(details)


def wing(color):
    """The right one, growing from between the shoulders."""
    upper = path("M8 -222C40 -290 122 -318 128 -272C132 -230 70 -208 8 -214Z", color.alpha(0.92))
    lower = path("M8 -214C60 -220 116 -200 106 -166C94 -136 36 -164 8 -208Z", color.light.alpha(0.92))
    return group(lower, upper, stroke("M30 -226Q74 -246 104 -274", WHITE, 3), circle(108, -256, 5, WHITE),
                 stroke("M34 -206Q64 -196 86 -176", WHITE, 3))


# Bottoms

def skirt(color, *details, hem=-100, flare=72):
    data = (f"M-41 -176H41C50 -160 {flare - 8} {hem - 34} {flare} {hem - 5}Q{flare + 1} {hem} {flare - 6} {hem + 2}"
            f"Q0 {hem + 18} {6 - flare} {hem + 2}Q{-flare - 1} {hem} {-flare} {hem - 5}"
            f"C{8 - flare} {hem - 34} -50 -160 -41 -176Z")
    return _finished(path(data, color), details, 10)


def hem_band(color, y, width=6):
    return stroke(f"M-100 {y - 8}Q0 {y + 22} 100 {y - 8}", color, width)


def pleats(color):
    return group(line([(x * 13, -170), (x * 25, -70)], color, 2.5) for x in range(-3, 4))


def sock(color, *details, top=-62, trim=None):
    cloth = rect(-14.5, top, 29, -16 - top, color, (3, 3, 10, 10)).inside(details)
    return group(cloth, trim and rect(-16, top - 2, 32, 8, trim, 4))


def shorts(color, *details, trim=None, socks=None, seat=None):
    leg = path("M-19 -142A19 19 0 0 1 21 -142L21 -100Q1 -95 -18 -100Z", color)
    return Bottom(seat=_seat(color, details, seat), shin=socks,
                  thigh=leg.inside(details, trim and rect(-25, -106, 50, 14, trim), _inseam()))


def trousers(color, *details, trim=None, flare=0, seat=None, knee=None, hem=-30):
    upper = path(f"M-19 {HIP_Y}A20 20 0 0 1 21 {HIP_Y}L17 {KNEE_Y}A17 17 0 0 1 -17 {KNEE_Y}Z", color)
    lower = path(f"M-17 {KNEE_Y}A17 17 0 0 1 17 {KNEE_Y}L{16 + flare} {hem}Q0 {hem + 4} {-16 - flare} {hem}Z", color)
    turn_up = trim and rect(-18 - flare, hem - 14, 36 + 2 * flare, 12, trim, 4)
    return Bottom(seat=_seat(color, details, seat), thigh=group(upper.inside(details, _inseam()), knee),
                  shin=group(lower.inside(details, _inseam()), turn_up))


def _seat(color, details, extra):
    cloth = path("M-41 -176H41L43.5 -140Q40 -128 22 -126L0 -121L-22 -126Q-40 -128 -43.5 -140Z", color)
    # The legs' patterns are centred on each leg.
    right = group(details).at(22, 0).clip(rect(0, -180, 50, 70, INK))
    return group(cloth.inside(details and right.mirrored(), rect(-50, -176, 100, 10, color.shade)), extra)


def _inseam():
    return rect(-30, -170, 18, 160, PLUM.alpha(0.12))


# Shoes, with the toe to the right.

def shoe(color, *details, sole=WHITE, top=-34):
    data = f"M-16 {top + 3}Q-16 {top} -12 {top}H12Q16 {top} 16 {top + 3}V-31C30 -28 36 -18 35 -6H-17Q-19 -18 -16 -28Z"
    gleam = stroke("M20 -24Q26 -22 28 -17", WHITE.alpha(0.55), 3)
    return path(data, color).inside(details, rect(-20, -80, 9, 80, PLUM.alpha(0.12)), gleam) + rect(
        -19, -8, 56, 8, sole, 4)


def boot(color, *details, sole=COCOA, trim=None):
    return group(shoe(color, details, sole=sole, top=-58).scale(1.06, 1), trim and rect(-20, -64, 40, 14, trim, 6))


def sneaker(color, accent=WHITE, top=-34):
    laces = line([(4, -29), (13, -31)], WHITE, 2.6) + line([(8, -23), (17, -26)], WHITE, 2.6)
    return shoe(color, circle(36, -6, 15, WHITE), star(-5, -18, 6.5, accent), laces, top=top)


def strap_shoe(color, sock_color=WHITE, sole=None):
    return shoe(color, ellipse(3, -34, 17, 15, sock_color), line([(-16, -29), (18, -29)], color, 4), sole=sole
                or color.dark)
