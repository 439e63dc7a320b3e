"""What lies on the lanes, and the streak of a racer in the winged shoes. The game shows them all scaled down."""

from baker import *
from common.scenery import face, ground_shadow, scallop, sparkle

# Mud, at half its size


def mud():
    outline = [(-178, 6), (-140, -30), (-74, -34), (-20, -50), (60, -40), (128, -38), (176, -4), (140, 30), (76, 34),
               (20, 52), (-56, 40), (-124, 42)]
    puddle = blob(outline, BROWN)
    bubble = path("M-20 0A20 20 0 0 1 20 0Q0 10 -20 0Z", WOOD, (-20, -20, 40, 26)).shiny(size=2)
    bubbles = [bubble.scale(size).at(x, y) for x, y, size in ((-104, -4, 1.1), (104, -12, 1.3), (68, 18, 0.6))]
    splashes = [ellipse(x, y, r, r / 2, BROWN)
                for x, y, r in ((-172, 46, 16), (166, 46, 20), (-150, -50, 12), (170, -46, 11))]
    return group(splashes, puddle.recolor(COCOA).at(0, 8), puddle, puddle.scale(0.74).recolor(BROWN.shade).at(0, 2),
                 curve([(-70, -22), (-24, -36), (30, -32)], WOOD.light, 7), bubbles, face(96).at(-8, 0))


picture("game/P002_scooter/muddy.png", (400, 130), mud(), centred=True)
picture("game/P002_scooter/shadow.png", (96, 24), ellipse(0, 0, 46, 10, INK.alpha(0.22)), centred=True)

# The block. It is set 20 px above its lane, and what can be hit is the lower half of its middle.

GROUND = 20 / 0.7


def plank(y):
    return box(0, y, 176, 34, WHITE, 9).inside(rect(-104, y - 20, 24, 40, RED).skew(30, (0, y)).repeat(5, 48)).shaded(5)


def block():
    rig = Rig("game/skeleton/P002/block/block")
    rig.slot("shadow", ground_shadow(0, GROUND, 180))
    leg = rect(-9, -84, 18, 84 + GROUND, GOLD, 6).shaded(5) + box(0, GROUND - 5, 44, 14, ORANGE, 7)
    # Each piece: its drawing, its middle, and where and how it flies.
    pieces = {
        "leg-l": (leg.at(-58, 0), (-58, -28), (60, -90, -200)),
        "leg-r": (leg.at(58, 0), (58, -28), (250, -70, 160)),
        "plank-low": (plank(-14), (0, -14), (220, -120, -150)),
        "plank-high": (plank(-60), (0, -60), (170, -220, 250)),
        "lamp": (circle(0, -94, 18, YELLOW).lit() + box(0, -79, 30, 9, SLATE, 4), (0, -90), (300, -250, 300)),
    }
    for name, (drawing, middle, _) in pieces.items():
        rig.part(name, drawing, pivot=middle)
    rig.slot("light", circle(0, -95, 12, WHITE), "lamp")
    rig.part("bang", star(0, -40, 70, YELLOW, 8, 0.55) + star(0, -40, 42, WHITE, 8, 0.55), pivot=(0, -40), shown=False)

    rig.animation("aniIdle", 0.8).fade("light", 0.5 + wave(0.5))
    breaking = rig.animation("aniBreak", 0.6)
    fading = keys((0.35, 1), (0.6, 0))
    for name, (_, _, (dx, dy, turn)) in pieces.items():
        breaking.move(name, keys((0, 0), (0.6, dx, "out")), keys((0, 0), (0.3, dy, "out"), (0.6, dy / 3, "in")))
        breaking.rotate(name, keys((0, 0), (0.6, turn, "linear"))).fade(name, fading)
    breaking.fade("light", 0).fade("shadow", keys((0, 1), (0.2, 0)))
    breaking.show("bang", "bang", (0.25, None)).scale("bang", keys((0, 0.4), (0.25, 1.4, "out")))
    breaking.fade("bang", keys((0.1, 1), (0.25, 0)))
    rig.bake()


# The winged shoes, which hover over their origin


def shoes():
    upper = path("M-44 -30Q-44 -38 -34 -36Q-20 -28 -8 -40Q-2 -44 3 -36Q14 -14 38 -8Q56 -2 56 16H-46Z", RED,
                 (-46, -44, 102, 60))
    laces = line([(-2, -26), (8, -30)], WHITE, 4).repeat(3, 8, 8)
    shoe = group(upper.inside(circle(56, 16, 25, WHITE)).shaded(5), laces, rect(-49, 12, 108, 15, WHITE, 7).shaded(4),
                 star(-22, -6, 13, YELLOW))
    feathers = group(ellipse(-length, 0, length, 9, WHITE).shaded(3).rotate(turn)
                     for length, turn in ((19, 0), (25, 24), (31, 48)))

    rig = Rig("game/skeleton/P002/fly/fly")
    rig.bone("hover", (0, -92))
    rig.part("halo", circle(0, -92, 88, WHITE) + scallop(0, -92, 74, 12, GOLD) + circle(0, -92, 66, YELLOW.light),
             (0, -92), "hover")
    rig.part("sparkles", sparkle(17).at(0, -80).around(3).at(0, -92), (0, -92), "hover")
    rig.part("shoe", shoe.rotate(-12).at(2, -86), (0, -92), "hover")
    rig.part("wing", feathers.recolor(SKY).at(1, 3).at(-30, -102) + feathers.at(-30, -102), (-30, -102), "shoe")
    (rig.animation("aniIdle", 1.2).move("hover", y=wave(8)).rotate("shoe", wave(5, 1, 0.25)).rotate("wing", wave(20, 3))
        .scale("sparkles", 1 + wave(0.1, 2)).scale("halo", 1 + wave(0.06, 2)))
    rig.bake()


# The dash, around the rider's waist


def dash():
    rig = Rig("game/skeleton/P002/dash/dash", density=0.75)
    bow = path("M20 -232Q190 -150 178 -30Q170 70 96 128Q146 50 146 -34Q146 -140 20 -232Z", WHITE.alpha(0.85))
    rig.part("bow", bow.recolor(YELLOW.alpha(0.7)).at(14, 0) + bow, pivot=(140, -30))
    streaks = list(zip(RAINBOW, (-150, -98, -46, 6, 58, 104), (0, 0.5, 0.17, 0.67, 0.33, 0.83)))
    for index, (color, y, _) in enumerate(streaks):
        tail = rect(-400, y - 14, 290, 28, linear(color.alpha(0), color.alpha(0.85), color, angle=0), 14)
        rig.part(f"streak{index}", tail + star(-116, y, 27, WHITE) + star(-116, y, 17, color), pivot=(-110, y))

    rushing = rig.animation("aniDashlight", 0.4).scale("bow", 1 + wave(0.05, 2)).move("bow", wave(6, 2))
    for index, (_, _, phase) in enumerate(streaks):
        rushing.move(f"streak{index}", wave(22, 1, phase) - 16).fade(f"streak{index}", 0.9 + wave(0.1, 1, phase))
    rig.bake()


block()
shoes()
dash()
