"""Leo's space den, and what he can win for it."""

from baker import *
from common.scenery import cloud, face, gold_star, hills, sparkle, tuft

from .interior import *
from .toys import *


def planet(radius, color, hoop=None):
    belts = box(0, -radius * 0.5, 2 * radius, radius * 0.22, color.light).repeat(3, 0, radius * 0.55)
    ball = circle(0, 0, radius, color).inside(belts).shaded()
    if not hoop:
        return ball
    band = ellipse(0, radius * 0.14, radius * 1.6, radius * 0.42, hoop).traced(hoop, radius * 0.2)
    return group(band, ball, band.clip(rect(-2 * radius, radius * 0.14, 4 * radius, radius, WHITE))).rotate(-16)


def earth(radius):
    lands = [blob([(-40, -30), (-6, -40), (4, -14), (-14, 4), (-18, 30), (-40, 4)], GRASS),
             blob([(20, -4), (48, -14), (50, 22), (24, 36)], GRASS)]
    return circle(0, 0, 50, BLUE).inside(lands).shiny().scale(radius / 50)


def constellation(points):
    return group(line(points, WHITE.alpha(0.4), 3), [star(x, y, 10, YELLOW.light) for x, y in points])


def crater(color):
    return ellipse(0, 0, 40, 11, color.shade) + ellipse(2, 3, 32, 7, color.shade.shade)


def volcano():
    cone = polygon([(-190, 0), (-40, -220), (40, -220), (190, 0)], CORAL.light, 24)
    return cloud(120).at(20, -256) + cone.inside(circle(-48, -206, 30, YELLOW).repeat(3, 48),
                                                 rect(-14, -210, 28, 80, YELLOW, 14))


DECORS = (
    Decor(wall(SKY.pale, rect(6, 6, 158, 124, WHITE.alpha(0.4), 16).repeat(9, 170).repeat(3, 0, 134),
               all_over(star(0, 0, 12, SKY.light), 170).at(0, 68),
               rect(0, 410, WIDTH, 110, BLUE.light), rect(0, 400, WIDTH, 18, YELLOW),
               circle(30, 460, 7, SKY.pale).repeat(23, 60)),
          tiles(SILVER.light, SKY.light), BLUE, BLUE.mix(WHITE, 0.15),
          night_sky() + planet(46, ORANGE, YELLOW).at(-44, -34) + earth(86).at(70, 104)),
    Decor(wall(linear(NIGHT, INDIGO),
               strewn([circle(0, 0, 3, WHITE), sparkle(10, SKY.light), circle(0, 0, 2, LILAC)], 120),
               constellation([(230, 300), (290, 270), (350, 300), (420, 290), (440, 350), (370, 366), (350, 300)]),
               constellation([(900, 230), (950, 290), (1010, 250), (1060, 300), (1130, 240)]),
               emoji("comet", 80).at(150, 220),
               hills([450, 420, 470, 430, 460], LILAC, FLOOR)),
          ground(LILAC.light, crater(LILAC.light), 16), PURPLE, LILAC.pale,
          night_sky(PLUM, ROSE) + planet(74, MINT, CREAM).at(10, 10), planet(19, ORANGE, YELLOW)),
    Decor(wall(linear(YELLOW.pale, PEACH.light), cloud(170).at(130, 190), cloud(140).at(380, 220),
               hills([420, 380, 450, 440, 390], LIME.light, FLOOR),
               emoji("sauropod", 230, lambda color: color.mix(MINT.light, 0.6)).at(1070, 338),
               hills([470, 490, 460, 480, 470], GRASS.light, FLOOR)),
          ground(SAND,
                 [tuft(22, GRASS),
                  group(ellipse(0, 0, 15, 7, WOOD.light), ellipse(-16, -9, 6, 4, WOOD.light).repeat(3, 16))]), GREEN,
          CREAM,
          fair_sky() + volcano().scale(0.6).at(-20, 130) + land([110, 120, 96], GRASS), emoji("sauropod", 54)),
)


def porthole(decor):
    bolts = circle(0, -156, 6, WHITE).around(14)
    return group(circle(0, 0, 176, decor.accent).shadowed(3, 7, 0.12),
                 window(circle(0, 0, 134, WHITE), decor.view, SILVER, frame=14), bolts)


def rocket_bed(decor):
    hull = path("M-170 -150H-60Q-50 -104 -10 -104H70Q104 -104 110 -160Q190 -150 236 -96Q180 -34 90 -30H-170Z", WHITE,
                (-170, -160, 406, 130))
    quilt = rect(-90, -150, 150, 70, decor.accent, 22).inside(star(-36, -128, 11, YELLOW).repeat(3, 34))
    return group(floor_shadow(440), rect(-130, -40, 24, 40, GREY, 8).repeat(2, 220),
                 polygon([(-170, -140), (-206, -226), (-140, -212), (-90, -140)], RED, 12),
                 rect(-200, -128, 40, 78, GREY, 10), pillow(YELLOW.light).scale(0.8).rotate(-24).at(72, -142), quilt,
                 hull.shaded(12).inside(circle(270, -96, 104, RED), rect(-170, -62, 330, 12, decor.accent)),
                 circle(-116, -104, 27, decor.accent), circle(-116, -104, 19, SKY.pale),
                 polygon([(-150, -56), (-80, -56), (-130, -4), (-204, -4)], RED, 12), star(134, -104, 20, GOLD))


def console(decor):
    radar = box(0, -226, 150, 104, NIGHT, 14)
    radar = radar.inside([ring(0, -226, radius, MINT.alpha(0.6), 3) for radius in (18, 40, 62)],
                         wedge(0, -226, 90, 20, 70, MINT.alpha(0.4)), circle(30, -250, 6, YELLOW))
    return group(box(0, -150, 30, 40, GREY), box(0, -226, 174, 128, WHITE, 22).shaded(6), radar,
                 drawers(210, 140, decor.accent, decor.accent.pale, box(0, 0, 50, 9, decor.accent, 4), 2),
                 [rect(x, -158, 22, 14, color, (10, 10, 0, 0))
                  for x, color in ((-96, RED), (-66, YELLOW), (40, GREEN))], line([(86, -146), (94, -176)], GREY, 6),
                 circle(95, -180, 10, RED))


def furnish(decor):
    mat = group(circle(0, 0, 300, INDIGO), ring(0, 0, 250, YELLOW.light, 16), star(0, 0, 190, YELLOW.light))
    mobile = [line([(x, 0), (x, y)], GREY, 3) + thing.at(x, y) for x, y, thing in
              ((356, 104, planet(28, CORAL)), (436, 170, gold_star(24)), (884, 100, planet(28, MINT, YELLOW)),
               (1008, 84, gold_star(20)), (960, 176, planet(24, LILAC)))]
    pipe = group(rect(0, 0, WIDTH, 30, SILVER), rect(0, 22, WIDTH, 8, SILVER.shade),
                 rect(60, 0, 26, 38, decor.accent.light, (0, 0, 7, 7)).repeat(7, 203))
    return group(rug(mat, 580), mobile, pipe, porthole(decor).at(CENTRE_X - 10, 244), console(decor).at(150, 556),
                 rocket_bed(decor).at(1100, 572),
                 shelf(1276, 300, 156, decor.accent, books(RED, YELLOW, TEAL), earth(26)))


# Props

def rocket():
    hull = path("M0 -134Q74 -60 42 70H-42Q-74 -60 0 -134Z", WHITE, (-54, -134, 108, 204))
    flame = blob([(-26, 76), (26, 76), (20, 108), (0, 138), (0, 138), (-20, 108)], ORANGE)
    flame = flame.inside(ellipse(0, 86, 13, 28, YELLOW))
    return group(flame, polygon([(-40, 0), (-84, 50), (-84, 104), (-36, 62)], RED, 12).mirrored(),
                 box(0, 74, 62, 18, SLATE, 6),
                 hull.shaded(11).inside(circle(0, -150, 72, RED), box(0, 44, 120, 12, BLUE)),
                 circle(0, -24, 34, BLUE), circle(0, -24, 26, SKY.pale), face(40).at(0, -24),
                 box(0, 66, 12, 62, RED.shade, 6)).rotate(10)


def robot():
    arm = curve([(-48, 6), (-76, 20), (-80, 48)], GREY, 13) + arc(-80, 64, 13, 220, 140, ORANGE, 9)
    return group(arm, arm.flip().rotate(-110, (50, 8)),
                 (box(-24, 84, 18, 40, GREY) + rect(-50, 96, 46, 22, ORANGE, (18, 10, 4, 4))).mirrored(),
                 line([(0, -90), (0, -116)], GREY, 5), circle(0, -120, 10, RED).lit(),
                 box(0, -12, 30, 20, GREY), box(0, 34, 104, 84, TEAL, 18).shaded(8), box(0, 26, 62, 42, CREAM, 9),
                 heart(0, 27, 15, RED),
                 [circle(x, 60, 5, color) for x, color in ((-18, YELLOW), (0, ROSE), (18, WHITE))],
                 box(0, -56, 136, 28, ORANGE, 10), box(0, -56, 114, 76, TEAL, 24).shaded(7),
                 box(0, -56, 88, 52, MINT.pale, 17), face(68).at(0, -58))


def saucer():
    alien = group((line([(-12, -56), (-20, -74)], LIME.shade, 4) + circle(-21, -76, 6, YELLOW)).mirrored(),
                  ellipse(0, -8, 24, 24, LIME.shade), ellipse(0, -38, 35, 27, LIME), face(50).at(0, -38))
    return group((line([(-46, 36), (-64, 68)], GREY, 8) + ellipse(-66, 71, 15, 7, SLATE)).mirrored(),
                 ellipse(0, 34, 52, 20, PURPLE.dark), rect(-62, -96, 124, 104, SKY.pale, (62, 62, 0, 0)), alien,
                 arc(0, -34, 50, 300, 335, WHITE, 6), ellipse(0, 14, 112, 30, PURPLE).shaded(9),
                 ellipse(0, -4, 68, 10, LILAC), [circle(x, 24 - x * x / 620, 8, YELLOW) for x in (-80, -42, 0, 42, 80)])


def ringed_planet():
    return group(planet(66, CORAL, YELLOW), face(72).rotate(-12).at(-4, -14), gold_star(17).at(-76, -48),
                 circle(78, 52, 13, MINT).lit())


def telescope():
    tube = group(box(-84, 0, 34, 20, GOLD, 5), box(-44, 0, 60, 36, WHITE, 6).shaded(),
                 box(26, 0, 100, 52, BLUE, 8).shaded().inside(star(4, -2, 13, YELLOW), star(42, 4, 9, YELLOW)),
                 box(80, 0, 20, 66, GOLD, 8).shaded(), ellipse(91, 0, 7, 26, SKY.pale))
    return group(line([(0, -10), (0, 110)], WOOD.shade, 11), line([(0, -10), (-52, 112)], WOOD, 12).mirrored(),
                 tube.rotate(-26).at(0, -46), circle(0, -14, 16, RED).lit())


def dinosaur():
    spikes = [polygon([(-14, 4), (0, -24), (14, 4)], ORANGE, 5).rotate(turn).at(x, y)
              for x, y, turn in ((-12, -100, 10), (16, -80, 55), (26, -44, 75), (40, -8, 55), (66, 26, 35))]
    body = blob([(-30, -104), (16, -80), (26, -20), (66, 28), (116, 22), (116, 22), (70, 74), (-10, 88), (-46, 40),
                 (-36, -22), (-86, -36), (-86, -84)], GREEN)
    return group(spikes, rect(-46, 64, 44, 40, GREEN.shade, (22, 8, 8, 8)),
                 body.shaded(9).inside(ellipse(-38, 38, 30, 46, LIME.light), circle(22, 14, 7, GRASS),
                                       circle(44, 38, 9, GRASS)),
                 rect(2, 62, 50, 44, GREEN.shade, (22, 14, 8, 8)), line([(-6, 8), (-28, 24)], GREEN.shade, 15),
                 eye(-32, -72, 8), cheek(-16, -52), circle(-76, -72, 3, GREEN.dark),
                 curve([(-82, -52), (-60, -42), (-40, -50), (-36, -55)], INK, 3.5))


def moon_lamp():
    crescent = path("M20 -92A84 84 0 1 0 88 34A74 74 0 0 1 20 -92Z", YELLOW, (-72, -92, 160, 168))
    cap = group(polygon([(-34, -78), (18, -98), (66, -124), (6, -132)], BLUE, 14),
                line([(-34, -76), (20, -94)], WHITE, 14), circle(68, -120, 12, WHITE))
    return group(box(4, 86, 16, 30, GREY), rect(-46, 94, 100, 24, INDIGO, (22, 22, 6, 6)), crescent.shaded(9),
                 sleepy_face(56).rotate(14).at(-34, 12), cap, line([(56, -104), (56, -50)], GOLD, 3),
                 gold_star(22).at(56, -34))


def space_puppy():
    ear = ellipse(0, 0, 15, 29, BROWN).rotate(18).at(-45, -54)
    head = group(ellipse(0, -54, 46, 42, SAND).inside(circle(24, -66, 19, WOOD)), ear.mirrored(),
                 ellipse(0, -24, 7, 9, ROSE), muzzle(-38, CREAM), eye(-19, -62, 6).mirrored())
    return group(curve([(40, 72), (80, 60), (88, 30)], BROWN, 13), plush(WHITE, SILVER, ORANGE, CREAM),
                 star(0, 52, 19, BLUE), circle(0, -56, 72, SKY.light), head, ring(0, -56, 72, SKY, 5),
                 arc(0, -56, 59, 305, 340, WHITE, 7), box(0, 12, 92, 17, RED, 8))


def moon_buggy():
    dish = wedge(0, 0, 32, 90, 270, SILVER).shaded() + line([(0, 0), (0, -18)], GREY, 4) + circle(0, -20, 6, RED)
    return group(line([(56, -20), (60, -62)], GREY, 7), dish.rotate(32).at(72, -84),
                 rect(-78, -74, 100, 70, SKY.pale, (50, 50, 0, 0)), gold_star(30).at(-28, -38), face(28).at(-28, -36),
                 rect(-104, -18, 204, 58, ORANGE, (34, 14, 14, 14)).lit(8), circle(-92, 6, 10, YELLOW.light),
                 box(30, 2, 12, 16, CREAM, 3).repeat(3, 20), knobbly_wheel().at(-64, 50).repeat(3, 64))


def knobbly_wheel():
    return box(0, -27, 11, 9, NIGHT, 3).around(10) + wheel(27, INDIGO, SILVER)


PROPS = (rocket, robot, saucer, ringed_planet, telescope, dinosaur, moon_lamp, space_puppy, moon_buggy)
# Hung up or in the air: they cast no shadow on the floor.
FLOATING = (saucer, ringed_planet)


def sound_box():
    """A jukebox on which a star dances."""
    arches = [rect(-radius, -12 - radius, 2 * radius, radius + 112, color, (radius, radius, 6, 6))
              for radius, color in ((82, BLUE), (69, YELLOW), (58, CORAL), (47, NIGHT))]
    front = group(rect(-58, 22, 116, 78, SKY.pale), loudspeaker(29, BLUE).at(0, 66), box(0, 22, 172, 20, WHITE, 10),
                  [circle(-48 + 24 * index, 22, 6, RAINBOW[index]) for index in range(5)],
                  note(BLUE, 20).at(-43, 66).repeat(2, 86), box(0, 102, 180, 16, INDIGO, 8))
    return SoundBox(group(arches), gold_star(37).at(0, -20) + face(32).at(0, -17), (0, 10), front)
