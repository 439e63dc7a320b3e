"""The salon itself, and the tub that rolls into it."""

from baker import *
from baker.motion import hop, wave
from baker.rig import Rig
from common.life import idle, potted
from common.scenery import bulb, bunting, bush, cloud, flower, ground_shadow, pattern, scallop, sparkle, tree

FOLDER = "game/P001_makeup"
FLOOR, DADO = 610, 430
WALL, TILES = PINK.pale, MINT.mix(WHITE, 0.45)
MIRROR = (552, 292)


def wall():
    stripes = rect(0, 0, 44, DADO, WHITE.alpha(0.38)).repeat(16, 88)
    tile = rect(2, 2, 56, 50, TILES, 9) + line([(12, 20), (12, 14), (20, 12)], WHITE.alpha(0.5), 3)
    return group(rect(0, 0, WIDTH, FLOOR, WALL), stripes,
                 pattern(heart(0, 0, 6, PINK.alpha(0.55)), -22, 0, WIDTH + 22, DADO, 88),
                 rect(0, DADO, WIDTH, FLOOR - DADO, MINT.pale.light),
                 tile.at(0, DADO + 6).repeat(23, 60).repeat(3, 0, 54), rect(0, DADO - 4, WIDTH, 16, TEAL.alpha(0.2)),
                 rect(0, DADO - 12, WIDTH, 18, WHITE),
                 circle(0, 18, 29, PINK.light).repeat(25, 58), rect(0, 0, WIDTH, 20, PINK.light),
                 rect(0, FLOOR - 18, WIDTH, 20, WHITE))


def floor():
    rows = (FLOOR, 638, 673, 716, HEIGHT)

    def corner(column, y):
        return WIDTH / 2 + column * (92 + (y - FLOOR) * 0.42), y

    squares = [
        polygon([corner(column, top),
                 corner(column + 1, top),
                 corner(column + 1, bottom),
                 corner(column, bottom)], PEACH.light) for row, (top, bottom) in enumerate(zip(rows, rows[1:]))
        for column in range(-8 + row % 2, 8, 2)
    ]
    rug = group(scallop(0, 0, 300, 26, WHITE), circle(0, 0, 286, LILAC.light),
                ring(0, 0, 236, WHITE.alpha(0.7), 9, (0, 26)), circle(0, 0, 190, LILAC.pale))
    return group(rect(0, FLOOR, WIDTH, HEIGHT - FLOOR, CREAM), squares, rect(0, FLOOR, WIDTH, 9, BROWN.alpha(0.14)),
                 rug.scale(1, 0.18).at(MIRROR[0], 706))


def mirror():

    def arch(grow, paint):
        half = 186 + grow
        return rect(-half, -206 - grow, 2 * half, 400 + 2 * grow, paint, (half, half, 26 + grow / 2, 26 + grow / 2))

    glints = [
        line([(x, 220), (x + 300, -240)], WHITE.alpha(0.28), width) for x, width in ((-270, 46), (-205, 14), (20, 30))
    ]
    lamps = [polar(204, turn, (0, -20)) for turn in range(-90, 91, 20)] + [(x, y) for x in (-204, 204)
                                                                           for y in (52, 124, 192)]
    return group(
        arch(36, GOLD.light).shaded(8).shadowed(0, 8, 0.1), arch(4, GOLD),
        arch(0, linear(SKY.light, SKY.mix(INDIGO, 0.3))).inside(glints), [bulb(11, WHITE).at(*lamp) for lamp in lamps])


def window():

    def pane(grow, paint):
        return rect(-104 - grow, -130 - grow, 208 + 2 * grow, 250 + 2 * grow, paint, (104 + grow, 104 + grow, 8, 8))

    view = (cloud(110).at(-36, -62), cloud(70).at(64, -14), ellipse(-40, 130, 150, 66, GRASS.light),
            tree(130, GREEN.light, PINK).at(44, 112), bush(80, GRASS, WHITE).at(-50, 122))
    drape = path("M-134 -150H-40C-44 -70 -80 -10 -112 22Q-96 70 -100 124H-134Z", YELLOW.light, (-134, -150, 94, 274))
    drape = drape.inside(pattern(circle(0, 0, 5, WHITE), -140, -150, 110, 280, 30)).shaded(8) + box(
        -121, 22, 34, 13, CORAL, 6)
    return group(
        pane(13, WHITE).shadowed(0, 6, 0.1),
        pane(0, linear(SKY, SKY.pale)).inside(view), box(0, -5, 8, 250, WHITE), box(0, 0, 208, 8, WHITE),
        drape.mirrored(), box(0, -152, 290, 12, WOOD, 6),
        circle(148, -152, 11, WOOD).lit().mirrored(),
        box(0, 130, 280, 16, WHITE, 8).shadowed(0, 5, 0.1))


def shelf(width, *things):
    """The things stand on it at even distances."""
    step = width / len(things)
    return group(
        polygon([(width / 2 - 52, 10), (width / 2 - 30, 10), (width / 2 - 30, 40)], WOOD, 5).mirrored(),
        (thing.standing((index + 0.5) * step - width / 2, 2) for index, thing in enumerate(things)),
        box(0, 8, width + 16, 16, WOOD.light, 8).shaded(5).shadowed(0, 5, 0.1))


def jar(width, height, color, lid=WHITE):
    return group(
        box(0, -height - 6, width * 0.6, 18, lid, 5).shaded(4),
        rect(-width / 2, -height, width, height, color, width * 0.28).lit(6),
        flower(width * 0.24, WHITE, color.shade).at(0, -height / 2))


def towels(*colors):
    return group(
        box(0, -13 - 24 * index, 96, 25, color, 12).inside(box(26, -13 - 24 * index, 9, 30, WHITE.alpha(0.7))).shaded(5)
        for index, color in enumerate(colors))


def comb(color=PURPLE):
    return box(0, 0, 84, 14, color, 7) + box(-36, 14, 6, 30, color, 3).repeat(7, 12)


def counter():
    """Standing on the origin."""
    drawer = box(0, 0, 126, 42, PINK.light, 10) + heart(0, 0, 9, WHITE)
    return group(ground_shadow(0, 0, 360),
                 box(126, -12, 22, 28, WOOD, 8).mirrored(),
                 box(0, -100, 300, 164, PINK, 16).shaded(9),
                 drawer.at(-70, -146).repeat(2, 138).repeat(3, 0, 48),
                 towels(SKY, YELLOW, WHITE).at(-92, -194),
                 emoji("scissors", 56, {
                     "#f8312f": ROSE
                 }).rotate(-20).at(6, -256),
                 comb().rotate(-78).at(38, -254),
                 box(22, -216, 62, 48, TEAL.light, 12).lit(6),
                 emoji("soap", 60).standing(106, -192),
                 box(0, -186, 328, 20, WHITE, 10).shaded(5))


def barber_pole():
    stripes = [line([(-40, y + 20), (40, y - 20)], color, 14) for y, color in zip(range(-84, 100, 28), (ROSE, SKY) * 4)]
    cap = circle(0, -92, 16, GOLD).lit() + box(0, -76, 56, 18, GOLD, 8).shaded(4)
    return group(
        box(0, 0, 42, 150, WHITE).inside(stripes, box(-10, 0, 6, 150, WHITE.alpha(0.5))), cap, cap.scale(1, -1))


def hair_poster():
    return group(
        box(0, 0, 128, 150, WHITE, 14).shadowed(0, 6, 0.1), box(0, 0, 108, 130, YELLOW.pale, 8),
        emoji("ribbon", 74, {
            "#f8312f": ROSE,
            "#ca0b4a": BERRY
        }).at(0, -14),
        comb(TEAL).scale(0.8).at(0, 32))


PLANTS = ((1296, 690, 200), (74, 668, 150))


def plant(x, y, height):
    return emoji("potted-plant", height).standing(x, y)


furniture = group(
    window().at(168, 268),
    barber_pole().at(846, 246),
    shelf(250, jar(46, 70, LILAC), jar(58, 46, CORAL.light, GOLD), emoji("lotion-bottle", 84), jar(40, 60,
                                                                                                   MINT)).at(1040, 216),
    shelf(250, emoji("teddy-bear", 80), jar(44, 62, SKY), emoji("tulip", 74), jar(52, 44, YELLOW, ROSE)).at(1040, 340),
    hair_poster().at(1274, 264),
    counter().at(1010, 664),
    [ground_shadow(x, y - 2, height * 0.6) for x, y, height in PLANTS], ground_shadow(226, 660, 150),
    towels(ROSE.light, WHITE, LILAC).at(226, 600),
    box(226, 622, 128, 76, WOOD.light, 18).inside(pattern(box(0, 0, 20, 8, WOOD, 4), 160, 592, 130, 70, 26)).shaded(8))
BACKGROUND = picture(f"{FOLDER}/bg.png", SCREEN, wall(), floor(),
                     mirror().at(*MIRROR), furniture.hazy(WALL, 0.16), bunting((-10, 36), (400, 40), 40, 34),
                     bunting((740, 40), (1373, 36), 46, 34),
                     (sparkle(size).at(x, y) for x, y, size in ((452, 190, 15), (476, 164, 8), (700, 330, 12))))



def plants():
    """In the corners, swaying a little apart."""
    rig = Rig("game/skeleton/P001/plants/plants")
    animation = idle(rig)
    for index, (x, y, height) in enumerate(PLANTS):
        potted(rig, animation, f"plant{index}", plant(x, y, height).hazy(WALL, 0.16), 0.55, phase=index * 0.4)
    return rig.bake()


PLANTS_RIG = plants()

# The tub is drawn around the middle of its rim, in two halves between which the performer stands.


def suds(*lumps):
    return group((circle(x, y, radius, SKY.pale) + circle(x - radius * 0.1, y - radius * 0.14, radius * 0.86, WHITE)
                  for x, y, radius in lumps))


TUB_BACK = picture(
    f"{FOLDER}/bathtub_back.png", (600, 150),
    ellipse(0, 0, 286, 40, WHITE).shaded(6), ellipse(0, 2, 258, 28, SKY),
    suds((-206, -14, 30), (-160, -28, 38), (-110, -16, 32), (120, -18, 34), (172, -22, 28), (216, -8, 24)),
    centred=True)


def tub_front():
    foot = path("M150 180H204Q204 214 226 228Q230 242 212 242H182Q160 226 150 180Z", GOLD, (150, 180, 80, 62)).lit(7)
    body = path("M-268 10Q0 60 268 10C268 150 222 216 130 216H-130C-222 216 -268 150 -268 10Z", TEAL.light,
                (-268, 10, 536, 206))
    waves = circle(-270, 212, 44, TEAL).repeat(9, 68)
    fish = emoji("tropical-fish", 78).at(0, 118), emoji("spiral-shell", 48).at(-140, 116), star(140, 114, 27,
                                                                                                YELLOW).lit()
    return group(
        ground_shadow(0, 236, 540).scale(1, 0.4, (0, 236)), foot.mirrored(),
        body.inside(waves).shaded(18), fish, [
            ring(x, y, radius, WHITE.alpha(0.7), 3)
            for x, y, radius in ((-58, 96, 7), (-74, 78, 5), (196, 86, 8), (-200, 92, 6))
        ], stroke("M-240 70Q-234 118 -212 146", WHITE.alpha(0.55), 10),
        suds(*((x, 14 - abs(x) / 14 - 8 * (index % 2), 27 + 6 * (index % 3))
               for index, x in enumerate(range(-216, 217, 36)))),
        stroke("M-274 6Q0 64 274 6", SILVER, 30).at(0, 4), stroke("M-274 6Q0 64 274 6", WHITE, 28),
        suds((-150, 30, 22), (-122, 42, 17), (-140, 58, 11), (96, 36, 19), (120, 44, 13)))


def rubber_duck():
    body = path("M-40 -26Q-30 -40 0 -36Q26 -34 42 -50Q56 -4 12 4H-20Q-46 0 -40 -26Z", YELLOW, (-44, -50, 94, 54))
    return group(ellipse(-48, -52, 15, 7, ORANGE), body.shaded(7),
                 circle(-20, -58, 25, YELLOW).lit(6),
                 ellipse(8, -18, 18, 10, GOLD).rotate(-14, (8, -18)), circle(-29, -62, 4, INK),
                 circle(-18, -50, 5, CORAL.alpha(0.5)))


tub = Rig("game/skeleton/P001/bathtub/bathtub")
tub.part("duck", rubber_duck().at(196, -18), pivot=(196, -18))
tub.part("tub", tub_front())
tub.animation("aniIdle", 2.4).rotate("duck", wave(7)).move("duck", y=hop(6, 2))
TUB = tub.bake()
