"""The body that all performers share, standing on the origin with its arms straight down.

Limbs, and what is worn on them, are drawn on the line x = 0 as for the right of the picture; `on_side` places them.
"""

from baker import *

HEAD = (0, -350)  # The middle of the face; faces, hair and hats are drawn around it.
NECK_Y, SHOULDER_Y, ELBOW_Y, WRIST_Y = -270, -238, -188, -142
WAIST_Y, HIP_Y, KNEE_Y, ANKLE_Y = -168, -140, -83, -26
ARM_X, LEG_X = 45, 22
ARM_WIDTH, LEG_WIDTH = 23, 28
SIDES = {"l": -1, "r": 1}


def on_side(shape, side, x):
    return shape.at(x, 0).scale(SIDES[side], 1)


def tube(top, bottom, width, paint):
    """Round about both joints, so that it stays closed however they bend."""
    return rect(-width / 2, top - width / 2, width, bottom - top + width, paint, width / 2)


def limb_color(who):
    """A touch deeper than the face, so that an arm in front of it still shows."""
    return who.skin.mix(who.skin.shade, 0.4)


def upper_arm(who):
    return tube(SHOULDER_Y, ELBOW_Y, ARM_WIDTH, limb_color(who))


def forearm(who):
    return tube(ELBOW_Y, WRIST_Y, ARM_WIDTH - 1, limb_color(who))


def thigh(who):
    return tube(HIP_Y, KNEE_Y, LEG_WIDTH, limb_color(who))


def shin(who):
    return tube(KNEE_Y, ANKLE_Y, LEG_WIDTH - 1, limb_color(who))


def foot(who):
    return rect(-12, -30, 34, 26, limb_color(who), (10, 18, 8, 8))


def torso(who):
    neck = rect(-14, -284, 28, 40, who.skin.shade, 10)
    chest = path("M-20 -257H20Q44 -254 42 -228L39 -160H-39L-42 -228Q-44 -254 -20 -257Z", limb_color(who))
    return neck + chest


def underpants():
    return rect(-39, -174, 78, 48, WHITE, (6, 6, 22, 22))


def hands(who):
    skin = limb_color(who)
    palm = ellipse(0, 11, 15, 15, skin)

    def finger(angle, length, width=9.5):
        return line([(0, 10), polar(length, 180 - angle, (0, 10))], skin, width)

    def creases(*xs):
        return group(line([(x, 19), (x, 25)], skin.shade.mix(skin.dark, 0.3), 1.6) for x in xs)

    thumb = finger(-72, 17, 10)
    shapes = {
        "relaxed": group(ellipse(0, 13, 15, 17, skin), finger(-62, 17, 10), creases(-4, 4).at(0, 4)),
        "open": group(palm, finger(-82, 20, 10), [finger(angle, 24) for angle in (-30, -4, 22)], finger(50, 21, 8.5)),
        "fist": group(ellipse(0, 11, 16, 15, skin), finger(-70, 13, 10), creases(-6, 0, 6)),
        "peace": group(palm, finger(-20, 31), finger(12, 31), arc(0, 10, 7, 60, 200, skin.dark, 1.6)),
        "point": group(palm, finger(-10, 32), thumb, creases(4, 9).at(0, -3)),
    }
    below_wrist = rect(-40, 5, 80, 60, INK)
    return {
        name: (shape.bordered(1.3, skin.shade).clip(below_wrist) + shape).at(0, WRIST_Y)
        for name, shape in shapes.items()}


def ground_shadow(width=170):
    return ellipse(0, -2, width / 2, 14, INK.alpha(0.18))
