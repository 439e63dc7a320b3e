"""What lies behind the street: the sky, the hills and the houses, each as strips that join in any order."""

from baker import *
from common.scenery import balloon, bunting, bush, cloud, fence, flower, hills, pine, rainbow, skyline, sun, tree

FOLDER = "game/P002_scooter/town/"
AIR = SKY.pale.mix(CREAM, 0.4)
SKY_SIZE, HILLS_SIZE, ROW_SIZE = (1200, 346), (1400, 250), (1260, 262)

# The sky


def sky(name, *things):
    air = rect(0, 0, *SKY_SIZE, linear(SKY.mix(WHITE, 0.12), SKY.pale, CREAM))
    return picture(f"{FOLDER}sky-{name}.png", SKY_SIZE, air, things)


def clouds(*places):
    return [cloud(width).opacity(0.9).at(x, y) for x, y, width in places]


def air_balloon(color):
    envelope = path("M0 46C-20 30 -44 14 -44 -16A44 44 0 0 1 44 -16C44 14 20 30 0 46Z", color, (-44, -60, 88, 106))
    return group(line([(-10, 36), (-8, 58)], BROWN, 2).mirrored(), box(0, 62, 22, 16, WOOD, 5),
                 envelope.inside(ellipse(0, -8, 26, 58, CREAM), ellipse(0, -8, 10, 58, color)).shaded(6))


SKIES = [
    sky("sun", sun(44).at(1110, 128), clouds((130, 150, 170), (420, 112, 120), (780, 150, 200))),
    sky("balloons", clouds((260, 120, 190), (700, 160, 130), (1040, 110, 170)),
        air_balloon(CORAL).scale(0.8).at(520, 140), air_balloon(LILAC).scale(0.55).at(860, 126)),
    sky("rainbow", rainbow(270, 15).opacity(0.75).at(560, 346), clouds((180, 130, 150), (880, 140, 190))),
]

# The hills


def hill_strip(name, tops, *landmarks):
    """The ridge begins and ends level, at one height."""
    width, height = HILLS_SIZE
    far = hills([140, 140, *tops, 140, 140], MINT.mix(GRASS), height, width)
    near = hills([196, 196, 176, 204, 170, 200, 196, 196], GRASS, height, width)
    return picture(f"{FOLDER}hills-{name}.png", HILLS_SIZE, group(landmarks, far, near).hazy(AIR, 0.5))


def windmill():
    sails = rect(-7, -62, 18, 52, WHITE, 4).around(4).rotate(20) + circle(0, 0, 8, CORAL)
    return group(polygon([(-30, 20), (-18, -76), (18, -76), (30, 20)], PEACH, 5).shaded(8),
                 polygon([(-25, -72), (0, -102), (25, -72)], CORAL, 7), sails.at(0, -68))


HILLS = [
    hill_strip("city", [150, 160, 150, 120], skyline(180, 760, 180, LILAC, tallest=140, seed=4),
               [pine(height).at(x, 140) for x, height in ((1010, 70), (1060, 90), (1110, 64))]),
    hill_strip("fair", [120, 156, 150, 128], emoji("ferris-wheel", 170).at(640, 90), windmill().at(1060, 136),
               emoji("circus-tent", 100).at(800, 112), [tree(70).at(x, 134) for x in (300, 370)]),
]

# The houses, each standing on the origin


def window(x, y, color, width=34, height=42):
    return group(box(x, y, width + 8, height + 8, WHITE, 8), box(x, y, width, height, SKY.light, 5).shiny(),
                 line([(x, y - height / 2), (x, y + height / 2)], WHITE, 3),
                 box(x, y + height / 2 + 5, width + 16, 8, color, 4))


def door(x, color):
    return group(rect(x - 21, -72, 42, 72, color, (21, 21, 0, 0)).shaded(5), circle(x, -50, 9, CREAM),
                 circle(x + 11, -28, 3, YELLOW))


def awning(half, y, color):
    step = half / 4
    return group(rect(index * step, y, step, 30, (color, WHITE)[index % 2], (0, 0, step / 2, step / 2))
                 for index in range(-4, 4)) + box(0, y, 2 * half + 8, 9, color.shade, 4)


def shop(wall, trim, ware, height=200):
    display = group(box(-28, -50, 100, 62, WHITE, 8), box(-28, -50, 90, 52, SKY.pale, 5),
                    emoji(ware, 32).at(-49, -42).repeat(2, 42))
    sign = circle(0, 0, 36, trim) + circle(0, 0, 30, WHITE) + emoji(ware, 44)
    return group(rect(-96, -height, 192, height, wall).shaded(9), box(0, -height, 208, 16, trim, 8), display,
                 door(56, trim), awning(100, -112, trim), window(-60, 42 - height, trim, 28, 32).mirrored(),
                 sign.at(0, 14 - height))


def cottage(wall, roof, height=130):
    gable = polygon([(-108, 8 - height), (0, -84 - height), (108, 8 - height)], roof, 14).shaded(9)
    return group(rect(42, -74 - height, 24, 60, roof.shade, 5), rect(-86, -height, 172, height, wall).shaded(9), gable,
                 circle(0, -28 - height, 19, WHITE), circle(0, -28 - height, 14, SKY.light), door(0, roof),
                 window(-54, -76, roof, 28, 36).mirrored())


def town_house(wall, roof, height=196):
    cap = polygon([(-82, 4 - height), (-58, -40 - height), (58, -40 - height), (82, 4 - height)], roof, 9).shaded(7)
    return group(rect(-70, -height, 140, height, wall).shaded(9), cap, door(-30, roof), window(32, -56, roof, 28, 34),
                 window(-32, 50 - height, roof, 28, 44).mirrored())


def clock_tower():
    dial = group(circle(0, 0, 29, GOLD), circle(0, 0, 23, WHITE), line([(0, -15), (0, 0), (10, 6)], SLATE, 4))
    return group(rect(-46, -190, 92, 190, SAND).shaded(9), polygon([(-60, -184), (0, -258), (60, -184)], TEAL, 10),
                 dial.at(0, -140), box(0, -96, 102, 10, TEAL, 5), door(0, TEAL))


def balloon_stall():
    bunch = [balloon(50, color).rotate(turn, (0, 120)).at(92, -170) for color, turn in
             ((ROSE, -14), (SKY, 14), (YELLOW, 0))]
    return group(bunch, line([(-58, -130), (-58, -20)], WHITE, 7).mirrored(), box(0, -42, 136, 64, PINK, 10).shaded(7),
                 emoji("soft-ice-cream", 44).at(-36, -92).repeat(3, 36), awning(76, -152, ROSE))


def fountain():
    jet = stroke("M0 -84Q6 -150 34 -136Q54 -122 58 -52", SKY, 7, (16, 12)).mirrored()
    return group(jet, rect(-9, -96, 18, 60, SILVER), path("M-40 -100H40Q34 -74 0 -74Q-34 -74 -40 -100Z", WHITE),
                 rect(-84, -54, 168, 54, SILVER, 12).shaded(8), box(0, -54, 184, 14, WHITE, 7))


def row(name, *things):
    """Things at their x, behind a hedge that runs from edge to edge."""
    width, height = ROW_SIZE
    hedge = circle(0, height + 8, 36, GREEN.mix(GRASS)).repeat(width // 45 + 1, 45)
    blossoms = [flower(6, (WHITE, PINK, YELLOW)[index % 3]).at(45 + 90 * index, height - 12 - index % 2 * 5)
                for index in range(width // 90)]
    drawing = group((thing.at(x, height - 4) for x, thing in things), hedge, blossoms)
    return picture(f"{FOLDER}{name}.png", ROW_SIZE, drawing.hazy(AIR, 0.24))


SHOPS = row("shops", (70, tree(150, fruit=PINK)), (240, shop(PEACH, CORAL, "cupcake")),
            (420, town_house(MINT.light, TEAL)), (606, shop(YELLOW.light, ORANGE, "teddy-bear", 180)), (790, tree(170)),
            (975, shop(LILAC.light, PURPLE, "tulip")), (1170, bush(120, blossom=PINK)))
HOMES = row("homes", (400, fence(-380, 800, 0, 62)), (130, cottage(CREAM, RED.light)), (310, pine(170)),
            (470, town_house(PINK.light, BERRY.light)), (600, clock_tower()), (790, tree(160, fruit=RED)),
            (990, cottage(SKY.pale, BLUE, 120)), (1180, tree(130, LIME.shade)))
PARK = row("park", (100, tree(190, PINK)), (330, balloon_stall()), (560, pine(150)),
           (600, bunting((-30, -120), (400, -130), 26, 26)), (780, fountain()), (1010, tree(200, fruit=ORANGE)),
           (1170, bush(140, blossom=WHITE)))
ROWS = [SHOPS, HOMES, PARK]
