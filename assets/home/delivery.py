"""The bear's car, and the ways that its gift takes into the five houses."""

from baker import *
from house.rooms import GIFT_POS

from .facades import HOUSES, ROOM_SCALE

FOLDER = "game/P032_main/"
PARKED = (600, 16)
SEAT = (-74, 142)  # The middle of the gift box, from the ground below the middle of the car.
WAY_IN, WAY_OUT = 800, 960
WHEEL_RADIUS = 29


def cab():
    shell = path("M10 -40V-128Q10 -152 36 -152H72Q92 -152 100 -132L114 -96Q160 -92 160 -58V-40Z", RED,
                 (10, -152, 150, 112))
    window = path("M26 -92V-124Q26 -138 40 -138H70Q82 -138 87 -126L100 -92Z", SKY.pale)
    driver = group(ellipse(58, -84, 22, 14, BLUE), emoji("bear", 48).at(58, -113))
    return group(box(52, -156, 24, 16, YELLOW, 7).shaded(3), shell.shaded(8), window.inside(driver),
                 heart(62, -70, 13, WHITE), ellipse(152, -70, 8, 11, YELLOW.light))


def body():
    bed = rect(-160, -86, 176, 48, YELLOW, (12, 4, 4, 10)).shaded(7).inside(
        [star(x, -63, 10, WHITE) for x in (-138, -40, -10)], rect(-160, -86, 176, 9, ORANGE))
    return group(bed, cab(), box(2, -38, 336, 17, WHITE, 9).shaded(4), wedge(88, -30, 37, -90, 90, RED.dark).mirrored())


def wheel():
    return group(circle(0, 0, WHEEL_RADIUS, INK.mix(SLATE, 0.4)), circle(0, 0, 18, WHITE), star(0, 0, 14, ROSE))


def _centre_of(shape):
    x, y, width, height = shape.bounds()
    return (x + width / 2, -y - height / 2)


BODY, WHEEL = cutout(FOLDER + "car/body.png", body()), cutout(FOLDER + "car/wheel.png", wheel())
SHADOW = cutout(FOLDER + "car/shadow.png", ellipse(0, 0, 176, 11, INK.alpha(0.2)))


def car_layer():
    """The game sets the gift box down just over "posNode", so it rides behind the side of the car."""
    return layer("carLayer", sprite("carShadow", SHADOW, at=(0, 2)), layer("posNode", at=SEAT),
                 sprite("carBody", BODY, at=_centre_of(body())),
                 [sprite(name, WHEEL, at=(x, WHEEL_RADIUS)) for name, x in (("rearWheel", -88), ("frontWheel", 88))],
                 at=PARKED)


def _drive(start, end, seconds, ease):
    def degrees(distance):
        return distance / WHEEL_RADIUS * 57.3

    return (animate("carLayer").set(offset=(start, 0)).to(seconds, ease, offset=(end, 0)),
            [animate(name).set(turn=degrees(start)).to(seconds, ease, turn=degrees(end))
             for name in ("rearWheel", "frontWheel")])


def car_animations():
    return (animation("carIn", _drive(-WAY_IN, 0, 1.6, "sineOut"), event(0, "common:car_run"),
                      event(1.6, "common:stop"),
                      animate("carBody").bob(3, 0.28, 5).to(0.2, turn=2).to(0.3, "backOut", turn=0), seconds=2,
                      ends=True),
            animation("carOut", _drive(0, WAY_OUT, 1.3, "sineIn"),
                      animate("carBody").to(0.25, turn=-3).to(0.4, turn=0).bob(3, 0.2, 3), ends=True))


def _flight(house):
    """An arch from the parked car to where the box stands in the room."""
    start = (PARKED[0] + SEAT[0], PARKED[1] + SEAT[1])
    end = (house.x + (GIFT_POS[0] - WIDTH / 2) * ROOM_SCALE, HEIGHT - house.y + (GIFT_POS[1] - HEIGHT / 2) * ROOM_SCALE)
    rise = 130 + (end[1] - start[1]) / 3
    return [(start[0] + (end[0] - start[0]) * t, start[1] + (end[1] - start[1]) * t + 4 * rise * t * (1 - t))
            for t in (step / 6 for step in range(7))]


for each in HOUSES:
    bezier_path(f"{FOLDER}giftLine/giftline{each.number:02d}.plist", _flight(each))
