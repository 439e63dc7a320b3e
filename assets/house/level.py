"""The level button: the performer's head in a ring that fills with stars, over the number of the level."""

from baker import *
from common.scenery import scallop
from performers.cast import CAST
from performers.portraits import portrait

FOLDER = "game/P032_main/level/"
SIZE = 140
RING = 53

PLATE = picture(FOLDER + "plate.png", (SIZE, SIZE + 12), circle(0, 0, 66, WHITE).shadowed(0, 5),
                ring(0, 0, RING, LILAC.pale, 14), centred=True)
BAR = picture(FOLDER + "ring.png", (124, 124), ring(0, 0, RING, GOLD, 14), ring(0, 0, RING + 2, YELLOW, 5),
              centred=True)
ROSETTE = cutout(FOLDER + "rosette.png", scallop(0, 0, 26, 10, PURPLE.dark).shaded(4).bordered(3).shadowed(0, 3))
HEADS = [picture(f"{FOLDER}{who.number:03d}.png", (92, 92),
                 circle(0, 0, 45, who.color.pale).inside(portrait(who).scale(0.34).at(0, 8)), centred=True)
         for who in CAST]


def level_button():
    """The game moves it into the upper right corner, and drags no props over "unTouch"."""
    middle = (SIZE / 2, SIZE / 2)
    below = (SIZE / 2, -16)
    return layer("levelButton",
                 sprite("plate", PLATE, at=middle), sprite("01", BAR, at=middle), sprite("role", HEADS[0], at=middle),
                 sprite("rosette", ROSETTE, at=below), number("num", "1", at=(below[0], below[1] + 2), scale=0.56),
                 layer("unTouch", size=(SIZE, SIZE + 30), at=(0, -30)),
                 size=(SIZE, SIZE), anchor=(0.5, 0.5), at=(WIDTH - 82, HEIGHT - 82))
