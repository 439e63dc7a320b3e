"""The dress-up board: a performer before a mirror, between two wardrobes. At home it stands in a boutique, and within a
mini-game backstage."""

from baker import *
from common.scenery import (bulb, bunting, curtain, fairy_lights, floorboards, flower, gold_star, ground_shadow, pattern,
                            scallop, sparkle, spotlight, valance)

CENTRE_X = WIDTH / 2
FLOOR = 610
PODIUM = 668
CUBBY = (146, 150)
COLUMNS = (272, 428, WIDTH - 428, WIDTH - 272)  # Hats, coats, pants, shoes.
ROWS = (262, 420, 578)
ICON_SIZE = (140, 120)


def mirror(frame, glass):
    arch = rect(CENTRE_X - 150, 96, 300, 540, frame, (150, 150, 16, 16))
    pane = rect(CENTRE_X - 128, 118, 256, 500, linear(glass.pale, glass.light), (128, 128, 8, 8))
    gleams = [line([(CENTRE_X - 150, y + 200), (CENTRE_X + 150, y)], WHITE.alpha(0.35), width)
              for y, width in ((70, 46), (140, 14), (360, 26))]
    return group(arch.shaded(8).shadowed(0, 8, 0.12), pane.inside(gleams))


def podium(color):
    return group(ground_shadow(CENTRE_X, PODIUM + 44, 400),
                 ellipse(CENTRE_X, PODIUM + 28, 168, 38, color.shade), rect(CENTRE_X - 168, PODIUM, 336, 28, color.shade),
                 [circle(CENTRE_X + x, PODIUM + 14 + 36 * (1 - (x / 168) ** 2) ** 0.5, 6, YELLOW.light)
                  for x in range(-140, 141, 40)],
                 ellipse(CENTRE_X, PODIUM, 168, 38, color), ellipse(CENTRE_X, PODIUM, 138, 28, color.light))


def wall_lamp():
    return group(glow(0, 0, 90, YELLOW.light, 0.7), line([(0, 20), (0, 62)], GOLD, 7), circle(0, 66, 11, GOLD),
                 polygon([(-22, -30), (22, -30), (38, 26), (-38, 26)], CREAM, 9).shaded(6))


def boutique():
    return group(rect(0, 0, WIDTH, FLOOR, PINK.pale), rect(0, 0, 44, FLOOR, WHITE.alpha(0.45)).repeat(16, 88),
                 pattern(flower(9, PINK.light, WHITE), 22, 30, WIDTH, 420, 88),
                 rect(0, 470, WIDTH, FLOOR - 470, MINT.light), rect(0, 460, WIDTH, 16, WHITE),
                 rect(18, 494, 110, 84, MINT.pale, 10).repeat(11, 135), floorboards(FLOOR, WOOD.light),
                 rect(0, FLOOR - 14, WIDTH, 18, WHITE), ellipse(CENTRE_X, 706, 330, 58, LILAC.light),
                 ellipse(CENTRE_X, 706, 300, 47, LILAC.pale), bunting((-10, 14), (CENTRE_X, 6), 52).mirrored(CENTRE_X),
                 mirror(GOLD, SKY), heart(CENTRE_X, 92, 30, ROSE).lit(), podium(ROSE),
                 wall_lamp().at(92, 270).mirrored(CENTRE_X), ground_shadow(92, 686, 110), emoji("potted-plant", 170).standing(92, 690),
                 ground_shadow(WIDTH - 84, 722, 170), emoji("teddy-bear", 130).standing(WIDTH - 100, 700),
                 emoji("shopping-bags", 96).standing(WIDTH - 58, 728))


def backstage():
    lights = [bulb(9).at(*polar(139, degrees, (CENTRE_X, 246))) for degrees in range(-90, 91, 22)]
    lights += [bulb(9).at(CENTRE_X - 139, y).mirrored(CENTRE_X) for y in range(300, 600, 54)]
    return group(rect(0, 0, WIDTH, FLOOR, linear(INDIGO.shade, PURPLE.light)),
                 pattern(star(0, 0, 9, WHITE.alpha(0.16)), 20, 20, WIDTH, FLOOR, 96), floorboards(FLOOR, WOOD),
                 rect(0, FLOOR - 14, WIDTH, 18, PURPLE.shade), fairy_lights((0, 70), (CENTRE_X, 56), 44).mirrored(CENTRE_X),
                 mirror(BERRY, LILAC), lights, podium(TEAL), spotlight(700, 380, strength=0.3).at(CENTRE_X, 0),
                 curtain(200).mirrored(CENTRE_X), valance(depth=66), gold_star(30).at(CENTRE_X, 88))


def wardrobe_column(x, wood, lining, crest):
    """Three cubbies under a rounded top. Both rooms' columns have one outline, since one picture replaces the other."""
    body = rect(x - 82, 172, 164, 500, wood, (26, 26, 10, 10))
    cubbies = [box(x, y, *CUBBY, lining.pale, 18).inside(rect(x - 80, y - 80, 160, 18, lining.light),
                                                        rect(x - 80, y + 58, 160, 20, lining.light)) for y in ROWS]
    return group(ground_shadow(x, 694, 190), box(x - 52, 680, 24, 30, wood.dark, 9).mirrored(x),
                 circle(x, 176, 38, wood), body.shaded(6), cubbies, crest.at(x, 162))


def padlock():
    """A badge that leaves room for the level on its body."""
    return group(arc(0, -14, 17, -90, 90, SILVER, 9), line([(-17, -14), (-17, -2)], SILVER, 9).mirrored(),
                 box(0, 14, 58, 48, ORANGE, 13).shaded(5)).bordered(4)


HOME_COLUMNS, SHOW_COLUMNS = (
    [piece(f"game/P021_dress/bg/{name}_{number:03d}.png", wardrobe_column(x, wood, lining, crest))
     for number, (x, lining) in enumerate(zip(COLUMNS, (SKY, YELLOW, MINT, LILAC)), 1)]
    for name, wood, crest in (("bg1", CORAL.light, scallop(0, 0, 15, 6, WHITE) + circle(0, 0, 6, GOLD)),
                              ("bg2", GOLD, star(0, 0, 17, WHITE))))
BOUTIQUE = picture("game/P021_dress/bg/boutique.png", SCREEN, boutique())
picture("game/P021_dress/bg/gzi.png", SCREEN, backstage())
EMPTY_ICON = picture("game/P021_dress/icon/empty.png", ICON_SIZE)
PADLOCK = picture("game/P021_dress/lock.png", (72, 88), padlock(), centred=True)
FROSTED_DOOR = picture("game/P021_dress/door.png", CUBBY, box(0, 0, *CUBBY, WHITE.alpha(0.5), 18).inside(
    line([(-80, 10), (10, -80)], WHITE.alpha(0.4), 20)), sparkle(9).at(46, -50), centred=True)

STAND_IN = Rig("game/skeleton/p021/standIn")
STAND_IN.part("spot", ellipse(0, 0, 8, 4, WHITE))


def item(index):
    middle = (CUBBY[0] / 2, CUBBY[1] / 2)
    return layer(f"{index + 1:02d}",
                 sprite("icon", EMPTY_ICON, layer("offset", at=(70, 36)), at=middle),
                 layer("_lock", sprite("door", FROSTED_DOOR, at=middle), sprite("lock_icon", PADLOCK, at=(114, 36)),
                       label("Num", "9", 36, color=WHITE, at=(114, 23)), size=CUBBY, anchor=(0.5, 0.5), at=middle),
                 size=CUBBY, anchor=(0.5, 0.5), at=(COLUMNS[index % 4], HEIGHT - ROWS[index // 4]))


def zone(name, height, size, arrow):
    """A band across the performer, `height` above the soles; its arrow stands at the side and points at the body."""
    return layer(name, sprite("pos", "base/none.png", at=(size[0] / 2 + arrow, size[1] / 2), rotation=0 if arrow > 0 else 180),
                 size=size, anchor=(0.5, 0.5), at=(0, height))


ITEMS = [item(index) for index in range(12)]
PERFORMER = layer("roleLayer", skeleton("role", STAND_IN.bake()),
                  zone("head", 430, (240, 220), -165), zone("body", 215, (200, 150), -135),
                  zone("leg", 115, (180, 130), 125), zone("foot", 30, (180, 100), 115), at=(CENTRE_X, HEIGHT - PODIUM))

layout("game/json/P021_dress.json",
       sprite("back", BOUTIQUE),
       sprite("bgLayer", "base/none.png", [sprite(f"{number:02d}", column) for number, column in enumerate(HOME_COLUMNS, 1)],
              at=(0, 0), anchor=(0, 0)),
       PERFORMER, screen("UILayer", ITEMS),
       animation("Intro", [animate(f"bgLayer/{number:02d}").wait(wait).slide_in(dx, 0)
                           for number, dx, wait in ((1, -600, 0.12), (2, -600, 0), (3, 600, 0), (4, 600, 0.12))],
                 animate(PERFORMER).wait(0.25).pop_in(0.45), ends=True),
       animation("barIn", [animate(cubby).wait(0.04 * index).pop_in(0.3) for index, cubby in enumerate(ITEMS)], ends=True))
