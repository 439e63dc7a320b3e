"""What the props of several rooms have in common."""

from typing import NamedTuple

from baker import *


class SoundBox(NamedTuple):
    """A room's tenth prop, drawn around its middle. The dancer sways about the pivot while the music plays."""

    back: Shape
    dancer: Shape
    pivot: tuple
    front: Shape

    @property
    def whole(self):
        return group(self.back, self.dancer, self.front)


def plush(fur, belly, limbs=None, pads=None):
    """The body of a sitting soft toy, whose head goes at (0, -52)."""
    limbs = limbs or fur
    arm = ellipse(0, 0, 19, 36, limbs).shaded().rotate(32).at(-52, 28)
    foot = ellipse(-46, 82, 28, 25, limbs).shaded().inside(ellipse(-48, 84, 16, 14, pads or belly))
    return group(arm.mirrored(), ellipse(0, 44, 54, 56, fur).shaded().inside(ellipse(0, 52, 33, 36, belly)),
                 foot.mirrored())


def eye(x, y, radius=7):
    return ellipse(x, y, radius, radius * 1.25, INK) + circle(x - radius * 0.3, y - radius * 0.45, radius * 0.4, WHITE)


def cheek(x, y, radius=11):
    return ellipse(x, y, radius, radius * 0.68, ROSE.alpha(0.5))


def muzzle(y, color):
    return group(ellipse(0, y, 24, 18, color), ellipse(0, y - 7, 9, 6.5, INK),
                 arc(-7, y, 7, 90, 230, INK, 3).mirrored())


def cat_head(fur):
    ear = polygon([(-54, -10), (-50, -66), (-8, -36)], fur, 12) + polygon([(-44, -26), (-43, -51), (-23, -36)], PINK, 6)
    whiskers = line([(-44, 8), (-66, 3)], COCOA, 2.5) + line([(-44, 16), (-64, 19)], COCOA, 2.5)
    side = group(eye(-23, 0), cheek(-35, 16, 9), arc(-6, 14, 6, 90, 240, INK, 3), whiskers)
    return group(ear.mirrored(), ellipse(0, 0, 58, 46, fur).shaded(7), side.mirrored(), ellipse(0, 9, 6, 4.5, ROSE))


def loudspeaker(radius, color):
    return group(circle(0, 0, radius, color), circle(0, 0, radius * 0.78, NIGHT),
                 ring(0, 0, radius * 0.5, INDIGO, radius * 0.12), circle(0, 0, radius * 0.27, color))
