"""The loading screen of the other pages: a theatre's curtain closes, and a star keeps the child company."""

from baker import *
from common.scenery import (bulb, bush, cloud, face, floorboards, gold_star, hills, moon, scatter, sparkle, sunburst,
                            valance)
from performers.cast import CAST
from shell.notice import health_notice

FOLDER = "game/loading/"
CLOTH = BERRY.mix(ROSE, 0.25)
HEM, APRON = 640, 676
OPENING = 120  # From the edge of the screen to that of the stage.
FOLDS, FOLD_WIDTH, GATHERED = 6, 112, 26


def cottage(color):
    """Standing on the origin."""
    return group(rect(-52, -92, 104, 92, CREAM, 6).shaded(7), rect(22, -150, 18, 44, color.shade, 4),
                 polygon([(-70, -84), (0, -158), (70, -84)], color, 10).shaded(8), circle(0, -110, 11, YELLOW.light),
                 rect(-36, -54, 30, 54, color.shade, (15, 15, 0, 0)), rect(8, -60, 28, 28, YELLOW, 6))


def stage_set():
    homes = [cottage(who.color).at(WIDTH / 2 + (index - 2) * 150, 540 + abs(index - 2) * 12)
             for index, who in enumerate(CAST)]
    props = [line([(x, 0), (x, y)], WHITE.alpha(0.5), 2) + prop.at(x, y) for prop, x, y in (
        (moon(58), 860, 222), (cloud(170, LILAC.pale), 490, 250), (gold_star(28), 660, 190), (gold_star(20), 370, 170),
        (gold_star(22), 1000, 310), (cloud(110, LILAC.pale), 735, 306))]
    return group(rect(0, 0, WIDTH, HEM, linear(NIGHT, INDIGO, LILAC)),
                 scatter([sparkle(9), circle(0, 0, 3, WHITE)], 200, 100, 960, 320, 44), props,
                 hills([520, 540, 490, 540, 520], TEAL.shade), homes, hills([560, 570, 540, 570, 560], GREEN),
                 floorboards(590, bottom=APRON), bush(130, blossom=PINK).at(420, 612).mirrored(WIDTH / 2))


def pillar():
    flutes = rect(26, 150, 10, 440, GOLD.shade, 5).repeat(3, 28)
    return group(rect(-10, 0, OPENING + 10, APRON, GOLD).shaded(10), flutes,
                 rect(-20, 100, OPENING + 34, 32, YELLOW, 12).shaded(6),
                 rect(-20, 610, OPENING + 34, 70, YELLOW, 12).shaded(8))


def front_rows():
    seat = rect(-56, 0, 112, 110, PURPLE, (44, 44, 0, 0)).shaded(8) + star(0, 34, 13, GOLD)
    return group(rect(0, APRON - 12, WIDTH, 20, GOLD).shaded(5), rect(0, APRON + 8, WIDTH, HEIGHT - APRON, PLUM),
                 bulb(10).at(WIDTH / 2 - 7 * 84, APRON - 2).repeat(15, 84),
                 seat.at(WIDTH / 2 - 5 * 128, 712).repeat(11, 128))


def curtain():
    rig = Rig("game/skeleton/loading/loadboard/loadboard")
    half = FOLD_WIDTH / 2
    cloth = path(f"M{-half} 0H{half}V{HEM - 14}Q0 {HEM + 20} {-half} {HEM - 14}Z", CLOTH).inside(
        rect(half - 36, 0, 36, HEIGHT, CLOTH.shade), rect(16 - half, 0, 12, HEIGHT, CLOTH.light.alpha(0.45)),
        stroke(f"M{half} {HEM - 22}Q0 {HEM + 12} {-half} {HEM - 22}", GOLD, 18, cap="square"))
    closing, closed = rig.animation("aniClose", 0.9), rig.animation("aniIdleclose", 2.4)
    for index in reversed(range(FOLDS)):
        gathered = WIDTH / 2 - OPENING - GATHERED * (FOLDS - 1 - index)
        drawn = half - 4 + index * (FOLD_WIDTH - 10)
        for side, name in ((-1, f"left{index}"), (1, f"right{index}")):
            rig.part(name, cloth.at(side * gathered, 0), (side * gathered, 0))
            way, swing = side * (drawn - gathered), side * (FOLDS - index) / FOLDS
            closing.move(name, keys((0, 0), (0.7, way)))
            closing.rotate(name, keys((0, 0), (0.4, -3 * swing), (0.72, swing), (0.9, 0)))
            closed.move(name, way).rotate(name, wave(0.3))
    return rig.bake()


def smiling_star():
    rig = Rig("game/skeleton/loading/goldstar/goldstar")
    rig.part("halo", glow(0, 0, 270, YELLOW.light, 0.75) + circle(0, 0, 196, CREAM.alpha(0.4)).inside(
        sunburst(200, WHITE.alpha(0.45), 12)))
    rig.bone("ring")
    twinkles = [f"twinkle{index}" for index in range(10)]
    for index, name in enumerate(twinkles):
        place = polar(226, index * 36)
        motif = sparkle(24) if index % 2 else gold_star(22, CANDY[1 + index // 2].light)
        rig.part(name, motif.at(*place), place, "ring")
    rig.part("star", gold_star(170).bordered(9).shadowed(0, 9))
    rig.slot("face", face(140).at(0, 8), "star")

    appear = (rig.animation("aniAppear", 0.6).scale("star", keys((0, 0), (0.35, 1.18, "out"), (0.6, 1)))
              .rotate("star", keys((0, -150), (0.5, 0, "out"))).scale("halo", keys((0, 0), (0.4, 1, "out")))
              .scale("ring", keys((0, 0), (0.15, 0), (0.6, 1, "out"))))
    idle = (rig.animation("aniRoot", 2).rotate("star", wave(8)).squash("star", wave(0.04, 2))
            .rotate("halo", spin(1 / 12)))
    for index, name in enumerate(twinkles):
        appear.rotate(name, keys((0, -120), (0.6, 0, "out")))
        idle.scale(name, wave(0.3 if index % 2 else -0.2, 2) + 1)
    return rig.bake()


hanging_star = cutout(FOLDER + "lantern.png", line([(0, -150), (0, 0)], GOLD, 3), gold_star(30).bordered(3))
lanterns = [sprite(f"lantern{index}", hanging_star, at=(WIDTH / 2 + side * 420, HEIGHT - 50), anchor=(0.5, 1))
            for index, side in enumerate((-1, 1))]

layout("game/json/p034_loading02.json",
       sprite("bg", picture(FOLDER + "theatre.png", SCREEN, stage_set(), front_rows())),
       skeleton("loadboard", curtain(), at=(WIDTH / 2, HEIGHT)),
       sprite("leftPillar", piece(FOLDER + "pillarLeft.png", pillar())),
       sprite("rightPillar", piece(FOLDER + "pillarRight.png", pillar().flip(WIDTH / 2))), lanterns,
       sprite("valance", piece(FOLDER + "valance.png", valance(depth=104, color=PURPLE))),
       skeleton("goldstar", smiling_star(), at=(WIDTH / 2, 392)),
       health_notice(),
       animation("aniLoading", [animate(lantern).sway(degrees, 2.4) for lantern, degrees in zip(lanterns, (6, -6))]))
