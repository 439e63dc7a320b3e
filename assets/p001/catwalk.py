"""The catwalk and its photographers."""

from baker import *
from baker.fonts import bitmap_font
from baker.motion import keys, wave, wobble
from baker.rig import Rig
from common.digits import numeral
from common.scenery import bulb, curtain, gold_star, scatter, sparkle, spotlight, stage_lamp, sunburst, valance
from common.widgets import round_button
from p001.room import FOLDER

CATWALK = f"{FOLDER}/Catwalks"
PHOTO_SIZE = (260, 380)
RUNWAY_BACK, RUNWAY_FRONT = 540, 640


def backdrop():
    middle = WIDTH / 2
    bands = [
        circle(middle, RUNWAY_BACK, radius, color)
        for radius, color in ((520, PURPLE.light), (430, LILAC), (340, PINK), (250, PINK.light), (160, CREAM))
    ]
    lamps = [
        bulb(8).at(*polar(radius, turn, (middle, RUNWAY_BACK))) for radius, step in ((520, 7.5), (340, 11.25))
        for turn in (step * n for n in range(-12, 13)) if abs(turn) < 89
    ]
    return group(
        rect(0, 0, *SCREEN, linear(INDIGO, PURPLE)),
        scatter([sparkle(14, YELLOW.light), star(0, 0, 10, LILAC.light)], 100, 70, 1160, 380, 46, seed=4), bands,
        sunburst(520, WHITE.alpha(0.13), 18).at(middle, RUNWAY_BACK), lamps,
        [gold_star(26).rotate(turn).at(*polar(430, turn, (middle, RUNWAY_BACK))) for turn in range(-72, 73, 24)])


def runway():
    depth = RUNWAY_FRONT - RUNWAY_BACK
    pools = [ellipse(x, RUNWAY_BACK + 56, 130, 26, WHITE.alpha(0.22)) for x in (380, 682, 984)]
    return group(rect(0, RUNWAY_BACK, WIDTH, depth, CREAM), rect(0, RUNWAY_BACK, WIDTH, 7, PLUM.alpha(0.2)),
                 rect(0, RUNWAY_BACK + 18, WIDTH, depth - 32, GOLD), rect(0, RUNWAY_BACK + 23, WIDTH, depth - 42, ROSE),
                 pools, rect(0, RUNWAY_FRONT, WIDTH, HEIGHT, linear((0, PLUM), (0.17, NIGHT))),
                 rect(0, RUNWAY_FRONT, WIDTH, 38, PURPLE.shade), rect(0, RUNWAY_FRONT - 2, WIDTH, 7, GOLD),
                 bulb(8).at(22, RUNWAY_FRONT + 22).repeat(26, 53))


def audience():
    """Heads seen from behind, some with a light stick."""

    def fan(index, color):
        hair = (circle(26, -30, 15, color).mirrored(), circle(0, -42, 14, color),
                ellipse(15, -50, 10, 26, color).rotate(8).mirrored(), ellipse(40, 8, 13, 24, color).mirrored())
        wand = index % 3 == 1 and group(line([(50, 60), (62, -22)], color, 13), glow(
            66, -50, 40, CANDY[index % 5], 0.6), star(66, -48, 19, CANDY[index % 5].light))
        return group(wand, hair[index % 4], circle(0, 0, 36, color), ellipse(0, 66, 54, 38, color))

    return group((fan(index, INDIGO.mix(NIGHT, 0.35)).scale(0.8).at(70 + 112 * index, 722 + index % 2 * 8)
                  for index in range(12)),
                 (fan(5 * index + 3, NIGHT.mix(INK)).at(14 + 112 * index, 752 + index % 3 * 6) for index in range(13)))


def lighting():

    def lamp(x, turn, color):
        return (spotlight(520, 300, color, 0.4) + stage_lamp(66, NIGHT)).rotate(turn).at(x, 98)

    return group(lamp(x, turn, color) for x, turn, color in ((470, 8, WHITE), (WIDTH - 470, -8, WHITE)))


def star_lamp(x):
    return group(box(x, 520, 10, 90, GOLD.shade),
                 ellipse(x, 562, 34, 10, GOLD).shaded(4), glow(x, 456, 76, YELLOW, 0.5),
                 gold_star(42).at(x, 456))


BACKGROUND = picture(f"{CATWALK}/bg.png", SCREEN, backdrop(), runway(), lighting(),
                     curtain(230, RUNWAY_BACK + 14, BERRY).mirrored(WIDTH / 2),
                     star_lamp(196).mirrored(WIDTH / 2), valance(depth=62, color=BERRY, swags=9), audience())


def viewfinder():
    width, height = PHOTO_SIZE[0] - 16, PHOTO_SIZE[1] - 16
    outline = box(0, 0, width, height, WHITE.alpha(0.22), 18)
    bracket = f"M{-width / 2} {44 - height / 2}v-26q0 -18 18 -18h26"
    corner = (stroke(bracket, NIGHT, 15) + stroke(bracket, YELLOW, 9)).mirrored()
    return group(outline, outline.traced(NIGHT, 11, (16, 20)), outline.traced(WHITE, 6, (16, 20)), corner,
                 corner.scale(1, -1))


FRAME = picture(f"{CATWALK}/frame.png", PHOTO_SIZE, viewfinder(), centred=True)
picture(f"{CATWALK}/photo.png", PHOTO_SIZE,
        box(0, 0, *PHOTO_SIZE, WHITE).cut(box(0, 0, 242, 362, WHITE, 12)), centred=True)


def camera(color, skin):
    """Held up by two hands whose arms go on below the screen."""
    hand = group(line([(78, 56), (75, 20)], skin.shade, 28), line([(96, 130), (82, 68)], color.light, 42),
                 ellipse(74, 12, 21, 28, skin).shaded(5), line([(70, 24), (54, 18)], skin, 17))
    body = group(box(0, -52, 56, 30, color.shade, 10), box(0, -54, 34, 14, YELLOW.light, 6),
                 box(50, -48, 26, 14, RED, 6),
                 box(0, 0, 152, 96, color, 22).inside(box(0, -36, 160, 26, WHITE)).shaded(9),
                 circle(0, 4, 40, WHITE).shaded(5), circle(0, 4, 31, NIGHT),
                 circle(0, 4, 20, BLUE).lit())
    return body.bordered(4) + hand.mirrored()


CAMERAS = [
    picture(f"{CATWALK}/camera{number:02d}.png", (240, 240),
            camera(color, skin).scale(0.92), centred=True)
    for number, color, skin in ((1, TEAL, PEACH), (2, ORANGE, WOOD))
]


def figure(head, torso, *limbs):
    """A white pictogram of a pose."""
    sign = group(circle(*head, 10.5, WHITE), line(torso, WHITE, 15), (line(limb, WHITE, 8.5) for limb in limbs))
    return sign.scale(1.08)


POSES = (
    (ROSE,
     figure((3, -26), [(1, -9), (-2, 7)], [(0, -10), (-19, -2), (-7, 7)], [(2, -10), (20, -11), (24, -29)], [(-5, 8),
                                                                                                             (-6, 34)],
            [(1, 8), (9, 34)])),
    (ORANGE,
     figure((0, -25), [(0, -8), (0, 7)], [(0, -7), (-27, -23)], [(0, -7), (27, -23)], [(-2, 8), (-19, 31)],
            [(2, 8), (19, 31)])),
    (BLUE,
     figure((-7, -26), [(-5, -9), (-2, 7)], [(-5, -9), (-31, -2)], [(-4, -9), (24, -20)], [(-4, 8), (-6, 34)],
            [(0, 8), (29, 16)])),
)
for number, (color, sign) in enumerate(POSES, 1):
    picture(f"{FOLDER}/button/button_{number:02d}.png", (100, 100),
            round_button(sign.recolor(color.dark).at(0, 3) + sign, color, 100), centred=True)

# The game puts the pose at (60, 120) above the bubble's origin.
bubble = Rig("game/skeleton/P001/bubble/bubble")
bubble.part("bubble", (circle(60, -120, 66, WHITE) + polygon([(100, -140), (150, -92), (90, -88)], WHITE, 6)).shaded(5),
            pivot=(140, -94))
bubble.animation("aniIn", 0.3).scale("bubble", keys((0, 0), (0.3, 1, "back")))
bubble.animation("aniIdle", 1).scale("bubble", 1 + wave(0.02))
bubble.animation("aniOut", 0.25).scale("bubble", keys((0, 1), (0.25, 0, "windup")))
BUBBLE = bubble.bake()

CRACK = [(0, -70), (-8, -42), (7, -30), (-7, -14), (4, -2), (0, 20)]
heartbreak = Rig("game/skeleton/P001/heartbreak/heartbreak")
heartbreak.bone("heart", (0, -28))
breaking = keys((0.5, 0), (0.75, 1, "back"))
for side, x in (("left", -60), ("right", 60)):
    half = heart(0, -30, 42, RED).lit().clip(polygon([(x, -80), *CRACK, (x, 20)], WHITE))
    heartbreak.part(side, half, pivot=(0, 8), parent="heart")
(heartbreak.animation("aniAngry",
                      1.2).rotate("heart", wobble(12,
                                                  seconds=0.5)).rotate("left",
                                                                       -17 * breaking).rotate("right", 17 * breaking))
heartbreak.bake()

# The clock and the counter. The digits are white, for the game to redden.

DIGITS = bitmap_font(f"{CATWALK}/digits.fnt",
                     {each: numeral(each, 56, WHITE, NIGHT).at(0, 29)
                      for each in "0123456789"}, 60, 3)
PLATE = cutout(f"{CATWALK}/plate.png",
               box(0, 0, 160, 70, WHITE, 35).shadowed(0, 4),
               box(0, 0, 150, 60, SKY, 30).shaded(6))
CLOCK = cutout(f"{CATWALK}/clock.png", emoji("alarm-clock", 80).bordered(4))
FRAME_CLOCK = cutout(f"{CATWALK}/frame_clock.png",
                     circle(0, 0, 31, WHITE).shadowed(0, 3),
                     circle(0, 0, 26, TEAL).shaded(5))


def snapshot(color):
    return box(0, 0, 54, 68, WHITE, 5).shadowed(0, 2) + box(0, -4, 44, 50, color, 3) + gold_star(17).at(0, -4)


STACK = cutout(f"{CATWALK}/stack.png", snapshot(TEAL).rotate(-14).at(-8, 0), snapshot(ROSE).rotate(10).at(8, 2))
