"""The helicopter that ends the chase. It stands on its origin, with the open door in the middle."""

from baker import *
from common.scenery import face, gold_star, ground_shadow, scallop, sparkle

DOOR = (-92, -286, 184, 250)
DOOR_SLIDE = -150
HUB, TAIL_HUB = (0, -366), (-410, -270)


def fuselage():
    hull = path("M-110 -318H60C190 -318 262 -220 262 -130Q262 -26 150 -26H-110C-200 -26 -230 -110 -230 -180"
                "C-230 -260 -190 -318 -110 -318Z", GOLD, (-230, -318, 492, 292))
    cockpit = path("M120 -290C200 -264 250 -200 256 -140H146Q120 -140 120 -166Z", SKY.light, (120, -290, 136, 150))
    boom = polygon([(-200, -270), (-400, -268), (-400, -236), (-200, -150)], GOLD, 12).shaded(9)
    fin = polygon([(-372, -240), (-412, -336), (-446, -336), (-428, -222)], RED, 14).shaded(7)
    skids = line([(-120, -30), (-134, -6)], SLATE, 13).mirrored() + stroke("M-200 -4H190Q222 -4 230 -26", SLATE, 14)
    doorway = rect(*DOOR, PLUM, 34).inside(glow(0, -170, 150, YELLOW, 0.6), rect(-92, -60, 184, 30, BERRY))
    return group(boom, fin, skids, rect(-12, HUB[1], 24, 50, SLATE), box(0, -322, 130, 34, RED, 16).shaded(6),
                 hull.inside(rect(-240, -74, 510, 50, RED), rect(-240, -88, 510, 8, WHITE)).shaded(14),
                 cockpit.inside(emoji("bear", 84).at(176, -178)).shiny(), circle(246, -108, 12, WHITE), doorway)


rig = Rig("game/skeleton/P002/helicopter/helicopter")
rig.slot("shadow", ground_shadow(0, 0, 480))
rig.part("body", fuselage(), pivot=(0, -180))
rig.part("hatch", rect(*DOOR, CREAM, 34).shaded(9) + gold_star(62).at(0, -170) + face(52).at(0, -166), parent="body")
rig.part("rotor", ellipse(0, HUB[1], 300, 11, SLATE.light) + circle(*HUB, 17, RED).lit(), HUB, "body")
rig.part("tail-rotor", (box(0, 0, 14, 104, WHITE, 7).around(4) + circle(0, 0, 11, SLATE)).at(*TAIL_HUB),
         TAIL_HUB, "body")
rig.part("puff", scallop(0, -150, 130, 10, WHITE).shaded(14) + sparkle(26, YELLOW).at(0, -84).around(5).at(0, -150),
         (0, -150), shown=False)
# The racer's front reaches this when it is in the doorway.
rig.outline("door", [(70, 20), (130, 20), (130, -340), (70, -340)], "body")


def whirring(name, seconds):
    turns = round(seconds * 5)
    animation = rig.animation(name, seconds)
    return animation.scale("rotor", 0.6 + wave(0.4, turns, 0.25), 1).rotate("tail-rotor", spin(turns / 2))


whirring("aniIdle01", 0.8).move("hatch", DOOR_SLIDE).move("body", y=wave(2, 2))
(whirring("aniClose", 0.8).move("hatch", keys((0.1, DOOR_SLIDE), (0.45, 0, "in")))
    .squash("body", wobble(0.04, 0.45, 0.35, 2))
    .show("puff", "puff").scale("puff", keys((0, 0.9), (0.4, 1.2, "out"))).fade("puff", keys((0.1, 1), (0.45, 0))))
whirring("aniIdle02", 0.4).rotate("body", keys((0, 8), (0.2, 10), (0.4, 8))).fade("shadow", 0)
rig.bake()
