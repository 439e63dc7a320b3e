"""The loading screen of the mini-games: the performer drives past the child's poster to where the game is."""

from baker import *
from common.scenery import (balloon, bulb, bunting, bush, cloud, fence, flower, gold_star, hills,
                            scatter, skyline, sparkle, sun, sunburst, tree, tuft)
from common.title import logo
from house.games import GAMES
from performers import body
from performers.cast import CAST, POPPY, ZURI
from performers.portraits import bodice_drawing, portrait, standing
from performers.wardrobe import outfit
from shell.notice import health_notice

FOLDER = "game/loading/"
PAVEMENT, ROAD = 590, 632
POSTER_AT, POSTER_SIZE = (372, 290), (270, 340)
HALL_X, SIGN_Y = 965, 190
PARKING = (668, 38)
SECONDS = 2.9  # The narrator's longest sentence has to fit.

# The street


def billboard():
    x, y = POSTER_AT
    width, height = POSTER_SIZE[0] + 48, POSTER_SIZE[1] + 48
    leg = rect(x - 104, y, 22, PAVEMENT - y, BROWN, 5).shaded(7)
    across = bulb(6).at(x - width / 2 + 12, y - height / 2 + 12).repeat(8, (width - 24) / 7)
    down = bulb(6).at(x - width / 2 + 12, y - height / 2 + 12).repeat(10, 0, (height - 24) / 9)
    return group(leg.mirrored(x), box(x, y, width, height, TEAL, 22).shaded(6),
                 across, across.at(0, height - 24), down.mirrored(x))


def show_hall():
    """Standing on the origin."""
    stripes = [polygon([(index * 40 - 20, -236), (index * 40 + 20, -236), (index * 46 + 23, -186),
                        (index * 46 - 23, -186)], color) + ellipse(index * 46, -186, 23, 17, color.shade)
               for index, color in zip(range(-4, 5), (RED, WHITE) * 5)]
    door = rect(-62, -150, 124, 150, GOLD, (62, 62, 0, 0)).inside(
        rect(-62, -150, 124, 150, linear(GOLD, CREAM)), gold_star(20).at(0, -52),
        path("M-62 -150H0Q-8 -70 -62 -40Z", RED).mirrored())
    window = circle(-126, -104, 30, WHITE) + circle(-126, -104, 23, SKY).lit()
    turret = group(rect(-214, -330, 56, 330, PINK, 8).shaded(8), rect(-197, -304, 22, 40, CREAM, (11, 11, 3, 3)),
                   polygon([(-226, -324), (-186, -404), (-146, -324)], PURPLE, 9).shaded(8),
                   gold_star(15).at(-186, -408))
    return group(turret.mirrored(), rect(-176, -350, 352, 350, CREAM, (90, 90, 0, 0)).shaded(10),
                 rect(-176, -40, 352, 40, PEACH), rect(-74, -162, 148, 162, GOLD, (74, 74, 0, 0)), door,
                 window.mirrored(), stripes, rect(-190, -246, 380, 16, GOLD, 8).shaded(4),
                 polygon([(-60, 0), (60, 0), (84, ROAD - PAVEMENT), (-84, ROAD - PAVEMENT)], RED))


def street():
    slabs = line([(0, PAVEMENT + 3), (-10, ROAD - 12)], SAND.shade, 3).repeat(17, 86)
    return group(
        rect(0, 0, WIDTH, PAVEMENT, linear(SKY.light, SKY.pale, CREAM, PEACH.light)), sun(56).at(672, 118),
        skyline(0, WIDTH, 500, tallest=220, seed=4), hills([470, 440, 478, 452, 430, 468], GRASS.light),
        hills([520, 540, 505, 530, 510], GRASS), tree(330, fruit=RED).at(96, 584), bush(110, LIME.shade).at(590, 560),
        tree(310, fruit=ORANGE).at(1282, 584), fence(0, WIDTH, PAVEMENT + 2, 64),
        bunting((520, 196), (790, 250), 34, 32),
        rect(0, PAVEMENT, WIDTH, ROAD - PAVEMENT, SAND), slabs, rect(0, ROAD - 10, WIDTH, 10, CREAM),
        rect(0, ROAD, WIDTH, HEIGHT - ROAD, SLATE.mix(LILAC, 0.4)), rect(0, ROAD, WIDTH, 7, INK.alpha(0.15)),
        rect(20, 692, 84, 10, CREAM, 5).repeat(9, 160), billboard(),
        bush(170, blossom=PINK).at(372, PAVEMENT + 8), show_hall().at(HALL_X, PAVEMENT))


def verge():
    blooms = scatter([flower(13, PINK), tuft(24), flower(11, WHITE), tuft(20), flower(12, YELLOW, ORANGE)],
                     10, 752, WIDTH - 20, 12, 34, turn=10)
    return group(hills([736, 748, 752, 748, 736], GREEN), blooms,
                 bush(250, blossom=YELLOW).at(40, 790).mirrored(WIDTH / 2))


def first_poster():
    """On the billboard until the child has made one."""
    width, height = POSTER_SIZE
    cheering = ((112, 24), (112, 24))
    return group(rect(0, 0, width, height, radial(CREAM, PINK, radius=0.8)), sunburst(400).at(width / 2, 200),
                 scatter([sparkle(10), star(0, 0, 11, YELLOW)], 14, 90, width - 28, 150, 12),
                 ellipse(width / 2, height + 10, 210, 56, LILAC), logo().scale(0.4).at(width / 2, 52),
                 standing(ZURI).scale(0.4).at(192, 316), standing(POPPY, arms=cheering).scale(0.44).at(86, 322))

# The signs of the six games, with the emblems that the child has just touched in the house


def sign(game):
    return group(circle(0, 0, 132, GOLD).shaded(8), bulb(7, WHITE).at(0, -118).around(18),
                 circle(0, 0, 104, game.color.pale).inside(sunburst(110, game.color.light.alpha(0.5), 10)),
                 game.emblem(148).bordered(5))


sign_pictures = [picture(f"{FOLDER}sign/loading_sign{game.number:03d}.png", (280, 280), sign(game), centred=True)
                 for game in GAMES]

# The car, which faces right

PAINTS = (TEAL, CORAL, GOLD, RED, ORANGE)  # Each stands out from its driver's clothes.
SEAT = -36
WHEELS = {"rear": (-132, -54), "front": (146, -54)}
SHOULDER = (SEAT - body.ARM_X, body.SHOULDER_Y)
ELBOW = (SEAT - body.ARM_X, body.ELBOW_Y)


def coachwork(color):
    shell = path("M-226 -70C-240 -150 -206 -186 -150 -186H-126Q-110 -160 -84 -160H56Q74 -160 86 -186"
                 "C190 -186 246 -150 244 -70Q244 -46 220 -46H-204Q-224 -46 -226 -70Z", color, (-232, -186, 478, 140))
    details = group(rect(-240, -84, 500, 12, WHITE.alpha(0.85)), star(0, 0, 33, WHITE).at(0, -118),
                    [circle(*centre, 66, color.dark) for centre in WHEELS.values()],
                    stroke("M110 -168Q170 -166 200 -142", WHITE.alpha(0.55), 9))
    return group(shell.shaded(12).inside(details), ellipse(232, -124, 15, 21, YELLOW).lit(),
                 box(-228, -122, 14, 32, ORANGE, 7), box(240, -58, 46, 22, SILVER, 11).shaded(),
                 box(-224, -58, 40, 22, SILVER, 11).shaded())


def rider(who):
    top = outfit(who, 0).top
    steering = group(body.upper_arm(who), top.sleeve, group(
        body.forearm(who), top.cuff, body.hands(who)["fist"]).rotate(-70, (0, body.ELBOW_Y)))
    return {
        "driver": group(body.torso(who), bodice_drawing(top),
                        steering.rotate(-30, (0, body.SHOULDER_Y)).at(body.ARM_X, 0)).at(SEAT, 0),
        "head": {eyes: portrait(who, eyes, mouth).at(SEAT, body.HEAD[1])
                 for eyes, mouth in (("open", "grin"), ("happy", "laugh"))},
        "arm": group(body.upper_arm(who), top.sleeve).flip().at(SHOULDER[0], 0),
        "hand": group(body.forearm(who), top.cuff, body.hands(who)["open"]).flip().at(SHOULDER[0], 0),
        "coachwork": coachwork(PAINTS[who.number - 1]),
    }


def car():
    rig, first = Rig("game/skeleton/loading/car/car", density=0.75), rider(POPPY)
    rig.slot("shadow", ellipse(6, 0, 236, 17, INK.alpha(0.22)))
    rig.bone("body", (0, -60))
    rig.slot("cockpit", group(rect(-134, -240, 62, 110, CREAM, 26).shaded(9), rect(-130, -176, 220, 40, COCOA),
                              line([(104, -170), (76, -206)], SLATE, 10), line([(90, -230), (62, -184)], INK, 13),
                              polygon([(104, -180), (100, -274), (122, -270), (166, -172)], SKY.light.alpha(0.8), 8),
                              line([(104, -180), (100, -272)], WHITE, 9)), "body")
    rig.slot("driver", first["driver"], "body")
    rig.part("head", first["head"], (SEAT, body.NECK_Y), "body")
    rig.part("arm", first["arm"], SHOULDER, "body")
    rig.part("hand", first["hand"], ELBOW, "arm")
    rig.slot("coachwork", first["coachwork"], "body")
    for name, centre in WHEELS.items():
        hub = circle(0, 0, 33, WHITE) + flower(26, GOLD, ORANGE)
        rig.part(name, (circle(0, 0, 54, INK) + hub).at(*centre), centre)
    for who in CAST:
        rig.skin(f"pifu{who.number:02d}", rider(who))

    # It begins with the fade into the scene, 0.8 s before the layout sets the car going.
    length = SECONDS + 3
    drive = (rig.animation("aniDrive", length).move("body", y=hop(5, 17)).rotate("head", wave(4, 4))
             .rotate("body", wobble(2.5, start=2.6, seconds=0.7, cycles=2))
             .rotate("arm", wave(7, 10) + 92).rotate("hand", wave(24, 10) + 34).show("head", (2.7, "happy")))
    for name in WHEELS:
        drive.rotate(name, keys((0, 0), (0.8, 0), (2.8, 500)))
    return rig.bake()


def drifting(index, x, y, width):
    return sprite(f"cloud{index}", piece(f"{FOLDER}cloud{index}.png", cloud(width).at(x, y)))


balloons = group(balloon(74, color).rotate(turn, (0, 96)).at(0, -96)
                 for color, turn in ((YELLOW, -26), (MINT, 24), (ROSE, -2)))

layout("game/json/P033_loading01.json",
       sprite("bg", picture(FOLDER + "street.png", SCREEN, street())),
       drifting(1, 96, 120, 150), drifting(2, 470, 46, 120), drifting(3, 1260, 96, 200),
       sprite("pic", picture(FOLDER + "poster.png", POSTER_SIZE, first_poster()),
              at=(POSTER_AT[0], HEIGHT - POSTER_AT[1])),
       sprite("sign", sign_pictures[0], at=(HALL_X, HEIGHT - SIGN_Y)),
       sprite("balloons", cutout(FOLDER + "balloons.png", balloons), at=(HALL_X + 145, 190), anchor=(0.5, 0)),
       skeleton("role", car(), play="aniDrive", loop=False, at=PARKING, scale=0.72),
       sprite("verge", piece(FOLDER + "verge.png", verge())),
       health_notice(),
       animation("aniLoading", animate("balloons").sway(5, 3, 2),
                 [animate(f"cloud{index}").to(3, offset=(drift, 0)).to(3, offset=(0, 0))
                  for index, drift in ((1, 30), (2, 44), (3, -36))]),
       animation("loading", animate("role").set(offset=(-340, 0)).to(2, "sineInOut", offset=(0, 0)),
                 animate("sign").wait(0.5).to(0.3, "backOut", zoom=1.12).to(0.4, zoom=1).wait(0.8)
                 .to(0.3, "backOut", zoom=1.12).to(0.4, zoom=1), seconds=SECONDS, ends=True))
