"""The vote: two photos on a stage, a button under each, and the audience's verdict."""

from baker import *
from common.audience import crowd
from common.scenery import curtain, floorboards, gold_star, scatter, sparkle, spotlight, sunburst, valance
from common.widgets import SIGNS, pill_button

from .photo import ENTRY, FOLDER

SIDES = {"voteLayerL": WIDTH / 2 - 262, "voteLayerR": WIDTH / 2 + 262}
VOTES = 5


def art(name, size, *shapes):
    return picture(f"{FOLDER}/vote/{name}.png", size, shapes, centred=True)


def hall():
    return group(rect(0, 0, WIDTH, HEIGHT, linear((0.42, PINK), (0.58, SKY.light), angle=0)),
                 sunburst(900, WHITE.alpha(0.2), 16).at(WIDTH / 2, 340),
                 scatter([sparkle(16), star(0, 0, 13, YELLOW.pale), circle(0, 0, 6, WHITE)], 100, 90, WIDTH - 200, 480,
                         46),
                 floorboards(596, LILAC), (ellipse(x, 672, 220, 52, WHITE.alpha(0.4)) for x in SIDES.values()),
                 (spotlight(640, 520, WHITE, 0.5).at(x, 0) for x in SIDES.values()),
                 curtain(250, 700, PURPLE).mirrored(WIDTH / 2), valance(depth=74, color=PURPLE))


def vote_button(color, sign):
    return pill_button(230, 104, color) + sign.shadowed(0, 3).at(0, -3)


def contestant(name, x):
    return layer(name, sprite("mount", MOUNT, at=(0, 405)), sprite("frame", ENTRY, at=(0, 408), scale=0.75),
                 sprite("button", BUTTON, at=(0, 86)),
                 sprite("persent_bg", BADGE, number("persent", "0%", at=(114, 46), scale=0.8), at=(0, 194)), at=(x, 0))


def versus():
    return group(star(0, 0, 88, WHITE, 12, 0.78).shadowed(0, 5), star(0, 0, 78, YELLOW, 12, 0.78).shaded(8),
                 line([(-46, -24), (-26, 26), (-6, -24)], RED, 15),
                 stroke("M42 -19C30 -32 10 -24 14 -11C18 2 42 -2 43 13C43 29 18 30 11 18", BLUE, 15)).rotate(-8)


def progress():
    plate = art("progress", (420, 92), pill_button(420, 92, INDIGO))
    unlit = art("vote_wait", (64, 64), star(0, 1, 28, NIGHT, inner=0.56))
    art("vote_finish_s", (64, 64), gold_star(32).at(0, 1))
    lights = [sprite(f"light_{index + 1:02d}", unlit, at=(72 * (index - 2), 3)) for index in range(VOTES)]
    return layer("progressLayer", sprite("plate", plate), lights, at=(WIDTH / 2, HEIGHT - 56))


MOUNT = art("mount", (380, 468), box(0, -3, 376, 458, INDIGO, 22).shaded(5).shadowed(0, 7))
BUTTON = art("button_vote_normal", (230, 104), vote_button(GREEN, SIGNS["heart"]))
art("button_vote_click", (230, 104), vote_button(ROSE, SIGNS["ok"]))
BADGE = art("persent_bg", (220, 88), box(0, -2, 190, 78, WHITE, 39).shadowed(0, 4),
            box(0, -2, 176, 64, INDIGO, 32).shaded(5),
            heart(-92, -20, 17, ROSE).bordered(3).rotate(-12, (-92, -20)))
SPECTATORS = crowd("game/skeleton/p003/voters",
                   [("rabbit", 38, 690), ("bear", 122, 704), ("fox", 232, 716), ("koala", 622, 718),
                    ("panda", 738, 718),
                    ("rabbit", 1132, 718), ("lion", 1250, 702), ("fox", 1336, 690)])


def vote():
    return screen("voteLayer", sprite("hall", picture(f"{FOLDER}/vote/hall.png", SCREEN, hall())),
                  skeleton("voters", SPECTATORS, play="aniIdle", at=(0, HEIGHT)),
                  (contestant(name, x) for name, x in SIDES.items()),
                  sprite("VS", art("vs", (190, 190), versus()), at=(WIDTH / 2, 408)), progress())
