"""The dialog at the end of a mini-game."""

from baker import *
from common.scenery import balloon, bulb, gold_star, scatter, sparkle, sunburst
from common.widgets import SIGNS, headline, panel, pill_button, ribbon

FOLDER = "game/P036_finish/"
BOARD_AT, BOARD_SIZE = (WIDTH / 2, 400), (960, 600)
PERFORMER_X, PODIUM_Y, HALO_Y = 424, 586, 376
VERDICT_X = 866
HEARTS = ((VERDICT_X - 156, 396, -12), (VERDICT_X, 366, 0), (VERDICT_X + 156, 396, 12))  # x, y, tilt
HEART_RADIUS = 66
BUTTON_Y = HEIGHT - 566


def board():
    confetti = scatter([star(0, 0, 9, YELLOW.light), circle(0, 0, 5, PINK.light), box(0, 0, 16, 7, MINT.light, 3),
                        circle(0, 0, 4, SKY.light)], 620, 200, 480, 420, 36, turn=80)
    socket = heart(0, 0, HEART_RADIUS + 2, SAND).inside(heart(0, 7, HEART_RADIUS + 2, SAND.light))
    sockets = [socket.rotate(tilt).at(x, y) for x, y, tilt in HEARTS]
    balloons = group(balloon(104, SKY).rotate(-16).at(232, 104), balloon(120, YELLOW).rotate(-4).at(304, 70))
    return group(balloons, panel(*BOARD_SIZE, rim=ROSE, r=64).at(*BOARD_AT), confetti, sockets,
                 circle(PERFORMER_X, HALO_Y, 178, GOLD).shaded(7),
                 bulb(6, WHITE).at(0, -166).around(22).at(PERFORMER_X, HALO_Y))


def podium():
    return group(rect(-140, 0, 280, 34, PURPLE), ellipse(0, 34, 140, 22, PURPLE), ellipse(0, 0, 140, 24, LILAC),
                 [gold_star(10).at(x, 38 - (x / 40) ** 2) for x in range(-104, 105, 52)]).at(PERFORMER_X, PODIUM_Y - 4)


def halo():
    rig = Rig("game/skeleton/P036/halo/halo")
    rig.part("rays", circle(0, 0, 154, radial(WHITE, SKY.light)).inside(sunburst(160, WHITE.alpha(0.45), 12)))
    rig.animation("aniIdle", 2).rotate("rays", spin(1 / 12))
    return rig.bake()


def words(name, wording, color, shift=0):
    banner = ribbon(366, 104, color) + headline(wording, 66, color.shade).at(shift, -6)
    return sprite(name, cutout(f"{FOLDER}{name}.png", banner), at=(VERDICT_X, HEIGHT - 212))


def mended_heart():
    plaster = box(0, 0, 84, 28, PEACH, 12).inside(
        box(0, 0, 28, 28, CREAM), circle(-32, -4, 1.8, WOOD).repeat(2, 8, 8).mirrored())
    crack = line([(0, -44), (-12, -18), (10, 4), (-8, 28), (0, 58)], INDIGO.light, 6)
    return (heart(0, 0, HEART_RADIUS, SKY.light).lit().inside(crack) + plaster.rotate(-24).at(0, 2)).bordered(5)


def hearts(name, drawing):
    image = picture(f"{FOLDER}{name}.png", (164, 164), drawing, centred=True)
    return [sprite(f"{name}_{number:02d}", image, at=(x, HEIGHT - y), rotation=tilt)
            for number, (x, y, tilt) in enumerate(HEARTS, 1)]


def choice(name, sign, color, x, width=240):
    size = (width, 112)
    drawing = pill_button(*size, color) + SIGNS[sign].scale(0.9).at(-56, -4)
    caption = label("text", "", 40, at=(width / 2 + 34, 60), color=WHITE, shadow=color.dark)
    return sprite(name, picture(f"{FOLDER}{name}.png", size, drawing, centred=True), caption, at=(x, BUTTON_Y))


whole = hearts("heart", heart(0, 0, HEART_RADIUS, RED).lit().bordered(5) + sparkle(13).at(44, -44))
broken = hearts("brokenHeart", mended_heart())

layout("game/json/P036_finish.json",
       sprite("board", piece(FOLDER + "board.png", board())),
       skeleton("halo", halo(), play="aniIdle", at=(PERFORMER_X, HEIGHT - HALO_Y)),
       sprite("podium", piece(FOLDER + "podium.png", podium())),
       screen("roleLayer", layer("role", at=(PERFORMER_X, HEIGHT - PODIUM_Y), scale=0.8)),
       screen("UILayer", words("word_01", "太棒了！", ORANGE, 16), words("word_02", "再试一次", BLUE), broken, whole,
              choice("button_next", "play", GREEN, VERDICT_X, 280),
              choice("button_back", "home", ORANGE, VERDICT_X - 128),
              choice("button_ok", "again", GREEN, VERDICT_X + 128)),
       [animation(f"heart{number:02d}",
                  animate(each).set(zoom=0).to(0.22, "quadOut", zoom=1.4).to(0.33, "backOut", zoom=1), ends=True)
        for number, each in enumerate(whole, 1)],
       animation("congrats", animate("word_01").pulse(1.14, 0.3, 2),
                 animate("button_next").wait(0.25).pop_in(), ends=True),
       animation("retry", [animate(each).wait(0.15 * index).pop_in().to(0.1, turn=-8).to(0.15, turn=8).to(0.1, turn=0)
                           for index, each in enumerate(broken)], animate("word_02").pulse(1.08, 0.5, 2),
                 animate("button_back").wait(0.65).pop_in(), animate("button_ok").wait(0.65).pop_in(),
                 event(0.65, "Common:popup"), ends=True))
