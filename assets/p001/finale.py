"""The album of photos, and the stage on which the chosen one is shown."""

from baker import *
from common.scenery import (balloon, bulb, bunting, curtain, face, floorboards, flower, gold_star, ground_shadow,
                            pattern, scatter, sparkle, spotlight, sunburst, valance)
from common.widgets import panel, ribbon, round_button
from p001.catwalk import PHOTO_SIZE
from p001.room import FOLDER

SHOW = f"{FOLDER}/show"
ALBUM_SIZE = (930, 560)


def photo_mount():
    """The place of a photo, which shows when there are too few to fill the page."""
    width, height = PHOTO_SIZE[0] - 8, PHOTO_SIZE[1] - 8
    corner = polygon([(-width / 2, -height / 2), (44 - width / 2, -height / 2), (-width / 2, 44 - height / 2)], PINK, 6)
    sign = group(box(0, -44, 50, 26, PINK, 9), box(0, 0, 132, 86, PINK, 20), circle(0, 2, 32, WHITE),
                 heart(0, 3, 17, PINK), sparkle(16, GOLD).at(76, -58))
    return group(box(0, 0, width, height, PINK.pale.mix(WHITE, 0.5), 6),
                 box(0, 0, width - 28, height - 28, WHITE, 10).traced(PINK.light, 4, (12, 12)), corner.mirrored(),
                 corner.mirrored().scale(1, -1), sign)


def album():
    width, height = ALBUM_SIZE
    paper = pattern(star(0, 0, 11, PINK.light), -420, -196, 840, 400, 70)
    heading = ribbon(300, 70, PURPLE) + gold_star(20).at(100, -2).mirrored() + emoji("camera-with-flash",
                                                                                     84).bordered(4).at(0, -8)
    mounts = photo_mount().at(-281, 28).repeat(3, PHOTO_SIZE[0] + 20)
    return group(panel(width, height - 56, PINK.pale, ROSE).at(0, 28), paper.at(0, 28), mounts,
                 heading.at(0, 54 - height / 2))


ALBUM = picture(f"{SHOW}/album.png", ALBUM_SIZE, album(), centred=True)
ARROWS = {
    side: picture(f"{SHOW}/{side}.png", (96, 96), round_button(sign, GREEN, 96), centred=True)
    for side, sign in (("left", "back"), ("right", "next"))
}


def badge(name, color, features):
    picture(f"{SHOW}/{name}.png", (84, 84),
            circle(0, 0, 37, WHITE).shadowed(0, 3),
            circle(0, 0, 32, color).lit(5), features, centred=True)


badge("xiaolian", YELLOW, face(56).at(0, 2))
badge("xiaolian1", SKY.light, ellipse(12, -3, 3.8, 5.3, INK).mirrored() + line([(-8, 14), (8, 12)], INK, 3.5))


def podium():

    def step(top, half, color):
        return group(ellipse(0, top + 44, half, 22, color.shade), rect(-half, top, 2 * half, 44, color.shade),
                     ellipse(0, top, half, 22, color.light),
                     (bulb(6).at(x, top + 42 - 14 * (x / half)**2) for x in range(40 - half, half - 20, 44)))

    return group(ground_shadow(0, 726, 760).scale(1, 0.5, (0, 726)), step(676, 326, PURPLE), step(636, 238, ROSE))


def balloons():
    spots = ((-50, -250, ROSE, -12), (46, -270, SKY, 10), (0, -340, YELLOW, 0), (0, -196, MINT, 3))
    return group(
        (line([(x, y + 50), (0, -30)], WHITE, 2.5) for x, y, *_ in spots),
        (balloon(104, color).cut(rect(-30, 60, 60, 100, WHITE)).rotate(turn).at(x, y) for x, y, color, turn in spots),
        ground_shadow(0, 0, 130),
        emoji("wrapped-gift", 96).standing(0, 4))


STAGE = picture(f"{SHOW}/bg.png", SCREEN,
                rect(0, 0, *SCREEN, radial(CREAM, SKY.light, BLUE.light, centre=(0.5, 0.45), radius=0.62)),
                sunburst().at(WIDTH / 2, 360),
                scatter([gold_star(18), sparkle(18), heart(0, 0, 13, PINK)], 180, 110, 1000, 440, 34, seed=2),
                floorboards(610),
                bunting((150, 70), (682, 60), 70).mirrored(WIDTH / 2),
                spotlight(760, 420, WHITE).rotate(-32).at(240, 20).mirrored(WIDTH / 2),
                podium().at(WIDTH / 2, 0),
                curtain(240).mirrored(WIDTH / 2), valance(depth=70),
                balloons().at(290, 700).mirrored(WIDTH / 2))


def gilt_frame():
    width, height = PHOTO_SIZE
    rim = box(0, 0, width + 44, height + 44, GOLD, 26).shaded(7).cut(box(0, 0, width - 8, height - 8, WHITE, 10))
    beads = box(0, 0, width + 20, height + 20, WHITE, 16).traced(WHITE, 9, (0, 22.4))
    posy = group(
        ellipse(-26, 6, 20, 9, GREEN).rotate(20), ellipse(6, -28, 9, 20, GREEN), flower(27, ROSE),
        flower(16, WHITE).at(-30, 14))
    return group(rim, beads,
                 posy.at(width / 2 + 4, height / 2 + 2).mirrored(),
                 emoji("crown", 84).bordered(3).at(0, -height / 2 - 38))


GILT_FRAME = picture(f"{SHOW}/frame.png", (360, 560), gilt_frame().at(180, 280))
BLANK_PHOTO = picture(f"{SHOW}/blank.png", PHOTO_SIZE, rect(0, 0, *PHOTO_SIZE, LILAC))
