"""Mei's tea room, which looks out on a garden, and what she can win for it."""

from baker import *
from common.scenery import face, floorboards, flower, scallop

from .interior import *
from .toys import *


def blossom(radius, color=PINK):
    return flower(radius, color, YELLOW.light)


def branch():
    """Reaching to the right from the origin."""
    wood = group(curve([(0, 0), (70, 26), (140, 20), (220, 56)], BROWN, 11),
                 curve([(70, 26), (104, 66), (150, 84)], BROWN, 7))
    spots = ((40, 4, 17), (92, 16, 21), (146, 14, 16), (184, 44, 20), (224, 56, 14), (104, 64, 17), (152, 86, 15))
    return group(wood,
                 [blossom(radius, (PINK, ROSE.light)[index % 2]).at(x, y)
                  for index, (x, y, radius) in enumerate(spots)])


def bamboo(height, color):
    joints = range(0, height, 78)
    return group([rect(-12, -y - 75, 24, 73, color, 7) for y in joints],
                 [leaf(62, color, 0.2).rotate(turn * (-1) ** (y // 78)).at(0, -y) for y in joints[1:]
                  for turn in (52, 88)])


def koi(color=ORANGE):
    tail = blob([(22, 0), (22, 0), (58, -24), (50, 0), (58, 24)], color.light)
    return group(tail, leaf(24, color.light, 0.5).rotate(30).at(0, -14),
                 ellipse(0, 0, 34, 22, color).inside(circle(14, -16, 16, WHITE)), eye(-18, -3, 4))


def lantern(size=100, color=RED):
    ribs = [ellipse(0, 0, width, 42, WHITE).traced(color.shade, 3) for width in (17, 36)]
    return group(line([(0, 40), (0, 62)], GOLD, 3), polygon([(-5, 60), (5, 60), (10, 92), (-10, 92)], GOLD, 4),
                 box(0, 0, 40, 96, GOLD, 6), ellipse(0, 0, 52, 42, color).inside(ribs).shiny()).scale(size / 100)


def garden(far, near):
    eave = polygon([(-34, 0), (-14, -8), (0, -20), (14, -8), (34, 0)], RED, 3) + rect(-15, 0, 30, 14, CREAM)
    return group(polygon([(-220, 130), (-90, -20), (30, 130)], far, 40),
                 polygon([(-60, 130), (70, 10), (220, 130)], far.shade, 40),
                 [eave.scale(1 - floor * 0.18).at(60, 84 - floor * 24) for floor in range(3)],
                 land([110, 100, 92], near), branch().scale(0.8).at(-170, -110))


DECORS = (
    Decor(wall(YELLOW.pale, all_over(blossom(15, GOLD.mix(WHITE, 0.5)), 104), panelling(PEACH, 110)),
          tiles(SAND, SAND.mix(LIME, 0.3), 210), CORAL, WOOD, fair_sky() + garden(TEAL.light, GRASS)),
    Decor(wall(linear(CREAM, LIME.pale),
               [bamboo(540, GRASS.pale).rotate(x % 7 - 3).at(x, FLOOR) for x in range(20, WIDTH, 117)],
               [bamboo(540, GRASS.light).rotate(x % 9 - 4).at(x, FLOOR + 30) for x in range(70, WIDTH, 205)]),
          floorboards(FLOOR, SAND), TEAL, GREEN.mix(SAND, 0.4), evening_sky() + garden(LILAC, GREEN),
          bamboo(150, GREEN).fit(58)),
    Decor(wall(SKY.pale, all_over(ring(0, 0, 22, WHITE.alpha(0.6), 4) + ring(0, 0, 10, WHITE.alpha(0.6), 4), 120),
               strewn([koi().hazy(WHITE, 0.2), koi(RED).flip().hazy(WHITE, 0.2),
                       wedge(0, 0, 34, 20, 345, MINT) + blossom(17)], 21, 4, 350),
               waves(404, SKY.light), waves(440, SKY).at(-31, 0)),
          floorboards(FLOOR, WOOD), INDIGO.light, RED.mix(CORAL), moonlit_sky() + garden(PURPLE, TEAL.shade),
          koi().fit(60)),
)


def paper_screen(decor):
    lattice = box(-56, 0, 6, 460, decor.trim).repeat(3, 56) + box(0, -170, 230, 6, decor.trim).repeat(5, 0, 66)
    sheet = box(0, 0, 220, 466, CREAM.light)
    return group(sheet.inside(lattice, rect(-110, 150, 220, 90, decor.accent.light), blossom(22, WHITE).at(0, 192)),
                 sheet.traced(decor.trim, 14))


def moon_gate(decor):
    corner = line([(-160, 62), (-108, 62), (-108, 104), (-64, 104), (-64, 160)], decor.trim, 8)
    return window(circle(0, 0, 160, WHITE), decor.view, decor.trim, corner.mirrored(), 26)


def tea_cabinet(decor):
    door = rect(-118, -118, 114, 84, decor.accent.light, 8).inside(blossom(24, WHITE.alpha(0.7)).at(-66, -76))
    vase = blob([(-12, -74), (12, -74), (12, -56), (30, -30), (16, 0), (-16, 0), (-30, -30), (-12, -56)], WHITE)
    vase = vase.inside(blossom(15, BLUE).at(0, -28))
    return group(floor_shadow(310), rect(-124, -26, 28, 26, decor.accent.dark, 7).mirrored(),
                 rect(-132, -134, 264, 114, decor.accent, 10).shaded(8),
                 door.mirrored(), circle(0, -76, 19, GOLD), box(0, -76, 3, 38, GOLD.dark),
                 stroke("M-152 -150Q-148 -136 -128 -136H128Q148 -136 152 -150", decor.accent.dark, 15),
                 branch().scale(0.5).rotate(-104).at(-84, -208), vase.at(-84, -143))


def scroll(decor):
    return group(line([(-30, -100), (0, -124), (30, -100)], BROWN, 3),
                 box(0, 0, 104, 200, decor.accent.light).shadowed(2, 5, 0.1),
                 box(0, 0, 80, 166, WHITE).inside(circle(16, -46, 18, RED.light),
                                                  bamboo(150, GREEN).scale(0.7).at(-10, 84)),
                 box(0, -100, 124, 11, BROWN, 5).repeat(2, 0, 200))


def furnish(decor):
    mat = group(circle(0, 0, 310, decor.accent), circle(0, 0, 270, decor.accent.pale), blossom(220, PINK))
    beam = rect(0, 0, WIDTH, 36, decor.trim.shade) + rect(30, 36, 34, 16, decor.trim.dark, (0, 0, 8, 8)).repeat(11, 127)
    return group(rug(mat), paper_screen(decor).at(106, 280).mirrored(CENTRE_X), moon_gate(decor).at(CENTRE_X, 250),
                 (line([(446, 30), (446, 90)], BROWN, 3) + lantern(74).at(446, 120)).mirrored(CENTRE_X), beam,
                 scroll(decor).at(310, 210), tea_cabinet(decor).at(1030, 552),
                 pot_plant(decor.accent).scale(1.5).at(200, 560),
                 shelf(1058, 290, 150, decor.trim, emoji("folding-hand-fan", 62), books(TEAL, GOLD)))


# Props

def panda():
    patch = group(ellipse(0, 0, 15, 19, NIGHT).rotate(24).at(-26, -54), circle(-24, -56, 7, WHITE),
                  eye(-23.5, -56, 4.5), cheek(-43, -32))
    return group(plush(WHITE, WHITE, NIGHT, PINK), circle(-48, -94, 22, NIGHT).mirrored(),
                 ellipse(0, -52, 64, 54, WHITE).shaded(8), patch.mirrored(),
                 muzzle(-30, WHITE), bamboo(230, GREEN).scale(0.6).rotate(20).at(40, 84), circle(56, 42, 17, NIGHT))


def smiling_lantern():
    return group(ring(0, -82, 12, GOLD, 6), lantern(150), ellipse(0, 2, 44, 34, YELLOW.light), face(66))


def tea_table():
    pot = group(ring(-52, -30, 19, TEAL.shade, 9), curve([(26, -18), (50, -26), (60, -52)], TEAL.shade, 14),
                circle(-6, -72, 8, GOLD), ellipse(-6, -28, 46, 38, TEAL).lit(), ellipse(-6, -62, 26, 7, TEAL.light),
                face(50).at(-6, -24))
    cup = rect(-17, -16, 34, 26, WHITE, (3, 3, 15, 15)).inside(box(0, -7, 40, 6, TEAL))
    return group(curve([(-84, 26), (-94, 56), (-82, 80)], RED.shade, 18).mirrored(), box(0, 34, 180, 18, RED.shade, 6),
                 pot.at(-18, 0), cup.at(76, 0), curve([(78, -26), (72, -40), (82, -52), (76, -66)], SILVER, 5),
                 box(0, 19, 226, 20, RED, 10).shaded(), blossom(11, GOLD).at(0, 38))


def fish_bowl():
    weed = [curve([(x, 70), (x - 8, 44), (x + 5, 22), (x - 3, top)], GREEN, 8) for x, top in ((46, -4), (60, 10))]
    pebbles = [circle(-44 + 22 * index, 70, 14, color) for index, color in enumerate(CANDY[:5])]
    bowl = ellipse(0, 0, 86, 76, SKY.pale)
    bowl = bowl.inside(rect(-90, -38, 180, 130, SKY), weed, pebbles, koi().at(-14, 10), ring(-52, -18, 5, WHITE, 2.5),
                       arc(0, 0, 66, 290, 325, WHITE, 7))
    return group(box(0, 78, 110, 18, BROWN, 8), bowl, box(0, -68, 110, 16, SKY.light, 8))


def blossom_tree():
    def crown(x, y, radius):
        return group(scallop(x, y, radius, 9, PINK).shaded(),
                     [blossom(10, WHITE).at(*polar(radius * 0.5, turn, (x, y))) for turn in (20, 140, 260)])

    return group(curve([(0, 70), (-16, 24), (14, -16), (0, -64)], BROWN, 22),
                 curve([(-12, 24), (-40, 4), (-64, -8)], BROWN, 11),
                 curve([(12, -10), (40, -16), (66, -34)], BROWN, 11), crown(-66, -24, 42), crown(66, -44, 44),
                 crown(-4, -84, 54), ellipse(0, 68, 56, 14, GRASS),
                 polygon([(-70, 68), (70, 68), (54, 108), (-54, 108)], BLUE, 9).shaded(7),
                 box(0, 70, 152, 13, BLUE.light, 6), blossom(11, WHITE).at(0, 92))


def lucky_cat():
    return group(box(0, 92, 150, 26, RED, 13).shaded(), line([(44, 16), (70, -22)], WHITE, 30),
                 circle(71, -26, 8, PINK), ellipse(0, 36, 54, 52, WHITE).shaded().inside(circle(-52, 44, 24, GOLD)),
                 ellipse(-30, 80, 21, 13, WHITE).shaded().mirrored(), stroke("M-40 -4Q0 20 40 -4", RED, 12),
                 cat_head(WHITE).at(0, -42), ellipse(0, -76, 15, 10, GOLD),
                 ellipse(0, 46, 23, 29, GOLD).lit(), heart(0, 47, 11, RED))


def dragon():
    spine = [(-50, -20), (-30, 34), (16, 20), (46, -14), (80, 20), (108, -16)]
    spikes = [polygon([(-11, 0), (0, -24), (11, 0)], GOLD, 4).rotate(turn).at(x, y)
              for x, y, turn in ((8, 8, -35), (30, -22, -25), (58, -26, 25), (80, -2, 20))]
    horn = line([(-48, -80), (-36, -112)], GOLD, 9) + line([(-41, -98), (-24, -100)], GOLD, 8)
    head = group(scallop(-52, -52, 47, 9, GOLD), horn, horn.at(-26, -3), ellipse(-66, -52, 40, 35, RED).lit(),
                 ellipse(-96, -38, 28, 21, CORAL), circle(-106, -45, 3.5, BERRY), arc(-92, -42, 15, 130, 215, INK, 3.5),
                 circle(-68, -60, 12, WHITE), eye(-70, -60, 6), cheek(-54, -38, 9))
    return group(line([(-28, 40), (-28, 70)], RED.shade, 16), line([(76, 30), (76, 70)], RED.shade, 16), spikes,
                 leaf(52, GOLD, 0.5).rotate(28).at(102, -6), curve(spine, RED, 36),
                 curve(spine, CORAL.light, 8, (0, 17)), head, box(14, 74, 190, 16, TEAL, 8),
                 wheel(19, PURPLE).at(-46, 86).repeat(2, 120))


def butterfly_kite():
    upper = blob([(0, -6), (-30, -70), (-88, -84), (-98, -36), (-60, -2)], ORANGE)
    upper = upper.inside(circle(-64, -50, 23, YELLOW), circle(-64, -50, 11, ROSE))
    lower = blob([(0, 0), (-62, 2), (-74, 44), (-36, 62)], ROSE).inside(circle(-46, 30, 14, CREAM))
    ribbon = curve([(-40, 54), (-56, 84), (-36, 104), (-52, 130)], SKY, 8)
    feeler = curve([(-6, -56), (-12, -78), (-24, -88)], PLUM, 4) + circle(-25, -89, 6, PLUM)
    return group(group(ribbon, lower, upper, feeler).mirrored(), ellipse(0, 6, 13, 44, PURPLE),
                 circle(0, -42, 24, LILAC), face(36).at(0, -42)).rotate(-10)


def steamed_buns():
    def bun(color, look):
        dough = blob([(0, -44), (0, -44), (30, -24), (42, 8), (0, 26), (-42, 8), (-30, -24)], color).shaded(6)
        return group(dough, curve([(-3, -38), (-12, -30), (-16, -22)], color.dark.alpha(0.5), 3).mirrored(),
                     look(46).at(0, -4))

    tray = group(rect(-92, 0, 184, 38, SAND, 9).inside(box(-78, 19, 4, 38, WOOD.light).repeat(9, 20)),
                 box(0, 2, 194, 11, WOOD, 5))
    return group(bun(PINK.light, sleepy_face).at(0, -52), bun(WHITE, face).at(-44, -16),
                 bun(LIME.pale, face).at(44, -16), tray.at(0, 38), tray.at(0, 4))


PROPS = (panda, smiling_lantern, tea_table, fish_bowl, blossom_tree, lucky_cat, dragon, butterfly_kite, steamed_buns)
# Hung up or in the air: they cast no shadow on the floor.
FLOATING = (smiling_lantern, butterfly_kite)


def sound_box():
    """A gramophone whose horn is a flower."""
    horn = group(curve([(46, 30), (58, -10), (20, -44)], GOLD.shade, 17), scallop(-12, -52, 64, 8, GOLD).shaded(8),
                 circle(-12, -52, 42, YELLOW.light), face(58).at(-12, -52))
    case = group(ellipse(-8, 30, 58, 10, NIGHT), ellipse(-8, 29, 17, 4, ROSE),
                 line([(76, 66), (98, 66), (98, 48)], GOLD, 8), circle(98, 44, 9, TEAL),
                 rect(-78, 36, 156, 58, RED, 10).shaded(8), box(0, 96, 172, 14, RED.dark, 7), note(CREAM, 36).at(0, 63),
                 blossom(13).at(-50, 63).mirrored())
    return SoundBox(ellipse(0, 38, 76, 8, RED.dark), horn, (46, 34), case)
