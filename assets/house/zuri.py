"""Zuri's music room among the treetops, and what she can win for it."""

from baker import *
from common.scenery import face, fairy_lights, floorboards, flower, gold_star, scallop, sparkle, spotlight, tuft

from .interior import *
from .toys import *


def frond(length, color):
    """A big split leaf, pointing up from the origin."""
    return group([leaf(length * (0.52 - 0.06 * step), color if step % 2 else color.light,
                       0.26).rotate(58 - 9 * step).at(0, -length * 0.15 * step).mirrored()
                  for step in range(5)], leaf(length * 0.4, color).at(0, -length * 0.6),
                 line([(0, 0), (0, -length * 0.7)], color.shade, 5))


def savannah(grass, shade):
    acacia = group(line([(0, 0), (0, -40), (-24, -70)], shade, 8), line([(0, -40), (26, -72)], shade, 6),
                   ellipse(0, -80, 64, 16, shade), ellipse(8, -94, 38, 13, shade))
    return group(land([70, 84, 60], grass.light), acacia.at(-84, 90), emoji("giraffe", 92).at(96, 48),
                 land([104, 92, 108], grass))


def stave():
    course = [(-20, 250), (220, 150), (480, 230), (860, 210), (1130, 120), (1390, 200)]
    return curve(course, WHITE.alpha(0.7), 4).repeat(5, 0, 20)


def zigzag(top, color):
    tooth = polygon([(0, top + 36), (34, top), (68, top + 36)], color)
    return tooth.repeat(21, 68) + rect(0, top + 35, WIDTH, FLOOR, color)


DECORS = (
    Decor(wall(LILAC.pale, stave(),
               strewn([note(color.mix(WHITE, 0.45), 46) for color in (PURPLE, ROSE, TEAL)], 30, 3, 340),
               zigzag(390, YELLOW.light), zigzag(416, LILAC), zigzag(452, LILAC.light)),
          floorboards(FLOOR, WOOD.mix(SAND, 0.3)), PURPLE, CREAM, evening_sky() + savannah(GOLD, PLUM)),
    Decor(wall(MINT.pale, strewn([frond(120, MINT), leaf(80, LIME.light), flower(19, PEACH)], 46, 2),
               [frond(170 + x % 60, GRASS.light).rotate(x % 40 - 20).at(x, FLOOR + 10) for x in range(30, WIDTH, 109)]),
          ground(GRASS.light, [tuft(22, GREEN.light), flower(9, YELLOW.light)], 36), ORANGE, SAND,
          fair_sky() + savannah(LIME, GREEN.shade),
          frond(60, GREEN).fit(58)),
    Decor(wall(linear(INDIGO, PURPLE.light),
               [spotlight(560, 260, color, 0.5).rotate(turn).at(x, -20) for x, turn, color in
                                              ((180, -18, ROSE), (480, 14, YELLOW), (900, -14, MINT), (1200, 18, SKY))],
               strewn([sparkle(14), circle(0, 0, 8, PINK.alpha(0.7)), circle(0, 0, 6, YELLOW.alpha(0.7))], 70),
               [rect(8 + bar * 44, FLOOR - 46 - 24 * level, 36, 18, CANDY[level].alpha(0.6), 5) for bar in range(31)
                for level in range(2 + bar * bar % 7 % 5)]),
          tiles(PINK.light, SKY.light), ROSE, LILAC, moonlit_sky() + savannah(PURPLE, NIGHT), gold_star(28)),
)


def record(color):
    return group(circle(0, 0, 40, SLATE).shadowed(2, 4, 0.12), ring(0, 0, 29, GREY, 2), circle(0, 0, 16, color),
                 circle(0, 0, 3.5, WHITE))


def stage(decor):
    arch = rect(-165, -370, 330, 330, decor.accent.shade, (165, 165, 0, 0))
    folds = rect(-150, -370, 22, 330, decor.accent).repeat(7, 46)
    bulbs = [circle(*polar(165, turn, (0, -205)), 8, CREAM)
             for turn in range(-90, 91, 18)] + [circle(-165, y, 8, CREAM).mirrored() for y in (-150, -96)]
    # No smiling star here: a child would try to collect it.
    sign = circle(0, 0, 54, GOLD).shaded(5) + circle(0, 0, 45, CREAM) + emoji("musical-note", 58).recolor(BERRY)
    return group(floor_shadow(470), arch.inside(folds), arch.traced(GOLD, 24), bulbs, sign.at(0, -262),
                 rect(-215, -52, 430, 52, decor.accent, 14).shaded(8),
                 star(-172, -21, 11, YELLOW).repeat(7, 57), box(0, -54, 446, 22, SAND, 11))


def speaker_stack(decor):
    return group(floor_shadow(190), rect(-76, -150, 152, 150, decor.accent, 16).shaded(9),
                 loudspeaker(54, YELLOW.light).at(0, -76), rect(-58, -242, 116, 90, TEAL, 14).shaded(8),
                 loudspeaker(31, CREAM).at(0, -198), pot_plant(CORAL).scale(0.8).at(0, -242))


def keyboard_rug():
    def key(left, right, near, color):
        return polygon([(640 + left, 556), (640 + right, 556), (640 + right * (1 + near / 520), 556 + near),
                        (640 + left * (1 + near / 520), 556 + near)], color, 5)

    whites = [key(-238 + 34 * index, -207 + 34 * index, 76, WHITE) for index in range(14)]
    sharps = [key(-216 + 34 * index, -195 + 34 * index, 42, RAINBOW[index % 6])
              for index in range(13) if index % 7 not in (2, 6)]
    return group(polygon([(390, 548), (888, 548), (930, 640), (348, 640)], LILAC, 14), whites, sharps).at(-30, 0)


def furnish(decor):
    bamboo_bars = box(-62, 0, 9, 300, WOOD).mirrored()
    canopy = [frond(length, color).rotate(turn).at(x, -14) for x, turn, length, color in
              ((0, 128, 250, GREEN), (150, 156, 170, GRASS), (-10, 168, 260, GRASS), (230, 112, 160, GREEN))]
    return group(keyboard_rug(), window(box(0, 0, 340, 250, WHITE, 70), decor.view, WOOD, bamboo_bars).at(660, 240),
                 [frond(110, GREEN).rotate(turn).at(500, 356) for turn in (-50, 4, 70)], flower(24, CORAL).at(502, 352),
                 record(ROSE).at(300, 190), record(YELLOW).at(396, 236), stage(decor).at(1105, 566),
                 speaker_stack(decor).at(150, 560), fairy_lights((240, 0), (CENTRE_X, -2), 44).mirrored(CENTRE_X),
                 group(canopy).mirrored(CENTRE_X))


# Props

def drum_kit():
    def tom(color):
        return group(box(0, 0, 68, 40, color,
                         6).inside(line([(-34 + 11.3 * step, (-14, 14)[step % 2]) for step in range(7)], WHITE, 3)),
                     box(0, 19, 74, 8, GOLD, 4), ellipse(0, -20, 37, 10, CREAM))

    cymbal = group(line([(-98, -66), (-98, 72), (-116, 94)], GREY, 6), line([(-98, 72), (-80, 94)], GREY, 6),
                   ellipse(0, 0, 38, 9, GOLD).shaded().rotate(-12).at(-98, -68), circle(-99, -76, 7, GOLD))
    return group(cymbal, line([(-30, 70), (-54, 94)], GREY, 8).mirrored(),
                 line([(-24, -40), (0, 0)], GREY, 7).mirrored(), tom(TEAL).rotate(-12).at(-40, -54),
                 tom(ROSE).rotate(12).at(42, -54), circle(0, 30, 62, RED).shaded(7), circle(0, 30, 49, CREAM),
                 star(0, 32, 42, YELLOW), face(40).at(0, 33), line([(52, -84), (96, -112)], WOOD, 6),
                 circle(52, -84, 7, WOOD))


def guitar():
    body = blob([(0, -26), (40, -16), (38, 24), (60, 66), (36, 108), (-36, 108), (-60, 66), (-38, 24), (-40, -16)],
                ORANGE)
    return group(body.lit(9), box(0, -54, 22, 120, BROWN), box(0, -96, 22, 3, SAND).repeat(6, 0, 16),
                 circle(-22, -136, 6, YELLOW).repeat(2, 0, 18).mirrored(),
                 box(0, -126, 34, 46, TEAL, 10), flower(31, CREAM).at(0, 28), circle(0, 28, 17, COCOA),
                 box(0, 78, 48, 12, BROWN, 5), box(-6, -28, 1.8, 210, WHITE).repeat(3, 6),
                 heart(36, 60, 9, ROSE)).rotate(18)


def piano():
    keys = rect(-88, 6, 20, 36, WHITE, (0, 0, 4, 4)).repeat(8, 22.3)
    sharps = [rect(-73 + 22.3 * index, 6, 12, 21, NIGHT, 2) for index in (0, 1, 3, 4, 5)]
    return group(rect(-92, 44, 20, 54, TEAL.dark, 8).mirrored(), rect(-96, -78, 192, 130, TEAL, (40, 40, 6, 6)).lit(9),
                 face(76).at(0, -32), rect(-104, 0, 208, 54, TEAL.shade, 12), keys, sharps,
                 box(0, 0, 58, 44, WHITE, 4).inside(note(PURPLE, 28)).rotate(8).at(34, -96))


def parrot():
    tail = [leaf(84, color, 0.2).rotate(turn).at(10, 30) for turn, color in ((150, BLUE), (182, YELLOW), (166, RED))]
    crest = [leaf(34, YELLOW, 0.36).rotate(turn).at(-8, -62) for turn in (-14, 24, 60)]
    wing = blob([(8, -18), (36, -4), (46, 48), (46, 48), (6, 24)], YELLOW)
    wing = wing.inside(circle(44, 52, 44, GREEN), circle(48, 56, 26, BLUE))
    return group(ring(0, -116, 10, GOLD, 5), ring(0, -22, 84, GOLD, 9), tail, crest,
                 ellipse(2, 8, 34, 46, RED).shaded(), circle(-10, -40, 30, RED), wing, circle(-17, -43, 15, WHITE),
                 eye(-18, -43, 6), blob([(-32, -52), (-54, -42), (-50, -16), (-50, -16), (-34, -30)], GOLD),
                 ellipse(-10, 57, 7, 9, ORANGE).repeat(2, 20), flower(16, ROSE).at(-66, 32),
                 flower(12, WHITE).at(-50, 50))


def microphone():
    head = circle(0, -96, 38, SILVER).lit(6) + face(50).at(0, -98)
    return group(box(0, 40, 10, 170, GREY, 4), rect(-48, 112, 96, 24, PURPLE, (24, 24, 6, 6)).lit(5),
                 group(polygon([(-20, -66), (20, -66), (11, 6), (-11, 6)], ROSE, 8).shaded(), head,
                       box(0, -62, 50, 13, GOLD, 6)).rotate(-14, (0, -20)), bow(70, TEAL).at(0, 34),
                 gold_star(14).at(0, 124))


def lion():
    return group(curve([(40, 74), (86, 60), (92, 20)], GOLD, 10), circle(92, 14, 14, CORAL.shade), plush(GOLD, CREAM),
                 scallop(0, -52, 80, 12, CORAL).shaded(9),
                 circle(-38, -92, 15, GOLD).inside(circle(-37, -91, 8, PEACH)).mirrored(),
                 ellipse(0, -50, 54, 48, GOLD).shaded(6), muzzle(-32, CREAM),
                 (eye(-23, -56) + cheek(-37, -37, 9)).mirrored())


def giraffe():
    spots = [circle(x, y, radius, ORANGE.shade)
             for x, y,
             radius in ((-22, -60, 9), (-38, -26, 10), (-18, 6, 9), (14, 34, 13), (48, 28, 10), (-26, 46, 11),
                        (42, 58, 9))]
    body = path("M-44 -100H-14L-6 14H40Q66 14 66 44V122H44V76H-20V122H-42Q-50 20 -44 -100Z", YELLOW,
                (-48, -100, 114, 222))
    horn = group(line([(-14, -28), (-17, -50)], GOLD, 7), circle(-17, -52, 8, BROWN),
                 leaf(32, GOLD, 0.42).rotate(-68).at(-28, -16))
    head = group(horn.mirrored(), ellipse(0, -4, 36, 32, YELLOW).shaded(4), ellipse(0, 19, 31, 20, PEACH),
                 (eye(-16, -9, 6) + circle(-9, 13, 2.5, BROWN)).mirrored(), arc(0, 16, 12, 130, 230, INK, 3))
    return group(curve([(62, 34), (80, 50), (82, 74)], GOLD, 6), circle(82, 78, 8, BROWN),
                 body.inside(spots, rect(-60, 108, 140, 20, BROWN)), bow(56, PURPLE).at(-28, -50), head.at(-30, -108))


def mirror_ball():
    colors = (SKY.light, WHITE, LILAC, PINK, SKY, LILAC.pale, MINT)
    facets = [box(column * 23, row * 23, 20, 20, colors[(column * 3 + row * row * 2 + row) % 7], 4)
              for column in range(-3, 4) for row in range(-3, 4)]
    return group(line([(0, -70), (0, -112)], GREY, 6), ring(0, -120, 9, GREY, 5), box(0, -72, 30, 14, GOLD, 5),
                 circle(0, 0, 70, INDIGO.light).inside(facets, ring(-10, -12, 84, INDIGO.alpha(0.3), 26)),
                 sparkle(26, YELLOW).at(58, -48), sparkle(18, YELLOW).at(-64, 40))


def xylophone():
    bars = [box(-80 + 32 * index, 0, 27, 118 - 12 * index, color, 10).shaded(4)
            + circle(-80 + 32 * index, 44 - 6 * index, 3.5, WHITE)
            + circle(-80 + 32 * index, -44 + 6 * index, 3.5, WHITE)
            for index, color in enumerate(RAINBOW)]
    mallet = line([(0, 0), (72, -36)], SAND.shade, 7) + circle(0, 0, 13, ROSE).lit()
    return group(line([(-102, -46), (104, -10)], WOOD, 13), line([(-102, 46), (104, 10)], WOOD, 13), bars,
                 mallet.at(10, -52), mallet.rotate(44).at(26, 40))


PROPS = (drum_kit, guitar, piano, parrot, microphone, lion, giraffe, mirror_ball, xylophone)
# Hung up or in the air: they cast no shadow on the floor.
FLOATING = (parrot, mirror_ball)


def sound_box():
    """A portable stereo with loudspeakers for eyes."""
    handle = group(line([(-60, -40), (-60, -76), (60, -76), (60, -40)], GOLD, 12),
                   box(-26, -52, 20, 14, MINT, 4).repeat(3, 26))
    aerial = line([(78, -44), (96, -104)], GREY, 5) + gold_star(17).at(97, -108)
    case = group(box(-70, 68, 30, 16, PLUM, 6).mirrored(), box(0, 8, 212, 116, ROSE, 28).lit(9),
                 loudspeaker(37, YELLOW).at(-58, 10).mirrored(), circle(-66, 0, 7, WHITE).repeat(2, 116),
                 note(WHITE, 26).at(0, -24), wedge(0, 32, 19, 90, 270, PLUM))
    return SoundBox(handle, aerial, (78, -44), case)
