"""The item bar, and what every house has in it for each game: the invitation, the star item and the badge."""

from baker import *
from baker.motion import keys, wave, wobble
from baker.rig import Rig
from common.scenery import gold_star, scallop, sparkle

from .games import GAMES

ITEMS = "game/P032_main/Items/"
BAR_HEIGHT = 110  # The game hides the bar by lowering it this far.
ITEM_SIZE = (100, 96)

picture("game/P032_main/scrollBar.png", (WIDTH, BAR_HEIGHT),
        rect(0, 0, WIDTH, BAR_HEIGHT, linear(SAND, CREAM.mix(SAND, 0.5))),
        rect(0, 0, 34, BAR_HEIGHT, WHITE.alpha(0.22)).repeat(21, 68), circle(0, 7, 9, WHITE).repeat(77, 18),
        rect(0, 0, WIDTH, 7, WOOD), rect(0, BAR_HEIGHT - 7, WIDTH, 7, WOOD))


def icon(path, drawing):
    return picture(path, ITEM_SIZE, drawing.fit(88, 82).bordered(3.5).shadowed(0, 3), centred=True)


def card(game):
    return group(box(0, -5, 80, 82, game.color, 12), box(0, -5, 70, 72, WHITE, 8), game.emblem(58).at(0, -8))


def pocket(game):
    """The front of the envelope that the card stands in."""
    flap = polygon([(-49, 12), (0, 34), (49, 12), (49, 47), (-49, 47)], game.color.light, 6)
    return flap.shaded(4) + heart(0, 35, 10, RED).bordered(2)


def star_item(game):
    return group(gold_star(54, GOLD).at(0, 4), circle(0, 4, 31, game.color), circle(0, 4, 27, WHITE),
                 game.emblem(42).at(0, 4))


def badge(game):
    tail = polygon([(-22, 0), (22, 0), (22, 112), (0, 96), (-22, 112)], game.color, 4)
    tail = tail.inside(box(0, 56, 12, 120, WHITE.alpha(0.7)))
    return group(tail.rotate(16).at(-12, 0).mirrored(), scallop(0, 0, 72, 16, GOLD).shaded(7),
                 circle(0, 0, 55, game.color), circle(0, 0, 48, WHITE), game.emblem(70), gold_star(19).at(0, -64))


def bake_invitation():
    rig = Rig("game/skeleton/p032/invitation1-6/invitation")
    rig.part("card", card(GAMES[0]), pivot=(0, 30))
    rig.part("pocket", pocket(GAMES[0]))
    glints = {"left": (-44, -36), "right": (46, -22)}
    for name, spot in glints.items():
        rig.part(name, sparkle(16, YELLOW).bordered(2).at(*spot), pivot=spot, parent="card", opacity=0)
    for game in GAMES:
        rig.skin(f"invitation{game.number}", {"card": card(game), "pocket": pocket(game)})

    rig.animation("aniIdle", 2.4).rotate("card", wave(2.5))
    light = rig.animation("aniLight", 1).move("card", y=keys((0, 0), (0.25, -26, "out"), (0.6, -26), (1, 0, "bounce")))
    light.rotate("card", wobble(10, start=0.2, seconds=0.6))
    light.scale("card", keys((0, 1), (0.25, 1.12), (0.6, 1.12), (0.8, 1)))
    for index, name in enumerate(glints):
        twinkle = keys((0.15 + 0.15 * index, 0), (0.35 + 0.15 * index, 1), (0.7 + 0.15 * index, 0))
        light.fade(name, twinkle).scale(name, 0.4 + twinkle)
    rig.bake()


bake_invitation()
for game in GAMES:
    name = f"{game.number:03d}.png"
    picture(f"{ITEMS}Gift/{name}", ITEM_SIZE,
            polygon([(-49, 12), (0, -30), (49, 12), (49, 47), (-49, 47)], game.color.shade, 6), centred=True)
    icon(f"{ITEMS}Star/{name}", star_item(game))
    icon(f"{ITEMS}Prop/Util/Icon/{name}", badge(game))
    cutout(f"{ITEMS}Prop/Util/Prop/{name}", badge(game).scale(0.75).bordered(4).shadowed(1, 4, 0.14))
