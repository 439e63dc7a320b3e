"""The hint arrow, the masks, the pen, the placeholder and the app's icon."""

from baker import *
from common.scenery import face, gold_star, sparkle, sunburst


def hint_arrow():
    """Points to the left, with its tip at the picture's left edge, which is where the game anchors it."""
    corners = [(-52, 0), (-4, -43), (-4, -18), (44, -18), (44, 18), (-4, 18), (-4, 43)]
    body = polygon(corners, CORAL, 11)
    return group(body.traced(WHITE, 12).shadowed(0, 3), body.shaded(7), line([(-30, -6), (-15, -20)], CORAL.light, 6))


def app_icon():
    tile = box(0, 0, 116, 116, ROSE, 28).inside(sunburst(100, ROSE.light.alpha(0.6), 9))
    microphone = group(line([(0, 4), (0, 27)], INDIGO, 8), circle(0, 0, 10, SILVER).lit()).rotate(-24).at(34, 19)
    return group(box(0, 0, 126, 126, WHITE, 33), tile, gold_star(52).shadowed(0, 3).at(0, 2), face(44).at(0, 4),
                 microphone, sparkle(10).at(-38, -36), sparkle(7).at(39, -38))


def soft_disc(radius, solid):
    """White, fully opaque up to the share `solid` of its radius."""
    return circle(0, 0, radius, radial((solid, WHITE), ((1 + solid) / 2, WHITE.alpha(0.45)), (1, WHITE.alpha(0))))


picture("game/common/arrow.png", (108, 100), hint_arrow(), centred=True)
picture("game/common/teachMask.png", (480, 480), soft_disc(239, 0.84), centred=True)
picture("game/P002_scooter/mask.png", (320, 320), soft_disc(159, 0.74), centred=True)
picture("pen/solid_brush.png", (44, 44), soft_disc(21, 0.9), centred=True)
picture("base/none.png", (2, 2))
picture("appIcon.png", (128, 128), app_icon(), centred=True)
