"""The crystal cave in which the gems are mined."""

import random

from baker import *
from common.scenery import fairy_lights, ground_shadow, scatter, sparkle

from .gems import CUTS, jewel

FLOOR = 600
RAIL = 744
ROCK = PURPLE.mix(LILAC, 0.35)


def crystal(height, color):
    """Standing on the origin."""
    half, shoulder = height * 0.17, -height * 0.76
    body = polygon([(-half * 0.7, 0), (-half, shoulder), (0, -height), (half, shoulder), (half * 0.7, 0)], color, 4)
    return body.inside(polygon([(-half, 0), (-half - 2, shoulder), (0, -height), (-half * 0.3, shoulder + 6), (-half * 0.2, 0)], color.light),
                       polygon([(half, 0), (half + 2, shoulder), (0, -height), (half * 0.4, shoulder + 6), (half * 0.3, 0)], color.shade))


def cluster(height, color):
    spikes = [crystal(height * size, color).rotate(turn).at(turn * height / 260, 2)
              for size, turn in ((0.5, -48), (0.56, 44), (0.76, -22), (0.7, 21), (1, 0))]
    return group(glow(0, -height * 0.45, height * 0.85, color.pale, 0.55), spikes,
                 [boulder(height * size, GREY.mix(LILAC, 0.3)).at(x * height, y) for size, x, y in
                  ((0.3, 0.2, 8), (0.42, -0.08, 14), (0.17, 0.36, 14))],
                 sparkle(height * 0.09).at(height * 0.1, -height * 0.82))


def boulder(width, color):
    """Standing on the origin."""
    outline = [(-50, 0), (-44, -34), (-14, -56), (28, -50), (50, -20), (50, 0)]
    return polygon(outline, color, 6).inside(polygon([(-50, -30), (-14, -60), (34, -54), (4, -30)], color.light),
                                             polygon([(4, -30), (34, -54), (56, -20), (56, 0), (14, 0)], color.shade)).scale(width / 100)


def vault(inset, color, seed):
    """A wall of rock around an opening, with stalactites."""
    dice = random.Random(seed)
    rim = [(inset - 40, HEIGHT), (inset, 520), (inset + 10, 330), (inset + 70, 150 + inset * 0.2), (inset + 260, 10 + inset * 0.2),
           (WIDTH / 2, inset * 0.1)]
    rim += [(WIDTH - x, y) for x, y in reversed(rim[:-1])]
    opening = polygon([(x + dice.uniform(-16, 16), y + dice.uniform(-10, 10)) for x, y in rim] + [(WIDTH / 2, 1200)], WHITE, 60)

    def stalactite(x):
        length = 50 + inset * 0.42 + dice.uniform(0, 60) + (x - WIDTH / 2) ** 2 / 3600
        return path(f"M{x - 120} -10Q{x - 26} {length * 0.3} {x - 9} {length - 10}Q{x} {length + 10} {x + 9} {length - 10}"
                    f"Q{x + 26} {length * 0.3} {x + 120} -10Z", color)

    drips = [stalactite(x + dice.uniform(-24, 24)) for x in range(60 + inset % 70, WIDTH, 116)]
    return rect(0, 0, WIDTH, HEIGHT, color).cut(opening) + group(drips)


def lantern(drop):
    """Hanging from the origin."""
    glass = box(0, 0, 38, 46, YELLOW.light, 12).inside(ellipse(0, 3, 9, 14, WHITE))
    return group(line([(0, 0), (0, drop - 30)], COCOA, 3),
                 group(glow(0, 0, 95, YELLOW.light, 0.75), ring(0, -36, 7, COCOA, 3), glass, box(0, 25, 40, 9, CORAL, 4),
                       polygon([(-13, -33), (13, -33), (25, -19), (-25, -19)], CORAL, 4)).at(0, drop))


def chest():
    """Open and overflowing, standing on the origin."""
    lid = rect(-66, -136, 132, 74, BROWN, (30, 30, 4, 4)) + rect(-55, -125, 110, 60, BERRY, (22, 22, 0, 0))
    heap = [jewel(cut).scale(0.62).rotate(turn).at(x, y) for cut, (x, y, turn) in
            zip(CUTS, ((-16, -96, -12), (18, -98, 10), (-42, -78, -20), (44, -80, 16), (2, -76, 0)))]
    bands = rect(-54, -66, 15, 66, GOLD).mirrored()
    body = rect(-70, -66, 140, 66, WOOD, (4, 4, 12, 12)).inside(rect(-70, -34, 140, 3, BROWN), bands).shaded(6)
    return group(ground_shadow(0, 0, 170), lid, glow(0, -84, 80, YELLOW.light), heap, body, box(0, -64, 148, 13, GOLD, 6),
                 box(0, -48, 24, 28, YELLOW, 8), circle(0, -48, 4, COCOA))


def toadstool(height, color):
    """Standing on the origin."""
    cap = path("M-46 -48A46 48 0 0 1 46 -48Q0 -34 -46 -48Z", color, (-46, -96, 92, 56))
    spots = [circle(x, y, radius, CREAM) for x, y, radius in ((-24, -62, 8), (4, -80, 9), (26, -58, 7))]
    return group(rect(-14, -52, 28, 52, CREAM, 11).shaded(6), cap.shaded(7).inside(spots)).scale(height / 96)


def depths():
    far = [crystal(height, color.light).hazy(SKY.pale, 0.35).rotate(turn).at(x, FLOOR + 20) for x, height, turn, color in
           ((216, 170, -14, LILAC), (244, 110, 12, PINK), (356, 130, -12, LILAC), (380, 210, 4, PINK), (1196, 240, 8, PINK))]
    return group(rect(0, 0, WIDTH, HEIGHT, linear(SKY.light, MINT.pale, CREAM)), vault(190, LILAC.mix(SKY, 0.3).light, 3),
                 far, vault(105, LILAC, 5), vault(24, ROCK, 8))


def ground():
    sand = path(f"M0 {FLOOR}Q200 {FLOOR - 26} 460 {FLOOR}T940 {FLOOR}T{WIDTH} {FLOOR - 10}V{HEIGHT}H0Z", SAND.mix(PEACH))
    pebbles = scatter([ellipse(0, 0, 12, 5, WOOD.alpha(0.35)), ellipse(0, 0, 7, 4, CREAM)], 0, FLOOR + 16, WIDTH, 110, 46, turn=0)
    sleepers = polygon([(8, RAIL - 24), (40, RAIL - 24), (36, RAIL + 22), (-6, RAIL + 22)], BROWN.light, 5).repeat(17, 84)
    return group(sand, pebbles, sleepers, rect(0, RAIL - 18, WIDTH, 6, GREY), rect(0, RAIL, WIDTH, 11, SLATE), rect(0, RAIL, WIDTH, 4, SILVER))


def cave():
    seams = [jewel(CUTS[index % 5]).scale(0.42).rotate(index * 47 % 50 - 25).hazy(LILAC, 0.25).at(x, y) for index, (x, y) in
             enumerate(((34, 190), (74, 300), (22, 400), (1318, 60), (1290, 340), (1342, 250), (1226, 96), (150, 196)))]
    return group(depths(), scatter([sparkle(9, WHITE.alpha(0.7)), circle(0, 0, 3, WHITE.alpha(0.6))], 0, 0, WIDTH, 520, 70, turn=0),
                 seams, fairy_lights((-10, 150), (420, -6), 36), fairy_lights((1130, -6), (WIDTH + 10, 130), 30),
                 lantern(110).at(118, 144), lantern(130).at(1262, 96), ground(),
                 cluster(220, MINT).at(78, FLOOR + 22), cluster(210, SKY).at(1296, FLOOR + 4),
                 toadstool(62, CORAL).at(42, 708), toadstool(42, ROSE).at(96, 712), chest().scale(0.94).at(1274, 706))
