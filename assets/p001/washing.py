"""What the hair is washed with: shampoos, hands, soap bubbles, the shower and the dryer."""

from baker import *
from baker.motion import wave
from baker.rig import Rig
from common.scenery import scallop
from common.widgets import panel
from p001.room import FOLDER, suds
from performers.washing import SHAMPOO_COLORS

FRUITS = ("strawberry", "tangerine", "lemon", "kiwi-fruit", "blueberries", "grapes")
NOZZLE = -92


def bottle(color, fruit):
    body = path("M-24 -52H24Q50 -40 52 14Q52 58 30 58H-30Q-52 58 -52 14Q-50 -40 -24 -52Z", color, (-52, -52, 104, 110))
    nozzle = polygon([(-12, -66), (-5, NOZZLE), (5, NOZZLE), (12, -66)], color.shade, 4)
    return group(nozzle,
                 body.shaded(10).shiny(0.24, 0.24, 0.8, -60),
                 box(0, -60, 52, 22, color.dark, 8).shaded(5), scallop(0, 12, 31, 10, WHITE),
                 emoji(fruit, 44).at(0, 12))


def dollop(color):
    swirl = (ellipse(0, 4, 48, 20, color), ellipse(-2, -14, 35, 17, color),
             path("M-22 -24Q-20 -40 0 -42Q8 -44 8 -54Q28 -36 18 -22Q0 -14 -22 -24Z", color, (-22, -54, 44, 36)))
    return group(group(swirl).bordered(3), (layer.lit(6) for layer in swirl))


# The game holds the origin at (86, 6) from the crown and tips the bottle 60 degrees to the left. Drawn at BOTTLE_AT it
# pours onto the head, and for its drops "down" lies to the lower left.
BOTTLE_AT = (30, -16)
SPOUT = (BOTTLE_AT[0], BOTTLE_AT[1] + NOZZLE + 10)
shampoo = Rig("game/skeleton/P001/shampoo/shampoo")
shampoo.part("drop", pivot=SPOUT)
shampoo.part("bottle", pivot=BOTTLE_AT)
SHAMPOO_SKINS = [f"shampoo{number:02d}" for number in range(1, 7)]
for number, (skin, color, fruit) in enumerate(zip(SHAMPOO_SKINS, SHAMPOO_COLORS, FRUITS), 1):
    shampoo.skin(skin, {"bottle": bottle(color, fruit).at(*BOTTLE_AT), "drop": circle(*SPOUT, 13, color).lit()})
    picture(f"{FOLDER}/Shampoo_y/{number:02d}.png", (112, 120), dollop(color), centred=True)


def dripping(seconds):
    return seconds % 0.4 / 0.4


shampoo.animation("aniIdle", 1).scale("drop", 0)
(shampoo.animation("aniRun", 1.2).scale("bottle", lambda t: 1 - 0.8 * dripping(t) * (1 - dripping(t)), 1).move(
    "drop", lambda t: -50 * dripping(t)**2,
    lambda t: -14 + 36 * dripping(t)**2).scale("drop", lambda t: min(1, 4 * dripping(t), 8 * (1 - dripping(t))) *
                                               (t < 1.19)))
SHAMPOO = shampoo.bake()

BAR_SIZE = (176, 616)
BAR = picture(f"{FOLDER}/bar.png", BAR_SIZE, panel(*BAR_SIZE, CREAM, TEAL), centred=True)
BAR_SHELF = cutout(f"{FOLDER}/bar_shelf.png", box(0, 0, 124, 12, MINT.light, 6).shaded(4))


def glove():
    """The right hand, from behind, around its palm."""
    fingers = [
        line([(x * 0.7, 0), (x, -length)], YELLOW, 21) for x, length in ((-25, 54), (-3, 64), (19, 58), (39, 40))
    ]
    hand = group(fingers, line([(-14, 18), (-48, -6)], YELLOW, 22), ellipse(4, 8, 36, 38, YELLOW))
    return group(hand.bordered(3, ORANGE), hand.shaded(5),
                 box(5, 48, 66, 22, ROSE, 11).lit(5), suds((-22, -58, 13), (-4, -68, 15), (18, -62, 12), (42, -42, 10)))


hands = Rig("game/skeleton/P001/hands/hands")
hands.part("left", glove().rotate(-18).at(62, 0).flip(), pivot=(-76, 44))
hands.part("right", glove().rotate(-18).at(62, 0), pivot=(76, 44))
(hands.animation("aniRun",
                 0.5).move("left", wave(9),
                           wave(12, phase=0.25)).rotate("left",
                                                        wave(9)).move("right", wave(9),
                                                                      wave(-12, phase=0.25)).rotate("right", wave(9)))
HANDS = hands.bake()

picture(f"{FOLDER}/pp.png", (104, 104),
        circle(0, 0, 48, radial((0.45, WHITE.alpha(0.25)), (0.85, SKY.alpha(0.55)), (1, BLUE.alpha(0.7)))),
        ring(0, 0, 48, WHITE, 4), arc(0, 0, 38, 100, 170, ROSE.alpha(0.6), 6),
        arc(0, 0, 38, 175, 215, YELLOW.alpha(0.7), 6), arc(0, 0, 34, -72, -30, WHITE, 8), circle(-4, -35, 4, WHITE),
        centred=True)

# Each tool is drawn around the point by which it is held.


def tool(name, frame, *shapes):
    """Its picture, and the anchor that is the drawing's origin."""
    x, y, width, height = frame
    return picture(f"{FOLDER}/{name}.png", (width, height), group(shapes).at(-x, -y)), (-x / width, 1 + y / height)


HOSE = "M30 40C80 110 170 110 280 84S520 50 660 76S900 100 1000 80"
ROSE_HEAD = group(
    path("M-58 0Q-52 -52 0 -54Q52 -52 58 0Z", BLUE, (-58, -54, 116, 54)).lit(9),
    ellipse(0, 2, 62, 22, WHITE).shaded(4), ellipse(0, 4, 50, 15, SKY.light),
    [circle(x, y, 3.5, BLUE.dark) for x, y in ((-34, 4), (-17, -2), (-17, 10), (0, 4), (17, -2), (17, 10), (34, 4))])
SHOWER, SHOWER_ANCHOR = tool("shower", (-160, -150, 1140, 270), stroke(HOSE, GREY, 22), stroke(HOSE, SILVER, 16),
                             stroke(HOSE, WHITE, 16, (4, 10), "butt"),
                             stroke("M-62 -92Q-26 -92 -14 -40L26 34", BLUE, 38).shaded(8),
                             line([(-4, -20), (20, 24)], YELLOW, 44).shaded(7),
                             line([(-12, -16), (4, 14)], WHITE.alpha(0.55), 6),
                             ROSE_HEAD.rotate(48).at(-96, -68))
SHOWER_MOUTH = (-102, 62)
WATER = particles(f"{FOLDER}/water.plist",
                  picture(f"{FOLDER}/drop.png", (48, 48),
                          circle(0, 0, 20, SKY).lit(), centred=True), 130, duration=FOREVER, life=(0.55, 0.08),
                  size=(13, 4), end_size=17, angle=(218, 13), speed=(400, 50), gravity=(0, -620), area=(22, 22),
                  end_color=WHITE.alpha(0.35), fade=False)

BARREL = path("M-112 -104Q-30 -128 22 -128A54 54 0 0 1 22 -20Q-30 -20 -112 -44Z", ROSE, (-112, -128, 188, 108))
DRYER, DRYER_ANCHOR = tool(
    "blower", (-150, -140, 240, 226),
    group(
        line([(8, -40), (22, 56)], PURPLE, 44).shaded(8),
        box(-8, 2, 14, 26, YELLOW, 6).rotate(-8), BARREL.lit(13),
        polygon([(-140, -116), (-104, -106), (-104, -42), (-140, -32)], PURPLE, 10).shaded(7),
        circle(22, -74, 35, WHITE),
        star(22, -73, 27, YELLOW).lit(),
        line([(-80, -88), (-80, -60)], WHITE.alpha(0.6), 6).repeat(3, 16)).bordered(5))
DRYER_MOUTH = (-146, 74)
GUST = picture(f"{FOLDER}/gust.png", (64, 64), stroke("M28 6H-14C-30 6 -30 -16 -16 -16Q-8 -16 -8 -8", WHITE, 8),
               line([(20, 18), (-6, 18)], WHITE, 7), centred=True)
AIR = particles(f"{FOLDER}/air.plist", GUST, 14, duration=FOREVER, life=(0.5, 0.08), size=(40, 8), end_size=78,
                angle=(182, 13), speed=(420, 60), area=(4, 26), color=WHITE, end_color=YELLOW.alpha(0.45), fade=False)
