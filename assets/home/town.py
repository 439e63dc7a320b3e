"""All of the town that stands still, and its clouds."""

from baker import *
from common.scenery import bush, cloud, fence, flower, gold_star, hills, pine, rainbow, scatter, skyline, tree, tuft

from .facades import GROUND, HILL, STREET

FOLDER = "game/P032_main/"
AIR = SKY.pale
KERB = 694
TOWER_X = WIDTH / 2
SCREEN_Y, BUGLES_Y = 232, 112
CLOUD_FLOOR = 190  # The clouds stay above this line, and pass behind whatever reaches over it.
CLOUD_PLACES = ((150, 170, 116), (130, 520, 52), (110, 790, 44), (160, 1130, 120))  # Width, x and y.


def sky():
    return group(rect(0, 0, *SCREEN, linear(SKY, (0.3, SKY.light), (0.52, CREAM), (1, CREAM))),
                 rainbow(430, 15).hazy(WHITE, 0.3).at(TOWER_X, 470),
                 [cloud(width, WHITE.mix(AIR, 0.3)).at(x, y) for width, x, y in ((260, 70, 300), (240, 1310, 270))])


def far_land():
    return group(skyline(-10, 300, 420, LILAC.pale, tallest=150, seed=4),
                 skyline(1100, 1400, 420, LILAC.pale, tallest=150),
                 hills([372, 392, 350, 318, 350, 388, 364], MINT.mix(GRASS).light),
                 emoji("circus-tent", 104).hazy(AIR, 0.15).standing(1304, 412),
                 [pine(height, TEAL.mix(GREEN)).hazy(AIR).at(x, y)
                  for height, x, y in ((70, 570, 340), (64, 794, 340))])


def hill():
    return group(hills([440, 366, 336, 334, 336, 366, 440]),
                 tree(170, GREEN, RED).at(160, 392), tree(170, PINK, WHITE).at(1204, 392),
                 hills([500, 470, 490, 480, 490, 470, 500], GRASS.mix(LIME)),
                 scatter([flower(7, WHITE), tuft(14), flower(7, PINK, WHITE), tuft(12)], 0, 420, WIDTH, 220, 110,
                         turn=10))


def music_tower():
    """The mast that carries the screen and the bugles; around the middle of the screen."""
    legs = line([(-44, 40), (-62, 132)], CORAL, 12).mirrored() + line([(-46, 66), (58, 116)], CORAL.shade, 7).mirrored()
    mast = rect(-9, -170, 18, 130, WHITE, 9).inside(box(0, -160, 40, 9, CORAL).rotate(-30, (0, -160)).repeat(7, 0, 19))
    return group(legs, mast, glow(0, -186, 60, WHITE, 0.6), gold_star(34).bordered(3).at(0, -186))


def homes(houses):
    return group(group(ellipse(0, GROUND, 186, 13, GREEN.dark.alpha(0.25)), house.facade).at(house.x, house.y)
                 for house in houses)


def hilltop():
    hedges = [bush(width, GREEN, blossom).at(x, 374)
              for width, blossom, x in ((60, WHITE, 556), (60, PINK, 826))]
    return group(music_tower().at(TOWER_X, SCREEN_Y), homes(HILL), hedges)


def palm():
    frond = path("M0 0C24 -40 78 -40 104 6C84 -6 76 2 70 -8C56 2 48 -2 42 -10C30 2 14 4 0 0Z", GREEN).shaded(6)
    trunk = path("M-14 0Q-2 -90 -24 -170H-6Q22 -90 16 0Z", WOOD).inside(
        box(0, -20, 70, 7, BROWN.alpha(0.5)).repeat(7, 0, -22))
    crown = group(frond.scale(size).rotate(turn) for turn, size in ((-52, 0.75), (-14, 0.9), (28, 0.8))).mirrored()
    return trunk + group(crown, circle(9, 8, 11, BROWN).lit(3).mirrored()).at(-15, -170)


def street_lamp():
    return group(rect(-4, -130, 8, 130, INDIGO), rect(-11, -16, 22, 16, INDIGO, (8, 8, 2, 2)),
                 glow(0, -146, 40, YELLOW, 0.6),
                 circle(0, -146, 17, YELLOW.light).lit(4), box(0, -129, 22, 7, INDIGO, 4),
                 polygon([(-17, -158), (0, -176), (17, -158)], INDIGO, 4))


def street():
    pavement = rect(0, 662, WIDTH, KERB - 662, SAND.light).inside(line([(8, 662), (0, KERB)], SAND, 3).repeat(26, 56))
    road = group(rect(0, KERB, WIDTH, HEIGHT - KERB, LILAC.mix(SLATE, 0.4)), rect(0, KERB - 4, WIDTH, 9, WHITE),
                 rect(0, KERB + 5, WIDTH, 5, SLATE.alpha(0.3)), box(30, 736, 56, 7, CREAM, 4).repeat(14, 108.5))
    gardens = group(tree(250, GREEN.mix(LIME, 0.3), ORANGE).at(62, 650), palm().at(1300, 650),
                    fence(-10, 190, 664, 56, WHITE), fence(1186, WIDTH + 40, 664, 56, WHITE),
                    [emoji(name, 54).standing(x, 668)
                     for name, x in zip(("sunflower", "tulip") * 2, (20, 96, 1262, 1340))])
    return group(pavement, gardens, road, homes(STREET), street_lamp().at(148, 680).mirrored(TOWER_X),
                 [bush(52, GREEN, blossom).at(x, 680) for x, blossom in ((512, PINK), (851, YELLOW))])


def verge():
    return bush(190, GREEN.shade, WHITE).at(10, 790) + bush(120, GREEN, PINK).at(116, 792)


TOWN = picture(FOLDER + "town.png", SCREEN, sky(), far_land(), hill(), hilltop(), street())
VERGES = piece(FOLDER + "vergeLeft.png", verge()), piece(FOLDER + "vergeRight.png", verge().flip(TOWER_X))
ROOFTOPS = piece(FOLDER + "rooftops.png", hilltop().clip(rect(0, 0, WIDTH, CLOUD_FLOOR, WHITE)))
CLOUDS = [(cutout(f"{FOLDER}cloud{number}.png", cloud(width)), (x, HEIGHT - y))
          for number, (width, x, y) in enumerate(CLOUD_PLACES, 1)]
