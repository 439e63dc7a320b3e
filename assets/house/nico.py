"""Nico's cabin by the sea, and what he can win for it."""

from baker import *
from common.scenery import bunting, face, floorboards, pattern, scallop

from .interior import *
from .toys import *


def fish(color):
    return group(polygon([(14, 0), (42, -18), (42, 18)], color.shade, 6),
                 ellipse(0, 0, 28, 19, color).inside(box(6, 0, 8, 44, WHITE.alpha(0.7))), eye(-14, -3, 3.5))


def seaweed(height, color):
    return curve([((-1) ** step * 11, -height * step / 4) for step in range(5)], color, 16)


def starfish(radius, color=CORAL):
    return star(0, 0, radius, color, r=radius * 0.3) + circle(0, -radius * 0.48, radius * 0.07, CREAM).around(5)


def seashell(radius, color):
    ribs = [ellipse(0, -0.5, 0.24, 0.56, color.light if index % 2 else color).rotate(turn)
            for index, turn in ((0, -52), (0, 52), (1, -26), (1, 26), (0, 0))]
    return group(box(0, 0, 0.56, 0.24, color.shade, 0.08), ribs).scale(radius)


def boat(size=200):
    sail = polygon([(6, -112), (6, 26), (92, 26)], WHITE, 8).inside(box(50, -50, 120, 20, RED).repeat(2, 0, 44))
    hull = path("M-100 40H104Q84 96 48 96H-52Q-88 96 -100 40Z", BLUE, (-100, 40, 204, 56))
    return group(box(0, -42, 8, 176, BROWN, 4), polygon([(2, -132), (40, -121), (2, -110)], GREEN, 3), sail,
                 polygon([(-8, -88), (-8, 26), (-78, 26)], YELLOW, 8).shaded(6),
                 hull.shaded(9), box(2, 42, 214, 13, WOOD, 6), face(54).at(0, 68)).scale(size / 200)


def sea(water):
    ripples = pattern(arc(0, -8, 12, 120, 240, WHITE.alpha(0.7), 3), -260, 50, 520, 100, 56)
    return group(ellipse(130, 30, 70, 20, SAND), emoji("palm-tree", 76).at(134, -18), rect(-260, 28, 520, 180, water),
                 ripples, boat(64).at(-116, 20))


DECORS = (
    Decor(wall(MINT.pale, planks(MINT.mix(WHITE, 0.3)), rect(0, 400, WIDTH, 120, WHITE),
               rect(0, 400, 36, 120, TEAL.light).repeat(19, 72), rect(0, 390, WIDTH, 16, SAND)),
          floorboards(FLOOR, WOOD.mix(SAND, 0.5)), GREEN, SAND, fair_sky() + sea(BLUE.light)),
    Decor(wall(linear(SKY.light, BLUE.light),
               [polygon([(x, 0), (x + 80, 0), (x - 20, FLOOR), (x - 170, FLOOR)], WHITE.alpha(0.14))
                for x in range(160, 1600, 280)],
               strewn([ring(0, 0, 9, WHITE.alpha(0.6), 3), fish(YELLOW), ring(0, 0, 5, WHITE.alpha(0.6), 2),
                       fish(PINK).flip(), ring(0, 0, 12, WHITE.alpha(0.6), 3), fish(ORANGE.light)], 54, 5, 390),
               [seaweed(80 + x % 70, (MINT, TEAL.light, GRASS.light)[x % 3]).at(x, FLOOR)
                for x in range(20, WIDTH, 58)]),
          ground(SAND.light, [starfish(15, CORAL.light), ellipse(0, 0, 9, 4, SAND.shade), seashell(22, PINK)]), TEAL,
          CREAM, evening_sky() + sea(LILAC), fish(ORANGE).fit(58)),
    Decor(wall(CREAM, stripes(SAND.alpha(0.5), 3, 124), rect(0, 60, WIDTH, 3, SAND.alpha(0.5)).repeat(4, 0, 124),
               [group(scallop(0, 0, 90, 7, SAND).scale(1, 0.42),
                      emoji("palm-tree", 84).hazy(CREAM, 0.25).at(0, -36)).at(x, y)
                for x, y in ((400, 370), (1190, 130), (980, 190))],
               curve([(500, 390), (600, 412), (760, 404), (880, 414), (950, 350)], CORAL, 6, (10, 16)),
               box(0, 0, 46, 11, RED, 5).rotate(45).around(4).at(980, 316),
               waves(430, SKY.light), waves(462, SKY).at(-31, 0)),
          floorboards(FLOOR, BROWN.light), RED.mix(CORAL), WOOD, moonlit_sky() + sea(INDIGO.light),
          emoji("palm-tree", 54)),
)


def life_ring(radius, color=RED):
    return group(ring(0, 0, radius, WHITE, radius * 0.56),
                 arc(0, 0, radius, 22, 68, color, radius * 0.56, "butt").around(4))


def ship_wheel():
    return group((line([(0, 0), (0, -58)], WOOD.shade, 7) + ellipse(0, -62, 7, 11, WOOD.shade)).around(8),
                 ring(0, 0, 42, WOOD, 13), circle(0, 0, 13, GOLD))


def net():
    """A fishing net slung across the corner, with its floats."""
    sling = path("M0 0H290Q240 230 0 270Z", WHITE.alpha(0.25))
    mesh = group(line([(-300, 0), (0, 300)], WOOD.light, 4).repeat(13, 46),
                 line([(0, 0), (-300, 300)], WOOD.light, 4).repeat(13, 46))
    floats = [circle(x, y, 14, color).lit() for x, y, color in ((272, 62, RED), (210, 166, WHITE), (104, 240, RED))]
    return group(sling.inside(mesh), stroke("M290 0Q240 230 0 270", WOOD, 8), floats, starfish(28).at(160, 100),
                 seashell(40, PINK).rotate(-20).at(70, 190))


def boat_bed(decor):
    hull = path("M-226 -150Q-150 -104 -60 -104H120Q170 -104 196 -136Q196 -14 120 -14H-110Q-190 -30 -226 -150Z",
                decor.accent, (-226, -150, 422, 136))
    sail = path("M-44 -420Q70 -340 120 -200H-44Z", WHITE, (-44, -420, 164, 220))
    sail = sail.shaded(10).inside(emoji("anchor", 70).recolor(decor.accent.light).at(10, -268))
    quilt = rect(-150, -146, 226, 60, WHITE, 24).inside(rect(-140, -150, 18, 70, SKY).repeat(6, 38))
    return group(floor_shadow(400), box(-54, -280, 13, 330, BROWN, 6), sail,
                 polygon([(-58, -446), (-110, -430), (-58, -414)], GOLD, 4),
                 pillow(YELLOW.light).scale(0.85).rotate(-16).at(116, -134), quilt,
                 rect(-100, -22, 36, 22, BROWN, 6).repeat(2, 170),
                 hull.shaded(12).inside(rect(-230, -46, 440, 10, WHITE)),
                 stroke("M-226 -150Q-150 -104 -60 -104H120Q170 -104 196 -136", WOOD, 15),
                 (circle(-90, -72, 17, GOLD) + circle(-90, -72, 11, SKY.pale)).repeat(3, 90))


def barrel():
    staves = blob([(-56, -160), (-56, -160), (56, -160), (56, -160), (70, -80), (56, 0), (56, 0), (-56, 0), (-56, 0),
                   (-70, -80)], WOOD)
    lamp = group(ring(0, -74, 11, SLATE, 4), box(0, -34, 38, 48, YELLOW.light, 12), ellipse(0, -30, 7, 12, ORANGE),
                 box(0, -6, 46, 12, TEAL, 4), rect(-22, -68, 44, 14, TEAL, (14, 14, 2, 2)))
    return group(floor_shadow(170),
                 staves.shaded(11).inside(box(-36, -80, 3, 160, BROWN.light).repeat(4, 24),
                                          box(0, -128, 150, 14, GREY).repeat(2, 0, 96)), lamp.at(0, -160))


def furnish(decor):
    mat = group(circle(0, 0, radius, color)
                for radius, color in zip(range(300, 0, -50), (decor.accent.light, WHITE, SKY.light) * 2))
    bars = box(-64, 0, 10, 260, WHITE).mirrored()
    return group(rug(mat, 580), window(box(0, 0, 390, 236, WHITE, 30), decor.view, WHITE, bars).at(CENTRE_X, 244),
                 box(CENTRE_X, 372, 440, 20, WOOD, 10).shadowed(), seashell(34, PEACH).at(540, 358), net(),
                 bunting((330, 22), (1030, 22), 42, 40, (RED, WHITE, BLUE, YELLOW)),
                 rect(0, 0, WIDTH, 26, decor.trim.shade), ship_wheel().at(380, 200),
                 life_ring(42).shadowed(2, 5, 0.12).at(1270, 270), barrel().at(170, 556), boat_bed(decor).at(1120, 572))


# Props

def octopus():
    arms = [curve(points, PURPLE.light, 23)
            for points in ([(-36, 10), (-70, 34), (-98, 20), (-96, -6)], [(-26, 20), (-44, 62), (-74, 72)],
                           [(-10, 20), (-12, 64), (-28, 86)])]
    cap = group(ellipse(0, -14, 38, 17, WHITE), box(0, 0, 66, 15, BLUE, 6), circle(0, -32, 8, RED))
    return group(group(arms, circle(-72, 38, 4, PINK.light), circle(-50, 66, 4, PINK.light)).mirrored(),
                 ellipse(0, -22, 62, 58, PURPLE.light).lit(8), face(80).at(0, -12), cap.rotate(14).at(16, -76))


def treasure_chest():
    coins = [circle(x, y, 15, YELLOW).shaded()
             for x, y in ((-62, -6), (62, -6), (-40, -20), (42, -20), (-14, -30), (16, -32), (-20, -6), (22, -6))]
    bands = box(0, 32, 180, 3, COCOA).repeat(2, 0, 24) + box(-60, 42, 18, 90, GOLD).mirrored()
    return group(rect(-86, -92, 172, 96, GOLD, (44, 44, 0, 0)), rect(-72, -79, 144, 84, BERRY, (34, 34, 0, 0)), coins,
                 emoji("crown", 58).rotate(-12).at(-26, -52), emoji("gem-stone", 42).rotate(16).at(40, -40),
                 rect(-88, 0, 176, 82, BROWN, (4, 4, 14, 14)).shaded(8).inside(bands),
                 box(0, 4, 186, 16, GOLD, 7), box(0, 24, 34, 40, YELLOW, 10), circle(0, 22, 6, COCOA),
                 box(0, 30, 5, 14, COCOA, 2), stroke("M46 -6Q56 56 80 -4", WHITE, 10, (0, 10)))


def whale():
    body = blob([(-30, -46), (36, -22), (70, 6), (88, -26), (104, -22), (88, 44), (20, 74), (-70, 66), (-104, 14),
                 (-84, -30)], BLUE)
    spout = curve([(0, 0), (-6, -34), (-30, -40)], SKY, 10).mirrored() + circle(0, -56, 7, SKY)
    return group(spout.at(-34, -46), leaf(50, BLUE, 0.55).rotate(-44).at(96, -16),
                 leaf(50, BLUE, 0.55).rotate(44).at(96, -16), body.lit(9).inside(ellipse(-44, 74, 80, 38, SKY.pale)),
                 leaf(48, BLUE.shade, 0.5).rotate(136).at(6, 34), face(70).at(-48, 10))


def crab():
    claw = curve([(-50, 0), (-76, -14), (-80, -40)], RED.shade, 12) + wedge(-80, -58, 27, 35, 345, RED).shaded()
    legs = [curve([(-46, 18 + 9 * index), (-76 + 7 * index, 22 + 14 * index), (-88 + 14 * index, 42 + 11 * index)],
                  RED.shade, 9) for index in range(3)]
    stalk = group(line([(-20, -20), (-22, -44)], RED.shade, 9), circle(-22, -50, 15, WHITE), eye(-20, -49, 7),
                  cheek(-34, 14))
    return group(group(claw, legs).mirrored(), ellipse(0, 10, 62, 43, RED).lit(8), stalk.mirrored(),
                 wedge(0, 8, 17, 90, 270, PLUM))


def lighthouse():
    tower = polygon([(-30, -62), (30, -62), (48, 110), (-48, 110)], WHITE, 4)
    return group(polygon([(0, -88), (-84, -112), (-84, -64)], YELLOW.light, 10).mirrored(),
                 tower.inside(box(0, -40, 110, 30, RED).repeat(3, 0, 64), rect(22, -70, 40, 190, INK.alpha(0.08))),
                 face(46).at(0, -10), rect(-13, 72, 26, 38, BLUE, (13, 13, 0, 0)), box(0, -88, 46, 42, YELLOW, 6),
                 circle(0, -88, 11, WHITE), polygon([(-38, -106), (0, -142), (38, -106)], RED, 7),
                 box(0, -64, 84, 12, NIGHT, 6), ellipse(-40, 114, 34, 15, GREY), ellipse(26, 116, 48, 14, GREY.shade))


def sandcastle():
    def tower(x, top, width):
        merlon = rect(x - width / 2 - 4, top - 16, (width + 8) / 5, 20, SAND, 3).repeat(3, (width + 8) * 0.4)
        return group(rect(x - width / 2, top, width, 80 - top, SAND.shade), merlon,
                     box(x, top + 6, width + 8, 18, SAND, 4), rect(x - 7, top + 26, 14, 22, BROWN, (7, 7, 0, 0)))

    return group(line([(0, -70), (0, -118)], BROWN, 4), polygon([(1, -120), (42, -107), (1, -94)], RED, 3),
                 tower(0, -62, 62), rect(-60, 10, 120, 70, SAND), tower(-68, -14, 44), tower(68, -14, 44),
                 rect(-20, 32, 40, 50, BROWN, (20, 20, 0, 0)), box(0, 84, 216, 20, SAND, 10),
                 starfish(21).rotate(14).at(-68, 60), seashell(26, PINK).at(68, 72))


def penguin():
    flipper = ellipse(0, 0, 14, 36, NIGHT).rotate(48).at(-62, -4)
    bib = group(circle(-19, -46, 27, WHITE).mirrored(), ellipse(0, 22, 42, 60, WHITE))
    swim_ring = box(0, 36, 150, 40, YELLOW, 20).inside(box(-44, 36, 22, 44, CORAL).repeat(3, 44)).shiny()
    return group((ellipse(-26, 90, 22, 10, ORANGE) + flipper).mirrored(), ellipse(0, -2, 58, 90, NIGHT), bib,
                 (eye(-19, -48) + cheek(-32, -30, 9)).mirrored(), polygon([(-13, -38), (13, -38), (0, -20)], ORANGE, 5),
                 swim_ring)


def turtle():
    house = path("M-62 30Q-58 -56 20 -56Q96 -56 98 30Z", GREEN, (-62, -56, 160, 86))
    plates = [polygon([polar(21, turn, spot) for turn in range(30, 390, 60)], GRASS, 5)
              for spot in ((18, -28), (-22, -4), (58, -4), (18, 16))]
    return group(leaf(30, LIME, 0.5).rotate(100).at(92, 32), rect(-44, 26, 36, 42, LIME, 16).shaded().repeat(2, 88),
                 line([(-50, 24), (-78, 0)], LIME, 30), house.inside(plates), box(18, 32, 172, 17, SAND, 8),
                 circle(-86, -16, 36, LIME).lit(5), face(52).at(-88, -12), starfish(22, ROSE).rotate(12).at(40, -60))


def sailing_boat():
    return boat(200)


PROPS = (sailing_boat, octopus, treasure_chest, whale, crab, lighthouse, sandcastle, penguin, turtle)
# Hung up or in the air: they cast no shadow on the floor.
FLOATING = ()


def sound_box():
    """A shell with a singing pearl."""
    pearl = group(circle(0, 4, 42, WHITE).shaded(6), (arc(-16, 2, 7, 290, 70, INK, 3.5) + cheek(-26, 13, 8)).mirrored(),
                  ellipse(0, 16, 8, 10, BERRY))
    dish = path("M-96 36H96Q84 88 0 88Q-84 88 -96 36Z", ROSE, (-96, 36, 192, 52))
    dish = dish.inside([line([(x, 36), (x * 0.5, 92)], ROSE.shade, 4) for x in (-66, -34, 34, 66)])
    return SoundBox(seashell(126, PINK.shade).at(0, 42), pearl, (0, 44),
                    group(dish, box(0, 38, 202, 15, PINK, 7), note(WHITE, 28).at(0, 65)))
