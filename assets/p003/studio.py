"""The photographer's studio: the pinboard for finished photos, the easel, the board of items and the clock."""

from baker import *
from common.scenery import bunting, floorboards, gold_star, ground_shadow, pattern, sparkle
from common.widgets import SIGNS, panel

from .photo import FOLDER, PHOTO, giraffe_photo

FLOOR = 640
PHOTO_AT = (598, 352)
PILES = ((262, 236), (262, 404), (262, 572))
BOARD_AT, BOARD = (1018, 428), (346, 640)
ITEM_AREA = (200, 500)  # Where the middles of the items may lie, which the game shows at most 116 px across there.


def flipped(x, y):
    return (x, HEIGHT - y)


def tripod(x, top, foot, spread=56):
    hub = foot - 96
    return group(ground_shadow(x, foot, spread * 2.8), line([(x, hub), (x + spread, foot)], SLATE, 9).mirrored(x),
                 line([(x, top), (x, foot - 14)], GREY, 10), box(x, hub, 24, 18, SLATE, 6))


def umbrella_lamp():
    canopy = path("M-92 0A92 74 0 0 1 92 0Q61 -16 31 0Q0 -16 -31 0Q-61 -16 -92 0Z", WHITE, (-92, -74, 184, 74))
    lamp = group(glow(0, 20, 110, YELLOW.light, 0.7), line([(0, -82), (0, 60)], SLATE, 6),
                 canopy.inside(ellipse(0, 0, 31, 76, ROSE.light)).shaded(7), circle(0, 26, 17, YELLOW.light),
                 box(0, 50, 40, 34, INDIGO, 10).lit(5))
    return tripod(100, 290, 716) + lamp.scale(0.8).rotate(-36).at(77, 252)


def camera():
    body = group(box(-6, -54, 56, 26, TEAL.shade, 9), box(44, -48, 22, 14, RED, 5),
                 box(0, 0, 138, 96, TEAL, 22).inside(rect(-80, -22, 160, 46, CREAM)).shaded(8),
                 circle(-4, 2, 38, WHITE), circle(-4, 2, 30, NIGHT), circle(-4, 2, 19, INDIGO).shiny(size=2),
                 circle(50, -33, 6, YELLOW))
    return tripod(1280, 470, 728, 60) + body.rotate(-6).at(1280, 424)


def portrait_on_wall(name, color):
    return group(box(0, 0, 104, 120, WOOD, 10).shadowed(0, 5), box(0, 0, 84, 100, color.pale, 5), emoji(name, 62))


def pinboard():
    cork = rect(180, 138, 164, 532, SAND, 16)
    places = [box(x, y, 116, 142, WHITE.alpha(0.4), 10) + SIGNS["camera"].recolor(SAND.shade).at(x, y) for x,
              y in PILES]
    feet = line([(212, 660), (202, 722)], WOOD.shade, 16).mirrored(262)
    return group(ground_shadow(262, 726, 190), feet, cork.traced(WOOD, 12), cork, places)


def easel():
    x, y = PHOTO_AT
    ledge = y + PHOTO[1] / 2
    leg = line([(x + 50, 90), (x + 176, 728)], WOOD.shade, 24)
    return group(ground_shadow(x, 732, 470), line([(x, 44), (x, 704)], BROWN, 24), leg.mirrored(x),
                 box(x, 690, 330, 16, WOOD.shade, 6), box(x + 5, y + 6, *PHOTO, INK.alpha(0.14), 16),
                 box(x, ledge + 10, PHOTO[0] + 16, 26, BROWN.light, 10).shaded(6),
                 box(x, 54, 110, 24, BROWN.light, 9).shaded(5))


def room():
    return group(rect(0, 0, WIDTH, FLOOR, MINT.pale), pattern(sparkle(13, WHITE.alpha(0.8)), 0, 0, WIDTH, 470),
                 rect(0, 480, WIDTH, FLOOR - 480, MINT.light),
                 rect(24, 508, 70, 96, MINT.pale.alpha(0.5), 8).repeat(15, 96),
                 rect(0, 470, WIDTH, 16, WHITE), floorboards(FLOOR, WOOD.light), rect(0, FLOOR - 14, WIDTH, 18, WHITE),
                 bunting((-10, 8), (680, 0), 36), bunting((680, 0), (WIDTH + 10, 8), 36),
                 portrait_on_wall("zebra", ROSE).rotate(4).at(1282, 230), umbrella_lamp(), camera(), pinboard(),
                 easel())


def board():
    width, height = BOARD
    dots = circle(-110, -246, 4, LILAC.light).repeat(6, 44).repeat(12, 0, 44)
    return group(panel(width, height, LILAC.pale, PURPLE), dots,
                 gold_star(20).rotate(14).at(width / 2 - 22, 20 - height / 2).mirrored())


def clock():
    dial = group(box(0, -36, 18, 10, ROSE.shade, 4), circle(0, 0, 33, ROSE).shaded(5), circle(0, 0, 24, WHITE),
                 wedge(0, 0, 20, 0, 110, PINK), line([(0, -15), (0, 0), (12, 5)], INK, 4.5))
    plate = box(8, 3, 140, 72, WHITE, 36).shadowed(0, 4) + box(8, 3, 128, 60, CREAM, 30)
    face = picture(f"{FOLDER}/clock.png", (220, 92), plate, dial.bordered(4).at(-66, 3), centred=True)
    return layer("labelLayer", sprite("plate", face, at=(65, 45)), number("Numbers", "45", at=(86, 41), scale=0.85),
                 number("add_pos", "+2", at=(-84, 10)), size=(130, 90), anchor=(0.5, 0.5))


def studio():
    width, height = ITEM_AREA
    x, y = flipped(*BOARD_AT)
    return [sprite("studio", picture(f"{FOLDER}/studio.png", SCREEN, room())),
            screen("giraffeLayer", giraffe_photo(at=flipped(*PHOTO_AT))),
            screen("photoLayer"),
            [layer(f"photo_pos{number:02d}", at=flipped(*pile)) for number, pile in enumerate(PILES, 1)],
            screen("propBar", sprite("board", picture(f"{FOLDER}/board.png", BOARD, board(), centred=True), at=(x, y)),
                   scroller("Panel_12", size=ITEM_AREA, at=(x - width / 2, y - height / 2), clip=False)),
            layer("startPos", at=(WIDTH + 130, y)),
            clock()]
