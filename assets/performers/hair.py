"""Hairstyles, around the middle of the face. All keep close to one dome, so that every hat fits them."""

from typing import NamedTuple

from baker import *

from .face import OUTLINE

DOME = "M-96 8C-122 -62 -72 -112 0 -112C72 -112 122 -62 96 8Q90 14 86 6"
TAIL_ROOT = (92, -50)

# The lower edge of the hair, from the right temple to the left.
PARTED = "C82 -26 34 -30 0 -68C-34 -30 -82 -26 -86 6"
STRAIGHT = "L80 -28Q60 -25 42 -26L36 -46L31 -26Q-6 -24 -44 -26L-49 -42L-54 -26L-80 -28L-86 6"
SWEPT = "C84 -20 66 -36 48 -62C24 -34 -30 -22 -76 -28Q-84 -12 -86 6"
WISPY = "Q84 -16 72 -34Q52 -30 38 -52Q24 -28 -4 -28Q4 -38 2 -48Q-20 -26 -50 -28Q-42 -38 -42 -46Q-78 -34 -86 6"
PULLED_BACK = "C84 -34 52 -58 0 -58C-52 -58 -84 -34 -86 6"
CROPPED = "L82 -22Q70 -28 68 -50Q0 -64 -68 -50Q-70 -28 -82 -22L-86 6"
CHOPPY = "L80 -30L66 -24L56 -48Q40 -28 18 -28L24 -50Q0 -28 -28 -28L-18 -50Q-44 -30 -64 -32L-62 -42Q-82 -28 -86 6"


class Hair(NamedTuple):
    front: Shape
    back: Shape = None
    long: Shape = None  # Hangs behind the body, and sways.
    tails: tuple = (None, None)  # Left and right; they swing about TAIL_ROOT.
    buns: tuple = (None, None)
    locks: tuple = (None, None)  # In front of the ears.
    ornament: Shape = None

    def behind(self):
        return group(self.long, self.back, self.tails, self.buns)

    def before(self):
        return group(self.front, self.locks, self.ornament)


def pair(right):
    return (right.flip(), right)


def sheen(color):
    return color.mix(LILAC if sum(color.rgb) < 230 else CREAM, 0.3)


def cap(who, fringe, *tufts, color=None, streaks=None):
    """The hair on top of the head, with its shadow on the brow."""
    color = color or who.hair
    dome = path(DOME + fringe + "Z", color, (-106, -112, 212, 124))
    shadow = dome.recolor(who.skin.shade).at(0, 5).clip(path(OUTLINE, INK))
    gleam = stroke("M-74 -62Q-62 -84 -38 -92", sheen(color), 7) + stroke("M-24 -96L-14 -97", sheen(color), 7)
    return group(shadow, dome.inside(streaks) if streaks else dome, gleam, tufts)


def strands(color, *paths):
    return group(stroke(data, color, 3) for data in paths)


def curls(color, centres, radius):
    marks = [arc(x, y, radius * 0.5, 250 + 50 * index, 420 + 50 * index, sheen(color), 3)
             for index, (x, y) in enumerate(centres)]
    return group([circle(x, y, radius, color) for x, y in centres], marks)


def puff(x, y, radius, color, count=10):
    rim = [polar(radius * 0.76, 360 * index / count, (x, y)) for index in range(count)]
    return circle(x, y, radius * 0.8, color) + curls(color, rim, radius * 3.1 / count)


def bow(size, color):
    loop = path("M0 0C14 -22 34 -24 34 0C34 24 14 22 0 0Z", color) + path("M0 0Q14 -8 20 -2Q14 5 0 0Z", color.dark)
    return (loop.mirrored() + circle(0, 0, 7.5, color.light)).scale(size / 68)


def flower(radius, color, heart_color=YELLOW, petals=5):
    petal = ellipse(0, -radius * 0.58, radius * 2.1 / petals, radius * 0.44, color)
    return petal.around(petals) + circle(0, 0, radius * 0.32, heart_color)


def pigtails(who):
    tail = path("M88 -60C120 -96 164 -62 158 -8C156 22 146 40 156 58C128 62 104 36 106 0C107 -20 100 -34 88 -38Z",
                who.hair, (88, -75, 72, 135)).shaded(8)
    tail += strands(who.hair_line, "M118 -48Q140 -24 132 24") + strands(sheen(who.hair), "M126 -62Q146 -52 148 -28")
    return Hair(cap(who, WISPY), tails=pair(tail), ornament=bow(52, who.color).rotate(58).at(97, -56).mirrored())


def bob(who):
    back = path("M-104 -40C-126 20 -126 80 -84 86H84C126 80 126 20 104 -40Z", who.hair.shade)
    lock = path("M78 -34L101 -46C124 0 128 74 88 86Q72 88 70 80C88 56 84 10 78 -28Z", who.hair)
    lock += strands(sheen(who.hair), "M102 4Q108 36 98 60")
    return Hair(cap(who, STRAIGHT), back, locks=pair(lock), ornament=flower(21, who.color, CORAL).at(70, -56))


def puffs(who):
    # The band runs from puff to puff, and ends high enough for every hat's brim to cover it.
    band = arc(0, 4, 99, -42, 42, YELLOW, 9).scale(1, 0.88)
    baby_curls = curls(who.hair, [(-72, -34), (72, -34)], 11)
    return Hair(cap(who, PULLED_BACK, baby_curls), tails=pair(puff(104, -78, 52, who.hair)),
                ornament=band + heart(48, -74, 15, ROSE).rotate(20, (48, -74)))


def waves(who):
    half = path("M-1 -80H84C128 -30 108 6 126 40C142 72 116 88 128 118C134 150 96 166 74 150C56 168 20 160 -1 150Z",
                who.hair.shade) + strands(who.hair.mix(sheen(who.hair)), "M108 40Q122 70 106 92Q100 116 108 132")
    lock = path("M80 -20L100 -48C122 -4 110 22 116 50C122 80 96 98 76 94C92 76 82 62 84 40Q88 10 80 -20Z", who.hair)
    blossom = ellipse(-94, -40, 15, 7, GREEN).rotate(-50, (-94, -40)) + flower(28, WHITE).at(-72, -62)
    return Hair(cap(who, SWEPT), long=half.mirrored(), locks=pair(lock), ornament=blossom)


def braids(who):
    links = [ellipse(0, 0, 21 - step, 16, who.hair).shaded(5).rotate(28 if step % 2 else -28)
             .at(98 + 4 * step, 28 + 21 * step) for step in range(5)]
    tip = path("M114 118C134 132 132 152 120 164C104 156 98 136 114 118Z", who.hair)
    braid = group(ellipse(94, -6, 16, 44, who.hair.shade), tip, links[::-1], bow(44, SKY).at(115, 124))
    parting = strands(who.hair_line, "M0 -70V-108", "M22 -74Q56 -54 84 -40", "M-22 -74Q-56 -54 -84 -40")
    return Hair(cap(who, PARTED, parting), tails=pair(braid))


def ponytail(who):
    tail = path("M70 -88C100 -140 172 -110 168 -36C166 10 140 40 162 88C112 88 96 40 106 -4C110 -30 100 -50 84 -56Z",
                who.hair, (70, -115, 100, 203)).shaded(9)
    tail += strands(sheen(who.hair), "M116 -96Q150 -84 152 -44") + strands(who.hair_line, "M122 -60Q138 -20 124 36")
    return Hair(cap(who, SWEPT).flip(), tails=(None, tail), ornament=bow(78, RED).rotate(44).at(84, -80))


def buns(who):
    bun = circle(88, -88, 38, who.hair).shaded(7) + arc(88, -88, 22, -60, 130, sheen(who.hair), 3.5)
    bun += arc(88, -88, 10, 100, 330, sheen(who.hair), 3.5)
    ribbon = stroke("M104 -56Q130 -30 118 4", MINT, 7) + stroke("M102 -56Q112 -24 106 -6", ROSE, 7)
    pearls = group(circle(*polar(36, turn, (92, -92)), 6.5, WHITE) for turn in range(170, 290, 22))
    return Hair(cap(who, STRAIGHT), buns=pair(bun), tails=pair(ribbon),
                ornament=(pearls + star(104, -56, 14, YELLOW)).mirrored())


def ringlets(who):
    rim = [polar(106, turn, (0, -6)) for turn in range(-132, 133, 22)]
    cloud = circle(0, -10, 100, who.hair.shade) + curls(who.hair.shade, rim + [(-92, 94), (92, 94)], 29)
    fringe = curls(who.hair, [(-84, -26), (84, -26), (-62, -50), (62, -50), (-32, -60), (32, -60), (0, -62)], 22)
    wing = ellipse(13, -8, 13, 11, SKY) + ellipse(10, 9, 9, 8, PINK)
    butterfly = (wing.mirrored() + line([(0, -10), (0, 12)], INDIGO, 5)).rotate(24).at(72, -78)
    return Hair(cap(who, PULLED_BACK, fringe), cloud, ornament=butterfly)


def rainbow_lengths(who):
    colors = (ROSE, YELLOW, MINT, SKY)
    # It falls from the sides of the head and narrows over the back, to tips dipped in colour.
    curtain = path("M-100 -60C-128 0 -124 74 -110 112C-100 140 -86 152 -66 160Q-44 176 -22 164Q0 182 22 164"
                   "Q44 176 66 160C86 152 100 140 110 112C124 74 128 0 100 -60Z", who.hair.shade)
    dipped = curtain.inside(stroke(f"M-130 {90 + 18 * step}Q0 {136 + 18 * step} 130 {90 + 18 * step}", color, 19)
                            for step, color in enumerate(colors))
    streaks = [stroke(f"M4 {-72 - 10 * step}Q{50 + 10 * step} {-44 - 20 * step} {92 + 8 * step} {-14 - 6 * step}",
                      color, 8) for step, color in enumerate(colors[:3])]
    lock = path("M80 -14L100 -48C122 0 116 70 94 106C82 70 88 30 80 -14Z", who.hair)
    return Hair(cap(who, PARTED, streaks=streaks), long=dipped, locks=pair(lock), ornament=star(-66, -58, 17, YELLOW))


def nape(who):
    return ellipse(0, 4, 96, 56, who.hair.shade)


def tousled(who):
    tufts = path("M-30 -104Q-26 -128 -2 -136Q-8 -122 -2 -112Q14 -132 42 -126Q28 -118 28 -102Z", who.hair)
    flick = path("M92 -66Q106 -56 122 -58Q116 -42 104 -36Q110 -26 118 -22Q108 -12 96 -14Z", who.hair)
    lines = strands(who.hair.shade, "M24 -52Q34 -66 34 -84", "M-18 -52Q-6 -64 -2 -82", "M57 -50Q62 -62 60 -76")
    return Hair(cap(who, CHOPPY, tufts, flick.mirrored(), lines), nape(who))


def short_curls(who):
    crown = [polar(94, turn, (0, -10)) for turn in range(-80, 81, 20)]
    fringe = [(-62, -52), (62, -52), (-32, -58), (32, -60), (0, -56)]
    return Hair(cap(who, CROPPED, curls(who.hair, crown + fringe, 21)), nape(who))


def spikes(who):
    tips = polygon([(-98, -20), (-124, -72), (-98, -68), (-102, -120), (-68, -100), (-56, -146), (-26, -114), (4, -152),
                    (26, -114), (64, -144), (70, -98), (110, -114), (100, -66), (126, -64), (98, -20)], who.hair, 7)
    tips = tips.inside(rect(-130, -160, 260, 84, linear(RED, ORANGE, ORANGE.alpha(0)))).scale(0.96, 0.94)
    teeth = polygon([(-66, -60), (-44, -34), (-26, -56), (-4, -30), (14, -56), (38, -34), (64, -60), (0, -80)],
                    who.hair, 4)
    return Hair(cap(who, CROPPED, teeth), nape(who) + tips)


def quiff(who):
    roll = path(
        "M-76 -52C-92 -96 -50 -132 0 -130C24 -129 42 -122 58 -126C92 -92 70 -46 20 -40C-20 -34 -50 -58 -76 -52Z",
        who.hair, (-80, -130, 154, 92)).shaded(8)
    combed = strands(sheen(who.hair), "M-44 -72Q30 -46 58 -92", "M-40 -94Q10 -76 38 -104", "M-26 -112Q-2 -104 14 -114")
    sideburn = rect(82, -10, 11, 40, who.hair, 5)
    return Hair(cap(who, CROPPED, roll, combed, sideburn.mirrored()), nape(who))


def bowl(who):
    rim = path("M-108 4C-124 -70 -70 -114 0 -114C70 -114 124 -70 108 4Q96 10 84 2L80 -30H-80L-84 2Q-96 10 -108 4Z",
               who.hair)
    sprout = stroke("M0 -112Q2 -134 22 -134", who.hair, 7) + stroke("M0 -112Q-6 -128 -18 -126", who.hair, 6)
    lines = strands(who.hair_line, *(f"M{x} -30L{x * 0.9} -52" for x in (-52, -18, 18, 52)))
    return Hair(cap(who, "L80 -26Q0 -20 -80 -26L-86 6", rim, sprout, lines), nape(who))


def big_curls(who):
    fringe = curls(who.hair, [polar(86, turn, (0, 18)) for turn in range(-60, 61, 24)], 17).at(0, -4)
    rim = [polar(102, turn, (0, -24)) for turn in range(-120, 121, 20)]
    cloud = circle(0, -30, 106, who.hair) + curls(who.hair, rim, 26)
    return Hair(cap(who, PULLED_BACK, fringe), cloud)


def mohawk(who):
    crest = path(
        "M-34 -52C-54 -80 -58 -108 -46 -132Q-38 -120 -28 -116Q-24 -140 -2 -152Q-2 -134 8 -126Q22 -142 44 -142"
        "Q34 -130 36 -118Q48 -122 60 -118C42 -100 46 -72 34 -54Q22 -58 14 -38Q4 -54 -6 -40Q-16 -58 -34 -52Z", BLUE)
    combed = strands(SKY, "M-24 -66Q-34 -88 -30 -104", "M0 -62Q-8 -94 4 -116", "M20 -68Q18 -92 30 -108")
    flash = line([(54, -76), (72, -66), (64, -56), (86, -42)], who.skin, 4)
    stubble = who.hair.mix(who.skin, 0.12)
    return Hair(cap(who, CROPPED, flash, color=stubble) + (crest + combed).scale(1, 0.86, (0, -40)))


def surfer(who):
    half = path("M-1 -60H100Q112 -10 130 8Q120 18 110 14Q114 38 128 50Q112 62 96 54Q96 70 102 80Q60 84 -1 60Z",
                who.hair.shade)
    band = group(stroke("M-103 -36Q0 -88 103 -36", *look, cap="butt") for look in ((RED, 17), (WHITE, 4)))
    return Hair(cap(who, WISPY) + band, half.mirrored())


GIRL_STYLES = dict(enumerate((pigtails, bob, puffs, waves, braids, ponytail, buns, ringlets, rainbow_lengths), 1))
BOY_STYLES = dict(enumerate((tousled, short_curls, spikes, quiff, bowl, big_curls, mohawk, surfer), 1))


def styles(who):
    return BOY_STYLES if who.is_boy else GIRL_STYLES


def hairstyle(who, number=0):
    """The style that the skin "fa" + number shows; 0 is the performer's own."""
    return styles(who)[number or who.rank](who)
