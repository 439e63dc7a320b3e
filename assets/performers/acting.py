"""What a performer does on the stage and at home. Each act but the loops ends at rest, so that any can follow any."""

from baker import *

from .cast import LEO, MEI, NICO, POPPY, ZURI
from .puppet import both

STAND = {}
CROUCH = {"hip_y": 14, "squash": 0.05, "nod": 4, "eyes": "happy", **both(arm=30, elbow=-30, hand="fist")}
HOORAY = {"eyes": "happy", "mouth": "laugh", "nod": -5, **both(arm=112, elbow=22, shrug=3, hand="open")}
HAND_ON_HIP = {"arm": 48, "elbow": -92, "wrist": -10, "hand": "fist"}
SLUMP = {"eyes": "sad", "mouth": "sad", "nod": 9, "breath": -4, **both(arm=6, elbow=-16, shrug=-3)}


def left(**channels):
    return {f"{name}_l": value for name, value in channels.items()}


def right(**channels):
    return {f"{name}_r": value for name, value in channels.items()}


def apart(distance):
    return {"foot_x_l": -distance, "foot_x_r": distance}


def during(start, end, fade=0.2):
    """1 between two moments and 0 outside them: multiply a motion by it."""
    return keys((start, 0), (start + fade, 1), (end - fade, 1), (end, 0))


# The length of each one's idling, the pose that they drift into, and how they fidget in it.
HABITS = {
    POPPY: (3.4, {"mouth": "grin", **both(arm=26, elbow=-40)}, {"hip": wave(4, 3), "tilt": wave(5, 3, -0.1)}),
    MEI: (3.8, {"look": -7, "tilt": -5, "nod": -3, **both(arm=8, elbow=-34)}, {"squash": hop(-0.02, 4)}),
    ZURI: (3.1, {"eyes": "happy", "tilt": 3, "foot_x_r": 5},
           {"toe_r": hop(-16, 7), "nod": hop(4, 7), "hip_y": hop(3, 7)}),
    LEO: (3.6, {"mouth": "smirk", "breath": 2, **both(arm=40, elbow=-76, hand="fist")},
          {"look": wave(9, 2), "tilt": wave(3, 2)}),
    NICO: (4.1, {"look": 7, "nod": -5, "tilt": 5, "mouth": "oh"},
           {"lean": wave(2.5, 3), "arm_l": wave(8, 3), "arm_r": wave(-8, 3)}),
}


def idle(puppet, who):
    """At a pace of their own, so that the five never move in step."""
    seconds, habit, motions = HABITS[who]
    start, end = 0.3 * seconds, 0.92 * seconds
    fidgets = {channel: motion * during(start, end, 0.4) for channel, motion in motions.items()}
    breathing = {"breath": hop(2.5, 2), "hip_x": wave(2), **both(elbow=hop(4, 2), shrug=hop(1, 2))}
    puppet.perform("aniIdle", seconds, (0, STAND), (start, STAND), (start + 0.5, habit), (end - 0.5, habit),
                   (end, STAND), (seconds, STAND), blinks=(0.2 * seconds, 0.94 * seconds), **fidgets, **breathing)


def jump_for_joy(puppet):
    flying = {
        **HOORAY, "y": -52, "squash": -0.04, "foot_y_l": -14, "foot_y_r": -14, "toe_l": -24, "toe_r": 24, **apart(12)}
    landed = {**HOORAY, "hip_y": 12, "squash": 0.05, **both(arm=80, elbow=40)}
    puppet.perform("aniHappy01", 1.6, (0, STAND), (0.18, CROUCH), (0.42, {**flying, "tilt": 6}, "out"),
                   (0.64, landed, "in"), (0.88, {**flying, "tilt": -6}, "out"), (1.1, landed, "in"),
                   (1.3, {**HOORAY, **both(arm=60)}), (1.6, STAND))


def clap(puppet):
    glad = {"eyes": "happy", "mouth": "grin"}
    wide = {**glad, **both(arm=30, elbow=-176, wrist=-10, hand="open")}
    together = {**glad, "hip_y": 5, **both(arm=14, elbow=-124, wrist=-44, hand="relaxed")}
    claps = [(0.3 + 0.16 * beat, together if beat % 2 else wide) for beat in range(8)]
    sway = wave(1, 2) * during(0.1, 1.7)
    puppet.perform("aniHappy02", 1.8, (0, STAND), *claps, (1.8, STAND), hip_x=6 * sway, lean=3 * sway, tilt=7 * sway)


def sigh(puppet):
    breath_in = {**SLUMP, "nod": 0, "breath": 4, "mouth": "wobbly", **both(shrug=5, arm=12)}
    breath_out = {**SLUMP, "eyes": "crying", "mouth": "oh", "nod": 12, "tilt": -7, "hip_y": 4}
    puppet.perform("aniUnhappy", 2.8, (0, SLUMP), (0.3, SLUMP), (0.9, breath_in), (1.5, breath_out), (1.9, breath_out),
                   (2.4, {**SLUMP, "tilt": 3}), (2.8, SLUMP), foot_x_r=wave(5, 3) * during(1.4, 2.7))


def sob(puppet):
    rubbing = {"eyes": "crying", "mouth": "wail", "nod": 8, **both(arm=112, elbow=112, hand="fist")}
    peeping = {**rubbing, "eyes": "sad", "mouth": "wobbly", **both(arm=84, elbow=132)}
    puppet.perform("aniUnhappying", 2.4, (0, rubbing), (1.3, rubbing), (1.6, peeping), (2.1, peeping), (2.4, rubbing),
                   breath=hop(3, 6), tilt=wave(4), wrist_l=wave(18, 6), wrist_r=wave(-18, 6), hip_y=hop(3, 6))


def dangle(puppet):
    held = {
        "eyes": "wide", "mouth": "laugh", "y": -10, "toe_l": -30, "toe_r": 30, **both(arm=82, elbow=14, hand="open")}
    puppet.perform("aniBehold", 1.0, (0, held), (0.5, held), (0.6, {**held, "eyes": "happy"}),
                   (1.0, {**held, "eyes": "happy"}), hip=wave(6), tilt=wave(-4), foot_y_l=-12 + wave(12, 2),
                   foot_y_r=-12 - wave(12, 2), foot_x_l=wave(-12) - 6, foot_x_r=wave(-12) + 6,
                   **both(arm=wave(16, 2), elbow=wave(18, 2, -0.2)))


def strut(puppet):
    def step(phase):
        return lambda t: min(0, wave(-24, 1, phase).at(t, 0.6))

    puppet.perform("aniMove", 0.6, (0, {"mouth": "grin", **both(arm=24, elbow=-20)}), y=hop(-8, 2), hip_x=wave(5),
                   hip=wave(4), lean=wave(-2), tilt=wave(4, 1, -0.1), foot_y_l=step(0), foot_y_r=step(0.5),
                   arm_l=wave(-14), arm_r=wave(14), elbow_l=wave(-22), elbow_r=wave(22))


# What the three buttons of the catwalk ask for.
POSES = {
    "aniPose01": {
        "eyes": "wink", "mouth": "grin", "tilt": 9, "look": 4, "hip_x": -9, "hip": 5, "lean": 4, "foot_x_r": 16,
        "toe_r": -14, "foot_y_r": -4, **left(**HAND_ON_HIP), **right(arm=84, elbow=66, hand="peace")},
    "aniPose02": {"eyes": "starry", "mouth": "laugh", "nod": -4, **apart(26), **both(arm=118, elbow=4, hand="open")},
    "aniPose03": {
        "eyes": "shut", "mouth": "kiss", "hip_x": -6, "hip": -8, "tilt": -5, "lean": -5, "foot_x_r": 78,
        "foot_y_r": -34, "toe_r": -14, **left(arm=62, elbow=24, wrist=20, hand="open"),
        **right(arm=104, elbow=12, wrist=-24)},
}


def strike_poses(puppet):
    for name, pose in POSES.items():
        puppet.perform(name, 1.7, (0, STAND), (0.16, CROUCH), (0.45, pose, "back"), (1.35, pose), (1.7, STAND),
                       breath=hop(2, 2)).event(0.6, "pose")


def punch_the_air(puppet):
    ready = {"eyes": "keen", "mouth": "grin", "hip_y": 10, "lean": 3, **both(arm=40, elbow=116, hand="fist")}
    # The other fist pulls down as one shoots up: "Yes!"
    punch = {**ready, "eyes": "wink", "mouth": "laugh", "hip_y": 0, "y": -18, "lean": -8, "tilt": -8,
             **left(arm=16, elbow=-58), **right(arm=128, elbow=8, shrug=5)}
    puppet.perform("aniCheer01", 1.3, (0, STAND), (0.25, ready), (0.42, punch, "snap"), (0.62, ready),
                   (0.8, punch, "snap"), (0.95, punch), (1.3, STAND))


def dance(puppet):
    def groove(sign, high, low):
        return {
            "eyes": "happy", "mouth": "laugh", "hip_x": -12 * sign, "hip": 7 * sign, "lean": -6 * sign,
            "tilt": -6 * sign, "look": 7 * sign, **apart(10), **high(arm=124, elbow=6, hand="point"),
            **low(arm=40, elbow=-84, hand="fist")}

    beats = [(0.3 + 0.36 * beat, groove(1, right, left) if beat % 2 else groove(-1, left, right), "back")
             for beat in range(4)]
    puppet.perform("aniCheer02", 1.9, (0, STAND), *beats, (1.55, beats[-1][1]), (1.9, STAND),
                   hip_y=hop(8, 5) * during(0, 1.7))


def leap(puppet):
    star_jump = {**HOORAY, "eyes": "starry", "y": -72, "toe_l": -10, "toe_r": 10, **both(foot_y=-21), **apart(66)}
    tada = {"eyes": "happy", "mouth": "laugh", "tilt": 6, **apart(14), **both(arm=72, elbow=20, hand="open")}
    puppet.perform("aniCheer03", 2.0, (0, STAND), (0.3, {**CROUCH, "hip_y": 24, "eyes": "squeezed"}),
                   (0.62, star_jump, "out"), (0.74, star_jump),
                   (1.0, {**CROUCH, "mouth": "laugh", **apart(14), **both(arm=70, elbow=0)}, "in"),
                   (1.25, tada, "back"), (1.7, tada), (2.0, STAND), **both(wrist=wave(24, 12) * during(1.1, 1.8, 0.1)))


def yawn(puppet):
    stretch = {"eyes": "shut", "mouth": "yawn", "nod": -6, "tilt": 7, "lean": 4, "breath": 4,
               **left(arm=116, elbow=30, hand="fist"), **right(arm=-104, elbow=-91, wrist=-50, hand="open")}
    droop = {"eyes": "sleepy", "mouth": "oh", "nod": 8, "tilt": -7, "lean": -3, "hip_y": 7, **both(arm=4, shrug=-4)}
    puppet.perform("aniWeary", 2.8, (0, STAND), (0.25, {"eyes": "sleepy"}), (0.8, stretch), (1.3, stretch),
                   (1.8, droop), (2.3, {**droop, "eyes": "shut", "tilt": -11}),
                   (2.5, {"eyes": "wide", "mouth": "oh"}, "back"), (2.8, STAND))


def say_hello(puppet):
    hello = {"mouth": "laugh", "tilt": -7, "lean": -4, "hip_x": 5, **right(arm=98, elbow=42, hand="open")}
    waving = during(0.3, 1.6)
    puppet.perform("aniSayhello", 1.9, (0, STAND), (0.35, hello, "back"), (0.8, hello),
                   (1.5, {**hello, "eyes": "happy"}), (1.9, STAND), elbow_r=wave(22, 5) * waving,
                   wrist_r=wave(16, 5, -0.15) * waving)


def urge_on(puppet):
    eager = {"eyes": "keen", "mouth": "laugh", **apart(8), **both(arm=42, elbow=104, hand="fist")}
    pumping = during(0.2, 1.8)
    puppet.perform("aniIncite", 2.1, (0, STAND), (0.3, eager, "back"), (1.3, eager),
                   (1.7, {**eager, "eyes": "wink", "mouth": "grin"}), (2.1, STAND), arm_l=wave(24, 4) * pumping,
                   arm_r=wave(-24, 4) * pumping, elbow_l=wave(-18, 4) * pumping, elbow_r=wave(18, 4) * pumping,
                   hip_y=hop(9, 8) * pumping, tilt=wave(5, 4) * pumping, lean=wave(3, 4) * pumping)


def rehearse(puppet, who):
    """Gives the puppet every animation."""
    idle(puppet, who)
    for act in (jump_for_joy, clap, sigh, sob, dangle, strut, strike_poses, punch_the_air, dance, leap, yawn, say_hello,
                urge_on):
        act(puppet)
