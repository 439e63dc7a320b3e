"""The gift box, in the colours of the game that earned it, and the star that jumps out of it."""

from baker import *
from baker.motion import hop, keys, wave, wobble
from baker.rig import Rig
from common.scenery import face, gold_star, pattern, sparkle

from .games import GAMES
from .interior import bow

POP = 0.85  # The seconds after which the lid flies off.


def carton(game):
    dots = pattern(circle(0, 0, 5, WHITE.alpha(0.45)), -66, -18, 132, 96, 26)
    sides = rect(-66, -28, 132, 98, game.color, (0, 0, 14, 14)).shaded(9)
    return group(sides.inside(dots, box(0, 20, 28, 110, YELLOW), rect(-70, -28, 140, 18, INK.alpha(0.14))),
                 circle(0, 28, 35, YELLOW), circle(0, 28, 30, WHITE), game.emblem(44).at(0, 28))


def lid(game):
    return group(bow(104, YELLOW).at(0, -66),
                 box(0, -34, 156, 32, game.color.light, 10).shaded(5).inside(box(0, -34, 32, 40, YELLOW)))


def bake_gift_box():
    """Around its middle: 156 wide, and standing 70 below the origin."""
    rig = Rig("game/skeleton/p032/giftbox1-6/giftbox")
    rig.bone("box", (0, 70))
    rig.part("rays", glow(0, -30, 80, YELLOW.light) + wedge(0, -30, 84, -7, 7, WHITE.alpha(0.8)).around(10, (0, -30)),
             pivot=(0, -30), parent="box", opacity=0)
    rig.slot("carton", carton(GAMES[0]), "box")
    rig.part("lid", lid(GAMES[0]), pivot=(0, -30), parent="box")
    for game in GAMES:
        rig.skin(f"giftbox{game.number}", {"carton": carton(game), "lid": lid(game)})

    rig.animation("aniIdle", 1.6).squash("box", wave(0.03, 2)).move("lid", y=hop(-5, 2))
    opening = rig.animation("aniOpen", 1.4).event(POP, "open").rotate("box", wobble(11, seconds=0.65, cycles=4))
    opening.squash("box", keys((0.5, 0), (POP - 0.06, 0.24), (POP + 0.06, -0.16, "out"), (1.4, 0, "elastic")))
    opening.move("lid", keys((POP, 0), (1.4, 90, "out")), keys((POP, 0), (1.4, -230, "out")))
    opening.rotate("lid", keys((POP, 0), (1.4, 60, "out")))
    opening.fade("lid", keys((1.15, 1), (1.4, 0))).fade("rays", keys((POP, 0), (POP + 0.1, 1)))
    opening.scale("rays", keys((POP, 0.5), (1.3, 2.2, "out"))).rotate("rays", keys((POP, 0), (1.4, 40, "linear")))
    return rig.bake()


def bake_gift_shadow():
    """Its middle goes under the box, and shrinks as the box floats up."""
    picture("game/P032_main/giftShadow.png", (176, 36), ellipse(0, 0, 84, 14, INK.alpha(0.16)), centred=True)


def bake_star():
    """It lies above its origin, clear of the item bar, and comes down onto it for the flight to the level button."""
    lift = -24
    rig = Rig("game/skeleton/p032/exp/exp")
    rig.part("halo", sparkle(42, WHITE).rotate(45).at(0, lift), pivot=(0, lift), opacity=0)
    rig.part("star", (gold_star(48).bordered(4) + face(42).at(0, 3)).at(0, lift), pivot=(0, lift))

    collected = rig.animation("aniGet", 0.5).move("star", y=keys((0, 0), (0.22, -50, "out"), (0.5, -lift, "in")))
    collected.rotate("star", keys((0, 0), (0.5, 360, "out")))
    collected.scale("star", keys((0, 1), (0.2, 1.35, "out"), (0.5, 0.8)))
    collected.scale("halo", keys((0, 0.5), (0.4, 2.6, "out"))).fade("halo", keys((0, 1), (0.4, 0)))
    rig.bake()


bake_gift_box()
bake_gift_shadow()
bake_star()
