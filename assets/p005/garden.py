"""The hilltop on which the finished tower stands, and the beanstalk that holds the three flowers."""

from baker import *
from common.scenery import bush, cloud, fence, flower, hills, pine, scatter, tree, tuft

from .decorations import FOLDER
from .night import FAR, MIDDLE_LAND, dusky, mountain, starry_sky, toadstool

TOWER_FOOT = (690, 660)
# Where the stems stand. From the archer's shoulder the blossoms lie 11 degrees down, and 8 and 25 degrees up.
FLOWER_FEET = ((1044, 716), (1084, 474), (1024, 250))


def leaf(length, color=GREEN):
    """Growing to the left from the origin."""
    blade = path("M0 0C-30 -34 -120 -34 -170 -8C-130 34 -40 34 0 0Z", color, (-170, -26, 170, 52)).shaded(9)
    return (blade + stroke("M-4 0Q-80 6 -146 -6", color.light, 4)).scale(length / 170)


def beanstalk():
    stalk = [(1200, 790), (1170, 660), (1204, 540), (1190, 420), (1180, 330), (1150, 256), (1152, 170), (1180, 120)]
    curl = stroke("M1180 120C1230 80 1270 130 1240 156C1220 172 1196 150 1214 136", GREEN, 12)
    leaves = [leaf(length, color).rotate(turn).at(x, y) for x, y, length, turn, color in (
        (1196, 478, 210, -2, GREEN), (1148, 256, 210, -2, GREEN), (1180, 620, 130, 160, GRASS),
        (1186, 400, 140, 150, GRASS), (1148, 200, 100, 170, GRASS))]
    return group(leaves, curl, curve(stalk, GREEN.shade, 30), curve(stalk, GREEN, 18).at(-4, 0))


def garden():
    lawn = GRASS.mix(TEAL, 0.35).mix(NIGHT, 0.1)
    x, y = TOWER_FOOT
    blooms = [flower(12, color) for color in (PINK, WHITE, YELLOW.light)] + [tuft(24, lawn.shade.shade)] * 2
    way = path(f"M{x - 56} {y - 6}H{x + 56}Q{x + 60} {y + 50} {x + 10} {HEIGHT}"
               f"H{x - 220}Q{x - 60} {y + 60} {x - 56} {y}Z", SAND)
    return group(starry_sky((384, 156), ROSE.mix(PEACH)), [cloud(width, FAR.mix(WHITE, 0.3)).at(*at) for width, at in
                                                           ((200, (130, 300)), (150, (1290, 280)))],
                 [mountain(*peak) for peak in ((90, 360), (420, 420), (1300, 350), (990, 430))],
                 hills([560, 530, 580, 590, 560, 520], MIDDLE_LAND), dusky(pine(200, TEAL), 0.3).at(1300, 650),
                 dusky(tree(280, GREEN, PINK), 0.2).at(70, 690), fence(150, 440, 668, 62, LILAC.light),
                 hills([680, 660, 626, 622, 648, 640], lawn), scatter(blooms, 20, 696, WIDTH - 40, 60, 32, 3, turn=8),
                 way, ellipse(x, y - 2, 280, 16, INK.alpha(0.16)), beanstalk(), bush(190, GREEN, PINK).at(1210, 776),
                 toadstool(84).at(220, 750), toadstool(54, ORANGE).at(290, 758))


GARDEN = picture(f"{FOLDER}/bg_outside.png", SCREEN, garden())
