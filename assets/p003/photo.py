"""The big photo: a performer on the savanna, with a giraffe that wants to be in the picture too."""

from baker import *
from common.scenery import cloud, flower, hills, scatter, sparkle, sun, tuft
from performers.body import HEAD
from performers.cast import CAST
from performers.portraits import standing

from .items import GROUPS

FOLDER = "game/P003_photo"
PHOTO = (470, 580)
WINDOW = (20, 20, 430, 490)
FACE, ZOOM = (200, 318), 1.1
SMALLEST_ITEM = 92
FAINT = 135  # The game marks an item that it wants by showing it as opaque as the layout has it.


def giraffe():
    """Around the middle of its head; the neck runs down to the right."""
    coat, patch = YELLOW, ORANGE.mix(BROWN, 0.35)
    spots = [blob([polar(radius * share, turn, (x, y)) for turn,
                   share in zip(range(0, 360, 72), (1, 0.8, 1.1, 0.85, 1))], patch)
             for x, y, radius in ((52, 62, 15), (30, 104, 14), (74, 112, 17), (56, 158, 18), (100, 170, 15),
                                  (84, 216, 19),
                                  (116, 262, 18), (86, 290, 14), (122, 336, 20))]
    neck = path("M-6 20L44 0Q120 120 170 420H96Q66 180 -6 20Z", coat).inside(spots)
    mane = stroke("M42 4Q118 120 168 420", BROWN, 22, (0, 17))
    ear = (ellipse(60, -22, 25, 13, coat) + ellipse(60, -21, 16, 7, PINK)).rotate(-14)
    horn = line([(15, -36), (20, -70)], coat.shade, 11) + circle(20, -72, 11, BROWN).lit()
    eye = group(ellipse(19, -8, 7, 9, INK), circle(17, -11, 2.8, WHITE), line([(24, -13), (30, -17)], INK, 2.5),
                ellipse(32, 10, 8, 5.5, CORAL.alpha(0.6)))
    muzzle = group(ellipse(0, 38, 44, 31, PEACH).shaded(5), ellipse(14, 26, 3.5, 5, BROWN).mirrored(),
                   path("M-18 42Q0 48 18 42Q14 62 0 62Q-14 62 -18 42Z", BERRY).inside(ellipse(0, 62, 10, 8, PINK)))
    head = group((ear + horn).mirrored(), ellipse(0, -2, 44, 46, coat).inside(circle(0, -42, 13, patch)).shaded(5),
                 eye.mirrored(), muzzle)
    return group(mane, neck, head.rotate(-14))


def acacia(color):
    return group(line([(0, 0), (2, -50), (-22, -84)], BROWN.light, 8), line([(2, -50), (26, -86)], BROWN.light, 7),
                 ellipse(0, -92, 64, 17, color), ellipse(-8, -106, 38, 14, color))


def savanna(sky, land):
    width, height = PHOTO
    return group(rect(0, 0, width, height, sky), sun(34).at(74, 78), cloud(110).at(226, 66), cloud(80).at(36, 196),
                 hills([392, 360, 396, 372], land.pale, height, width), acacia(GRASS).scale(0.8).at(58, 400),
                 hills([424, 440, 416, 436], land.light, height, width), giraffe().at(366, 116),
                 scatter([tuft(24, GRASS), flower(10, WHITE)], 30, 450, 410, 56, 12, turn=6)).clip(rect(*WINDOW, WHITE))


def mount(paper, scene, *trim):
    return group(rect(1, 1, PHOTO[0] - 2, PHOTO[1] - 2, paper.shade, 16),
                 rect(1, 1, PHOTO[0] - 5, PHOTO[1] - 6, paper, 15),
                 scene, trim)


def in_photo(shape):
    return shape.scale(ZOOM).at(*FACE)


def performer(who):
    """Down to a little below the window, which the game clips it to."""
    figure = standing(who, mouth="smile", arms=((14, 0), (60, 75)), hand="fist").at(0, -HEAD[1])
    return sprite(f"role_{who.number:02d}", piece(f"{FOLDER}/role/{who.number:03d}.png", in_photo(figure),
                                                  within=PHOTO))


def item(kind, number, drawing):
    sticker = in_photo(drawing).bordered(3.5)
    x, y, width, height = sticker.bounds()
    size = [max(SMALLEST_ITEM, side + 2) for side in (width, height)]
    middle = (x + width / 2, y + height / 2)
    image = picture(f"{FOLDER}/items/{kind}{number:02d}.png", size, sticker.at(-middle[0], -middle[1]), centred=True)
    return sprite(f"{kind}_{number:02d}", image, at=(middle[0], PHOTO[1] - middle[1]), alpha=FAINT)


CAPTION = (PHOTO[0] / 2, 544)
hearts = group(heart(34 * (index - 2), 0, 17 - 3 * abs(index - 2), color) for index, color in enumerate(CANDY[:5]))
SNAPSHOT = picture(f"{FOLDER}/giraffe_photo.png", PHOTO,
                   mount(WHITE, savanna(linear(SKY.light, SKY.pale, WHITE), LIME), hearts.at(*CAPTION)))
ENTRY = picture(f"{FOLDER}/vote/photo_frame.png", PHOTO,
                mount(CREAM, savanna(linear(PINK, PEACH.light, YELLOW.pale), LIME),
                      rect(*WINDOW, WHITE).traced(GOLD, 7),
                      group(star(0, 0, 20, GOLD), sparkle(13, ROSE).at(46, 0).mirrored(),
                            line([(80, 0), (190, 0)], GOLD, 7, (0, 18)).mirrored()).at(*CAPTION)))


def giraffe_photo(**placement):
    x, y, width, height = WINDOW
    return sprite("giraffePhoto", SNAPSHOT,
                  layer("setLayer", at=(x, PHOTO[1] - y - height), size=(width, height)),
                  layer("role", map(performer, CAST)),
                  (layer(kind, (item(kind, number, drawing) for number, drawing in enumerate(drawings, 1)))
                   for kind, drawings in GROUPS.items()), **placement)
