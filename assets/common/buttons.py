"""The buttons that pages and toolbars load by name."""

from baker import *
from common.widgets import round_button

BUTTONS = {
    "game/common/back.png": ("home", ORANGE, 112),
    "game/common/next.png": ("next", GREEN, 112),
    "button/next.png": ("skip", GREEN, 104),
    "button/menu.png": ("menu", ORANGE, 96),
    "button/menu_opened.png": ("close", ORANGE, 96),
    "button/music_on.png": ("music", ROSE, 88),
    "button/music_off.png": ("mute", GREY, 88),
    "button/music_def_on.png": ("music", BLUE, 88),
    "button/music_def_off.png": ("mute", GREY, 88),
    "button/camera.png": ("camera", BLUE, 96),
    "button/rate.png": ("star", GOLD, 88),
    "button/moregame.png": ("more", PURPLE, 88),
    "button/forParents.png": ("family", TEAL, 88),
}

for file_name, (sign, color, size) in BUTTONS.items():
    picture(file_name, (size, size), round_button(sign, color, size), centred=True)
