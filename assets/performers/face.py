"""Heads and expressions, around the middle of the face."""

import math

from baker import *

OUTLINE = "M0 -86C56 -86 90 -52 91 -4C102 52 58 84 0 84C-58 84 -102 52 -91 -4C-90 -52 -56 -86 0 -86Z"
EYE_X, EYE_Y = 39, 14
MOUTH = Color("#8c2a4a")
TONGUE = Color("#ff8093")
TEAR = Color("#8fdcff")


def head(who):
    ear = circle(94, 20, 16, who.skin.mix(who.skin.shade)) + arc(95, 20, 7, 10, 170, who.skin.dark, 3)
    return ear.mirrored() + path(OUTLINE, who.skin, (-96, -86, 192, 170)).shaded(6)


def cheeks_and_nose(who):
    blush = who.skin.mix(RED.mix(ROSE, 0.3), 0.36)
    freckles = who.freckles and group(circle(x, y, 1.9, WOOD) for x, y in ((52, 41), (61, 45), (65, 37)))
    cheek = group(ellipse(59, 44, 16, 11, blush), freckles)
    return cheek.mirrored() + ellipse(0, 35, 7, 5, who.skin.shade.mix(blush, 0.35).shade)


def eyes(who):
    """Every look of the eyes, with the brows that belong to it."""
    def pair(right, brow, left=None):
        return group((left or right).flip().at(-EYE_X, EYE_Y), right.at(EYE_X, EYE_Y), brow.at(EYE_X, EYE_Y).mirrored())

    def glints(*sides):
        glint = circle(-4.5, -6.5, 5, WHITE) + circle(5, 6, 2.3, WHITE)
        return group(glint.at(side * (EYE_X - 1.5), EYE_Y + 1) for side in sides)

    def brow(lift=0, slope=0):
        return stroke("M-10 1Q1 -5 12 1", who.hair_line, 5.5 if who.is_boy else 4).rotate(slope).at(1, -30 - lift)

    def lid(bulge):
        lash = not who.is_boy and line([(14, 3), (21, -1)], INK, 3.2)
        return group(stroke(f"M-14 3Q0 {3 + bulge} 14 3", INK, 5), lash)

    opened, smiling, shut = _open_eye(who), lid(-19), lid(13)
    heavy = opened.clip(rect(-30, -3, 60, 40, INK)) + stroke("M-17 -2Q0 -6 18 -1", INK, 4.5)
    welling = opened + ellipse(2, 18, 14, 4.5, TEAR)
    tear = path("M0 -9C4 -2 7 2 7 6A7 7 0 0 1 -7 6C-7 2 -4 -2 0 -9Z", TEAR) + circle(-2, 5, 2, WHITE)
    squeezed = line([(13, -9), (-10, 2), (13, 11)], INK, 5)
    spiral = curve([polar(2 + turn / 56, turn) for turn in range(0, 810, 45)], INK, 3.4)
    twinkle = star(0, 0, 12, YELLOW, 4, 0.42).at(EYE_X - 1.5, EYE_Y).mirrored()
    return {
        "open": pair(opened, brow()) + glints(-1, 1),
        "shut": pair(shut, brow(-2)),
        "happy": pair(smiling, brow(2)),
        "wink": pair(smiling, brow(2), left=opened) + glints(-1),
        "starry": pair(opened, brow(4)) + twinkle,
        "wide": pair(opened.scale(1.1), brow(6, 8)) + glints(-1, 1),
        "keen": pair(opened, brow(-1, -9)) + glints(-1, 1),
        "sad": pair(welling, brow(0, 22)) + glints(-1, 1),
        "crying": pair(shut + tear.at(15, 22), brow(-4, 24)),
        "sleepy": pair(heavy, brow(-6, 10)),
        "squeezed": pair(squeezed, brow(-3, 14)),
        "dizzy": pair(circle(0, 0, 19, WHITE) + spiral, brow(2, 18)),
    }


def mouths(who):
    lip = MOUTH.mix(INK, 0.5) if sum(who.skin.rgb) < 420 else MOUTH

    def opened(data, tongue_y, teeth_y=None):
        teeth = teeth_y and rect(-15, teeth_y - 10, 30, 10, WHITE, 4)
        return path(data, lip).inside(ellipse(0, tongue_y, 12, 9, TONGUE), teeth)

    return {
        "smile": stroke("M-15 50Q0 64 15 50", lip, 4.2),
        "grin": opened("M-15 48Q0 51 15 48Q19 48 18 52C14 73 -14 73 -18 52Q-19 48 -15 48Z", 68, 54),
        "laugh": opened("M-19 45Q0 48 19 45Q24 45 23 50C19 82 -19 82 -23 50Q-24 45 -19 45Z", 72, 52),
        "smirk": stroke("M-11 55Q6 62 17 48", lip, 4.2),
        "oh": ellipse(0, 57, 8, 9.5, lip).inside(ellipse(0, 66, 7, 6, TONGUE)),
        "yawn": ellipse(0, 59, 13, 16, lip).inside(ellipse(0, 73, 11, 9, TONGUE)),
        "kiss": heart(0, 56, 9, RED.shade),
        "sad": stroke("M-12 60Q0 49 12 60", lip, 4.2),
        "wail": opened("M-14 68Q-19 68 -17 62C-12 44 12 44 17 62Q19 68 14 68Q0 65 -14 68Z", 70),
        "wobbly": curve([(x, 57 + 3 * math.cos(x * math.pi / 8)) for x in range(-16, 17, 4)], lip, 3.8),
    }


def _open_eye(who):
    ball = ellipse(0, 0, 16.5, 19, WHITE)
    iris = ellipse(-1.5, 0.5, 14, 17, INK).inside(ellipse(-1.5, 12, 12, 11, who.iris), ellipse(-1.5, -1, 9, 11, INK))
    lashes = not who.is_boy and line([(14, -9), (22, -13)], INK, 3.2) + line([(10, -15), (16, -21)], INK, 3.2)
    return group(ball.inside(iris), stroke("M-16 -4C-14 -23 14 -23 16.5 -4", INK, 3.6), lashes)
