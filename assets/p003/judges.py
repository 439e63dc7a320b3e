"""The judges' stage: three animals behind a desk, each with a buzzer, a lamp and a thought."""

from baker import *
from baker.motion import keys, wave
from baker.rig import Rig
from common.audience import ANIMALS, EYES, crowd
from common.scenery import bulb, curtain, face, floorboards, gold_star, scatter, sparkle, spotlight, valance
from common.widgets import ribbon

from .photo import FOLDER

SEATS = ((392, "panda", PURPLE), (WIDTH / 2, "lion", BLUE), (WIDTH - 392, "bear", INDIGO))
HEAD_Y, DESK_Y, LAMP_Y = 392, 540, 640
THOUGHT = (56.73, -121.71)  # Where the game puts a face, 87 px across, into a bubble.


def art(name, size, *shapes):
    return picture(f"{FOLDER}/showbg/{name}.png", size, shapes, centred=True)


def chair(x, color):
    back = rect(x - 108, 352, 216, 220, color, (90, 90, 0, 0))
    return back.traced(GOLD, 12) + back.shaded(10)


def stage():
    middle = WIDTH / 2
    arches = [circle(middle, 620, radius, INDIGO.mix(LILAC, share)) for radius,
              share in ((600, 0.15), (490, 0.35), (380, 0.55))]
    bulbs = [bulb(8).at(*polar(radius, turn, (middle, 620))) for radius, step in ((600, 6), (490, 8))
             for turn in range(-96, 97, step)]
    return group(rect(0, 0, WIDTH, HEIGHT, INDIGO.shade), arches, bulbs,
                 scatter([sparkle(13, LILAC.pale), star(0, 0, 10, YELLOW.light)], 200, 110, WIDTH - 400, 300, 26),
                 floorboards(620, PURPLE.light), (spotlight(600, 340, strength=0.4).at(x, 0) for x, _, _ in SEATS),
                 (chair(x, BERRY.light) for x, _, _ in SEATS), curtain(250, 700).mirrored(middle), valance(depth=74))


def desk():
    front = rect(236, DESK_Y + 10, WIDTH - 472, 176, PLUM, (0, 0, 30, 30))
    stripes = rect(250, DESK_Y, 28, 200, PLUM.mix(PURPLE, 0.3)).repeat(16, 56)
    studs = [bulb(7).at(x, DESK_Y + 168) for x in range(276, WIDTH - 260, 45) if all(abs(x - seat[0]) > 70
                                                                                     for seat in SEATS)]
    return group(box(WIDTH / 2, DESK_Y + 184, WIDTH - 440, 26, INK.alpha(0.2), 13), front.inside(stripes), studs,
                 rect(214, DESK_Y - 8, WIDTH - 428, 34, GOLD, 16).shaded(8))


def judge(x, animal, jacket, phase):
    fur, head = ANIMALS[animal]
    bow = polygon([(0, 0), (28, -15), (28, 15)], GOLD, 6).mirrored() + circle(0, 0, 8, YELLOW)
    body = rect(-80, 46, 160, 130, jacket, (62, 62, 0, 0)).inside(polygon([(-36, 40), (36, 40), (0, 150)],
                                                                          WHITE)).shaded(9)
    rig = Rig(f"game/skeleton/p003/{animal}")
    rig.part("body", group(body, bow.at(0, 88), circle(78, 132, 21, fur).shaded(4).mirrored()), pivot=(0, 170))
    rig.part("head", head, pivot=(0, 56), parent="body")
    rig.slot("eyes", EYES, "head")
    blink = 0.6 + 2.4 * phase
    (rig.animation("aniIdle", 4).squash("body", wave(0.012, 2, phase)).rotate("head", wave(4, 1, phase))
     .show("eyes", "open", (blink, "shut"), (blink + 0.16, "open")))
    return skeleton(animal, rig.bake(), play="aniIdle", at=(x, HEIGHT - HEAD_Y))


def buzzer(color, height):
    return group(rect(-31, 14 - height, 62, height + 4, color, (26, 26, 0, 0)).lit(5),
                 box(0, 19, 84, 16, SILVER, 7).shaded(4))


def lamp(radius, lit):
    socket = circle(0, 0, radius, GOLD).shaded(5) + circle(0, 0, radius - 8, CORAL if lit else NIGHT)
    if not lit:
        return socket + star(0, 2, radius * 0.8, SLATE, inner=0.56)
    return group(glow(0, 0, radius * 1.7, YELLOW, 1), socket, gold_star(radius * 1.05, YELLOW.light).at(0, 2),
                 face(radius * 0.85).at(0, 6))


def thought_bubble():
    x, y = THOUGHT
    cloud = ellipse(0, 0, 60, 48, WHITE) + group(circle(54 * dx, 38 * dy, 25, WHITE) for dx, dy in
                                                 (polar(1, turn) for turn in range(0, 360, 40)))
    rig = Rig("game/skeleton/p003/bubble", density=1.25)
    puffs = {"small": (circle(4, -14, 8, WHITE), (4, -14)), "middle": (circle(18, -40, 13, WHITE), (18, -40)),
             "cloud": (cloud.shaded(5).at(x, y), THOUGHT)}
    for name, (shape, pivot) in puffs.items():
        rig.part(name, shape, pivot)
    for index in range(3):
        rig.part(f"dot{index}", circle(x + 24 * (index - 1), y, 8, LILAC), (x, y), "cloud")
    entry, idle = rig.animation("aniIn", 0.7), rig.animation("aniIdle", 1.2)
    for index, name in enumerate(puffs):
        entry.scale(name, keys((0.15 * index, 0), (0.15 * index + 0.25, 1.12, "out"), (0.15 * index + 0.4, 1)))
        idle.scale(name, 1 + wave(0.03))
        idle.move(f"dot{index}", y=wave(5, 2, -0.2 * index))
    return rig.bake()


KEY = art("key000", (88, 60), buzzer(RED, 40))
art("key001", (88, 60), buzzer(GREEN, 22))
LAMPS = {}
for kind, radius in (("small", 52), ("big", 68)):
    LAMPS[kind], _ = (art(f"{kind}Light_{state}", (3.5 * radius,) * 2, lamp(radius, state == "on"))
                      for state in ("off", "on"))
BUBBLE = thought_bubble()
FANS = crowd("game/skeleton/p003/fans", [("rabbit", 34, 690), ("fox", 118, 712), ("koala", 1250, 712),
                                         ("rabbit", 1332, 694)])


def show():
    seats = [(f"{number:02d}", x) for number, (x, _, _) in enumerate(SEATS, 1)]
    backdrop = sprite("showbg", picture(f"{FOLDER}/showbg/stage.png", SCREEN, stage()),
                      (judge(*seat, phase=index / 3) for index, seat in enumerate(SEATS)),
                      sprite("desk", piece(f"{FOLDER}/showbg/desk.png", desk())),
                      (sprite(f"rateKey_{seat}", KEY, at=(x, HEIGHT - DESK_Y + 30)) for seat, x in seats),
                      (sprite(f"light_{seat}", LAMPS["big" if seat == "02" else "small"], at=(x, HEIGHT - LAMP_Y))
                       for seat, x in seats),
                      skeleton("fans", FANS, play="aniIdle", at=(0, HEIGHT)))
    banner = layer("textLayer", sprite("ribbon", cutout(f"{FOLDER}/showbg/ribbon.png", ribbon(500, 96)), at=(0, -10)),
                   label("text", font_size=52, color=WHITE, shadow=BERRY), at=(WIDTH / 2, 600))
    bubbles = [skeleton(f"bubble_{seat}", BUBBLE, at=(x + 14, HEIGHT - HEAD_Y + (96 if seat == "02" else 72)),
                        scale=1.25) for seat, x in seats]
    return [screen("showLayer", backdrop, banner), screen("ideaBubble", bubbles)]
