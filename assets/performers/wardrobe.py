"""What each performer wears: everyday clothes, then three costumes whose pieces mix freely."""

from functools import cache

from baker import *

from .hair import bow, flower
from .tailoring import *

NAVY = Color("#3f4a9e")
DENIM = Color("#5b8fe0")
CHARCOAL = Color("#4a4266")


def dome_hat(color, *details, top=-140, half_width=104, rim=-56):
    data = (f"M{-half_width} {rim}C{-half_width} {top + 22} {-half_width / 2} {top} 0 {top}"
            f"C{half_width / 2} {top} {half_width} {top + 22} {half_width} {rim}Q0 {rim - 22} {-half_width} {rim}Z")
    return path(data, color, (-half_width, top, 2 * half_width, rim - top)).inside(details).shaded(8)


def headband(color, width=10):
    return stroke("M-101 -30C-98 -122 98 -122 101 -30", color, width)


def bathrobe():
    towel, trim = Color("#bfeaff"), WHITE
    bubbles = ring(0, 0, 3.5, WHITE, 1.6)
    wrap = line([(19, -256), (-10, -178)], trim, 12) + line([(-19, -256), (0, -212)], trim, 12)
    duck = group(ellipse(0, 3, 9, 6, YELLOW), circle(4, -5, 5, YELLOW), ellipse(10, -4, 3, 1.6, ORANGE)).at(24, -200)
    belt = rect(-46, -176, 92, 12, SKY, 6) + bow(44, BLUE.light).at(-8, -170)
    top = Top(
        shirt(towel, scattered(bubbles), hem=-164, neck=36) + wrap + duck + belt,
        *long_sleeves(towel, trim=trim, flare=2))
    tails = skirt(towel, scattered(bubbles, top=-155, bottom=-90, reach=60), line([(-10, -176), (-16, -80)], trim, 10),
                  hem_band(trim, -90, 14), hem=-92, flare=60)
    return Outfit(Hat(), top, Bottom(tails), shoe(towel, sole=SKY, top=-30) + circle(19, -27, 9, WHITE))


# Poppy

def poppy_everyday():
    body = shirt(ROSE, heart(0, -200, 17, WHITE), heart(0, -200, 10, RED)) + round_collar(WHITE)
    pocket = heart(38, -126, 9, PINK).mirrored()
    bottom = Bottom(
        scallops(WHITE, 70, -99) + skirt(DENIM, pocket, hem_band(DENIM.light, -106, 2.5)), shin=sock(WHITE, trim=PINK))
    return Outfit(Hat(), Top(body, puff_sleeve(ROSE, WHITE)), bottom, strap_shoe(RED))


def strawberry():
    seed = ellipse(0, 0, 2.4, 3.6, CREAM)
    leaves = star(0, 0, 46, GREEN, 6, 0.45).scale(1, 0.45).at(0, -140)
    leaves += stroke("M0 -142Q0 -160 12 -164", GREEN.shade, 8)
    beret = blob([(-112, -78), (-74, -130), (0, -146), (74, -130), (112, -78), (84, -62), (0, -72), (-84, -62)], RED)
    hat = (beret.inside(scattered(seed.scale(1.3), 32, -118, -80, 110)).shaded(9) + leaves).rotate(-7)
    body = shirt(WHITE, checks(PINK.shade)) + emoji("strawberry", 40).at(0, -196) + round_collar(GREEN)
    berries = skirt(RED, scattered(seed, 24, -150, -90, 76), flare=76)
    sepals = polygon([(-44, -174), (44, -174), (54, -136), (30, -148), (18, -130), (0, -146), (-18, -130), (-30, -148),
                      (-54, -136)], GREEN, 4)
    return Outfit(
        Hat(hat), Top(body, puff_sleeve(RED, WHITE, scattered(dot(WHITE, 2), 13, -250, -215, 20))),
        Bottom(scallops(WHITE, 75, -98) + berries + sepals, shin=sock(WHITE, stripes(RED, 5), top=-76, trim=GREEN)),
        shoe(RED, scattered(seed.scale(0.6), 12, -22, -10, 36), sole=GREEN) + flower(10, WHITE).at(12, -31))


def ballerina():
    points = [(-58, -88), (-66, -128), (-34, -112), (0, -156), (34, -112), (66, -128), (58, -88), (0, -100)]
    tiara = group(polygon(points, GOLD, 4).shaded(6), [circle(*points[tip], 7, WHITE) for tip in (1, 3, 5)],
                  heart(0, -118, 13, ROSE), circle(42, -103, 5, SKY).mirrored())
    lacing = line([(-9, -230), (9, -216), (-9, -202), (9, -188), (-9, -174)], PURPLE, 2.5).mirrored()
    body = shirt(LILAC, polygon([(-22, -250), (22, -250), (10, -150), (-10, -150)], WHITE), lacing, neck=18)
    layers = [scallops(color, flare, hem, 10, 10) + skirt(color, pleats(color.light), hem=hem, flare=flare)
              for color, hem, flare in ((ROSE, -110, 88), (PINK, -122, 78), (PINK.pale, -136, 62))]
    ribbons = line([(-13, -60), (13, -48), (-13, -36)], ROSE, 3.5).mirrored()
    return Outfit(Hat(tiara), Top(body, puff_sleeve(LILAC.light, WHITE), necklace=beads(WHITE), bracelet=bangle(WHITE)),
                  Bottom(group(layers), shin=sock(PINK.pale, top=-84)),
                  ribbons + strap_shoe(PINK.shade, PINK.pale) + bow(20, WHITE).at(19, -22))


def fairy():
    places = [(x, -96 + x * x / 190) for x in (-94, 94, -66, 66, -34, 34, 0)]
    colors = (WHITE, WHITE, LILAC, LILAC, PINK, PINK, WHITE)
    wreath = group([ellipse(0, -21, 7, 13, GREEN).rotate(x * 0.5 + 40).at(x, y) for x, y in places],
                   [flower(20, color).at(x, y) for (x, y), color in zip(places, colors)])
    vine = stroke("M0 -236V-156M0 -196L-20 -214M0 -196L20 -214M0 -174L-24 -194M0 -174L24 -194", GRASS.light, 3)
    body = shirt(GRASS.shade, vine, neck=17)

    def petals(color, angles, length):
        petal = path(f"M0 0C26 20 26 {length - 22} 0 {length}C-26 {length - 22} -26 20 0 0Z", color,
                     (-20, 0, 40, length))
        return [petal.shaded(5).rotate(-angle).at(angle * 0.8, -176) for angle in angles]

    tulip = group(skirt(ORANGE, hem=-112, flare=58), petals(GOLD, (-32, 32, -12, 12), 92),
                  petals(YELLOW, (-24, 24, 0), 76))
    leaf_cuff = polygon([(-20, -66), (-8, -56), (0, -68), (8, -56), (20, -66), (17, -44), (-17, -44)], LIME, 3)
    return Outfit(
        Hat(band=wreath),
        Top(body, puff_sleeve(LIME, YELLOW), back=wing(MINT.light).mirrored(), bow=flower(13, PINK).at(0, -236)),
        Bottom(tulip),
        shoe(GREEN, sole=GREEN.dark, top=-50) + leaf_cuff + circle(31, -24, 6, YELLOW))


# Mei

def mei_everyday():
    body = shirt(WHITE, stripes(CORAL, 7, 9)) + neckband(CORAL)
    return Outfit(Hat(), Top(body, short_sleeve(WHITE, stripes(CORAL, 7, 9))),
                  Bottom(skirt(TEAL, pleats(TEAL.shade), hem=-104, flare=66), shin=sock(WHITE, top=-54, trim=YELLOW)),
                  strap_shoe(TEAL))


def pinafore():
    """Mei wears it over her everyday clothes, for as long as she has changed neither top nor bottom."""
    bib = rect(-29, -224, 58, 60, GOLD, 9) + line([(23, -220), (29, -254)], GOLD, 9).mirrored()
    daisies = scattered(flower(7, WHITE, ORANGE), 30, -140, -100, 76)
    waist = path("M-45 -186H45L52 -146H-52Z", GOLD)
    return group(waist, skirt(GOLD, daisies, flare=74), bib, circle(22, -216, 4, CORAL).mirrored(),
                 flower(13, WHITE, ORANGE).at(0, -196), rect(-46, -178, 92, 8, ORANGE, 4))


def sailor():
    crown = ellipse(0, -112, 98, 34, WHITE).shaded(8) + circle(0, -148, 13, RED).lit()
    band = stroke("M-78 -76Q0 -100 78 -76", NAVY, 22) + star(0, -88, 9, GOLD)
    ribbon = polygon([(80, -82), (126, -56), (112, -52), (114, -36)], NAVY, 2)
    collar = path("M0 -214L17 -261L44 -252Q42 -232 0 -214Z", NAVY) + stroke("M9 -224Q32 -236 36 -249", WHITE, 2)
    body = shirt(WHITE, rect(-50, -166, 100, 6, NAVY), buttons(GOLD, 0, -192, 2))
    return Outfit(Hat(group(ribbon, crown, band).rotate(-6)),
                  Top(body, short_sleeve(WHITE, trim=NAVY), collar=collar.mirrored(), bow=bow(36, RED).at(0, -214)),
                  Bottom(skirt(NAVY, pleats(NAVY.dark), hem_band(WHITE, -110, 4), hem_band(WHITE, -118, 2)),
                         shin=sock(WHITE, rect(-20, -66, 40, 4, NAVY), top=-74)),
                  shoe(NAVY, rect(2, -30, 12, 24, WHITE), circle(8, -20, 4, GOLD)))


def bunny():
    ear = ellipse(0, -42, 21, 46, WHITE).shaded(6) + ellipse(0, -38, 10, 32, PINK)
    ears = group(ear.rotate(-14).at(-38, -96), ear.rotate(26).at(38, -96), headband(PINK), bow(44, ROSE).at(0, -102))
    face = circle(7, 0, 2, INK).mirrored() + ellipse(0, 5, 2.6, 2, ROSE)
    patch = group(ellipse(7, -20, 5.5, 13, WHITE).mirrored(), ellipse(0, 0, 18, 15, WHITE), face)
    body = shirt(PINK, rect(-50, -162, 100, 16, ROSE), patch.at(0, -188))
    body += stroke("M-26 -256Q0 -228 26 -256", WHITE, 13)
    carrot = emoji("carrot", 22).at(4, -122)
    slipper = group(ellipse(12, -40, 5, 13, WHITE), ellipse(25, -37, 5, 13, WHITE), ellipse(12, -40, 2, 8, PINK),
                    ellipse(25, -37, 2, 8, PINK), shoe(WHITE, sole=PINK), face.scale(0.85).at(19, -21))
    bloomers = shorts(MINT, trim=WHITE, socks=sock(WHITE, stripes(PINK, 7), top=-78, trim=ROSE))
    return Outfit(Hat(ears), Top(body, *long_sleeves(PINK, trim=WHITE)),
                  bloomers._replace(thigh=bloomers.thigh + carrot), slipper)


def festival():
    tassel = group(line([(106, -56), (106, -8)], GOLD, 2.5),
                   ellipse(106, -26, 12, 10, RED).lit(), rect(101, -14, 10, 22, GOLD, 3))
    fan = wedge(0, -80, 80, -62, 62,
                RED).inside(ring(0, -80, 80, GOLD, 12),
                            [line([(0, -80), polar(80, turn, (0, -80))], GOLD, 2) for turn in range(-45, 46, 18)])
    headdress = group(tassel.mirrored(), fan, headband(RED, 12), flower(17, WHITE).at(64, -82).mirrored(),
                      flower(14, PINK).at(96, -56).mirrored(), flower(26, PINK, GOLD, 6).at(0, -100))
    knot = line([(-7, 0), (7, 0)], GOLD, 3) + circle(0, 0, 3.4, GOLD)
    body = shirt(RED, stroke("M0 -246Q8 -224 34 -222V-150", GOLD, 3), knot.at(12, -230),
                 knot.at(34, -206).repeat(2, 0, 20),
                 flower(12, PINK.pale, GOLD).at(-18, -196),
                 flower(7, PINK, GOLD).at(0, -180)) + scallops(WHITE, 46, -155, 4, 9)
    panel = polygon([(-16, -176), (16, -176), (26, -50), (-26, -50)], RED) + flower(13, GOLD, CREAM).at(0, -104)
    return Outfit(
        Hat(headdress),
        Top(body, *long_sleeves(RED, trim=WHITE, flare=4), collar=stroke("M-20 -257Q0 -238 20 -257", WHITE, 11)),
        Bottom(skirt(CREAM, pleats(SAND), panel, hem_band(GOLD, -78, 9), hem_band(RED, -68, 8), hem=-72, flare=76)),
        strap_shoe(RED, sole=GOLD) + flower(8, GOLD, WHITE).at(23, -19))


# Zuri

def zuri_everyday():
    body = shirt(PURPLE, star(0, -200, 23, YELLOW),
                 circle(6, -201, 2, INK).mirrored(), arc(0, -198, 5, 120, 240, INK, 1.8))
    return Outfit(Hat(), Top(body + neckband(YELLOW), short_sleeve(PURPLE, trim=YELLOW)),
                  shorts(TEAL, trim=MINT, socks=sock(YELLOW, top=-50)), sneaker(ROSE, YELLOW))


def sunshine():
    brim = ellipse(0, -74, 144, 27, SAND).shaded(7) + stroke("M-128 -72Q0 -40 128 -72", WOOD.light, 2, (6, 6))
    crown = dome_hat(SAND, stroke("M-90 -78Q0 -98 90 -78", CORAL, 26), top=-148, half_width=80, rim=-74)
    sunflower = flower(26, YELLOW, BROWN, 10)
    body = shirt(ORANGE, scattered(dot(CREAM, 2.6), 17), neck=17) + sunflower.scale(0.8).at(0, -196)
    tiers = [scallops(color, flare, hem, 8, 11) + skirt(color, hem=hem, flare=flare)
             for color, hem, flare in ((SKY, -92, 80), (GRASS, -108, 72), (YELLOW, -124, 63), (RED, -141, 53))]
    sandal = group(rect(-19, -8, 54, 8, WOOD, 4), line([(-13, -29), (13, -29)], CORAL, 6),
                   line([(12, -25), (17, -9)], CORAL, 7), line([(-10, -28), (-10, -9)], CORAL, 5),
                   flower(10, YELLOW, BROWN, 8).at(15, -23))
    return Outfit(Hat(group(brim, crown, sunflower.at(58, -96)).rotate(-5)),
                  Top(body, puff_sleeve(YELLOW, ORANGE), necklace=beads(TEAL), bracelet=bangle(TEAL)),
                  Bottom(group(tiers)), sandal)


def sorceress():
    stars = star(0, 0, 5.5, YELLOW)
    cone = path(
        "M-72 -80C-50 -130 -30 -176 20 -184Q62 -188 84 -156Q56 -164 44 -150C52 -124 64 -104 72 -80Q0 -62 -72 -80Z",
        INDIGO, (-72, -186, 156, 116))
    hat = group(ellipse(0, -74, 132, 23, INDIGO.shade),
                cone.inside(scattered(stars, 34, -160, -110, 70), stroke("M-80 -90Q0 -68 80 -90", ROSE, 19)).shaded(8),
                star(86, -150, 14, YELLOW), star(0, -80, 14, GOLD))
    moon = circle(0, -196, 18, YELLOW).cut(circle(9, -202, 15, INK)) + stars.at(12, -202)
    curl = stroke("M28 -14Q42 -16 38 -32", PLUM, 8) + circle(37, -35, 4.5, YELLOW)
    return Outfit(
        Hat(hat),
        Top(shirt(INDIGO, moon), *long_sleeves(INDIGO, trim=GOLD, flare=5),
            back=cape(BERRY, scattered(stars, 34, -200, -90, 96)), bow=bow(40, ROSE).at(0, -243)),
        Bottom(
            scallops(LILAC, 78, -90) + skirt(NIGHT.mix(INDIGO), scattered(stars, 28, -148, -90, 80), hem=-92, flare=78),
            shin=sock(LILAC, stripes(PLUM, 7), top=-84)),
        curl + boot(PLUM, star(0, -34, 8, YELLOW), sole=GOLD, trim=LILAC))


def pop_star():
    cup = rect(90, -22, 30, 66, ROSE, 15).shaded(6) + star(106, 11, 10, WHITE)
    headphones = group(stroke("M-105 -10C-116 -146 116 -146 105 -10", WHITE, 13),
                       stroke("M-44 -104Q0 -120 44 -104", ROSE, 19), stroke("M102 38Q92 70 52 68", SLATE, 4),
                       circle(50, 68, 7, CHARCOAL), cup.mirrored())
    sequins = scattered(star(0, 0, 4, WHITE, 4, 0.35), 19, reach=60)
    note = group(ellipse(-4, -190, 6, 5, WHITE), line([(1, -191), (1, -214), (8, -208)], WHITE, 3))
    body = shirt(BERRY, note, lapels(GOLD, 16), sequins.cut(rect(-18, -270, 36, 130, INK)))
    collar = polygon([(17, -261), (38, -250), (28, -236), (32, -228), (15, -208)], WHITE, 2).mirrored()
    wheels = (circle(-7, -6, 7, YELLOW) + circle(-7, -6, 2.5, ORANGE)).repeat(2, 30)
    return Outfit(Hat(headphones), Top(body, *long_sleeves(GOLD, sequins, trim=WHITE), collar=collar),
                  trousers(ROSE, rect(9, -170, 5, 150, WHITE), flare=6, knee=star(-1, -96, 9, YELLOW)),
                  sneaker(TEAL, YELLOW, -48).at(0, -5) + wheels)


# Leo

def leo_everyday():
    body = shirt(BLUE, rect(-50, -214, 100, 26, WHITE), rect(-50, -205, 100, 8, RED)) + neckband(WHITE)
    return Outfit(Hat(), Top(body, short_sleeve(BLUE, trim=WHITE)),
                  shorts(SAND.shade, rect(6, -130, 18, 17, WOOD, 3), socks=sock(WHITE, top=-52, trim=BLUE)),
                  sneaker(RED))


def pirate():
    edge = "M-134 -70C-112 -90 -96 -100 -78 -122C-50 -166 50 -166 78 -122C96 -100 112 -90 134 -70"
    skull = group(
        line([(-22, -100), (22, -126)], WHITE, 5).mirrored(), circle(0, -120, 15, WHITE),
        rect(-8, -110, 16, 11, WHITE, 3),
        circle(6, -120, 3.6, INK).mirrored())
    hat = group(stroke("M-98 -46Q0 -82 98 -46", RED, 20),
                path(edge + "Q116 -52 90 -62Q0 -88 -90 -62Q-116 -52 -134 -70Z", CHARCOAL), stroke(edge, GOLD, 6), skull)
    body = shirt(WHITE, stripes(NAVY, 6), lapels(RED, 17), buttons(GOLD, 25).mirrored())
    belt = rect(-47, -168, 94, 15, COCOA, 4) + box(0, -160, 22, 19, GOLD, 4) + box(0, -160, 11, 9, COCOA, 2)
    return Outfit(Hat(hat), Top(body + belt, *long_sleeves(WHITE, trim=RED, flare=3)),
                  trousers(CREAM, pinstripes(RED, 6, 13), hem=-52, flare=2),
                  boot(COCOA, box(2, -30, 13, 11, GOLD, 3), sole=INK, trim=BROWN))


def magician():
    crown = path("M-66 -84L-74 -168Q0 -190 74 -168L66 -84Q0 -68 -66 -84Z", CHARCOAL)
    hat = group(ellipse(0, -80, 114, 21, CHARCOAL.shade),
                crown.inside(stroke("M-74 -100Q0 -80 74 -100", RED, 22), line([(-50, -160), (-47, -122)], SLATE, 8)),
                star(36, -94, 14, GOLD))
    front = polygon([(-20, -262), (20, -262), (0, -190)], WHITE)
    body = shirt(CHARCOAL, rect(-17, -250, 34, 110, RED), front, lapels(CHARCOAL, 15), buttons(GOLD, 0, -186, 2, 3),
                 polygon([(18, -261), (35, -246), (15, -200)], SLATE).mirrored(), flower(7, ROSE).at(-31, -222))
    return Outfit(
        Hat(hat.rotate(-5)), Top(body + bow(40, RED).at(0, -243), *long_sleeves(CHARCOAL, trim=WHITE)),
        trousers(CHARCOAL, pinstripes(SLATE, 1.5, 8), rect(11, -170, 4, 150, GOLD)),
        shoe(INK, rect(-20, -40, 34, 26, WHITE, 8), circle(6, -27, 2, INK), circle(6, -19, 2, INK), sole=SLATE))


def astronaut():
    pod = rect(92, -40, 24, 56, ORANGE, 12).shaded(5)
    helmet = group(line([(104, -36), (118, -116)], GREY, 4), circle(118, -120, 10, RED).lit(),
                   dome_hat(WHITE, rect(-15, -150, 30, 100, ORANGE), top=-142, half_width=112, rim=-30),
                   stroke("M-100 -38Q0 -74 100 -38", SKY, 24), stroke("M-70 -50Q-46 -58 -24 -59", WHITE.alpha(0.7), 6),
                   pod.mirrored(), star(0, -108, 12, WHITE))
    console = group(box(0, -202, 50, 36, SLATE, 7), box(0, -209, 38, 11, MINT, 3),
                    [circle(x, -194, 4, color) for x, color in ((-13, RED), (0, YELLOW), (13, SKY))])
    suit = Color("#f4f2ff")
    body = shirt(suit, console, rect(-50, -168, 100, 11, ORANGE)) + stroke("M-24 -257Q0 -236 24 -257", GREY, 11)
    return Outfit(Hat(helmet), Top(body, *long_sleeves(suit, rect(-20, -226, 40, 9, BLUE), trim=ORANGE)),
                  trousers(suit, rect(-25, -122, 50, 6, BLUE), knee=box(0, -86, 22, 22, ORANGE, 8)),
                  boot(SILVER, stripes(GREY, 3, 8, -48), sole=ORANGE, trim=BLUE))


# Nico

def nico_everyday():
    pouch = path("M-20 -192H20L30 -168H-30Z", GREEN.shade)
    strings = (line([(9, -242), (10, -216)], WHITE, 2.6) + circle(10, -214, 3, YELLOW)).mirrored()
    body = shirt(GREEN, pouch, rect(-50, -161, 100, 16, LIME)) + stroke("M-27 -256Q0 -228 27 -256", LIME, 13) + strings
    return Outfit(Hat(), Top(body, *long_sleeves(GREEN, trim=LIME)), shorts(ORANGE, trim=GOLD), sneaker(INDIGO, YELLOW))


def cowboy():
    crown = path("M-70 -76C-72 -130 -52 -166 -28 -160Q0 -146 28 -160C52 -166 72 -130 70 -76Z", WOOD,
                 (-70, -162, 140, 86))
    brim = path(
        "M-142 -104C-110 -76 -60 -88 0 -88C60 -88 110 -76 142 -104C150 -58 80 -54 0 -58C-80 -54 -150 -58 -142 -104Z",
        WOOD.shade, (-143, -104, 286, 48))
    hat = group(crown.inside(rect(-80, -106, 160, 20, COCOA)).shaded(8), brim.shaded(6), star(0, -104, 15, YELLOW))
    kerchief = polygon([(-27, -260), (0, -250), (27, -260), (22, -240), (0, -218), (-22, -240)], RED, 5)
    body = shirt(CREAM, checks(BLUE), lapels(BROWN, 17), star(-30, -206, 10, YELLOW))
    spots = ellipse(14, -126, 10, 13, COCOA) + ellipse(4, -96, 9, 8, COCOA) + ellipse(14, -62, 9, 11, COCOA)
    return Outfit(Hat(hat), Top(body + kerchief.inside(scattered(dot(WHITE, 1.8), 11, -252, -220, 30)),
                                *long_sleeves(CREAM, checks(BLUE), trim=BLUE)),
                  trousers(DENIM, rect(-3, -146, 30, 130, CREAM, 8), spots, flare=2),
                  star(-18, -16, 7, GOLD) + boot(BROWN, star(0, -38, 9, YELLOW), trim=WOOD))


def champion():
    peak = path("M-60 -66Q40 -92 104 -62Q150 -50 140 -38Q40 -62 -60 -54Z", YELLOW, (-60, -78, 202, 40)).shaded(4)
    cap = group(circle(0, -138, 8, YELLOW), dome_hat(RED, ellipse(14, -84, 52, 46, WHITE), top=-136, rim=-48),
                star(14, -100, 18, RED), peak)
    lens = rect(10, -10, 60, 48, SKY.light.alpha(0.28), (12, 12, 22, 22)) + line([(56, 22), (62, 8)], WHITE.alpha(0.7), 4)
    frame = stroke("M0 3L10 0Q10 -10 22 -10H58Q70 -10 70 0H92H70V16Q70 38 48 38H32Q10 38 10 16V0", YELLOW, 6)
    seven = line([(-11, -216), (12, -216), (-3, -180)], WHITE, 8)
    body = shirt(RED, rect(33, -260, 20, 120, WHITE).mirrored(), seven) + neckband(YELLOW)
    socks = sock(RED, rect(-20, -64, 40, 5, WHITE), top=-74, trim=YELLOW)
    studs = rect(-13, -3, 7, 5, SLATE, 2).repeat(4, 12)
    return Outfit(
        Hat(cap, glasses=(lens + frame).mirrored()), Top(body, short_sleeve(WHITE, trim=RED)),
        shorts(WHITE, rect(11, -170, 6, 90, RED), trim=RED, socks=socks),
        studs + shoe(YELLOW, line([(-10, -25), (3, -22), (-3, -16), (12, -14)], RED, 3), sole=INK))


def dinosaur():
    hide, spot = TEAL, dot(MINT, 4.5)
    plates = [
        polygon([(-18, -4), (0, -38), (18, -4)], ORANGE, 6).at(0, -118).rotate(turn, (0, -10)) for turn in (-24, 0, 24)]
    teeth = [
        polygon([(x - 10, y), (x + 10, y), (x, y + 20)], WHITE, 3) for x, y in ((-75, -52), (-46, -57), (-16, -60))]
    eye = circle(52, -114, 22, hide) + circle(52, -114, 15, WHITE) + circle(49, -113, 8, INK) + circle(
        46, -116, 3, WHITE)
    hood = group(plates,
                 group(teeth).mirrored(),
                 dome_hat(hide,
                          spot.scale(1.6).at(84, -72).mirrored(), top=-134, half_width=112, rim=-38), eye.mirrored(),
                 ellipse(15, -76, 4, 5, hide.dark).mirrored())
    tummy = ellipse(0, -186, 28, 44, YELLOW).inside(stripes(GOLD, 2.5, 11))
    claws = group(polygon([(x - 5, -2), (x, -17), (x + 7, -2)], WHITE, 2) for x in (8, 20, 32))
    return Outfit(
        Hat(hood),
        Top(shirt(hide, tummy) + neckband(ORANGE), *long_sleeves(hide, scattered(spot, 22, reach=20), trim=ORANGE)),
        trousers(hide, scattered(spot, 24, -150, -40, 20), trim=ORANGE),
        shoe(hide, spot.at(-2, -26), sole=hide.dark, top=-42).scale(1.08, 1) + claws)


OUTFITS = {
    1: (poppy_everyday, strawberry, ballerina, fairy),
    2: (mei_everyday, sailor, bunny, festival),
    3: (zuri_everyday, sunshine, sorceress, pop_star),
    4: (leo_everyday, pirate, magician, astronaut),
    5: (nico_everyday, cowboy, champion, dinosaur),
}


@cache
def outfit(who, number=0):
    """Costume 1 to 3, or 0 for the everyday clothes."""
    return OUTFITS[who.number][number]()
