"""The layout of the houses page."""

from baker import *
from common.widgets import round_button
from house.level import level_button
from house.rooms import room_layer

from .delivery import car_animations, car_layer
from .facades import HOUSES, ROOM_SCALE
from .life import BUGLES, SHOW_SCREEN, SIGHTS
from .town import BUGLES_Y, CLOUDS, FOLDER, ROOFTOPS, SCREEN_Y, TOWER_X, TOWN, VERGES

BACK_SIZE = 112
BACK = picture(FOLDER + "back.png", (BACK_SIZE, BACK_SIZE), round_button("back", ORANGE, BACK_SIZE), centred=True)
NOTICE = piece(FOLDER + "healthNotice.png", box(WIDTH / 2, 736, 760, 44, WHITE.alpha(0.9), 22),
               text("适度游戏益脑，沉迷游戏伤身。合理安排时间，享受健康生活。", WIDTH / 2, 736, 24))


def bugle(name, side):
    return skeleton(name, BUGLES[side], at=(TOWER_X + side * 10, HEIGHT - BUGLES_Y), scale=(side, 1), play="aniRun")


def town_layer():
    clouds = [sprite(f"{number:02d}", image, at=at) for number, (image, at) in enumerate(CLOUDS, 1)]
    return screen("townLayer", sprite("town", TOWN), skeleton("sights", SIGHTS, at=(0, HEIGHT), play="aniIdle"),
                  screen("skyLayer", clouds), sprite("rooftops", ROOFTOPS),
                  skeleton("screen", SHOW_SCREEN, at=(TOWER_X, HEIGHT - SCREEN_Y), play="aniRun"),
                  bugle("bugle_L", -1), bugle("bugle_R", 1))


layout("game/json/P032_main.json",
       screen("scaleLayer",
              town_layer(),
              [room_layer(house.number, at=(house.x, HEIGHT - house.y), scale=ROOM_SCALE) for house in HOUSES],
              car_layer(), [sprite("verge", verge) for verge in VERGES], screen("actionLayer"),
              at=MIDDLE, anchor=(0.5, 0.5)),  # Only a layer with an anchor can be zoomed about another.
       screen("houseUI", sprite("backButton", BACK, layer("unTouch", size=BACK.size), at=(76, 692)), level_button()),
       sprite("HealthNotice", NOTICE),
       car_animations())
