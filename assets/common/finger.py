"""The gloved hand that shows where to touch. Its fingertip presses on the origin."""

from baker import *
from baker.motion import keys, wave
from baker.rig import Rig

RAISED = (16, 20)
TILT = -28


def glove():
    """Upright, with the fingertip at the origin."""
    fist = path("M-15 15A15 15 0 0 1 15 15V54A13 13 0 0 1 39 60A12 12 0 0 1 60 68A11 11 0 0 1 80 76V104"
                "Q80 130 60 140H6Q-6 134 -16 121L-41 90A13 13 0 0 1 -22 73L-15 81Z", WHITE, (-44, 0, 124, 140))
    creases = [line([(x, top), (x, top + 18)], SILVER.shade, 3.5) for x, top in ((15, 56), (39, 62), (60, 70))]
    cuff = box(33, 146, 76, 28, ROSE, 13)
    edge = group(fist.traced(PURPLE, 8), cuff.traced(PURPLE, 8))
    return group(edge.shadowed(2, 6), fist.shaded(10), creases, cuff.lit(6), star(33, 146, 10, YELLOW))


def pressing(animation, depth):
    """`depth` is 0 for a raised hand and 1 for one that presses."""
    height = 1 - depth
    return animation.move("hand", RAISED[0] * height, RAISED[1] * height).scale("hand", 1 - 0.12 * depth)


def rippling(animation, start, seconds):
    animation.scale("ripple", keys((start, 0.2), (start + seconds, 1.2, "out")))
    return animation.fade("ripple", keys((0, 0), (start, 1, "step"), (start + seconds, 0, "in")))


rig = Rig("game/skeleton/common/finger")
rig.part("ripple", ring(0, 0, 44, WHITE, 12) + ring(0, 0, 44, GOLD, 6), opacity=0)
rig.part("spot", circle(0, 0, 27, WHITE.alpha(0.85)) + circle(0, 0, 21, YELLOW), opacity=0)
rig.part("hand", glove().at(0, -8).rotate(TILT))

# A tap; putting the finger down; keeping it down while it drags.
tap = keys((0.15, 0), (0.32, 1, "in"), (0.45, 1), (0.75, 0, "out"))
rippling(pressing(rig.animation("aniTap", 1), tap), 0.32, 0.55).fade("spot", tap * tap)
press = keys((0, 0), (0.2, 1, "in"))
rippling(pressing(rig.animation("aniTap01", 0.55), press), 0.2, 0.35).fade("spot", press * press)
pressing(rig.animation("aniTap03", 0.6), 1).fade("spot", 1).scale("spot", 1 + wave(0.12))
rig.bake()
