"""The dialogs of the page menu: the snapshot, and the one for parents."""

from baker import *
from common.scenery import gold_star, pattern
from common.title import logo
from common.widgets import SIGNS, panel, pill_button, round_button
from performers.cast import LEO, MEI, NICO, POPPY, ZURI
from performers.portraits import portrait

FOLDER = "game/dialogs/"
close = picture(FOLDER + "close.png", (96, 96), round_button("close", RED, 96), centred=True)

# The snapshot. The game narrows the card to the shape of the screen, so nothing on it is round.

CARD, PHOTO, MARGIN = (860, 660), (792, 446), 34


def card():
    width, height = CARD
    foot = MARGIN + PHOTO[1] + 16
    paper = rect(4, 4, width - 8, height - 16, WHITE, 26).inside(
        rect(0, foot, width, height, CREAM), rect(0, height - 26, 43, 20, PINK).repeat(10, 86),
        rect(43, height - 26, 43, 20, SKY.light).repeat(10, 86))
    return paper.shadowed(0, 8) + rect(MARGIN - 5, MARGIN - 5, PHOTO[0] + 10, PHOTO[1] + 10, PINK.light, 8)


def offer(number, sign, color):
    image = picture(f"{FOLDER}{sign}.png", (104, 104), round_button(sign, color), centred=True)
    return sprite(f"button{number}", image, label(f"text{number}", "", 26, at=(52, -12)),
                  at=(CARD[0] / 2 + (number - 2) * 220, 112))


tape = box(0, 0, 190, 44, YELLOW.alpha(0.9), 4).inside(
    line([(-110, 24), (-84, -24)], WHITE.alpha(0.6), 9).repeat(8, 28))

layout("game/json/snapshot.json",
       layer("card",
             layer("mainLayer",
                   sprite("bg", picture(FOLDER + "card.png", CARD, card()), anchor=(0, 0)),
                   layer("pic", size=PHOTO, at=(MARGIN, CARD[1] - MARGIN - PHOTO[1])),
                   sprite("tape", cutout(FOLDER + "tape.png", tape), at=(CARD[0] / 2, CARD[1] - 8), rotation=-3),
                   offer(1, "share", BLUE), offer(2, "mail", PURPLE), offer(3, "album", GREEN),
                   sprite("close", close, at=(CARD[0] - 16, CARD[1] - 22)), size=CARD, anchor=(0.5, 0.5)),
             at=(WIDTH / 2, HEIGHT / 2 - 12)),
       screen("flash", fill=WHITE),
       animation("aniFlash", animate("card").set(visible=False), animate("flash").fade_in(0.08)),
       animation("aniShow", animate("flash").to(0.35, alpha=0).set(visible=False),
                 animate("card").set(visible=True, zoom=1.6, turn=0).to(0.3, "quadOut", zoom=0.96, turn=-3)
                 .to(0.2, zoom=1, turn=0)),
       animation("aniClose", animate("card").to(0.4, "backIn", offset=(0, -820), turn=10)))

# For parents

BOARD, PILL, CAPTION = (660, 470), (420, 104), (250, 60)
BOARD_Y = 450


def board():
    peeking = [portrait(who).scale(0.5).rotate(index * 5).at(WIDTH / 2 + index * 122, BOARD_Y - BOARD[1] / 2 - 35)
               for index, who in ((-2, LEO), (2, NICO), (-1, MEI), (1, ZURI), (0, POPPY))]
    stars = pattern(star(0, 0, 9, SAND.light), WIDTH / 2 - 286, BOARD_Y - 196, 572, 380, 82)
    return group(peeking, panel(*BOARD, rim=SKY, r=56).at(WIDTH / 2, BOARD_Y), stars,
                 logo().scale(0.68).at(WIDTH / 2, BOARD_Y - 128))


def link(name, icon, color, y):
    return sprite(name, picture(f"{FOLDER}{name}.png", PILL, pill_button(*PILL, color), centred=True),
                  sprite("icon", cutout(f"{FOLDER}{name}_icon.png", icon), at=(84, 56)),
                  label("text", "", 40, at=(252, 56), color=WHITE, shadow=color.dark), at=(WIDTH / 2, y))


layout("game/json/infoDialog.json",
       sprite("bg", piece(FOLDER + "info.png", board())),
       link("contact_us", SIGNS["mail"], BLUE, 310), link("like_us", SIGNS["heart"], ROSE, 70),
       link("rate_us", gold_star(30).bordered(3), ORANGE, 192), layer("text_limited", size=CAPTION),
       sprite("close", close, at=(WIDTH / 2 + BOARD[0] / 2 - 16, HEIGHT - BOARD_Y + BOARD[1] / 2 - 30)))
