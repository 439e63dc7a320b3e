"""The five dressable skeletons, with their clothes, hairstyles and salon pictures."""

from baker import *

from . import hair, washing
from .acting import rehearse
from .body import HEAD, HIP_Y, SIDES, WAIST_Y
from .cast import BOYS, CAST, GIRLS
from .dressing import FOLDER, NOTHING, bake_clothes, bare_body, folder, places, worn
from .puppet import Puppet

# From back to front. Slots whose pictures the game keeps in textures of their own stand together, to save draw calls.
GIRL_SLOTS = """diying yi-hh heichangzhi fa-hou fa-mawei-l fa-mawei-r fa-mawei2-l fa-mawei2-r fahoushi
    thigh-l thigh-r shin-l shin-r foot-l foot-r wazi-l wazi-r xie-l xie-r torso underpants kuzi qunzi qunzi-h
    yi-s yi yi-ss xianglian hudiejie head cheeks eyes mouth fa-qian fa-er-l fa-er-r fa-zhong fashi paomo toujin maozi
    arm-l arm-r xiuzi-l-1 xiuzi-r-1 xiuzi-l xiuzi-r forearm-l forearm-r hand-l hand-r xiuzi-lx xiuzi-rx shoushi"""
BOY_SLOTS = """diying fa-h fahoushi thigh-l thigh-r shin-l shin-r foot-l foot-r torso underpants
    kuzi-lx kuzi-rx kuzi-l kuzi-r kutou kuzi xie-l xie-r yupao yi head cheeks eyes mouth fa fashi paomo
    arm-l arm-r yanjing maozi xiuzi-l xiuzi-r forearm-l forearm-r hand-l hand-r xiuzi-lx xiuzi-rx"""
HAIR_BONES = {"heichangzhi": "long-hair", "fa-mawei-l": "tail-l", "fa-mawei-r": "tail-r"}


def hair_slots(who, number):
    """A skin leaves a slot alone unless it has a picture for it, so every style has one for every slot."""
    style = hair.hairstyle(who, number)
    if who.is_boy:
        slots = {"fa": style.front, "fa-h": style.back}
    else:
        slots = {"fa-qian": style.front, "fa-hou": style.back, "heichangzhi": style.long, "fa-zhong": style.ornament}
        for name, sides in (("fa-mawei", style.tails), ("fa-mawei2", style.buns), ("fa-er", style.locks)):
            slots |= {f"{name}-{side}": drawing for side, drawing in zip(SIDES, sides)}
    return {slot: drawing.at(*HEAD) if drawing else NOTHING for slot, drawing in slots.items()}


def trouser_weights(x, y):
    leg = min(1, max(0, (y - HIP_Y) / 30))
    on_right = 0.5 if x == 0 else float(x > 0)
    return {"hips": 1 - leg, "thigh-r": leg * on_right, "thigh-l": leg * (1 - on_right)}


def dress_weights(x, y):
    below_waist = min(1, max(0, (y - WAIST_Y + 12) / 40))
    return {"torso": 1 - below_waist, "skirt": below_waist}


# One slot has to cover several bones: (weights, columns, rows).
GIRL_MESHES = {"kuzi": (trouser_weights, 32, 6), "yi": (dress_weights, 1, 8)}


def build(who):
    rig = Rig(f"{FOLDER}/{who.skin_name}")
    puppet = Puppet(rig)
    rig.bone("smp", (0, HEAD[1] - 104), "head")
    bare, everyday = bare_body(who), worn(who, 0)
    salon = {"paomo": washing.FOAM_FRAME, "fashi": washing.WET_FRONT_FRAME, "fahoushi": washing.WET_BACK_FRAME}
    for slot in (BOY_SLOTS if who.is_boy else GIRL_SLOTS).split():
        if slot in bare:
            rig.slot(slot, bare[slot][1], bare[slot][0])
        elif slot in salon:
            rig.slot(slot, placeholder(salon[slot]), "head", opacity=0)
        elif slot in places(who):
            bone, frame, painted = places(who)[slot]
            art = framed(frame, everyday.get(slot)) if painted or slot in everyday else placeholder(frame)
            mesh = not who.is_boy and GIRL_MESHES.get(slot)
            rig.slot(slot, bendy(art, *mesh) if mesh else art, bone, opacity=int(slot in everyday))
        else:
            rig.slot(slot, bone=HAIR_BONES.get(slot, "head"))

    rig.skin(who.skin_name, hair_slots(who, 0))
    salon_styles = [number for number in hair.styles(who) if number > len(BOYS if who.is_boy else GIRLS)]
    for number in (who.rank, *salon_styles):
        rig.skin(f"fa{number:03d}", hair_slots(who, number))
    rehearse(puppet, who)
    rig.bake()


def head_picture(path, frame, drawing):
    x, y, *size = frame
    picture(path, size, drawing.at(-x, HEAD[1] - y), keep_alpha=True)


for performer in CAST:
    build(performer)
    stains = "game/P001_makeup/waterStains"
    head_picture(f"{stains}/fashi/{performer.number}.png", washing.WET_FRONT_FRAME, washing.wet_front(performer))
    if performer.number % 2:
        head_picture(f"{stains}/fahoushi/{performer.number}.png", washing.WET_BACK_FRAME, washing.wet_back(performer))

bake_clothes(GIRLS)
bake_clothes(BOYS)

FOAMS = {10: washing.foam(WHITE, 0.4), 11: washing.foam(WHITE, 0.8),
         **{number: washing.foam(color.light, 1) for number, color in enumerate(washing.SHAMPOO_COLORS, 1)}}
for foam_number, heap in FOAMS.items():
    head_picture(f"{folder(BOYS[0])}/paomo/cloth{foam_number:03d}_paomo.png", washing.FOAM_FRAME, heap)
