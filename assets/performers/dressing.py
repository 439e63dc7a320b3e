"""Which slot of a performer's skeleton shows which part of a garment, and the files that the game lays on them.

The game's layering rules leave each performer only some slots that are always shown:
- Poppy cannot wear "kuzi" or "qunzi" as bottoms, so her skirts are on "qunzi-h"; only her first costume shows "yi".
- Mei loses "yi" with any other top or bottom, so it holds just her pinafore.
- The boys' "kuzi" is always hidden, so their trousers are on the seat and leg slots.
A slot without a file for a garment shows the everyday clothes, so each garment blanks the slots that it does not use.
"""

from typing import NamedTuple

from baker import *

from . import body, face
from .body import ARM_X, HEAD, LEG_X, SIDES, on_side
from .cast import MEI, POPPY
from .tailoring import scallops, shorts, skirt
from .wardrobe import bathrobe, outfit, pinafore

FOLDER = "game/skeleton/p032/role"
BATHROBE_NUMBER = 10
COSTUMES = (1, 2, 3)
NOTHING = placeholder((*HEAD, 2, 2))


class Place(NamedTuple):
    bone: str
    frame: tuple
    painted: bool = False  # The game paints its pictures into the atlas, so they have exactly the frame's size.


def _sided(name, bone, x, frame, painted=False):
    left, top, width, height = frame
    return {
        name.format(side): Place(f"{bone}-{side}", (x + left if sign > 0 else -x - left - width, top, width, height),
                                 painted) for side, sign in SIDES.items()}


SLEEVE, CUFF = (-23, -258, 46, 88), (-23, -205, 46, 68)
SKIRT, BODICE = (-98, -180, 196, 126), (-52, -268, 104, 128)
COMMON_PLACES = {
    "maozi": Place("hat", (-150, HEAD[1] - 192, 300, 276)),
    **_sided("xiuzi-{}", "arm", ARM_X, SLEEVE),
    **_sided("xiuzi-{}x", "forearm", ARM_X, CUFF),
    **_sided("xie-{}", "foot", LEG_X, (-28, -72, 74, 76), painted=True),
}
GIRL_PLACES = {
    **COMMON_PLACES,
    "toujin": Place("hat", (-132, HEAD[1] - 128, 264, 104)),
    "yi": Place("torso", (-78, -268, 156, 190), painted=True),
    "yi-s": Place("torso", BODICE, painted=True),
    "yi-ss": Place("torso", (-48, -266, 96, 62)),
    "yi-hh": Place("back", (-132, -302, 264, 230)),
    "xianglian": Place("torso", (-32, -262, 64, 36)),
    "hudiejie": Place("torso", (-26, -260, 52, 62)),
    "shoushi": Place("forearm-r", (ARM_X - 18, -158, 36, 16)),
    **_sided("xiuzi-{}-1", "arm", ARM_X, SLEEVE, painted=True),
    "kuzi": Place("hips", (-48, -180, 96, 120), painted=True),
    "qunzi": Place("skirt", SKIRT, painted=True),
    "qunzi-h": Place("skirt", SKIRT),
    **_sided("wazi-{}", "shin", LEG_X, (-25, -103, 50, 90), painted=True),
}
BOY_PLACES = {
    **COMMON_PLACES,
    "yanjing": Place("face", (-98, HEAD[1] - 16, 196, 60)),
    "yi": Place("torso", BODICE, painted=True),
    "kutou": Place("hips", (-48, -180, 96, 62)),
    "kuzi": Place("hips", (-4, -160, 8, 8), painted=True),
    "yupao": Place("skirt", (-66, -180, 132, 104), painted=True),
    **_sided("kuzi-{}", "thigh", LEG_X, (-24, -164, 48, 102)),
    **_sided("kuzi-{}x", "shin", LEG_X, (-25, -103, 50, 90)),
}


def places(who):
    return BOY_PLACES if who.is_boy else GIRL_PLACES


def folder(who):
    return f"{FOLDER}/{'boy' if who.is_boy else 'girl'}/zhuang"


def bare_body(who):
    """{slot: (bone, pictures)}."""
    def on_head(pictures):
        return {name: drawing.at(*HEAD) for name, drawing in pictures.items()}

    slots = {
        "diying": ("shadow", body.ground_shadow()),
        "torso": ("torso", body.torso(who)),
        "underpants": ("hips", body.underpants()),
        "head": ("head", face.head(who).at(*HEAD)),
        "cheeks": ("face", face.cheeks_and_nose(who).at(*HEAD)),
        "eyes": ("face", on_head(face.eyes(who))),
        "mouth": ("face", on_head(face.mouths(who))),
    }
    limbs = {"thigh": (body.thigh, LEG_X), "shin": (body.shin, LEG_X), "foot": (body.foot, LEG_X),
             "arm": (body.upper_arm, ARM_X), "forearm": (body.forearm, ARM_X)}
    for side in SIDES:
        slots |= {
            f"{limb}-{side}": (f"{limb}-{side}", on_side(draw(who), side, x)) for limb, (draw, x) in limbs.items()}
        slots[f"hand-{side}"] = (f"hand-{side}",
                                 {name: on_side(hand, side, ARM_X) for name, hand in body.hands(who).items()})
    return slots


def worn(who, number):
    """{slot: drawing} of costume 1 to 3, of the everyday clothes (0) or of the bathrobe."""
    clothes = bathrobe() if number == BATHROBE_NUMBER else outfit(who, number)
    hat, top = clothes.hat, clothes.top
    slots = {
        "maozi": hat.crown and hat.crown.at(*HEAD),
        "toujin": hat.band and hat.band.at(*HEAD),
        "yanjing": hat.glasses and hat.glasses.at(*HEAD),
        **_pair("xiuzi-{}x", top.cuff, ARM_X),
        **_pair("xie-{}", clothes.shoe, LEG_X),
        **(_boy_slots if who.is_boy else _girl_slots)(who, number, top, clothes.bottom),
    }
    return {slot: drawing for slot, drawing in slots.items() if drawing}


def _pair(name, drawing, x):
    return {name.format(side): drawing and on_side(drawing, side, x) for side in SIDES}


def _boy_slots(who, number, top, bottom):
    return {"yi": top.body, **_pair("xiuzi-{}", top.sleeve, ARM_X), "yupao": bottom.skirt, "kutou": bottom.seat,
            **_pair("kuzi-{}", bottom.thigh, LEG_X), **_pair("kuzi-{}x", bottom.shin, LEG_X)}


def _girl_slots(who, number, top, bottom):
    slots = {"yi-hh": top.back, "yi-ss": top.collar, "xianglian": top.necklace, "hudiejie": top.bow,
             "shoushi": top.bracelet and top.bracelet.at(ARM_X, 0), **_pair("xiuzi-{}-1", top.sleeve, ARM_X),
             **_pair("wazi-{}", bottom.shin, LEG_X)}
    if number == BATHROBE_NUMBER:
        return {**slots, "yi": bottom.skirt + top.body}
    if who == POPPY:
        # Her second and third tops bring their own underthings, which peep out below any skirt.
        underthings = {2: {"kuzi": _trouser_drawing(shorts(LILAC, trim=WHITE))},
                       3: {"qunzi": scallops(LIME, 54, -96) + skirt(LIME, hem=-98, flare=52)}}
        return {
            **slots, "yi" if number < 2 else "yi-s": top.body, "qunzi-h": bottom.skirt, **underthings.get(number, {})}
    return {**slots, "yi-s": top.body, "yi": who == MEI and number == 0 and pinafore(), "qunzi": bottom.skirt,
            "kuzi": bottom.seat and _trouser_drawing(bottom)}


def _trouser_drawing(bottom):
    return group(list(_pair("{}", bottom.thigh, LEG_X).values()), bottom.seat)


def bake_clothes(performers):
    """The files of one sex."""
    first = performers[0]

    def lay(slot, name, drawing):
        _, (x, y, width, height), painted = places(first)[slot]
        size = (width, height) if drawing or painted else (2, 2)
        picture(f"{folder(first)}/{slot}/{name}.png", size, drawing.at(-x, -y) if drawing else (), keep_alpha=True)

    def lay_all(prefix, slots, blanked=()):
        for slot in sorted({*slots, *blanked}):
            lay(slot, f"{prefix}_{slot}", slots.get(slot))

    for slot in places(first):
        lay(slot, "clothes000", None)
    for who in performers:
        lay_all(f"clothes{who.rank:03d}", worn(who, 0))
        for number in COSTUMES:
            lay_all(f"cloth{number + 3 * (who.rank - 1):03d}", worn(who, number), worn(who, 0))
    everyday_slots = () if first.is_boy else [slot for who in performers for slot in worn(who, 0)]
    lay_all(f"cloth{BATHROBE_NUMBER:03d}", worn(first, BATHROBE_NUMBER), everyday_slots)
