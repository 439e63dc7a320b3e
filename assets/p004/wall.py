"""The theatre's wall on which the finished poster hangs, and the gleam that runs over it."""

from baker import *
from baker.motion import keys
from baker.rig import Rig
from common.audience import crowd
from common.scenery import balloon, bulb, bush, gold_star, moon, scatter, skyline, sparkle
from p004.choices import FOLDER, H, W
from p004.workshop import poster_layer

X, Y, SCALE = 681, 366, 0.84
PAVEMENT = 640


def brickwork(left, top, width, height):
    brick = rect(0, 0, 72, 30, CORAL.light.mix(PEACH, 0.6), 7)
    rows = [brick.repeat(int(width // 80) + 2, 80).at(left - row % 2 * 40, top + 6 + row * 38)
            for row in range(int(height // 38) + 1)]
    return rect(left, top, width, height, CORAL.light).inside(rows).hazy(PURPLE, 0.14)


def marquee():
    width, height = W * SCALE + 64, H * SCALE + 64
    left, top = X - width / 2 + 16, Y - height / 2 + 16
    across = bulb(8).at(left, top).repeat(10, (width - 32) / 9)
    return group(glow(X, Y, 470, YELLOW.light, 0.7), box(X, Y, width, height, BERRY, 26).shaded(7).shadowed(0, 10),
                 box(X, Y, W * SCALE + 10, H * SCALE + 10, GOLD, 4), across, across.at(0, height - 32),
                 bulb(8).at(left, top).repeat(12, 0, (height - 32) / 11).mirrored(X),
                 gold_star(26).rotate(-18).at(X - 66, 58).mirrored(X), gold_star(44).at(X, 46))


def street_lamp(x):
    return group(glow(x, 270, 110, YELLOW.light), rect(x - 7, 300, 14, PAVEMENT - 280, NIGHT, 6),
                 rect(x - 18, PAVEMENT - 30, 36, 54, NIGHT, (14, 14, 4, 4)),
                 polygon([(x - 32, 240), (x + 32, 240), (x + 20, 306), (x - 20, 306)], YELLOW.light, 8),
                 polygon([(x - 42, 246), (x, 204), (x + 42, 246)], NIGHT, 8), box(x, 308, 50, 12, NIGHT, 6))


def street():
    balloons = [balloon(92, color).rotate(turn, (0, 116)).at(352, 370)
                for color, turn in ((MINT, -24), (YELLOW, 20), (ROSE, -2))]
    scallops = [rect(x, 96, 61, 44, color, (0, 0, 30, 30)) for x, color in zip(range(226, 1130, 61), (RED, WHITE) * 8)]
    return group(rect(0, 0, WIDTH, PAVEMENT, linear(NIGHT, INDIGO, ROSE.light)),
                 scatter([sparkle(9), star(0, 0, 7, YELLOW.light)], 0, 0, WIDTH, 380, 60), moon(42).at(1260, 110),
                 skyline(0, WIDTH, PAVEMENT, INDIGO.mix(NIGHT, 0.3), YELLOW.light, 300, seed=3),
                 brickwork(240, 80, 882, PAVEMENT - 80), scallops, rect(216, 70, 930, 32, GOLD, 14).shaded(7),
                 rect(0, PAVEMENT, WIDTH, HEIGHT - PAVEMENT, LILAC.shade),
                 rect(0, PAVEMENT, WIDTH, 10, NIGHT.alpha(0.25)),
                 polygon([(470, PAVEMENT), (892, PAVEMENT), (990, HEIGHT), (372, HEIGHT)], RED), marquee(),
                 group(balloons, bush(170, blossom=PINK).at(340, PAVEMENT + 14),
                       line([(352, 484), (344, 590)], WHITE, 3),
                       street_lamp(130)).mirrored(X))


FANS = crowd("game/skeleton/p004/fans",
             [("koala", 84, 694), ("bear", 244, 700), ("rabbit", 372, 708), ("panda", 990, 708), ("lion", 1122, 698),
              ("fox", 1280, 696)], scale=0.72)


def wall_layer():
    return screen("03", sprite("bg", picture(FOLDER + "wall.png", SCREEN, street())),
                  skeleton("fans", FANS, play="aniIdle", at=(0, HEIGHT)),
                  poster_layer(at=(X, HEIGHT - Y), scale=SCALE), layer("below_plist", at=(X, 20)),
                  layer("above_plist", at=(X, HEIGHT + 10)), visible=False)


def gleam():
    """The game shows it at 1.22, clipped to the poster."""
    rig = Rig("game/skeleton/p004/light/light", density=0.5)
    band = linear(WHITE.alpha(0), WHITE.alpha(0.85), WHITE.alpha(0), angle=0)
    rig.part("band", box(0, 0, 170, 540, band) + box(120, 0, 44, 540, band), opacity=0, turn=20, scale=1.3)
    light = rig.animation("aniLight", 1.2)
    light.move("band", x=keys((0, -480), (1, 440))).fade("band", keys((0, 1), (1, 1), (1.05, 0)))
    for index, (x, y) in enumerate(((-140, -170), (-90, 150), (30, -60), (130, -190), (140, 120))):
        name, start = f"sparkle{index}", 0.2 + 0.12 * index
        rig.part(name, glow(x, y, 44, WHITE) + sparkle(40).at(x, y), (x, y), opacity=0)
        shine = keys((start, 0), (start + 0.2, 1, "out"), (start + 0.5, 0, "in"))
        light.scale(name, shine).fade(name, shine).rotate(name, keys((start, 0), (start + 0.5, 90)))
    rig.bake()


gleam()
