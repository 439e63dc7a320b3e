"""The animals who watch the shows, and judge them."""

from baker import *
from baker.motion import hop, wave
from baker.rig import Rig
from common.scenery import scallop

HEAD_WIDTH = 150


def _head(fur, muzzle, *behind, markings=None):
    nose = group(ellipse(0, 26, 30, 23, muzzle), stroke("M0 18V28Q7 39 16 30", INK, 3.5).mirrored(),
                 polygon([(-13, 8), (13, 8), (0, 24)], INK, 8))
    return group(behind, ellipse(0, 0, HEAD_WIDTH / 2, 64, fur).shaded(7), markings,
                 ellipse(50, 20, 12, 8, ROSE.alpha(0.45)).mirrored(), nose)


def _round_ears(fur, inner):
    return (circle(52, -50, 24, fur) + circle(52, -50, 13, inner)).mirrored()


def _long_ears(fur):
    return (ellipse(0, -92, 19, 50, fur) + ellipse(0, -90, 9, 35, PINK)).rotate(12).at(14, 0).mirrored()


def _pointed_ears(fur):
    return (polygon([(14, -52), (66, -94), (72, -16)], fur, 12) + polygon([(34, -50), (60, -74), (62, -34)], CREAM,
                                                                          7)).mirrored()


# Each animal's fur, and its head without the eyes, centred on the origin.
ANIMALS = {
    "panda": (SLATE, _head(WHITE, WHITE, _round_ears(SLATE.dark, SLATE),
                           markings=ellipse(30, -6, 18, 23, GREY).rotate(-20, (30, -6)).mirrored())),
    "lion": (YELLOW, _head(YELLOW, CREAM, scallop(0, -2, 90, 12, ORANGE.shade).shaded(9), _round_ears(YELLOW, PEACH))),
    "bear": (WOOD, _head(WOOD, CREAM, _round_ears(WOOD.shade, PEACH))),
    "rabbit": (PINK.pale, _head(PINK.pale, WHITE, _long_ears(PINK.pale))),
    "fox": (CORAL, _head(CORAL, WHITE, _pointed_ears(CORAL.shade))),
    "koala": (SILVER.shade, _head(SILVER.shade, SILVER.light, _round_ears(GREY, PINK.light).scale(1.3, 0.9))),
}
EYES = {"open": group(ellipse(x, -8, 7.5, 10, INK) + circle(x - 2.5, -12, 3, WHITE) for x in (-29, 29)),
        "shut": stroke("M20 -5Q29 -16 38 -5", INK, 4.5).mirrored()}


def crowd(path, seats, scale=0.56):
    """Spectators who bounce in their seats, each given as (animal, x, y) of its head."""
    rig = Rig(path)
    for index, (name, x, y) in enumerate(seats):
        fur, head = ANIMALS[name]
        spectator = group(ellipse(0, 130, 72, 86, fur.shade), head, EYES["shut" if index % 3 == 1 else "open"])
        rig.part(f"seat{index}", spectator.scale(scale).at(x, y), pivot=(x, y + 60))
    cheer = rig.animation("aniIdle", 2.4)
    for index in range(len(seats)):
        cheer.move(f"seat{index}", y=hop(-7, 3, index * 0.37)).rotate(f"seat{index}", wave(4, 1, index * 0.29))
    return rig.bake()
