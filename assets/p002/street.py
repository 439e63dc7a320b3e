"""The street with its three lanes, what stands along it, and the backgrounds that drift by behind."""

import math

from baker import *
from common.scenery import balloon, bunting, flower, gold_star, scallop, tuft

from . import town

FOLDER = "game/P002_scooter/street/"
TRACK_LENGTH = 41500
LEAD_X = 548  # Where the child's racer rides on the screen.
LONGEST_SCROLL = TRACK_LENGTH + 2000  # The chase goes on to the helicopter.
CAMERA_LEFT, CAMERA_RIGHT = 200, 300  # How far the camera looks past the screen's edges.

ROAD_SIZE = (1024, 426)
PAVEMENT_Y = 396  # Upwards, as in the layout.
LANE_EDGES = (46, 171, 301, 400)  # Downwards in the road's picture.
TARMAC = SLATE.mix(LILAC, 0.6).mix(WHITE, 0.22)


def road():
    width, height = ROAD_SIZE
    top, first, second, bottom = LANE_EDGES

    def kerb(y, depth):
        return rect(0, y, width, depth, WHITE) + rect(0, y, 128, depth, CORAL.light).repeat(4, 256)

    grit = [ellipse(x, y, 13, 3, TARMAC.shade) + ellipse(x + 24, y + 9, 6, 2, TARMAC.light)
            for x, y in ((90, 76), (420, 146), (760, 92), (250, 214), (600, 276), (930, 226), (60, 372), (500, 330),
                         (820, 378))]
    paint = WHITE.alpha(0.16)
    chevrons = line([(-14, -24), (14, 0), (-14, 24)], paint, 13).repeat(3, 40)
    markings = [chevrons.at(x, y) + star(0, 0, 38, paint).scale(1, 0.62).at((x + 540) % width, y)
                for x, y in ((200, 110), (700, 236), (380, 352))]
    meadow = [tuft(22, GREEN).at(x - 22, height + 1) + flower(9, color).at(x, height - 10 - index % 2 * 6)
              for index, (x, color) in enumerate(zip(range(64, width, 128), (WHITE, ROSE, YELLOW, SKY.light) * 2))]
    return group(rect(0, 0, width, height, TARMAC), rect(0, first, width, second - first, TARMAC.mix(SLATE, 0.1)),
                 rect(0, second, width, height, TARMAC.mix(SLATE, 0.2)), grit, markings,
                 [box(128, y, 130, 8, CREAM, 4).repeat(4, 256) for y in (first, second)],
                 rect(0, 0, width, top, SAND.light), line([(70, 14), (58, 35)], SAND, 3).repeat(8, 128),
                 rect(0, 0, width, 12, GRASS), tuft(12, GREEN).at(40, 13).repeat(4, 256),
                 kerb(top - 10, 10), rect(0, top, width, 6, INK.alpha(0.12)), kerb(bottom, 8),
                 rect(0, bottom + 8, width, height, GRASS), meadow)


def chequers(columns, rows, side, color=INK.mix(SLATE)):
    return rect(0, 0, columns * side, rows * side, WHITE) + group(
        rect(column * side, row * side, side, side, color)
        for column in range(columns) for row in range(rows) if (column + row) % 2)


# Along the pavement; each stands on the origin.


def lamp():
    banner = polygon([(6, -170), (52, -170), (52, -104), (29, -118), (6, -104)], ROSE, 4) + star(29, -146, 14, YELLOW)
    lantern = group(polygon([(-17, -226), (17, -226), (11, -194), (-11, -194)], YELLOW.light, 4),
                    polygon([(-24, -224), (0, -246), (24, -224)], TEAL, 5), box(0, -192, 26, 7, TEAL, 3))
    return group(banner, line([(0, -190), (0, -6)], TEAL, 8), line([(0, -172), (54, -172)], TEAL, 5),
                 rect(-11, -26, 22, 26, TEAL.shade, (8, 8, 2, 2)), lantern)


def planter():
    blooms = [line([(x, -20), (x, y)], GREEN, 3) + flower(12, color).at(x, y) for x, y, color in
              ((-44, -44, ROSE), (-22, -54, WHITE), (0, -46, ORANGE), (22, -56, LILAC), (44, -44, RED))]
    return group(tuft(24).at(-33, -22).repeat(4, 22), blooms, rect(-60, -26, 120, 26, WOOD, (3, 3, 9, 9)).shaded(5))


def balloons(colors=(ROSE, YELLOW, SKY)):
    return group([line([(0, 0), (0, -90)], WHITE, 2).rotate(turn) + balloon(56, color).at(0, -height).rotate(turn)
                  for color, turn, height in zip(colors, (-17, 17, 0), (120, 116, 150))],
                 rect(-9, -10, 18, 10, GOLD, 4))


def gate(color, emblem, band):
    post = rect(-236, -236, 26, 236, WHITE, 8).inside(rect(-240, -30, 40, 22, color).repeat(6, 0, -44))
    board = box(0, -222, 500, 68, color, 18).shaded(6) + band.clip(box(0, -222, 476, 44, WHITE, 9))
    medal = scallop(0, -222, 52, 12, GOLD) + circle(0, -222, 43, WHITE) + emblem.at(0, -222)
    return group(bunting((-214, -188), (214, -188), 26, 30), post.mirrored(), board, medal,
                 balloons().at(-290, 0), balloons((MINT, CORAL, LILAC)).at(290, 0))


def crowd(name, color, *fans):
    """Animals who cheer behind a hoarding: (face, fur, shirt) for each."""
    rig = Rig(f"game/skeleton/P002/crowd/{name}")
    for index, (head, fur, shirt) in enumerate(fans):
        x, fan = (index - 1) * 88, f"fan{index}"
        rig.part(fan, rect(x - 24, -68, 48, 54, shirt, (18, 18, 0, 0)).shaded(6))
        for side in (-1, 1):
            paw = (x + side * 38, -82)
            rig.part(f"{fan}-arm{side}", line([(x + side * 18, -56), paw], shirt, 13) + circle(*paw, 8, fur),
                     pivot=(x + side * 18, -56), parent=fan)
        rig.part(f"{fan}-head", emoji(head, 60).standing(x, -60), pivot=(x, -62), parent=fan)
    rig.slot("hoarding", rect(-140, -40, 280, 40, color, (10, 10, 3, 3)).shaded(5)
             + star(-104, -21, 12, WHITE).repeat(3, 104) + heart(-52, -21, 10, WHITE).repeat(2, 104))

    cheer = rig.animation("aniCheer", 1.2)
    for index in range(len(fans)):
        cheer.move(f"fan{index}", y=hop(-11, 2, index / 3)).rotate(f"fan{index}-head", wave(7, 1, index / 3))
        for side in (-1, 1):
            cheer.rotate(f"fan{index}-arm{side}", wave(16 * side, 2, index / 3))
    return rig.bake()


ROAD = picture(f"{FOLDER}road.png", ROAD_SIZE, road())
LAMP = picture(f"{FOLDER}lamp.png", (120, 248), lamp().at(60, 248))
PLANTER = cutout(f"{FOLDER}planter.png", planter())
BALLOONS = cutout(f"{FOLDER}balloons.png", balloons())
START_GATE = cutout(f"{FOLDER}start-gate.png",
                    gate(BLUE, emoji("kick-scooter", 60), gold_star(15).at(-208, -222).repeat(9, 52)))
FINISH_GATE = cutout(f"{FOLDER}finish-gate.png", gate(RED, emoji("trophy", 58), chequers(22, 2, 22).at(-242, -244)))
START_LINE = picture(f"{FOLDER}start-line.png", (20, 354), rect(1, 0, 18, 354, WHITE.alpha(0.9)))
FINISH_LINE = picture(f"{FOLDER}finish-line.png", (89, 354), chequers(3, 12, 29.5))
CROWDS = [
    crowd("pets", PURPLE.light, ("cat-face", GOLD, TEAL), ("panda", SLATE, RED), ("dog-face", SAND, BLUE)),
    crowd("woods", TEAL, ("bear", BROWN, YELLOW), ("rabbit-face", SILVER, ROSE), ("fox", ORANGE, GREEN)),
    crowd("farm", ORANGE, ("pig-face", PINK, INDIGO), ("frog", GRASS, CORAL), ("koala", GREY, GOLD)),
]


def strip(name, pictures, y, start, end):
    """The pictures in turn, edge to edge."""
    width = pictures[0].size[0]
    return [sprite(name, pictures[index % len(pictures)], at=(start + index * width, y), anchor=(0, 0))
            for index in range(math.ceil((end - start) / width))]


def backgrounds():
    """From the sky forwards; each is as long as its share of the scrolling needs."""
    return [layer(name, strip("strip", pictures, ROAD_SIZE[1] - 4, 0, WIDTH + share * LONGEST_SCROLL))
            for name, pictures, share in
            (("scene04", town.SKIES, 0.05), ("scene03", town.HILLS, 0.15), ("scene02", town.ROWS, 0.25))]


def on_pavement(name, image, x):
    return sprite(name, image, at=(x, PAVEMENT_Y), anchor=(0.5, 0))


def fans(index, x):
    return skeleton("crowd", CROWDS[index % len(CROWDS)], play="aniCheer", at=(x, PAVEMENT_Y))


def verge(start, end):
    stretch = 2400
    return [[on_pavement("lamp", LAMP, x), on_pavement("planter", PLANTER, x + 560),
             on_pavement("lamp", LAMP, x + 1200), fans(index, x + 1680), on_pavement("balloons", BALLOONS, x + 1880)]
            for index, x in enumerate(range(start, end - stretch + 400, stretch))]


def track(race):
    """A race has a start and a finish line; the chase has neither."""
    end = LONGEST_SCROLL + WIDTH + CAMERA_RIGHT
    paving = strip("road", [ROAD], 0, -CAMERA_LEFT, end)
    if not race:
        return layer("bg_track", paving, verge(300, end))

    start, finish = LEAD_X + 110, LEAD_X + TRACK_LENGTH + 110
    lines = [sprite(name, image, at=(x, ROAD_SIZE[1] - LANE_EDGES[-1]), anchor=(0.5, 0))
             for name, image, x in (("startLine", START_LINE, start), ("finishLine", FINISH_LINE, finish))]
    return layer("bg_track", paving, lines, verge(1500, finish - 900),
                 on_pavement("startGate", START_GATE, start + 223), fans(0, 300), fans(1, start + 223),
                 on_pavement("finishGate", FINISH_GATE, finish),
                 [fans(index, finish + 480 * index) for index in range(-2, 3)])
