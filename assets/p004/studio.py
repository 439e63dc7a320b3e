"""The photo studio: a backdrop, three lamps, a camera, and the pinboard on which the photos land."""

import math

from baker import *
from common.life import idle, potted, sway
from common.scenery import (balloon, cloud, face, fairy_lights, floorboards, gold_star, ground_shadow, pattern, rainbow,
                            scatter, sparkle, spotlight, stage_lamp, sunburst)
from p004.choices import FOLDER

FLOOR = 560
CENTRE_X, FEET = 681, 150
SCOPE = (320, 510)  # What a photo shows: room for every pose at the performer's scale of 0.8.
PHOTO_SPOT = (1276, 316)  # A narrow screen has it 170 further left, which is on the pinboard too.


def backdrop():
    left, right = CENTRE_X - 215, CENTRE_X + 215
    paper = path(f"M{left} 130H{right}V{FLOOR - 30}Q{right} {FLOOR + 30} {right + 60} 690H{left - 60}"
                 f"Q{left} {FLOOR + 30} {left} {FLOOR - 30}Z", linear(LILAC, LILAC.light, (0.74, LILAC), LILAC.light),
                 (left - 60, 130, 550, 560))
    print_ = group(sunburst(420, WHITE.alpha(0.16)).at(CENTRE_X, 400).clip(rect(left, 130, 430, 410, WHITE)),
                   scatter([star(0, 0, 13, WHITE.alpha(0.55)), sparkle(10, YELLOW.pale)], left + 20, 170, 390, 330, 16))
    pole = group(rect(left - 26, 110, 12, FLOOR - 90, SLATE, 6), ellipse(left - 20, FLOOR + 22, 32, 9, SLATE),
                 circle(left - 20, 106, 13, GOLD).lit())
    podium = group(ground_shadow(CENTRE_X, 664, 330), ellipse(CENTRE_X, 646, 146, 30, ROSE.shade),
                   rect(CENTRE_X - 146, 616, 292, 30, ROSE.shade), ellipse(CENTRE_X, 616, 146, 30, PINK),
                   ellipse(CENTRE_X, 616, 118, 22, PINK.light),
                   [circle(CENTRE_X + x, 632 + 30 * math.sqrt(1 - (x / 146) ** 2), 5, YELLOW.light)
                    for x in range(-126, 127, 36)])
    return group(pole.mirrored(CENTRE_X), paper.inside(print_), box(CENTRE_X, 132, 470, 34, PURPLE.light, 17).shaded(8),
                 podium)


HANGERS = ((106, "kimono"), (176, "t-shirt"), (244, "dress"))
HOOK_Y = 322


def hanger(name, x):
    return line([(x, HOOK_Y), (x, 340)], SLATE, 4) + emoji(name, 104).at(x, 388)


def costume_rack():
    frame = line([(50, 610), (50, 322), (300, 322), (300, 610)], GOLD, 11)
    chest = group(rect(84, 540, 176, 92, TEAL, 14).shaded(9), rect(78, 530, 188, 26, TEAL.light, 12),
                  gold_star(22).at(172, 592))
    return group(ground_shadow(175, 626, 320), frame, box(50, 612, 56, 12, GOLD.shade, 6).repeat(2, 250),
                 emoji("teddy-bear", 92).at(140, 494), emoji("top-hat", 66).rotate(12).at(222, 506), chest)


def pinned(x, turn, color, subject):
    """A little smaller than the print that may land on it."""
    card = box(0, 0, 116, 172, WHITE, 7).shadowed(0, 4) + box(0, -9, 100, 138, color.pale, 5).inside(subject.at(0, -6))
    return (card + heart(0, 72, 8, color) + circle(0, -82, 7, color).lit()).rotate(turn).at(x, PHOTO_SPOT[1])


def pinboard():
    x = PHOTO_SPOT[0]
    return group(box(x - 85, 318, 334, 264, WOOD, 22).shaded(7).shadowed(), box(x - 85, 317, 312, 238, SAND, 12),
                 pinned(x - 170, -3, ROSE, emoji("cat-face", 88)), pinned(x, 3, GREEN, emoji("dog-face", 88)))


def room():
    wall = group(rect(0, 0, WIDTH, FLOOR, linear(MINT.light, MINT.pale)),
                 pattern(sparkle(9, WHITE.alpha(0.7)), 0, 0, WIDTH, FLOOR, 84),
                 rect(0, FLOOR - 84, WIDTH, 84, CREAM), rect(14, FLOOR - 62, 92, 44, PEACH.light, 8).repeat(13, 110),
                 rect(0, FLOOR - 92, WIDTH, 14, WHITE))
    zigzag = line([(x, (8, 34)[x // 30 % 2]) for x in range(0, WIDTH + 30, 30)], GREY, 4)
    truss = group(zigzag, rect(0, 2, WIDTH, 8, SLATE), rect(0, 32, WIDTH, 8, SLATE))
    window = circle(200, 196, 66, SKY.light).inside(rainbow(60, 7).at(214, 250), cloud(74).at(176, 216))
    return group(wall, floorboards(FLOOR, WOOD.light), circle(200, 196, 78, WHITE).shaded(6), window,
                 fairy_lights((0, 40), (560, 40), 46).mirrored(CENTRE_X), truss, pinboard(), costume_rack(), backdrop(),
                 ground_shadow(1290, 668, 130),
                 ground_shadow(262, 744, 130), emoji("clapper-board", 96).standing(262, 746))


def room_life():
    """The clothes swing a little on their hangers, and the plant sways."""
    rig = Rig("game/skeleton/p004/studio/studio")
    animation = idle(rig)
    for index, (x, name) in enumerate(HANGERS):
        sway(rig, animation, name, hanger(name, x), (x, HOOK_Y), 2, 1, index / len(HANGERS))
    potted(rig, animation, "plant", emoji("potted-plant", 170).standing(1290, 670), 0.55, phase=0.3)
    return rig.bake()

# Lamps. The game swaps a lamp's picture for the one ending in "_s", so both have one size.


def lamp(name, frame, drawing, touch):
    """`drawing(on)` is in the screen's coordinates, as are the boxes `frame` and `touch`."""
    x, y, width, height = frame
    off, _ = (picture(f"{FOLDER}{name}{suffix}.png", (width, height), drawing(on).at(-x, -y))
              for suffix, on in (("", False), ("_s", True)))
    area = layer("kuq", size=touch[2:], at=(touch[0] - x, y + height - touch[1] - touch[3]))
    return sprite(name, off, area, at=(x + width / 2, HEIGHT - y - height / 2))


def standing_lamp(color, glow_color):
    """The left one, aimed at the performer."""
    def drawing(on):
        x, y = 404, 252
        stand = group(ground_shadow(x - 20, 640, 130), line([(x - 20, y), (x - 20, 596)], SLATE, 10),
                      line([(x - 68, 638), (x - 20, 584), (x + 28, 638)], SLATE, 9),
                      box(x - 20, 420, 22, 30, color, 8).shaded())
        shade = path("M-62 0Q-60 -62 -18 -72V-92H18V-72Q60 -62 62 0Z", color, (-62, -92, 124, 92)).lit(9)
        head = group(on and spotlight(380, 330, glow_color, 0.7), shade, ellipse(0, 0, 66, 22, color.light),
                     ellipse(0, 2, 54, 15, WHITE if on else SILVER), on and glow(0, 10, 84, glow_color))
        return stand + head.rotate(-58).at(x + 20, y + 16)
    return drawing


def ceiling_lamp(on):
    return group(on and spotlight(520, 360, WHITE, 0.55).at(CENTRE_X, 104), box(CENTRE_X, 30, 16, 30, SLATE, 4),
                 stage_lamp(100, BLUE).recolor({} if on else {YELLOW.light: SILVER}).at(CENTRE_X, 112),
                 on and glow(CENTRE_X, 124, 70, YELLOW.pale))


def lamps():
    right = standing_lamp(ROSE, PINK.light)
    return (lamp("flashlight01", (310, 160, 540, 500), standing_lamp(ORANGE, YELLOW.light), (320, 180, 160, 220)),
            lamp("flashlight02", (512, 160, 540, 500), lambda on: right(on).flip(CENTRE_X), (882, 180, 160, 220)),
            lamp("flashlight03", (496, 10, 370, 620), ceiling_lamp, (611, 10, 140, 140)))


def camera():
    """On its tripod, standing on the origin."""
    legs = group(line([(0, -110), (0, -16)], BROWN.shade, 13), line([(-8, -110), (-72, -8)], BROWN, 14).mirrored(),
                 circle(-72, -8, 10, SLATE).mirrored(), box(0, -108, 64, 26, SLATE, 9))
    body = box(0, -192, 224, 148, RED, 34)
    lens = group(circle(0, 0, 60, WHITE).shaded(6), circle(0, 0, 48, NIGHT), circle(0, 0, 38, SKY).lit(7),
                 face(54).at(0, 3))
    return group(ground_shadow(0, -4, 200), legs, box(-66, -270, 46, 30, YELLOW, 10).lit(5),
                 polygon([(-42, -260), (-28, -292), (28, -292), (42, -260)], TEAL, 10), box(0, -276, 34, 16, SKY.pale, 5),
                 body.inside(rect(-120, -270, 240, 44, TEAL)).shaded(10), box(76, -244, 38, 22, YELLOW, 7).shiny(),
                 heart(-84, -150, 13, PINK.light), lens.at(0, -186))


def viewfinder():
    corner = line([(-170, -180), (-170, -232), (-118, -232)], WHITE, 12).mirrored()
    return (corner + corner.scale(1, -1)).shadowed(0, 4) + circle(138, -200, 11, RED).bordered(3)


def photo_border():
    """The print behind the performer."""
    width, height = SCOPE
    scene = box(0, 0, width, height, linear(SKY.light, PINK.pale), 10).inside(
        sunburst(400, WHITE.alpha(0.3)).at(0, 40), ellipse(0, 270, 230, 70, PINK),
        balloon(70, YELLOW).rotate(-10).at(-112, -190), gold_star(26).rotate(14).at(110, -200))
    return group(box(0, 8, width + 44, height + 60, WHITE, 18).shadowed(0, 6), scene,
                 heart(0, 274, 14, ROSE).repeat(3, 40).at(-40, 0))


picture(FOLDER + "border.png", (372, 608), photo_border(), centred=True)
CAMERA = picture(FOLDER + "camera.png", (240, 316), camera().at(120, 298))


def studio_layer():
    return screen(
        "01", sprite("bg", picture(FOLDER + "studio.png", SCREEN, room())),
        skeleton("life", room_life(), play="aniIdle", at=(0, HEIGHT)), lamps(),
        screen("rolelayer", layer("scope", size=SCOPE, at=(CENTRE_X - SCOPE[0] / 2, FEET - 12)),
               skeleton("role", "game/skeleton/p021/standIn", at=(CENTRE_X, FEET))),
        layer("camera_case", sprite("case01", cutout(FOLDER + "viewfinder.png", viewfinder()), at=(CENTRE_X, 358))),
        sprite("camera", CAMERA, layer("kuq", size=(240, 200), at=(0, 116)), at=(1060, -4), anchor=(0.5, 0)),
        layer("point", at=(PHOTO_SPOT[0], HEIGHT - PHOTO_SPOT[1])))


def studio_animations():
    return (animation("role", animate("rolelayer").set(offset=(0, 660)).to(0.8, "bounceOut", offset=(0, 0))),
            animation("camera", animate("01/camera").slide_in(480, 0, 0.6)),
            animation("case01", animate("case01").fade_in(0.25),
                      animate("case01").set(zoom=1.3).to(0.45, "backOut", zoom=1).pulse(1.04, 0.6, 2)))
