"""What a poster is made of: backgrounds, titles and ornaments."""

from baker import *
from common.scenery import (balloon, bulb, bunting, bush, cloud, curtain, flower, floorboards, gold_star, hills, moon,
                            pattern, rainbow, scallop, scatter, sparkle, spotlight, sun, sunburst, tree, tuft, valance)
from common.title import logo
from common.widgets import ribbon

FOLDER = "game/P004_poster/"
W, H = POSTER = (486, 612)
GROUND = 500  # The performer's feet come 50 below it.
TITLE = (740, 360)  # The game shows a title at half its size.
ORNAMENT = (132, 132)

# Backgrounds, which leave the top to the title and the middle to the performer


def sky(*stops):
    return rect(0, 0, W, H, linear(*stops))


def land(tops, color):
    return hills(tops, color, H, W)


def thing(name, size, x, y, turn=0):
    return emoji(name, size).rotate(turn).at(x, y)


def meadow():
    blooms = scatter([flower(12, WHITE), tuft(22), flower(13, PINK), flower(11, YELLOW, ORANGE)],
                     14, 520, W - 28, 80, 16)
    return group(sky(SKY, SKY.pale, CREAM), sun(44).at(410, 200), rainbow(250, 19).at(W / 2, 450),
                 cloud(130).at(70, 170), cloud(100).at(330, 70), land([430, 400, 440, 410], GRASS.light),
                 tree(220, fruit=RED).at(56, 490), land([480, 495, 470, 485], GRASS),
                 bush(130, blossom=YELLOW).at(440, 505), blooms, thing("mushroom", 62, 410, 552),
                 thing("honeybee", 44, 420, 330, 10))


def show_stage():
    beam = spotlight(620, 260).rotate(-14).at(110, 0)
    footlights = bulb(9).at(27, H - 22).repeat(9, 54)
    return group(sky(NIGHT, PURPLE, ROSE), scatter([gold_star(12), sparkle(11)], 70, 80, W - 140, 380, 22, seed=3),
                 floorboards(GROUND - 20, WOOD, H, W), beam.mirrored(W / 2),
                 ellipse(W / 2, 548, 150, 30, YELLOW.light.alpha(0.6)), curtain(120, 540).mirrored(W / 2),
                 valance(W, 62, swags=4), rect(0, H - 22, W, 22, BERRY), footlights)


def space():
    craters = [ellipse(x, y, size, size * 0.35, LILAC.shade)
               for x, y, size in ((70, 560, 34), (400, 575, 42), (340, 522, 20))]
    return group(sky(NIGHT, INDIGO, PURPLE.light),
                 scatter([sparkle(9), circle(0, 0, 3, WHITE), star(0, 0, 8, YELLOW)], 10, 10, W - 20, 470, 48, seed=5),
                 moon(40).at(410, 190), thing("ringed-planet", 116, 76, 220), thing("rocket", 116, 408, 372, -20),
                 thing("flying-saucer", 78, 66, 390, -10), ellipse(W / 2, 680, 420, 200, LILAC).inside(craters))


def sea():
    bubble = ring(0, 0, 11, WHITE.alpha(0.7), 3) + circle(-4, -4, 3, WHITE.alpha(0.8))
    weed = group(curve([(x, 0), (x - 12, -height / 3), (x + 10, -2 * height / 3), (x - 4, -height)], color, 15)
                 for x, height, color in ((-22, 120, GREEN), (4, 180, GRASS), (28, 100, GREEN)))
    rays = [spotlight(460, 130, WHITE, 0.4).rotate(-12).at(x, -10) for x in (40, 190, 340)]
    return group(sky(SKY.light, TEAL.light, BLUE), rays, scatter(bubble, 16, 60, W - 32, 400, 18, seed=2),
                 weed.at(44, 520), weed.flip().at(450, 520), land([500, 480, 505, 485], SAND),
                 thing("tropical-fish", 82, 408, 240), thing("octopus", 86, 72, 240, -10), thing("coral", 88, 96, 498),
                 thing("crab", 72, 404, 552), thing("spiral-shell", 44, 50, 572), star(340, 586, 16, CORAL))


def sweets():
    def lolly(x, y, radius, color):
        swirl = circle(x, y, radius, color).inside(sunburst(radius, WHITE.alpha(0.85), 6).at(x, y)).shaded()
        return rect(x - 5, y, 10, GROUND - y, WHITE, 5) + swirl

    sprinkles = scatter([box(0, 0, 18, 6, color, 3) for color in CANDY], 10, 510, W - 20, 92, 30, turn=90)
    return group(sky(PINK.light, PINK.pale, CREAM), pattern(circle(0, 0, 7, WHITE.alpha(0.6)), 0, 0, W, GROUND, 64),
                 cloud(130, LILAC.pale).at(400, 170), cloud(110, MINT.pale).at(70, 130),
                 land([430, 460, 420, 450], MINT.light), lolly(60, 290, 50, ROSE), lolly(120, 380, 30, ORANGE),
                 lolly(428, 310, 46, PURPLE.light), land([490, 475, 495, 480], CREAM), sprinkles,
                 thing("cupcake", 104, 414, 496), thing("doughnut", 84, 64, 528, -12))


def funfair():
    balloons = [balloon(70, color).rotate(turn).at(x, y)
                for x, y, turn, color in ((44, 220, -10, RED), (92, 250, 8, SKY), (440, 210, 10, MINT))]
    return group(sky(CORAL.light, PEACH, YELLOW.pale), sunburst(600).at(W / 2, 440), cloud(120).at(380, 130),
                 thing("ferris-wheel", 190, 400, 386), thing("circus-tent", 170, 80, 404),
                 land([480, 470, 478, 468], LIME), ellipse(W / 2, 600, 190, 96, CREAM), balloons,
                 bunting((-10, 10), (W + 10, 10), 34, 36), thing("tulip", 58, 30, 556),
                 thing("sunflower", 64, 452, 552))


def plain():
    """What the poster shows until a background is chosen."""
    return group(rect(0, 0, W, H, radial(WHITE, SKY.pale, radius=0.75)), sunburst(600, SKY.alpha(0.14)).at(W / 2, 340),
                 ellipse(W / 2, 640, 360, 130, SKY.light),
                 box(W / 2, H / 2, W - 28, H - 28, WHITE, 20).traced(WHITE, 5, (0, 14)))


BACKGROUNDS = [picture(f"{FOLDER}posterbg_{number:02d}.png", POSTER, draw())
               for number, draw in enumerate((meadow, show_stage, sweets, space, sea, funfair), 1)]
FIRST_BACKGROUND = picture(FOLDER + "posterbg_07.png", POSTER, plain())

# Titles


def lettering(words, size, colors, arch=0, bounce=0, border=WHITE):
    """Each character in a colour of its own, along an arch or hopping up and down."""
    def row(rim):
        for index, character in enumerate(words):
            place = index - (len(words) - 1) / 2
            hop = (-1) ** index * bounce
            yield (text(character, 0, 0, size, colors[index % len(colors)], rim, weight=0.045)
                   .rotate(place * arch + hop * 0.5).at(place * size * 1.04, place * place * arch * 1.3 + hop))

    return group(row(border)).shadowed(0, 9) + group(row(None))


def super_star():
    return group(gold_star(62).at(0, -104), gold_star(40).rotate(18).at(112, -86).mirrored(),
                 ribbon(590, 160, RED).at(0, 24), lettering("超级明星", 118, [YELLOW.light], border=BERRY).at(0, 18))


def talent_show():
    lights = bulb(11, WHITE).at(-270, -104).repeat(10, 60)
    return group(box(0, 0, 660, 256, GOLD, 70).shaded(12), box(0, 0, 590, 166, PLUM, 44), lights, lights.at(0, 208),
                 lettering("才艺秀", 132, (YELLOW, PINK, MINT), border=PLUM.dark).at(0, -4),
                 sparkle(30, YELLOW.light).at(252, 0).mirrored())


def here_i_come():
    return group(lettering("闪亮登场", 146, (ROSE, ORANGE, GREEN, BLUE), arch=9).at(0, -4),
                 [sparkle(size, YELLOW).bordered(6).at(x, y)
                  for x, y, size in ((-318, -88, 38), (322, -84, 32), (0, 118, 26))])


def the_best():
    burst = polygon([polar(330 if index % 2 else 262, index * 12) for index in range(30)], YELLOW, 14).scale(1.05, 0.5)
    return group(burst.recolor(ORANGE).at(6, 10), burst, lettering("我最棒", 150, (RED, BLUE, PURPLE), bounce=10))


def happy_child():
    puffs = group(scallop(0, 0, 118, 9, WHITE).at(-220, 0).repeat(4, 146.7)).shaded(12)
    return group(puffs, lettering("快乐宝贝", 126, (ROSE, TEAL, ORANGE, PURPLE), bounce=8, border=PINK.pale),
                 heart(0, 0, 44, RED).lit().rotate(18).at(300, -104), flower(46).at(-304, 96))


TITLES = [picture(f"{FOLDER}title_{number:02d}.png", TITLE, drawing, centred=True) for number, drawing in enumerate(
    (super_star(), here_i_come(), talent_show(), happy_child(), the_best(), logo().fit(700, 300)), 1)]

# Ornaments, which land at any angle

STICKERS = [gold_star(62), heart(0, 0, 54, RED).lit(), *(emoji(name, 112) for name in (
    "butterfly", "cherry-blossom", "crown", "lollipop", "ribbon", "gem-stone", "unicorn", "strawberry", "lady-beetle",
    "sun-with-face"))]
ORNAMENTS = [picture(f"{FOLDER}orn_{number:02d}.png", ORNAMENT, sticker.bordered(5).shadowed(0, 3), centred=True)
             for number, sticker in enumerate(STICKERS, 1)]
