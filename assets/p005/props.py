"""The clapperboard, the firefly, the magic flowers and the dot of light that opens them."""

from baker import *
from baker.motion import hop, keys, spin, wave, wobble
from baker.rig import Rig
from common.scenery import face, gold_star, sparkle

from .decorations import FOLDER

BLOSSOM = (0, -100)
FLOWER_COLORS = {"rose": ROSE, "orange": ORANGE, "sky": SKY}
PETALS = 8


def clapperboard():
    """Centred on its origin; it claps half a second into "aniAction", as its sound does."""
    def stick(y, lean):
        stripes = [box(x, y, 44, 90, color).skew(lean, (x, y))
                   for x, color in zip(range(-165, 200, 88), CANDY[:2] + CANDY[3:])]
        return box(0, y, 440, 56, WHITE, 14).inside(stripes)

    slate = box(0, 40, 440, 270, INDIGO, 30).shaded(14)
    chalk = [line([(60, y), (right, y)], WHITE.alpha(0.85), 10) for y, right in ((-10, 176), (30, 150))]
    rig = Rig("game/skeleton/p005/director/director")
    rig.part("board", group(slate.traced(WHITE, 14).shadowed(0, 12), slate,
                            box(0, 54, 396, 196, WHITE, 18).traced(WHITE.alpha(0.5), 4, (12, 12)),
                            gold_star(88).at(-80, 58), face(70).at(-80, 66), chalk,
                            [heart(x, 96, 19, PINK) for x in (72, 118, 164)], stick(-90, -30)))
    hinge = (-196, -120)
    rig.part("stick", stick(-150, 30), hinge, "board")
    rig.slot("hinge", polygon([(-226, -176), (-160, -84), (-226, -66)], SILVER, 16).shaded(6)
             + group(circle(x, y, 7, SLATE) for x, y in ((-210, -134), (-210, -90), (-186, -94))), "board")
    rig.animation("aniIdle", 2).rotate("stick", -13 + wave(3)).rotate("board", wave(2, 1, 0.25))
    (rig.animation("aniAction", 1.1)
        .rotate("stick", keys((0, -13), (0.32, -30, "out"), (0.5, 0, "in"), (0.58, -4, "out"), (0.66, 0, "in")))
        .squash("board", wobble(0.06, 0.5, 0.5)).rotate("board", wobble(3, 0.5, 0.6, 2)))
    return rig.bake()


def firefly():
    wing = ellipse(-16, -7, 12, 7, SKY.pale).rotate(-6, (-4, -6))
    feeler = stroke("M-3 -18Q-5 -25 -10 -25", PINK.light, 2) + circle(-10, -25, 2.4, YELLOW)
    return group(glow(0, 6, 43, LIME.mix(YELLOW, 0.7), 1), circle(0, 10, 18, YELLOW), circle(0, 11, 12, YELLOW.pale),
                 (wing + feeler).mirrored(), circle(0, -10, 11, ORANGE), (circle(-4, -11, 1.9, INK)).mirrored(),
                 arc(0, -9, 4, 130, 230, INK, 1.4))


def magic_flower():
    """A sleeping bud on a stem that stands on the origin. Its petals fan out in two steps."""
    x, y = BLOSSOM

    def petal(color):
        outline = path("M0 0C-40 -22 -36 -74 0 -92C36 -74 40 -22 0 0Z", color, (-29, -92, 58, 92))
        return outline.shaded(7).inside(ellipse(0, -40, 12, 30, color.light)).at(x, y)

    cheeks = ellipse(-22, 9, 7, 5, ROSE.alpha(0.5)).mirrored()
    asleep = arc(-13, -4, 7, 115, 245, INK, 3.5).mirrored() + ellipse(0, 15, 4, 5, INK) + cheeks
    laughing = arc(-13, -1, 7, -65, 65, INK, 3.5).mirrored() + path("M-11 8H11A11 12 0 0 1 -11 8Z", BERRY) + cheeks
    leaf = path("M0 -8C-16 -48 -52 -50 -68 -38C-56 -8 -26 0 0 -8Z", GRASS, (-68, -48, 68, 44)).shaded(6)

    rig = Rig("game/skeleton/p005/flower/flower")
    rig.part("stem", curve([(0, 0), (4, -40), BLOSSOM], GREEN, 13) + leaf.mirrored())
    rig.bone("head", BLOSSOM, "stem")
    rig.part("halo", glow(x, y, 150, YELLOW.light, 0.7), BLOSSOM, "head")
    # From the outside in, so that the bud's middle petals lie on top.
    places = sorted((index - (PETALS - 1) / 2 for index in range(PETALS)), key=abs, reverse=True)
    for place in places:
        rig.part(f"petal{place}", petal(ROSE), BLOSSOM, "head")
    rig.part("heart", circle(x, y, 38, YELLOW).lit(6), BLOSSOM, "head")
    rig.slot("face", {name: look.at(x, y) for name, look in
                      (("asleep", asleep), ("awake", face(58)), ("laughing", laughing))}, "heart")
    for skin, color in FLOWER_COLORS.items():
        rig.skin(skin, {f"petal{place}": petal(color) for place in places})

    def bloom(name, seconds, opening, look, sway):
        """`opening` is 0 for the bud, 1 half open, and 2 in full bloom."""
        animation = rig.animation(name, seconds).show("face", look).rotate("stem", sway).rotate("head", sway)
        for place in places:
            animation.rotate(f"petal{place}", place * (11 + opening * 17))
            animation.scale(f"petal{place}", 1.02 - abs(place) * (2 - opening) * 0.055)
        return animation.fade("halo", opening * 0.4).scale("heart", 0.92 + opening * 0.06)

    bloom("aniIdle01", 3, 0, "asleep", wave(2)).squash("head", wave(0.03))
    bloom("aniClosetomid", 0.8, keys((0, 0), (0.6, 1, "back")), "awake", wobble(8, 0, 0.8, 2))
    bloom("aniMid", 2.4, 1 + wave(0.05, 2), "awake", wave(3))
    bloom("aniMidtoopen", 0.9, keys((0, 1), (0.7, 2, "back")), "laughing", wobble(9, 0, 0.9, 2))
    bloom("aniIdle02", 1.8, 2, "laughing", wave(5)).scale("head", 1 + hop(0.06, 2))
    return rig.bake()


def light_dot():
    rig = Rig("game/skeleton/p005/bullet/bullet")
    rig.part("ripple", ring(0, 0, 30, YELLOW.light, 5) + sparkle(9).at(0, -40).around(8), opacity=0)
    rig.part("halo", glow(0, 0, 46, YELLOW, 0.95))
    rig.part("rays", sparkle(36, YELLOW.pale))
    rig.part("core", circle(0, 0, 15, YELLOW.light) + circle(0, 0, 11, WHITE))
    rig.animation("aniIdle", 1.2).rotate("rays", spin(0.5)).scale("halo", 1 + wave(0.12, 2))
    fading = keys((0, 1), (0.12, 1), (0.45, 0))
    hit = rig.animation("aniHit", 0.45).scale("ripple", keys((0, 0.5), (0.45, 2.6, "out"))).fade("ripple", fading)
    for name in ("halo", "rays", "core"):
        hit.scale(name, keys((0, 1), (0.15, 2, "out"), (0.45, 0.6))).fade(name, fading)
    return rig.bake()


CLAPPERBOARD = clapperboard()
picture(f"{FOLDER}/firefly.png", (96, 108), firefly().scale(1.1), centred=True)
FLOWER = magic_flower()
light_dot()
