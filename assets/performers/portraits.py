"""The performers as still drawings, for any page that shows them."""

from baker import *

from . import body, face
from .body import ARM_X, ELBOW_Y, HEAD, LEG_X, SHOULDER_Y, SIDES, on_side
from .cast import MEI
from .hair import hairstyle
from .wardrobe import outfit, pinafore


def portrait(who, eyes="open", mouth="grin", hair=0, hat=None):
    """A head around the middle of its face: about 210 across, and up to 340 with the hair."""
    style = hairstyle(who, hair)
    return style.behind() + _head_in_front(who, style, eyes, mouth, hat)


def standing(who, costume=0, eyes="open", mouth="grin", hair=0, arms=((16, 0), (16, 0)), hand="relaxed"):
    """A whole performer on the origin, 465 tall. `arms` are the left and right (shoulder, elbow) degrees outwards."""
    clothes, style = outfit(who, costume), hairstyle(who, hair)
    bare = body.upper_arm(who), body.forearm(who) + body.hands(who)[hand]
    return group(clothes.top.back, style.behind().at(*HEAD),
                 _both(body.thigh(who) + body.shin(who) + body.foot(who)), body.torso(who),
                 bottom_drawing(clothes.bottom), _both(clothes.shoe), bodice_drawing(clothes.top),
                 who == MEI and not costume and pinafore(),
                 _head_in_front(who, style, eyes, mouth, clothes.hat).at(*HEAD),
                 [_arm(clothes.top, side, *angles, *bare) for side, angles in zip(SIDES, arms)])


def hat_drawing(hat):
    return group(hat.glasses, hat.band, hat.crown)


def bodice_drawing(top):
    return group(top.body, top.collar, top.necklace, top.bow)


def top_drawing(top):
    sleeves = [_arm(top._replace(bracelet=None), side, 32, -14) for side in SIDES]
    return group(top.back, sleeves, bodice_drawing(top))


def bottom_drawing(bottom):
    return group(_both(group(bottom.shin, bottom.thigh)), bottom.seat, bottom.skirt)


def _head_in_front(who, style, eyes, mouth, hat):
    return group(face.head(who), face.cheeks_and_nose(who),
                 face.eyes(who)[eyes],
                 face.mouths(who)[mouth], style.before(), hat and hat_drawing(hat))


def _both(leg):
    return group(on_side(leg, side, LEG_X) for side in SIDES)


def _arm(top, side, shoulder, elbow, bare_upper=None, bare_lower=None):
    lower = group(bare_lower, top.cuff, top.bracelet).rotate(-elbow, (0, ELBOW_Y))
    return on_side(group(bare_upper, top.sleeve, lower).rotate(-shoulder, (0, SHOULDER_Y)), side, ARM_X)
