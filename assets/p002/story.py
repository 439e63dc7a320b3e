"""The two pictures of the chase for each performer: spotted at the stage door, and caught by the cameras."""

from baker import *
from common.scenery import bulb, bush, gold_star, scatter, sparkle, sunburst
from performers.cast import CAST
from performers.portraits import portrait, standing

SIZE = (720, 500)
GROUND = 150
FIGURE_SCALE, FIGURE_Y = 0.78, 196
SHINE_AT = (-84, 128)  # On the performer's hair, upwards from the picture's middle.


def photographer(who, flash):
    camera = emoji("camera", 170).at(0, 112)
    hands = circle(-86, 124, 21, who.skin).mirrored()
    burst = star(56, 56, 62, YELLOW, 8, 0.5) + star(56, 56, 38, WHITE, 8, 0.5)
    return group(rect(-72, 70, 144, 440, who.color, 50).shaded(14), portrait(who, "keen" if flash else "starry"),
                 camera, hands, flash and burst).scale(0.56)


def framed_scene(color, *shapes):
    width, height = SIZE
    return group(box(0, 4, width - 4, height - 10, INK.alpha(0.2), 40), box(0, -3, width - 4, height - 10, WHITE, 40),
                 box(0, -3, width - 32, height - 38, color, 28).inside(shapes))


def others(who):
    return [other for other in CAST if other != who]


def figure(who, **looks):
    return standing(who, **looks).scale(FIGURE_SCALE).at(0, FIGURE_Y)


def spotted(who):
    stage_door = group(rect(-150, -206, 300, 360, GOLD, (150, 150, 0, 0)),
                       rect(-124, -180, 248, 334, PLUM, (124, 124, 0, 0)), glow(0, -30, 150, YELLOW, 0.6),
                       [bulb(6).at(*polar(137, turn, (0, -56))) for turn in range(-90, 91, 18)])
    carpet = polygon([(-124, GROUND), (124, GROUND), (190, 250), (-190, 250)], RED)
    left, right, *_ = others(who)
    return framed_scene(LILAC.light, scatter([gold_star(16), sparkle(14)], -340, -230, 680, 200, 16, who.number),
                        stage_door, rect(-360, GROUND, 720, 100, SAND), carpet,
                        photographer(left, False).rotate(10).at(-250, 20),
                        photographer(right, False).rotate(-10).at(250, 20),
                        bush(230, blossom=PINK).at(-262, 240).mirrored(),
                        figure(who, eyes="wink", arms=((16, 0), (110, 40)), hand="open"))


def caught(who):
    places = ((-244, -116, 42), (244, -116, -42), (-216, 116, 8), (216, 116, -8))
    return framed_scene(SKY.light, sunburst(500, WHITE.alpha(0.4)),
                        [photographer(other, True).rotate(turn).at(x, y)
                         for other, (x, y, turn) in zip(others(who), places)],
                        figure(who, eyes="wide", mouth="oh", arms=((100, 50), (100, 50)), hand="open"))


for performer in CAST:
    picture(f"game/P002_scooter/story/start/{performer.number:02d}.png", SIZE, spotted(performer), centred=True)
    picture(f"game/P002_scooter/story/end/{performer.number:02d}.png", SIZE, caught(performer), centred=True)
SHINE = picture("game/P002_scooter/story/shine.png", (220, 220), glow(0, 0, 80, YELLOW), sparkle(108), centred=True)
