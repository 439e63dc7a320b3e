"""The advice that some stores want on the first loading screen."""

from baker import *
from common.widgets import panel

SIZE = (760, 130)
WORDS = "玩一会儿，歇一会儿，看看远处，保护眼睛。\n请家长陪伴孩子，合理安排游戏时间。"
board = picture("game/loading/notice.png", SIZE, panel(*SIZE), centred=True)


def health_notice():
    return sprite("HealthNotice", board, label("words", WORDS, 26, at=(SIZE[0] / 2, SIZE[1] / 2 + 4)),
                  at=(WIDTH / 2, HEIGHT - 80), visible=False)
