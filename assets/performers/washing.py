"""The foam and the wet hair of the salon, around the middle of the face."""

import random

from baker import *

from .body import HEAD
from .hair import hairstyle

SHAMPOO_COLORS = (ROSE, ORANGE, YELLOW, MINT, SKY, LILAC)  # Of shampoos 1 to 6.
FOAM_FRAME = (-140, HEAD[1] - 176, 280, 190)
WET_FRONT_FRAME = (-128, HEAD[1] - 142, 256, 240)
WET_BACK_FRAME = (-164, HEAD[1] - 136, 328, 226)


def foam(color, amount):
    """A heap that grows with `amount`, up to 1."""
    rim = [(*polar(98, turn, (0, -8)), 17 + 13 * amount) for turn in range(-84, 85, 21)]
    brow = [(x, -58 + x * x / 300, 14 + 8 * amount) for x in range(-66, 67, 33)]
    peak = [(x, y, radius * amount) for x, y, radius in ((-36, -122, 28), (34, -124, 30), (0, -142, 28))]
    lumps = [(x, y, radius) for x, y, radius in peak + rim + [(-40, -84, 30), (40, -84, 30), (0, -86, 32)] + brow]
    if amount < 0.5:
        lumps = [lump for lump in lumps if abs(lump[0]) < 70 and lump[1] < -70]
    shade = color.mix(SKY, 0.22) if color == WHITE else color.shade
    heap = [
        circle(x, y, radius, shade) + circle(x - radius * 0.1, y - radius * 0.14, radius * 0.85, color)
        for x, y, radius in lumps]
    gleams = [arc(x, y, radius * 0.58, 280, 345, WHITE, 3.5) for x, y, radius in lumps[::2]]
    bubbles = [circle(x, y, radius, color.alpha(0.4)) + ring(x, y, radius, color, 2) + circle(x - 3, y - 3, 2, WHITE)
               for x, y, radius in ((-84, -134, 9), (96, -126, 11), (-118, -100, 7), (70, -158, 7))]
    return group(heap, gleams, bubbles)


def wet(hair):
    """Darkens the hair, and hangs drops all over it."""
    drop = path("M0 -10C4 -3 7 2 7 6A7 7 0 0 1 -7 6C-7 2 -4 -3 0 -10Z", SKY.light) + circle(-2, 5, 2.2, WHITE)
    solid = hair.render((-170, -150, 340, 300)).getchannel("A")
    chance = random.Random(3)
    spots = [(x + chance.randint(-10, 10), y + chance.randint(-12, 12)) for x in range(-140, 141, 40)
             for y in range(-100, 50, 44)]
    drops = [
        drop.scale(chance.uniform(0.8, 1.2)).at(x, y) for x, y in spots if solid.getpixel((x + 170, y + 150)) == 255]
    return group(hair.recolor(lambda color: color.shade.shade).opacity(0.7), drops)


def wet_front(who):
    return wet(hairstyle(who).before())


def wet_back(who):
    return wet(hairstyle(who).behind())
