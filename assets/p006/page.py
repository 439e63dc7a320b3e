"""The match-three page: a mine cart full of gems, the performer's idea bubbles above it and the score bar on its side."""

from baker import *
from baker.motion import keys, wobble
from baker.rig import Rig
from common.particles import SPARK
from common.scenery import gold_star, sparkle
from dress.board import STAND_IN

from .cave import RAIL, cave
from .gems import CELL

FOLDER = "game/P006_match"
COLUMNS, ROWS = 9, 5
FIRST_CELL = (46, 55)
BOARD_SIZE = (2 * FIRST_CELL[0] + (COLUMNS - 1) * CELL, 2 * FIRST_CELL[1] + (ROWS - 1) * CELL)
ZOOM = 1.21  # Makes a cell 80 px across.
TRAY_WIDTH, TRAY_HEIGHT = (side * ZOOM for side in BOARD_SIZE)
CART_X, CART_Y = 790, 412  # The middle of the board, from the top left.
TRAY_LEFT, TRAY_BOTTOM = CART_X - TRAY_WIDTH / 2, CART_Y + TRAY_HEIGHT / 2
WHEEL_RADIUS = 42
BAR_SIZE, BAR_Y = (520, 30), 684
ROLL_IN = 1100

# The cart


def cart():
    left, right, top = TRAY_LEFT - 18, CART_X + TRAY_WIDTH / 2 + 18, CART_Y - TRAY_HEIGHT / 2 - 18
    paint = TEAL.mix(MINT, 0.25)
    body = polygon([(left, top), (right, top), (right, 664), (right - 40, 722), (left + 40, 722), (left, 664)], paint, 26)
    tiles = [box(TRAY_LEFT + (FIRST_CELL[0] + column * CELL) * ZOOM, TRAY_BOTTOM - (FIRST_CELL[1] + row * CELL) * ZOOM, 77, 77,
                 NIGHT.mix(INDIGO, 0.2 + 0.22 * ((row + column) % 2)), 14) for row in range(ROWS) for column in range(COLUMNS)]
    rivets = [circle(left + 9, y, 4, CREAM).mirrored(CART_X) for y in range(int(top) + 60, 640, 66)]
    brim = rect(left - 6, top - 4, right - left + 12, 22, GOLD, 11).shaded(5)
    return group(body.shaded(7), box(CART_X, CART_Y, TRAY_WIDTH + 6, TRAY_HEIGHT + 6, paint.dark, (0, 0, 22, 22)),
                 box(CART_X, CART_Y, TRAY_WIDTH, TRAY_HEIGHT, NIGHT, (0, 0, 19, 19)), tiles, rivets, brim,
                 line([(left + 14, top + 3), (left + 150, top + 3)], WHITE.alpha(0.55), 4),
                 box(CART_X, BAR_Y, BAR_SIZE[0] + 16, BAR_SIZE[1] + 16, CREAM, 30).shadowed(0, 3),
                 box(CART_X, BAR_Y, *BAR_SIZE, NIGHT.mix(INDIGO, 0.4), 30))


def wheel():
    return group(circle(0, 0, WHEEL_RADIUS, INDIGO.dark), circle(0, 0, 34, CORAL), circle(0, -22, 6, CORAL.dark).around(6),
                 circle(0, 0, 13, GOLD), circle(0, 0, 5, CREAM))


def score_star(color, heart_color):
    """It bears a heart, since each star is a heart in the finish dialog."""
    return (gold_star(36, color) + heart(0, 3, 11, heart_color)).bordered(4).shadowed(0, 3)


def bar_fill():
    stripes = line([(-290, 24), (-266, -24)], WHITE.alpha(0.3), 12).repeat(17, 36)
    return box(0, 0, *BAR_SIZE, linear(YELLOW, ORANGE, ROSE, angle=0), 30).inside(stripes, box(0, -8, BAR_SIZE[0] - 26, 5, WHITE.alpha(0.5), 3))


WHEEL = cutout(f"{FOLDER}/wheel.png", wheel())
DARK_STAR = picture(f"{FOLDER}/bar/star_00.png", (88, 88), score_star(GREY.light, GREY), centred=True)
picture(f"{FOLDER}/bar/star_01.png", (88, 88), score_star(YELLOW, ROSE), centred=True)

WHEELS = [sprite(f"wheel{side}", WHEEL, at=(CART_X + side * 328, HEIGHT - RAIL + WHEEL_RADIUS)) for side in (-1, 1)]
STARS = [sprite(f"star{number:02d}", DARK_STAR) for number in (1, 2, 3)]
CART = screen("matchBoard", sprite("cart", piece(f"{FOLDER}/cart.png", cart())), WHEELS,
              layer("boardLayer", size=BOARD_SIZE, scale=ZOOM, at=(TRAY_LEFT, HEIGHT - TRAY_BOTTOM)),
              layer("barLayer", sprite("bar", picture(f"{FOLDER}/bar/bar.png", BAR_SIZE, bar_fill(), centred=True),
                                       at=(BAR_SIZE[0] / 2, BAR_SIZE[1] / 2)),
                    STARS, size=BAR_SIZE, anchor=(0.5, 0.5), at=(CART_X, HEIGHT - BAR_Y)))

# The idea bubbles. Their layer is enlarged as the board is, so that a gem keeps its size when it flies up.


def bubble_rig():
    """The skin "first" has a trail of puffs that leads down to the performer."""
    lobes = [circle(x, y, radius, WHITE) for x, y, radius in
             ((-64, -2, 35), (-40, -27, 30), (0, -28, 33), (42, -26, 30), (66, 0, 33), (42, 26, 30), (0, 27, 32), (-40, 26, 30))]
    cloud = group(lobes, box(0, 0, 110, 60, WHITE))
    rig = Rig("game/skeleton/p006/idea/idea", density=1.5)
    puffs = {f"puff{index}": spot for index, spot in enumerate(((-186, 158, 7), (-168, 104, 11), (-134, 44, 15)))}
    for name, (x, y, _) in puffs.items():
        rig.part(name, pivot=(x, y))
    rig.skin("first", {name: circle(*spot, WHITE).shaded(3).shadowed(0, 3, 0.14) for name, spot in puffs.items()})
    rig.part("cloud", cloud.shaded(5).shadowed(0, 4, 0.14), pivot=(-30, 30))

    coming, going = rig.animation("aniIn", 0.5), rig.animation("aniOut", 0.3)
    coming.scale("cloud", keys((0.08, 0), (0.42, 1, "back"))).rotate("cloud", wobble(5, 0.15, 0.35, 1))
    going.scale("cloud", keys((0, 1), (0.3, 0, "windup")))
    for index, name in enumerate(puffs):
        coming.scale(name, keys((0.04 * index, 0), (0.04 * index + 0.15, 1, "back")))
        going.scale(name, keys((0, 1), (0.2, 0, "in")))
    return rig.bake()


def tick():
    """The game shows it at a fifth of its size and mirrored; the blur keeps its edges smooth."""
    badge = group(circle(0, 0, 42, GREEN).lit(5), line([(-19, 2), (-6, 15), (20, -14)], WHITE, 12),
                  sparkle(12, GOLD).at(-60, -14), sparkle(9, ROSE).at(58, 16), sparkle(6, SKY).at(54, -24))
    return badge.scale(5).flip().blur(1.6)


def idea(number_, x):
    return skeleton(f"idea_{number_:02d}", BUBBLE, sprite("icon", "base/none.png", at=(-50, 0)),
                    number("num", "x18", at=(34, 0), scale=0.7), sprite("head", "base/none.png", scale=0.41),
                    skin="first" if number_ == 1 else None, at=(x / ZOOM, (HEIGHT - 84) / ZOOM))


BUBBLE = bubble_rig()
picture(f"{FOLDER}/icon/ok.png", (740, 440), tick(), centred=True)
IDEAS = layer("ideaLayer", [idea(index + 1, CART_X + 256 * (index - 1)) for index in range(3)], scale=ZOOM)

# The three hearts, each of which sets a star on the bar

HEART = cutout(f"{FOLDER}/heart.png", (heart(0, 0, 104, ROSE).lit(14) + gold_star(44).at(0, 2)).bordered(8).shadowed(0, 6))
HEARTS = [sprite(f"heart{number_:02d}", HEART, at=(CART_X + 220 * (number_ - 2), HEIGHT - CART_Y)) for number_ in (1, 2, 3)]


def heart_in(index):
    socket = (CART_X + BAR_SIZE[0] * (index - 1) / 4, HEIGHT - BAR_Y)
    return animation(f"heartIn{index + 1:02d}",
                     animate(HEARTS[index]).pop_in(0.3).wait(0.1).to(0.3, "backIn", at=socket, zoom=0.25).set(visible=False),
                     animate(STARS[index]).wait(0.66).pop_in(0.2))


# The performer pops in with its stand. "room" is the ground beside the cart, in which the page keeps the performer's
# widest cheer where a narrow screen leaves less of it.
STAND_AT = (284, 72)
PERFORMER = layer("stand", layer("roleLayer", skeleton("role", STAND_IN.path), scale=0.72),
                  layer("room", size=(TRAY_LEFT + 16, 10), at=(-STAND_AT[0], 0)), at=STAND_AT)
# A narrow screen moves both 170 to the left: the left one then stands at the cart's corner, clear of the performer,
# and on a wide screen under the cart.
CANNONS = [layer("L", at=(600, 40)), layer("R", at=(WIDTH - 30, 40))]
GLITTER = particles("particles/cave_glitter.plist", SPARK, 16, duration=FOREVER, life=(1.6, 0.5), size=(30, 10), end_size=2,
                    area=(WIDTH / 2, HEIGHT / 2), speed=(10, 6), rotation=(0, 20), end_rotation=(60, 40), fade=False)

layout("game/json/P006_match.json",
       sprite("bg", picture(f"{FOLDER}/bg.png", SCREEN, cave())), emitter("glitter", GLITTER, at=MIDDLE),
       CART, PERFORMER, IDEAS, HEARTS, CANNONS,
       animation("Intro", animate(CART).set(offset=(ROLL_IN, 0)).to(0.9, "cubicOut", offset=(0, 0)),
                 [animate(each).set(turn=900).to(0.9, "cubicOut", turn=0) for each in WHEELS],
                 animate(PERFORMER).wait(0.4).pop_in(0.45)),
       [heart_in(index) for index in range(3)])
