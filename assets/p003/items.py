"""What the child dresses the photo up with. All is drawn around the middle of the performer's face."""

from baker import *
from common.scenery import flower, gold_star, scallop, sparkle
from performers.face import EYE_X, EYE_Y

# On the head, with the brim on the line y = 0


def crown():
    tips = ((-66, -72), (-33, -62), (0, -90), (33, -62), (66, -72))
    outline = [(-58, 0), tips[0], (-42, -36), tips[1], (-17, -38), tips[2], (17, -38), tips[3], (42, -36), tips[4],
               (58, 0)]
    return group(polygon(outline, GOLD, 4).shaded(6), (circle(*tip, 8, YELLOW).lit() for tip in tips),
                 box(0, -6, 128, 22, YELLOW, 10).shaded(4), heart(0, -34, 13, RED),
                 (circle(x, -7, 6, color) for x, color in zip((-40, -14, 14, 40), (TEAL, ROSE, BLUE, GREEN))))


def party_hat():
    stripes = line([(-60, -6), (60, -36)], YELLOW, 12).repeat(3, 0, -28)
    return group(polygon([(-46, 0), (0, -112), (46, 0)], TEAL, 8).inside(stripes).shaded(8),
                 circle(-42, -2, 12, ROSE).lit().repeat(5, 21), scallop(0, -106, 13, 7, ROSE).lit()).rotate(-10)


def top_hat():
    tube = polygon([(-42, -4), (-50, -98), (50, -98), (42, -4)], NIGHT.light.mix(NIGHT), 14)
    return group(tube.inside(rect(-60, -38, 120, 22, RED)).lit(9), box(0, -4, 148, 20, NIGHT, 10),
                 flower(19, WHITE).at(26, -30)).rotate(7)


def bunny_ears():
    ear = ellipse(0, -56, 23, 58, PINK.pale).shaded(6) + ellipse(0, -52, 11, 40, ROSE.light)
    return group(ear.rotate(15).at(24, 0).mirrored(), stroke("M-66 20Q0 -28 66 20", ROSE, 14),
                 flower(17, WHITE).at(0, -6))


def pirate_hat():
    hat = path("M-84 -4Q-86 -34 -58 -40Q-44 -88 0 -88Q44 -88 58 -40Q86 -34 84 -4Q0 10 -84 -4Z", RED,
               (-84, -88, 168, 92))
    return group(hat.shaded(8), stroke("M-80 -5Q0 8 80 -5", GOLD, 9), emoji("anchor", 50).recolor(WHITE).at(0, -44))


def wreath():
    spots = [polar(108, degrees, (0, 88)) for degrees in (-36, -18, 0, 18, 36)]
    leaves = [ellipse(*polar(130, degrees, (0, 88)), 9, 18, GREEN).rotate(degrees, polar(130, degrees, (0, 88)))
              for degrees in (-27, -9, 9, 27)]
    return group(leaves, (flower(24, color, WHITE).shaded(3).at(*spot)
                          for spot, color in zip(spots, (SKY, ROSE, YELLOW, PURPLE, CORAL))))


def wizard_hat():
    cone = path("M-48 -4Q-30 -70 4 -104Q30 -118 58 -88Q32 -92 26 -76Q36 -40 48 -4Z", PURPLE, (-48, -110, 106, 106))
    return group(cone.shaded(7), ellipse(0, -4, 80, 14, PURPLE.shade), star(-8, -38, 15, YELLOW),
                 star(8, -72, 9, YELLOW),
                 star(24, -28, 8, YELLOW), circle(58, -86, 9, YELLOW).lit())


def frog_hat():
    eye = circle(34, -66, 23, GRASS).shaded(4) + circle(34, -68, 15, WHITE) + circle(32, -67, 8, INK)
    dome = path("M-64 -4C-64 -84 64 -84 64 -4Z", GRASS, (-64, -64, 128, 60))
    return group(eye.mirrored(), dome.shaded(7), box(0, -2, 152, 18, GREEN, 9), stroke("M-20 -36Q0 -20 20 -36", INK, 4),
                 ellipse(38, -30, 9, 6, PINK).mirrored())

# On the eyes, around the bridge of the nose


def spectacles(color, rim, lens):
    """From the right rim and its lens, both centred on the origin."""
    side = group(line([(0, -6), (42, -10)], color, 7), rim.recolor(color), lens).at(EYE_X + 2, 0)
    return stroke("M-12 -4Q0 -12 12 -4", color, 7) + side.mirrored()


def glass(shape):
    return shape.inside(line([(-16, 4), (2, -18)], WHITE.alpha(0.6), 6),
                        line([(-10, 14), (12, -12)], WHITE.alpha(0.4), 3))


def peering():
    """A big painted eye."""
    return circle(0, 0, 27, WHITE) + circle(-4, 2, 14, INK) + circle(-8, -3, 5, WHITE)


def masquerade():
    half = path("M0 -16Q34 -44 86 -36Q84 34 40 32Q16 32 0 14Z", PURPLE, (0, -38, 86, 70))
    hole = ellipse(EYE_X, 1, 19, 18, INK)
    trim = group(hole.traced(GOLD, 5), (circle(x, y, 3.5, YELLOW) for x, y in ((74, -26), (72, -8), (58, -27))))
    return group((half.cut(hole) + trim).mirrored(), half.clip(rect(0, -20, 3, 40, INK)).at(-1, 0),
                 gold_star(13).at(0, -12))


def diving_mask():
    outline = "M-48 -32H48Q76 -32 76 0Q76 32 44 32Q22 32 14 18Q0 2 -14 18Q-22 32 -44 32Q-76 32 -76 0Q-76 -32 -48 -32Z"
    pane = path(outline, SKY.light)
    return group(box(82, -4, 16, 22, ORANGE.shade, 6).mirrored(), pane, peering().scale(0.75).at(EYE_X, 0).mirrored(),
                 pane.traced(ORANGE, 11))


def butterfly_mask():
    wing = group(ellipse(44, -10, 44, 32, SKY).rotate(-22, (44, -10)), ellipse(34, 20, 28, 22, BLUE))
    hole = ellipse(EYE_X, 0, 18, 17, INK)
    dots = [circle(x, y, r, WHITE) for x, y, r in ((72, -24, 6), (54, -32, 4), (40, 30, 4))]
    feeler = stroke("M1 -20Q4 -38 14 -42", INDIGO, 3.5) + circle(14, -42, 4.5, INDIGO)
    return group(wing.cut(hole), dots, feeler).mirrored() + ellipse(0, -2, 7, 23, INDIGO)

# On the mouth, around its middle


def moustache():
    return path("M-1 -12C14 -30 34 -16 42 -8C50 0 58 -4 58 -18C76 6 48 24 22 14Q6 8 -1 0Z", COCOA.shade).mirrored()


def lips():
    outline = path("M-46 0Q-24 -34 0 -16Q24 -34 46 0Q28 30 0 30Q-28 30 -46 0Z", RED, (-46, -24, 92, 54))
    return outline.shaded(6).inside(stroke("M-40 0Q0 12 40 0", BERRY.dark, 4),
                                    ellipse(-10, 17, 10, 4, WHITE.alpha(0.6)))


def duck_bill():
    upper = path("M-50 2Q-52 -10 -32 -14Q0 -50 32 -14Q52 -10 50 2Q0 20 -50 2Z", GOLD, (-51, -32, 102, 44))
    return group(ellipse(0, 10, 38, 21, ORANGE.shade), upper.lit(5), ellipse(8, -16, 2.5, 4, BROWN).mirrored())


def whiskers():
    cheek = group((line([(30, y), (62, y * 2.4)], SLATE, 3.5) for y in (-7, 1, 9)),
                  ellipse(19, 0, 23, 19, CREAM).shaded(4),
                  (circle(x, y, 2, WOOD) for x, y in ((18, -3), (28, -2), (23, 6))))
    return group(ellipse(0, 16, 11, 12, ROSE), cheek.mirrored(), polygon([(-17, -26), (17, -26), (0, -4)], ROSE, 9))


def beard():
    return group(scallop(0, 24, 44, 9, SILVER.pale).shaded(7), ellipse(0, 6, 12, 10, BERRY),
                 ellipse(24, -8, 28, 13, WHITE).shaded(4).rotate(12).mirrored(), circle(0, -22, 12, RED).lit())


def pig_snout():
    return group(ellipse(0, -8, 42, 32, PINK).lit(6), ellipse(15, -8, 7, 12, BERRY).mirrored())


def melon():
    slice_ = [wedge(0, -20, radius, 90, 270, color) for radius, color in ((58, GREEN), (51, LIME.pale), (45, RED))]
    return group(slice_, (ellipse(0, 28, 3, 5.5, INK).rotate(turn).at(0, -20) for turn in (-60, -20, 20, 60)))


def dummy():
    return group(ellipse(0, -4, 42, 27, MINT).lit(5), ring(0, 22, 20, GOLD, 9), circle(0, -2, 16, SKY).lit())

# In the hand, which is at the origin


def on_stick(color, *top):
    return group(line([(0, 22), (0, -50)], color, 11), group(top).at(0, -78))


def microphone():
    mesh = group(line([(-40, y), (40, y)], GREY, 2.5) for y in (-14, 0, 14))
    return group(polygon([(-16, -56), (16, -56), (10, 26), (-10, 26)], INDIGO, 8).shaded(6),
                 circle(0, 0, 31, SILVER).inside(mesh.rotate(45).mirrored()).lit().at(0, -80),
                 box(0, -52, 42, 13, ROSE, 6))


def lollipop():
    swirl = curve([polar(2 + turn / 24, turn) for turn in range(0, 900, 30)], WHITE, 7)
    return on_stick(CREAM.shade, circle(0, 0, 42, ROSE).inside(swirl).shaded(5))


def ice_cream():
    waffle = line([(-40, -50), (40, 10)], BROWN.light, 3).repeat(4, 0, 16).at(0, -16).mirrored()
    return group(polygon([(-29, -44), (29, -44), (0, 32)], SAND.shade, 9).inside(waffle),
                 scallop(0, -56, 29, 9, MINT).lit(),
                 circle(0, -86, 25, PINK).lit(), circle(4, -113, 9, RED).lit())


def pinwheel():
    blade = "M0 0V-48Q34 -34 24 0Z"
    return on_stick(WOOD, [path(blade, color).rotate(90 * index + 20) for index,
                           color in enumerate((RED, YELLOW, GREEN, BLUE))],
                    circle(0, 0, 8, WHITE))


def sunflower():
    return on_stick(GREEN, ellipse(20, 56, 18, 9, GREEN).rotate(-24, (0, 56)),
                    ellipse(0, -31, 10, 15, YELLOW).around(11),
                    circle(0, 0, 22, BROWN).lit())


HEAD = [crown(), party_hat(), top_hat(), bunny_ears(), pirate_hat(), wreath().at(0, 6), wizard_hat(), frog_hat()]
EYES = [spectacles(RED, circle(0, 0, 34, WHITE), peering()),
        spectacles(ROSE, heart(0, 2, 38, WHITE), glass(heart(0, 2, 27, BERRY))),
        spectacles(GOLD, star(0, 0, 44, WHITE, inner=0.62), glass(star(0, 0, 31, CORAL, inner=0.62))),
        spectacles(INK, rect(-33, -24, 66, 52, WHITE, (8, 10, 26, 26)),
                   glass(rect(-26, -17, 52, 38, INDIGO, (5, 6, 19, 19)))),
        spectacles(GRASS, scallop(0, 0, 32, 9, WHITE), glass(circle(0, 0, 23, TEAL.dark))),
        masquerade(), diving_mask(), butterfly_mask()]
MOUTH = [moustache().at(0, -4), lips(), duck_bill(), whiskers(), beard(), pig_snout(), melon().at(0, 8), dummy()]
PROP = [microphone(), lollipop(), ice_cream(), pinwheel(), sunflower(),
        on_stick(PURPLE, gold_star(46), sparkle(11, SKY).at(36, 46)),
        on_stick(SILVER.shade, heart(0, 0, 43, RED).lit()), emoji("teddy-bear", 112).at(0, -34)]

HAND = (128, 97)
# From back to front: a big mask must not hide the small thing on the mouth.
GROUPS = {"head": [item.at(0, -74) for item in HEAD], "eyes": [item.at(0, EYE_Y) for item in EYES],
          "mouth": [item.at(0, 59) for item in MOUTH], "prop": [item.rotate(12).at(*HAND) for item in PROP]}
