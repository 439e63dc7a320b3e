"""The skeletons of the scooter race and the magic show: one for the girls, one for the boys, a skin a performer."""

from baker import *

from . import gear
from .acting import apart, during, left, right
from .body import ARM_X, HEAD, LEG_X, SHOULDER_Y, SIDES, WAIST_Y, on_side
from .cast import BOYS, GIRLS, MEI
from .dressing import NOTHING, bare_body
from .hair import hairstyle
from .portraits import bodice_drawing
from .puppet import Puppet, both
from .tailoring import wing
from .wardrobe import outfit, pinafore

SCALE = 0.68
STARS = ("star-1", "star-2", "star-3")
ABOVE_HEAD = (0, HEAD[1] - 140)
ABOVE_WAIST = rect(-100, WAIST_Y - 100, 200, 104, INK)

# From back to front. The right arm is the far one.
SLOTS = """diying wing-l wing-r tail-l tail-r back-hair wheel-rear wheel-front arm-r forearm-r scooter
    thigh-r shin-r foot-r thigh-l shin-l foot-l seat skirt torso head cheeks eyes mouth hair helmet
    star-1 star-2 star-3 tool hand-r arm-l forearm-l hand-l"""
RACE_GEAR = ("wheel-rear", "wheel-front", "scooter", "helmet")
MAGIC_GEAR = ("wing-l", "wing-r")
SHADOW = ellipse(0, -2, 128, 22, INK.alpha(0.3))  # Bold, since it alone tells the lane of a racer in the air.


def dressed_body(who):
    """{slot: (bone, pictures)}, with the everyday clothes drawn onto the limbs."""
    slots, style, (_, top, bottom, shoe) = bare_body(who), hairstyle(who), outfit(who)

    def wear(slot, *clothes):
        bone, bare = slots[slot]
        slots[slot] = (bone, group(bare, clothes))

    wear("torso", bodice_drawing(top), who == MEI and pinafore().clip(ABOVE_WAIST))
    for side, sign in SIDES.items():
        for limb, cloth, x in (("arm", top.sleeve, ARM_X), ("forearm", top.cuff, ARM_X),
                               ("thigh", bottom.thigh, LEG_X), ("shin", bottom.shin, LEG_X)):
            wear(f"{limb}-{side}", cloth and on_side(cloth, side, x))
        slots[f"foot-{side}"] = (f"foot-{side}", shoe.at(sign * LEG_X, 0))
        slots[f"wing-{side}"] = (f"wing-{side}", wing(who.color.light).scale(1.3, around=(0, -214)).scale(sign, 1))
    for side, tail in zip(SIDES, style.tails):
        slots[f"tail-{side}"] = (f"tail-{side}", tail and tail.at(*HEAD))
    return slots | {
        "diying": ("shadow", SHADOW),
        "back-hair": ("head", style.back and style.back.at(*HEAD)),
        "hair": ("head", style.before().at(*HEAD)),
        "seat": ("hips", bottom.seat or slots["underpants"][1]),
        "skirt": ("skirt", pinafore().cut(ABOVE_WAIST.at(0, -12)) if who == MEI else bottom.skirt),
        "scooter": ("body", gear.scooter(who)),
        "helmet": ("hat", gear.helmet(who)),
        **{name: (name, gear.dizzy_star().at(*ABOVE_HEAD)) for name in STARS},
        "tool": ("hand-r", {"wand": gear.wand(), "net": gear.net()}),
        **{f"wheel-{end}": (f"wheel-{end}", gear.wheel(who, centre)) for end, centre in gear.WHEELS.items()},
    }


def add_bones(rig):
    rig.bone("chongjibo", (0, -190), "body")
    rig.bone("magicPoint", gear.WAND_TIP, "hand-r")
    for name in STARS:
        rig.bone(name, ABOVE_HEAD, "head")
    for end, centre in gear.WHEELS.items():
        rig.bone(f"wheel-{end}", centre, "body")
    for side in SIDES:
        rig.bone(f"wing-{side}", (0, SHOULDER_Y + 24), "torso")


def add_outlines(rig):
    """The race's are smaller than what they stand for, and the net's is larger: near misses go the child's way."""
    rig.outline("box", [(-40, 0), (100, 0), (100, -120), (-40, -120)], "body")
    rig.outline("shentibox", [(-40, -120), (100, -120), (100, -440), (-40, -440)], "body")
    rig.outline("ouch", [(-40, -120), (70, -130), (330, -220), (310, -400), (40, -470), (-90, -380)], "body")


def show_gear(animation, slots, tool=None):
    for slot in (*RACE_GEAR, *MAGIC_GEAR):
        animation.show(slot, slot if slot in slots else None)
    return animation.show("tool", tool)


RIDE = {"hip_x": -4, "hip_y": gear.DECK_Y + 8, "lean": 9, "tilt": -6, "look": 13, "grip": 1, "mouth": "grin",
        "foot_x_l": -16, "foot_x_r": -2, **both(foot_y=gear.DECK_Y, hand="fist")}
TUCK = {
    **RIDE, "hip_x": -26, "hip_y": gear.DECK_Y + 30, "lean": 26, "tilt": -18, "roll": -7, "y": -13, "eyes": "keen",
    "mouth": "laugh"}
DAZED = {
    **RIDE, "hip_x": -16, "hip_y": -4, "lean": 6, "look": 4, "eyes": "dizzy", "mouth": "wobbly", "foot_x_l": -34,
    "foot_y_l": 0}
AIR_SECONDS = 1.15  # Any longer, and a fast rival would not be down in time for the next obstacle.


def flight(seconds):
    """Up at once and long afloat, so that both an early and a late tap clear the obstacle."""
    return -260 * max(0, 1 - abs(2 * seconds / AIR_SECONDS - 1) ** 3)


# Three lanes lie only 130 px apart, so a racer in front covers much of the one behind: on the scooter the
# figure rides smaller, and its head smaller still, than on the magic show's wings.
RIDER_SIZE = 0.88
RIDER_HEAD = 0.9


def race(puppet):
    def ride(name, seconds, *poses, turns=0, **options):
        animation = show_gear(puppet.perform(name, seconds, *poses, **options), RACE_GEAR)
        animation.scale("figure", RIDER_SIZE).scale("head", RIDER_HEAD)
        for end in gear.WHEELS:
            animation.rotate(f"wheel-{end}", spin(turns))
        return animation

    def see_stars(animation, start):
        for index, name in enumerate(STARS):
            nearness = wave(1, 1, index / len(STARS) + 0.25)
            animation.show(name, (start, name)).move(name, wave(120, 1, index / len(STARS)), 30 * nearness)
            animation.scale(name, 0.85 + 0.25 * nearness)

    waiting = {**RIDE, "hip_y": -6, "hip_x": -6, "lean": 7, "foot_x_l": -26, "foot_y_l": 0, "mouth": "smile"}
    ride("aniIdle", 2.4, (0, waiting), (0.8, waiting), (1.2, {**waiting, "look": 0, "tilt": 0, "mouth": "grin"}),
         (1.9, {**waiting, "look": 0, "tilt": 2, "mouth": "grin"}), (2.4, waiting), blinks=(0.85,), breath=hop(2.5, 2))

    touch = {**RIDE, "hip_y": -10, "lean": 14, "tilt": -10, "foot_x_l": 22, "foot_y_l": 0}
    push = {**touch, "hip_y": -2, "lean": 19, "tilt": -13, "foot_x_l": -56, "foot_y_l": -8, "toe_l": 30}
    trail = {**RIDE, "lean": 16, "tilt": -12, "foot_x_l": -86, "foot_y_l": -92, "toe_l": 80}
    ride("aniRun", 0.8, (0, RIDE), (0.16, touch), (0.32, push, "linear"), (0.52, trail, "out"), (0.8, RIDE), turns=2)

    soaring = {**RIDE, "roll": -6, "hip_y": gear.DECK_Y + 22, "eyes": "happy", "mouth": "laugh"}
    landing = {**RIDE, "hip_y": gear.DECK_Y + 34, "lean": 16, "squash": 0.05}
    ride("aniJump", AIR_SECONDS + 0.1, (0, RIDE), (0.4, soaring, "out"), (AIR_SECONDS, {**RIDE, "mouth": "oh"}, "in"),
         (AIR_SECONDS + 0.04, landing, "out"), (AIR_SECONDS + 0.1, RIDE), turns=2, y=flight,
         roll=keys((0, 0), (0.12, -14, "out"), (0.9, 6), (AIR_SECONDS, 0))).event(AIR_SECONDS, "down")

    skidding = {**RIDE, "eyes": "squeezed", "mouth": "wail", "foot_x_l": -70, "foot_y_l": -80, "toe_l": 50}
    see_stars(
        ride("aniDizzy", 1.1, (0, RIDE), (0.15, skidding), (0.55, skidding),
             (0.8, {**RIDE, "eyes": "dizzy", "mouth": "wobbly"}), (1.1, {**RIDE, "eyes": "dizzy", "mouth": "wobbly"}),
             roll=wobble(9, 0, 1.1), y=hop(-12, 6) * keys(
                 (0, 1), (1.1, 0)), hip_x=wobble(-14, 0, 1.1), tilt=wobble(14, 0.1, 1), turns=1), 0.6)

    pitching = {
        **RIDE, "roll": 20, "y": -46, "x": 6, "hip_y": gear.DECK_Y - 14, "lean": 18, "eyes": "wide", "mouth": "yawn",
        "foot_x_l": -70, "foot_y_l": -110, "toe_l": 70}
    ride("aniStop", 0.6, (0, RIDE), (0.2, pitching, "out"), (0.42, {**DAZED, "squash": 0.07, "eyes": "squeezed"}, "in"),
         (0.6, DAZED))
    see_stars(ride("aniStoping", 0.9, (0, DAZED), tilt=wave(12), lean=wave(4), nod=wave(4, 1, 0.25) - 4), 0)
    ride("aniTorun", 0.35, (0, {**touch, "eyes": "squeezed", "mouth": "smile"}), (0.35, {**RIDE, "eyes": "keen"}),
         look=wobble(10, 0, 0.35, 2), turns=0.4)
    ride("aniTorush", 0.3, (0, RIDE), (0.3, {**TUCK, "eyes": "starry"}, "back"), turns=1)
    ride("aniRush", 0.4, (0, TUCK), y=hop(-4, 3), roll=wave(1), tilt=wave(2, 2), turns=2)


HOVER = {"look": 6, "mouth": "grin", "foot_x_l": -8, "foot_y_l": -20, "toe_l": 50, "toe_r": 36, "foot_x_r": -8,
         **left(arm=46, elbow=16, hand="open"), **right(arm=62, elbow=56, hand="fist")}


def magic(puppet):
    def flutter(animation, tool, beats):
        for side, sign in SIDES.items():
            animation.scale(f"wing-{side}", 0.82 + wave(0.18, beats), 1)
            animation.rotate(f"wing-{side}", wave(-7 * sign, beats, 0.2))
        return show_gear(animation, MAGIC_GEAR, tool)

    ready = {"look": 6, **apart(4), **right(arm=44, elbow=70, hand="fist")}
    flutter(
        puppet.perform("aniIdle_land", 3.0, (0, ready), blinks=(1.2, ), breath=hop(2.5, 2), tilt=wave(3),
                       elbow_r=wave(14, 3) * during(0.6, 2.8), wrist_r=wave(12, 3, -0.2) * during(0.6, 2.8)), "wand", 2)
    flutter(puppet.perform("aniIdle_fly", 1.6, (0, HOVER), blinks=(0.9,), y=-24 + wave(14), tilt=wave(3, 1, -0.2),
                           foot_x_l=wave(8, 1, -0.2), foot_x_r=wave(8, 1, -0.3), arm_l=wave(8, 1, -0.2)), "wand", 5)
    gliding = {
        **HOVER, "roll": 30, "x": -110, "y": -40, "tilt": -20, "look": 13, "mouth": "laugh", "foot_x_l": -50,
        "foot_y_l": -36, "foot_x_r": -36, "foot_y_r": -8, "toe_l": 80, "toe_r": 60, **left(arm=30, elbow=10),
        **right(arm=106, elbow=20)}
    flutter(puppet.perform("aniMove_fly", 1.2, (0, gliding), y=wave(9), roll=wave(2, 1, 0.2), arm_r=wave(6, 1, -0.2),
                           foot_y_l=wave(10, 2), foot_y_r=wave(-8, 2), arm_l=wave(8)), "net", 5)
    aiming = {
        **HOVER, "look": 13, "eyes": "keen", "mouth": "smirk", **left(arm=48, elbow=-92, hand="fist"), **right(elbow=0)}
    flutter(puppet.perform("aniShot", 1.6, (0, aiming), aiming=True, blinks=(1.2,), tilt=wave(2) - 4,
                           foot_x_l=wave(8), foot_x_r=wave(8, 1, -0.15)), "wand", 5)


def build(path, performers, aiming_arm):
    """Bakes a skeleton with every race and flight animation; returns its path."""
    rig = Rig(path, density=0.75)
    rig.bone("figure", scale=SCALE)
    puppet = Puppet(rig, "figure", sideways=True, aiming_arm=aiming_arm, grips=gear.GRIPS)
    add_bones(rig)
    bodies = {who: dressed_body(who) for who in performers}
    for slot in SLOTS.split():
        bone, pictures = bodies[performers[0]][slot]
        hidden = slot in (*RACE_GEAR, *MAGIC_GEAR, *STARS, "tool")
        rig.slot(slot, pictures or NOTHING, aiming_arm if bone == "arm-r" else bone, shown=not hidden)
    for who, slots in bodies.items():
        rig.skin(who.skin_name, {slot: slots[slot][1] or NOTHING for slot in SLOTS.split()})
    add_outlines(rig)
    race(puppet)
    magic(puppet)
    return rig.bake()


build("game/skeleton/P002/role01-03/role01-03", GIRLS, "g1-sb1")
build("game/skeleton/P002/role04-05/role04-05", BOYS, "boy01-sb")
