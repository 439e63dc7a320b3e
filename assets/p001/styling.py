"""The hood that makes hairstyles, and the panel to choose them from."""

from baker import *
from common.scenery import bulb, face, gold_star, scallop
from common.widgets import panel, round_button
from p001.room import FOLDER
from performers.cast import BOYS, CAST, GIRLS
from performers.portraits import portrait

MACHINE = f"{FOLDER}/hairmachine"
TILE = (148, 148)
PANEL_SIZE = (368, 620)

# In the order of the game's hair tables.
GIRLS_HAIR, BOYS_HAIR = (4, 7, 6, 9, 5, 8), (3, 6, 7, 4, 5, 8)


def hood():
    """Around the middle of its rim, under a pole that reaches the ceiling when the hood is down."""
    dome = path("M-186 0C-196 -140 -110 -206 0 -206C110 -206 196 -140 186 0Z", LILAC, (-188, -206, 376, 206))
    lamps = [bulb(9, color.light).at(x, 0) for x, color in zip(range(-160, 161, 40), CANDY * 2)]
    muff = box(192, -56, 34, 76, GOLD, 16).lit(6)
    return group(
        box(0, -300, 26, 220, SILVER).shaded(8),
        box(0, -230, 46, 11, GREY, 5).repeat(4, 0, -16),
        box(0, -206, 96, 30, GOLD, 14).lit(6), muff.mirrored(),
        dome.inside(scallop(0, -236, 100, 12, PURPLE.light)).shaded(20).shiny(0.2, 0.36, 1.1, -52),
        box(0, -76, 150, 82, WHITE, 40).shaded(6),
        face(110).at(0, -80),
        gold_star(22).at(124, -66).mirrored(),
        box(0, 0, 396, 40, PURPLE, 20).shaded(7), lamps)


HOOD = picture(f"{MACHINE}/hood.png", (430, 430), hood().at(215, 404))
HOOD_ANCHOR = (0.5, 26 / 430)
STEAM = particles(f"{MACHINE}/steam.plist",
                  picture(f"{MACHINE}/steam.png", (96, 96),
                          scallop(0, 0, 38, 7, WHITE).shaded(7), centred=True), 60, duration=1.3, life=(0.7, 0.1),
                  size=(70, 16), end_size=150, angle=(90, 105), speed=(380, 70), outwards=-260, area=(170, 20),
                  end_color=PINK.alpha(0.3), fade=False, end_rotation=(0, 90))

PANEL = picture(f"{MACHINE}/panel.png", PANEL_SIZE, panel(*PANEL_SIZE, CREAM, PURPLE), centred=True)
TILE_FLOOR = picture(f"{MACHINE}/floor.png", TILE, box(0, 0, 144, 144, SKY.light, 32),
                     box(0, 0, 134, 134, SKY.pale, 27), circle(0, 0, 56, WHITE.alpha(0.6)), centred=True)
# Pink, so that no colour of hair fades into it.
picture(f"{MACHINE}/b.png", TILE, box(0, 0, *TILE, ROSE), box(0, 0, 130, 130, PINK.light, 25), centred=True)
picture(f"{MACHINE}/c.png", (96, 96), round_button(emoji("hourglass-not-done", 66), RED, 96), centred=True)
UNDO = picture(f"{MACHINE}/revocation01.png", (96, 96), round_button("undo", ORANGE, 96), centred=True)
picture(f"{MACHINE}/revocation02.png", (96, 96), round_button("undo", ORANGE.shade, 86), centred=True)


def samples(who):
    """Each hairstyle on the performer who will wear it, in the performer's own colour of hair."""
    hair_numbers = BOYS_HAIR if who.is_boy else GIRLS_HAIR
    return [
        picture(f"{MACHINE}/{who.skin_name}_{index:02d}.png", TILE,
                portrait(who, "happy", "smile", hair).fit(132, 126), centred=True)
        for index, hair in enumerate(hair_numbers, 1)
    ]


SAMPLES = {who: samples(who) for who in CAST}
# The layout shows the first girl's and the first boy's; the game puts in the performer's own.
GIRLS_SAMPLES, BOYS_SAMPLES = SAMPLES[GIRLS[0]], SAMPLES[BOYS[0]]
