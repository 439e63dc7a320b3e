"""Poppy's bedroom, all sugar and bows, and what she can win for it."""

from baker import *
from common.scenery import (bunting, cloud, face, floorboards, flower, gold_star, rainbow, scallop, sparkle,
                            tree, tuft)

from .interior import *
from .toys import *


def strawberry(size=60):
    berry = blob([(0, -22), (24, -18), (22, 10), (0, 32), (-22, 10), (-24, -18)], RED)
    seeds = [ellipse(x, y, 1.8, 3, CREAM) for x, y in ((-12, -5), (0, -2), (12, -5), (-7, 10), (7, 10), (0, 21))]
    return group(berry, seeds, star(0, 0, 19, GREEN).scale(1, 0.6).at(0, -22)).scale(size / 60)


MEADOW = group(land([70, 40, 80], LIME), tree(130, fruit=RED).at(-60, 90), land([120, 110, 84], GRASS))

DECORS = (
    Decor(wall(PINK.pale, stripes(PINK.mix(WHITE, 0.55)), heart(69, 120, 11, WHITE).repeat(15, 92).repeat(3, 0, 105),
               panelling(CREAM)),
          floorboards(FLOOR, SAND.mix(WOOD, 0.4)), ROSE.light, WHITE, fair_sky() + MEADOW),
    Decor(wall(MINT.pale, stripes(MINT.alpha(0.22)), rect(0, 0, WIDTH, 46, MINT.alpha(0.22)).repeat(6, 0, 92),
               all_over(strawberry(44).rotate(14).hazy(WHITE, 0.25) + flower(13, WHITE).at(92, 0), 184),
               waves(424, WHITE), waves(446, GRASS.light)),
          ground(LIME.light, [tuft(20, GRASS), flower(10, WHITE)], 40), CORAL, CREAM, evening_sky() + MEADOW,
          strawberry(52)),
    Decor(wall(linear(LILAC, PINK.pale), strewn([star(0, 0, 14, YELLOW.pale), sparkle(11)], 60),
               rainbow(330, 26).hazy(WHITE, 0.35).at(1090, 500), rainbow(200, 18).hazy(WHITE, 0.35).at(330, 500),
               cloud(250).at(60, 470).repeat(7, 215)),
          tiles(LILAC.light, LILAC.pale), PURPLE.light, LILAC.light, moonlit_sky() + land([80, 50, 90], PURPLE),
          rainbow(34, 5).at(0, 14)),
)


def arched_window(decor):
    opening = rect(-125, -160, 250, 290, WHITE, 8)
    drape = path("M-176 -176H-76Q-92 -30 -146 30Q-126 90 -124 150H-182Q-186 80 -172 30Z", decor.accent)
    folds = [stroke(f"M{x} -176Q{x - 6} -40 -160 30L{x / 3 - 116} 150", decor.accent.shade, 6) for x in (-108, -142)]
    return group(window(opening, decor.view.at(-24, 14), WHITE,
                        [box(0, 0, 10, 320, WHITE), box(0, -20, 260, 10, WHITE)]),
                 box(0, 140, 300, 20, WHITE, 10).shadowed(),
                 (drape.inside(folds) + bow(58, YELLOW).at(-160, 30)).mirrored(),
                 box(0, -178, 390, 13, GOLD, 6), circle(-198, -178, 13, GOLD).lit().mirrored())


def canopy_bed(decor):
    veil = path("M68 -310Q30 -200 -90 -120L-30 -60H190Q190 -210 102 -310Z", decor.accent.mix(WHITE, 0.3).alpha(0.85))
    folds = [stroke(f"M85 -310Q{(85 + x) / 2 + 14} -200 {x} -60", WHITE.alpha(0.5), 7) for x in (-50, 30, 100, 165)]
    crown = polygon([(96, -412), (88, -462), (114, -442), (135, -476), (156, -442), (182, -462), (174, -412)], GOLD, 5)
    quilt = rect(-170, -134, 250, 88, decor.accent, (26, 12, 12, 12))
    frill = circle(-152, -46, 15, WHITE).repeat(9, 27)
    return group(floor_shadow(440), veil.inside(folds), (crown.shaded(6) + heart(135, -430, 9, BERRY)).at(-50, 110),
                 rect(-180, -66, 360, 46, GOLD.light, 10), rect(-180, -112, 360, 62, SKY.pale, 16),
                 pillow().rotate(-14).at(114, -140), frill,
                 quilt.inside(heart(-140, -108, 11, WHITE).repeat(4, 48).repeat(2, 22, 36),
                              rect(48, -140, 40, 110, decor.accent.pale)),
                 rect(-198, -158, 30, 158, GOLD, 14).shaded(7), rect(168, -226, 30, 226, GOLD, 14).shaded(7),
                 heart(-183, -170, 22, decor.accent.shade).lit(), heart(183, -238, 22, decor.accent.shade).lit())


def dressing_table(decor):
    glass = ellipse(0, -262, 56, 72, SKY.pale)
    glass = glass.inside(line([(-40, -250), (10, -320)], WHITE, 14), line([(-24, -226), (40, -312)], WHITE, 6))
    return group(box(0, -176, 26, 40, GOLD), ellipse(0, -262, 68, 84, GOLD).shaded(6), glass,
                 bow(62, decor.accent.shade).at(0, -344),
                 drawers(190, 165, decor.accent, decor.accent.pale, heart(0, 0, 9, GOLD)),
                 pot_plant(LILAC).scale(0.55).at(-76, -170))


def furnish(decor):
    mat = group(scallop(0, 0, 310, 22, WHITE), circle(0, 0, 264, decor.accent.light), ring(0, 0, 190, WHITE, 22),
                heart(0, 0, 110, WHITE))
    return group(rug(mat, 590), bunting((-10, -4), (470, -4), 44), bunting((890, -4), (1373, -4), 44),
                 arched_window(decor).at(CENTRE_X, 222), dressing_table(decor).at(150, 556),
                 canopy_bed(decor).at(1110, 570),
                 shelf(358, 228, 170, GOLD, books(SKY, YELLOW, LILAC), emoji("cupcake", 50)),
                 framed_picture(emoji("tulip", 60), 92, 108, GOLD).at(960, 230))


# Props

def teddy():
    ear = circle(-46, -96, 22, WOOD).shaded().inside(circle(-45, -94, 12, PEACH))
    return group(plush(WOOD, SAND), ear.mirrored(), ellipse(0, -52, 62, 54, WOOD).lit(8), muzzle(-34, SAND),
                 (eye(-26, -56) + cheek(-41, -37)).mirrored(), bow(72, ROSE).at(0, 6))


def rocking_unicorn():
    legs = [line([(x, 20), (x * 1.45, 88)], color, 24)
            for x, color in ((-30, SILVER), (30, SILVER), (-52, WHITE), (52, WHITE))]
    mane = [circle(x, y, 21, color).shaded()
            for (x, y), color in zip(((-12, -30), (-18, -56), (-30, -82), (-48, -104)), (SKY, MINT, YELLOW, ROSE))]
    tail = [curve([(66, -4), (96 + shift, -6), (104 + shift, 44 - shift)], color, 15)
            for shift, color in ((16, ROSE), (6, YELLOW), (-4, SKY))]
    head = blob([(-54, -104), (-28, -74), (-18, 0), (-64, 0), (-72, -38), (-108, -34), (-120, -60), (-88, -92)], WHITE)
    return group(tail, legs, stroke("M-122 72Q0 142 122 72", PURPLE, 20), mane,
                 polygon([(-88, -88), (-98, -146), (-68, -98)], GOLD, 4),
                 ellipse(4, 8, 74, 42, WHITE).shaded(9), head.inside(circle(-118, -46, 24, PINK)),
                 polygon([(-60, -96), (-46, -126), (-38, -88)], WHITE, 6),
                 eye(-76, -70), cheek(-68, -52, 9), rect(-16, -38, 62, 46, ROSE, (8, 8, 26, 26)).shaded(),
                 heart(15, -14, 11, WHITE))


def doll_house():
    pane = group(rect(-17, -20, 34, 40, WHITE, (17, 17, 4, 4)), rect(-12, -15, 24, 30, SKY, (12, 12, 2, 2)),
                 box(0, 0, 3, 34, WHITE))
    roof = polygon([(-110, -28), (-68, -104), (68, -104), (110, -28)], ROSE, 12)
    return group(rect(40, -126, 26, 50, CORAL, 5), rect(-90, -40, 180, 150, YELLOW.light, 8).shaded(10),
                 roof.inside(pattern(arc(0, 0, 13, 90, 270, ROSE.shade, 4), -110, -98, 220, 80, 28)),
                 circle(0, -66, 23, WHITE), heart(0, -65, 13, BERRY), pane.at(-54, 4).repeat(3, 54),
                 pane.at(-56, 64).mirrored(), rect(-21, 44, 42, 64, TEAL, (21, 21, 0, 0)), circle(11, 80, 4, YELLOW),
                 box(0, 112, 206, 16, GRASS, 8), flower(12).at(-84, 100).mirrored())


def cake():
    def tier(y, width, color):
        return rect(-width / 2, y, width, 56, color,
                    12).shaded(8).inside(circle(-width / 2 + 4, y + 6, 15, WHITE).repeat(8, 24))

    candle = box(0, -78, 9, 34, SKY, 3) + blob([(0, -120), (0, -120), (8, -102), (0, -96), (-8, -102)], GOLD)
    return group(polygon([(-12, 50), (12, 50), (40, 90), (-40, 90)], LILAC.shade, 8), tier(-10, 150, ROSE),
                 candle.at(-26, 0).repeat(3, 26), tier(-64, 104, YELLOW), box(0, 50, 184, 14, LILAC, 7),
                 strawberry(28).at(-62, -18).mirrored(), face(56).at(0, 26))


def armchair():
    arm = rect(-104, -4, 44, 92, ROSE, 22).lit(7)
    return group(rect(-76, 80, 18, 28, GOLD, 7).mirrored(), heart(0, -26, 98, ROSE).lit(12),
                 [circle(x, y, 5, BERRY) for x, y in ((-42, -52), (42, -52), (0, -26))],
                 rect(-80, 46, 160, 44, ROSE.shade, 12), rect(-68, 20, 136, 38, PINK, 18).shaded(), arm.mirrored(),
                 flower(30, WHITE).at(22, 2))


def kitten():
    basket = path("M-92 6H92Q90 74 50 74H-50Q-90 74 -92 6Z", WOOD, (-92, 6, 184, 68))
    return group(curve([(56, 10), (92, -20), (80, -56)], ORANGE, 18), ellipse(16, 4, 62, 38, ORANGE).shaded(),
                 cat_head(ORANGE.light).at(-14, -40), bow(42, SKY).rotate(24).at(20, -80),
                 basket.inside(pattern(box(0, 0, 18, 7, BROWN.light, 3), -96, 30, 200, 60, 24)),
                 box(0, 12, 196, 24, LILAC, 12).shaded(), ellipse(-42, 8, 15, 13, CREAM).repeat(2, 52))


def tulip_lamp():
    shade = polygon([(-34, -140), (34, -140), (66, -56), (-66, -56)], PINK, 14)
    return group(box(0, 30, 12, 200, GREEN, 6), leaf(72, GRASS).rotate(-48).at(0, 74),
                 leaf(66, GRASS).rotate(48).at(0, 40), circle(0, -42, 24, YELLOW.light),
                 circle(-52, -58, 15, WHITE).repeat(5, 26), shade.lit(9), face(54).at(0, -92),
                 rect(-46, 112, 92, 28, ROSE, (28, 28, 6, 6)).lit(6))


def balloons():
    strings = [curve([(x, y), (x * 0.3, 50), (0, 104)], SLATE, 3) for x, y in ((-52, -20), (52, -20), (0, -60))]
    return group(strings, ellipse(-56, -44, 42, 50, SKY).lit(), face(44).at(-60, -36),
                 gold_star(56).rotate(14).at(58, -42), face(40).at(58, -38),
                 heart(0, -106, 56, RED).lit(), face(48).at(0, -110), box(0, 120, 44, 38, MINT, 7).shaded(),
                 bow(46, ROSE).at(0, 100))


def rainbow_mobile():
    charms = [line([(x, 10), (x, y)], LILAC, 3) + charm.at(x, y)
              for x, y,
              charm in ((-76, 74, heart(0, 0, 17, ROSE)), (0, 62, gold_star(22)), (76, 80, heart(0, 0, 17, MINT)))]
    puff = cloud(96, SKY.pale).fit(96) + sleepy_face(44).at(0, 6)
    return group(charms, line([(0, -60), (0, 12)], LILAC, 3), rainbow(104, 11), puff.at(-74, 4).mirrored())


PROPS = (teddy, rocking_unicorn, doll_house, cake, armchair, kitten, tulip_lamp, balloons, rainbow_mobile)
# Hung up or in the air: they cast no shadow on the floor.
FLOATING = (balloons, rainbow_mobile)


def sound_box():
    """A music box with a dancing rabbit."""
    ear = ellipse(0, 0, 8, 22, WHITE).inside(ellipse(0, 2, 4, 14, PINK)).rotate(-10).at(-11, -88)
    rabbit = group(line([(0, 22), (0, -10)], WHITE, 10), line([(2, -6), (22, 4), (4, 10)], WHITE, 8),
                   curve([(-34, -48), (0, -32), (34, -48)], WHITE, 9),
                   scallop(0, 0, 38, 10, ROSE).scale(1, 0.34).at(0, -14), ellipse(0, -28, 13, 16, ROSE.light),
                   ear.mirrored(), ellipse(0, -57, 25, 21, WHITE), face(36).at(0, -56))
    lid = rect(-76, -96, 152, 124, PURPLE, (76, 76, 0, 0)) + rect(-63, -83, 126, 110, SKY, (63, 63, 0, 0))
    case = group(line([(80, 56), (104, 56), (104, 36)], GOLD, 8), circle(104, 32, 10, ROSE),
                 circle(-62, 90, 11, GOLD).mirrored(), rect(-86, 22, 172, 66, LILAC, 14).shaded(8),
                 box(0, 26, 180, 14, GOLD, 7), note(WHITE, 38).at(0, 60), heart(-52, 60, 12, ROSE).mirrored())
    return SoundBox(lid, rabbit, (0, 22), case)
