"""The performers' heads and garments as pictures of their own."""

from baker import *

from .body import SIDES, on_side
from .cast import CAST
from .dressing import COSTUMES
from .portraits import bottom_drawing, hat_drawing, portrait, top_drawing
from .wardrobe import outfit

ICON_SIZE = (140, 120)


def garment_icons(clothes):
    pair = group(on_side(clothes.shoe, side, 23) for side in SIDES)
    return {"cap": hat_drawing(clothes.hat), "clothes": top_drawing(clothes.top),
            "pants": bottom_drawing(clothes.bottom), "shoes": pair}


def fitted(drawing, width, height):
    return Shape(drawing.svg, drawing.bounds()).fit(width, height)


def medallion(who, radius):
    head = portrait(who).scale(radius / 150).at(0, radius * 0.12)
    return circle(0, 0, radius, WHITE) + circle(0, 0, radius * 0.92, who.color.light).inside(head)


for performer in CAST:
    picture(f"game/P003_photo/head/{performer.number:03d}.png", (256, 256), medallion(performer, 126), centred=True)
    picture(f"game/P002_scooter/progressbar/{performer.skin_name}.png", (64, 64), medallion(performer, 31), centred=True)
    for costume in COSTUMES:
        for kind, garment in garment_icons(outfit(performer, costume)).items():
            icon = fitted(garment, ICON_SIZE[0] - 12, ICON_SIZE[1] - 16).bordered(3.5).shadowed(0, 3)
            picture(f"game/P021_dress/icon/{performer.number:02d}/{kind}/{costume:03d}.png", ICON_SIZE, icon, centred=True)
