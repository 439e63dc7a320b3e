"""The stage of the first two auditions: the dot patterns in a glade, and the fireflies above it."""

import math

from baker import *
from common.scenery import face, gold_star, sparkle

from . import night
from .decorations import FOLDER
from .props import CLAPPERBOARD, firefly

PATTERN_CENTRE = (830, 420)
GHOST = WHITE.alpha(0.4)

# The corners of each picture in the order of the line (y downwards), and the details that show what it will be.
PATTERNS = {
    "star": ([polar(250, 216 + 144 * index, (0, 20)) for index in range(5)], face(84).at(0, 22)),
    "heart": ([(0, 220), (-240, -50), (-130, -200), (0, -100), (130, -200), (240, -50)], face(150).at(0, 20)),
    "house": ([(-170, 210), (-170, -10), (-260, -10), (0, -220), (260, -10), (170, -10), (170, 210)],
              rect(-45, 70, 90, 140, WHITE, (45, 45, 0, 0)) + circle(0, -70, 42, WHITE)),
    "crown": ([(-190, 190), (-250, -130), (-105, 0), (0, -200), (105, 0), (250, -130), (190, 190)],
              heart(0, 100, 42, WHITE) + circle(-110, 110, 22, WHITE).mirrored()),
    "fish": ([(-270, 0), (-80, -170), (260, 140), (260, -140), (-80, 170)],
             group(circle(-150, -26, 18, WHITE), arc(-160, 10, 40, 140, 200, WHITE, 8),
                   arc(-120, 0, 90, 55, 125, WHITE, 8))),
    "boat": ([(0, 80), (0, -220), (200, 80), (130, 210), (-160, 210), (-250, 80)],
             group(circle(-100, 146, 20, WHITE).repeat(3, 80), star(62, 0, 34, WHITE),
                   line([(0, 80), (200, 80)], WHITE, 7),
                   polygon([(-28, -150), (-28, 50), (-170, 50)], WHITE.alpha(0.5), 12))),
}


def dot_picture(number):
    """The first dot, where the line begins, is the green one."""
    color = MINT if number == 1 else YELLOW
    bead = group(glow(0, 0, 52, color, 0.6), circle(0, 0, 33, WHITE), circle(0, 0, 28, color).lit(5))
    return picture(f"{FOLDER}/points/{number}.png", (104, 104), bead, text(str(number), 0, 0, 36, PLUM, weight=0.07),
                   centred=True)


DOTS = [dot_picture(number) for number in range(1, 8)]
# The line ends where it began, so the last dot is a ring around the first.
LAST_DOT = picture(f"{FOLDER}/points/last.png", (104, 104), ring(0, 0, 42, MINT.light, 5, (0, 12)), centred=True)
picture(f"{FOLDER}/connecter.png", (18, 18), circle(0, 0, 8, YELLOW.light), centred=True)


def pattern(name, corners, details):
    width, height = 560, 480
    shape = polygon(corners, LILAC.light.alpha(0.2))
    ghost = picture(f"{FOLDER}/points/{name}.png", (width, height), shape, details.recolor(WHITE).opacity(0.4),
                    shape.traced(WHITE.alpha(0.8), 7, (0, 20)), centred=True)
    dots = zip(corners + corners[:1], DOTS[:len(corners)] + [LAST_DOT])
    return sprite(name, ghost, (sprite("dot", image, at=(width / 2 + x, height / 2 - y)) for (x, y), image in dots),
                  at=PATTERN_CENTRE)


def loop_of(count, point):
    """`point` gives the place at an angle."""
    return [point(math.tau * index / count) for index in range(count)]


FORMATIONS = {
    "ring": loop_of(10, lambda turn: (110 + 110 * math.cos(turn), 110 * math.sin(turn))),
    "heart": [(130 + side * x, y) for x, y in ((48, 96), (104, 92), (130, 36), (96, -24), (50, -74))
              for side in (-1, 1)] + [(130, 54), (130, -120)],
    "wave": [(62 * step, 100 * math.sin(step * math.tau / 11)) for step in range(12)],
    "arrow": [(56 * abs(step), 40 * step) for step in range(-3, 4)] + [(76 * step, 0) for step in range(1, 5)],
    "stairs": [(64 * step, 30 * step - 120) for step in range(9)],
}


def progress_bar():
    """Waits above the screen. The game takes the bar to be 22 high."""
    width = 520
    track = group(box(0, 0, width + 30, 50, WHITE, 25).shadowed(0, 4), box(0, 0, width + 18, 38, PURPLE, 19),
                  box(0, 0, width + 2, 24, NIGHT, 12))
    fill = box(0, 0, width, 22, linear(LIME, YELLOW, GOLD, angle=0), 11).inside(box(0, -5, width - 20, 5, GHOST, 3))
    goal = gold_star(42).bordered(5) + face(34).at(0, 4) + sparkle(10).at(36, -32)
    badge = circle(0, 0, 35, WHITE) + circle(0, 0, 30, INDIGO).inside(firefly().scale(0.85))
    return layer("barLayer", sprite("track", cutout(f"{FOLDER}/progress/track.png", track), at=(0, -2)),
                 sprite("goal", cutout(f"{FOLDER}/progress/goal.png", goal), at=(width / 2 + 34, 2)),
                 sprite("bar", picture(f"{FOLDER}/progress/bar.png", (width, 22), fill, centred=True)),
                 sprite("icon", cutout(f"{FOLDER}/progress/icon.png", badge), at=(-width / 2, 0)),
                 at=(WIDTH / 2, HEIGHT + 70))


layout("game/json/P005_movie.json",
       sprite("sky", picture(f"{FOLDER}/night/sky.png", SCREEN, night.starry_sky((430, 170)))),
       night.band("scene_00", night.mountains(), 580, night.HIGH_CLOUDS),
       night.band("scene_m", night.village(), 660),
       night.band("scene", night.woods(), 720),
       layer("scene_f", sprite("meadow", piece(f"{FOLDER}/night/meadow.png", night.meadow()))),
       layer("roleLayer", layer("role", at=(360, 84))),
       layer("pointLayer", (pattern(name, *drawing) for name, drawing in PATTERNS.items())),
       layer("typeLayer", (layer(name, (layer("place", at=place) for place in places))
                           for name, places in FORMATIONS.items())),
       progress_bar(),
       skeleton("director", CLAPPERBOARD, play="aniIdle", at=(790, 380)))
