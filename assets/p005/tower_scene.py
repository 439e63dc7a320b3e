"""The layout of the tower: first in the studio with its two bars, and at last in the dark garden."""

from baker import *
from common.particles import SPARK
from common.scenery import sparkle

from . import garden, studio
from .decorations import FOLDER, ORNAMENT_PICTURES, WINDOW_PICTURES
from .props import BLOSSOM, FLOWER, FLOWER_COLORS
from .tower import TOWER

BAR_WIDTH, BAR_MARGIN, CELL = 176, 22, 156
AWAY = (BAR_WIDTH + 40, 0)

ARCHER = (290, 130)
SHOULDER = (ARCHER[0] + 31, ARCHER[1] + 162)
SWING = (-37, 18)  # Degrees clockwise from level.
ARROW_LEAD = 5  # The game turns the arrow so much further up than the arm.


def upwards(x, y):
    return (x, HEIGHT - y)


def bar(name, icons, color):
    """Upright at the right edge; the last icon in sight is cut, to show that there are more."""
    board = picture(f"{FOLDER}/bar/{name}.png", (BAR_WIDTH, HEIGHT),
                    rect(0, 0, BAR_WIDTH, HEIGHT, color, (36, 0, 0, 36)),
                    rect(12, BAR_MARGIN - 10, BAR_WIDTH - 24, HEIGHT - 2 * BAR_MARGIN + 20, CREAM, 26))
    tile = cutout(f"{FOLDER}/bar/{name}_tile.png", box(0, 0, 132, 144, color.pale, 24))
    height = HEIGHT - 2 * BAR_MARGIN
    middle = (BAR_WIDTH / 2, CELL / 2)
    items = [layer(f"{index + 1:02}", sprite("tile", tile, at=middle), sprite("icon", icon, at=middle, scale=0.92),
                   layer("offset", at=(middle[0], middle[1] - 20)), layer("_lock"),
                   size=(BAR_WIDTH, CELL), at=(0, height - CELL * (index + 1) - 4))
             for index, icon in enumerate(icons)]
    return layer(name, sprite("board", board, anchor=(0, 0)),
                 scroller("bar", items, size=(BAR_WIDTH, height), vertical=True, at=(0, BAR_MARGIN)),
                 at=(WIDTH - BAR_WIDTH, 0))


def flowers():
    reach = 72
    x, y = BLOSSOM[0], -BLOSSOM[1] + 10
    tips = cutout(f"{FOLDER}/tips.png", ring(0, 0, 80, YELLOW.light, 6), sparkle(15).at(0, -80).around(6))
    return layer("flowerLayer", (
        skeleton(f"f_{number:02}", FLOWER, layer("collision", size=(2 * reach, 2 * reach), at=(x - reach, y - reach)),
                 sprite("tips", tips, at=(x, y)), skin=skin, play="aniIdle01", at=upwards(*foot))
        for number, (skin, foot) in enumerate(zip(FLOWER_COLORS, garden.FLOWER_FEET), 1)))


def about_shoulder(name, drawing):
    """A sprite that turns about the origin of its drawing, which lies on the archer's shoulder."""
    x, y, width, height = drawing.bounds()
    image = picture(f"{FOLDER}/{name}.png", (width, height), drawing.at(-x, -y))
    return layer(name, sprite("picture", image, at=(x, -y - height), anchor=(0, 0)), at=SHOULDER)


def archer():
    first, last = (90 + angle for angle in SWING)
    bow = group(arc(0, 0, 200, first, last, WHITE.alpha(0.25), 22), arc(0, 0, 200, first, last, WHITE, 6),
                (sparkle(17, YELLOW.light).at(*polar(200, end)) for end in (first, last)))
    arrow = group(line([(226, 0), (330, 0)], YELLOW.light, 11, (0, 22)),
                  polygon([(334, -22), (376, 0), (334, 22)], YELLOW.light, 8))
    return layer("roleLayer", about_shoulder("bow", bow), about_shoulder("arrow", arrow.rotate(ARROW_LEAD)),
                 layer("role", at=ARCHER))


def rising():
    """The tower comes up out of the podium, trembling."""
    depth, steps = 640, 24
    track = animate("tower").set(offset=(0, -depth))
    for step in range(1, steps + 1):
        track.to(2 / steps, "linear", offset=(3 * (-1) ** step * (step < steps), depth * (step / steps - 1)))
    return track.to(0.15, "quadOut", offset=(0, 14)).to(0.35, "bounceOut", offset=(0, 0))


BLINK = particles("particles/tower_blink.plist", SPARK, 40, duration=FOREVER, life=(1, 0.3), size=(54, 20), end_size=4,
                  area=(280, 290), speed=(20, 10), color=YELLOW.light, motley=(0, 0.15, 0.3), fade=False)

layout("game/json/P005_movie2.json",
       layer("bgLayer", sprite("garden", garden.GARDEN), layer("pos_tower", at=upwards(*garden.TOWER_FOOT))),
       layer("towerLayer", sprite("studio", studio.ROOM),
             skeleton("plant", studio.PLANT, play="aniIdle", at=(0, HEIGHT)),
             skeleton("tower", TOWER, at=upwards(studio.TOWER_X, studio.PODIUM_Y + 2)),
             sprite("podium", studio.PODIUM)),
       layer("cover"),
       flowers(),
       studio.LAMPS,
       emitter("tower_blink", BLINK, at=upwards(garden.TOWER_FOOT[0], garden.TOWER_FOOT[1] - 320)),
       archer(),
       bar("windowsLayer", WINDOW_PICTURES, ORANGE),
       bar("roofLayer", ORNAMENT_PICTURES, PURPLE),
       animation("towerIn", rising()),
       animation("windowsIn", animate("windowsLayer").slide_in(*AWAY)),
       animation("windowsOut", animate("windowsLayer").slide_out(*AWAY)),
       animation("roofIn", animate("roofLayer").slide_in(*AWAY)),
       animation("roofOut", animate("roofLayer").slide_out(*AWAY)),
       animation("intro", animate("roleLayer").set(offset=(-720, 220)).to(1.3, "cubicOut", offset=(0, 0))))
