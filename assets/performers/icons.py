"""The performers' heads and garments as pictures of their own."""

from baker import *

from .body import HEAD, SIDES, on_side
from .cast import CAST
from .dressing import COSTUMES
from .portraits import bottom_drawing, hat_drawing, standing, top_drawing
from .wardrobe import outfit

ICON_SIZE = (140, 120)
LONG_LEG = 80


def garment_icons(clothes):
    bottom = clothes.bottom
    if not (bottom.thigh and bottom.thigh.bounds()[3] > LONG_LEG):
        bottom = bottom._replace(shin=None)  # Socks would only make the skirt or the shorts look small.
    pair = group(on_side(clothes.shoe, side, 23) for side in SIDES)
    return {"cap": hat_drawing(clothes.hat), "clothes": top_drawing(clothes.top),
            "pants": bottom_drawing(bottom), "shoes": pair}


def sticker(drawing):
    """The thin inner border keeps white garments apart from the white outer one."""
    fitted = Shape(drawing.svg, drawing.bounds()).fit(ICON_SIZE[0] - 14, ICON_SIZE[1] - 18)
    return fitted.bordered(4.5).shadowed(0, 3) + fitted.bordered(1.2, SILVER.shade)


def medallion(who, radius):
    head = standing(who).at(0, -HEAD[1]).scale(radius / 152).at(0, radius * 0.04)
    return circle(0, 0, radius, WHITE) + circle(0, 0, radius * 0.92, who.color.light).inside(head)


for performer in CAST:
    picture(f"game/P003_photo/head/{performer.number:03d}.png", (256, 256), medallion(performer, 126), centred=True)
    picture(f"game/P002_scooter/progressbar/{performer.skin_name}.png", (64, 64), medallion(performer, 31),
            centred=True)
    for costume in COSTUMES:
        for kind, garment in garment_icons(outfit(performer, costume)).items():
            picture(f"game/P021_dress/icon/{performer.number:02d}/{kind}/{costume:03d}.png", ICON_SIZE,
                    sticker(garment), centred=True)
