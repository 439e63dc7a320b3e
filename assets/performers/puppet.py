"""The bones of a performer, and how poses move them.

A pose is a dict of the channels in REST and LOOKS. `Puppet.perform` blends from pose to pose, puts the feet where they
are wanted, and lets hair, hat and skirt trail behind.
"""

import math

from baker import *
from baker.motion import Motion, as_motion

from .body import ANKLE_Y, ARM_X, ELBOW_Y, HEAD, HIP_Y, KNEE_Y, LEG_X, NECK_Y, SHOULDER_Y, SIDES, WAIST_Y, WRIST_Y
from .hair import TAIL_ROOT

# Distances in pixels with y downwards; angles in degrees, clockwise but for arms and elbows, which count outwards.
REST = {
    "x": 0, "y": 0, "roll": 0, "squash": 0,  # The whole body, about the point between the feet.
    "hip_x": 0, "hip_y": 0, "hip": 0, "lean": 0, "breath": 0,
    "tilt": 0, "nod": 0, "look": 0,
    "grip": 0,  # At 1 the hands hold on to the puppet's grips, whatever the arms are told.
    **{f"{channel}_{side}": value for side in SIDES for channel, value in
       {"arm": 18, "elbow": -4, "wrist": 0, "shrug": 0, "foot_x": 0, "foot_y": 0, "toe": 0}.items()},
}
LOOKS = {"eyes": "open", "mouth": "smile", "hand_l": "relaxed", "hand_r": "relaxed"}

BLINK_SECONDS = 0.12
TRAIL_SECONDS = 0.13
LEG_BONE = KNEE_Y - HIP_Y
PALM_Y = WRIST_Y + 11


def both(**channels):
    """The same for the left and the right."""
    return {f"{name}_{side}": value for name, value in channels.items() for side in SIDES}


def reach(dx, dy, first, second, bend):
    """The clockwise angles at which two hanging bones end at (dx, dy); `bend` 1 puts the joint to the right."""
    distance = min(math.hypot(dx, dy), first + second - 1e-6)
    at_root = math.acos((first**2 + distance**2 - second**2) / (2 * first * distance))
    at_joint = math.pi - math.acos((first**2 + second**2 - distance**2) / (2 * first * second))
    return math.degrees(-math.atan2(dx, dy) - bend * at_root), math.degrees(bend * at_joint)


def turned(x, y, degrees):
    cos, sin = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    return x * cos - y * sin, x * sin + y * cos


class Puppet:
    """`sideways` bends both knees to the right. `aiming_arm` names a right arm that the game can turn by itself."""

    def __init__(self, rig, parent="root", sideways=False, aiming_arm=None, grips=None):
        self.rig = rig
        self._sideways = sideways
        self._grips = grips
        self.arm_bones = {"l": "arm-l", "r": aiming_arm or "arm-r"}
        self._set_up_arms = {"l": REST["arm_l"], "r": 90 if aiming_arm else REST["arm_r"]}
        rig.bone("shadow", parent=parent)
        rig.bone("body", parent=parent)
        rig.bone("hips", (0, HIP_Y), "body")
        rig.bone("skirt", (0, WAIST_Y), "hips")
        rig.bone("torso", (0, WAIST_Y), "hips")
        rig.bone("back", (0, SHOULDER_Y), "torso")
        rig.bone("head", (0, NECK_Y), "torso")
        rig.bone("face", HEAD, "head")
        rig.bone("hat", (0, HEAD[1] - 70), "head")
        rig.bone("long-hair", (0, HEAD[1] - 40), "head")
        for side, sign in SIDES.items():
            # The game expects an aiming arm to lie level at a rotation of -115, so the shoulder turns back by that.
            bias = 115 if aiming_arm and side == "r" else 0
            shoulder = (sign * ARM_X, SHOULDER_Y)
            rig.bone(f"tail-{side}", (sign * TAIL_ROOT[0], HEAD[1] + TAIL_ROOT[1]), "head")
            rig.bone(f"shoulder-{side}", shoulder, "torso", turn=-sign * self._set_up_arms[side] - bias)
            rig.bone(self.arm_bones[side], shoulder, f"shoulder-{side}", turn=bias)
            rig.bone(f"forearm-{side}", (sign * ARM_X, ELBOW_Y), self.arm_bones[side])
            rig.bone(f"hand-{side}", (sign * ARM_X, WRIST_Y), f"forearm-{side}")
            rig.bone(f"thigh-{side}", (sign * LEG_X, HIP_Y), "hips")
            rig.bone(f"shin-{side}", (sign * LEG_X, KNEE_Y), f"thigh-{side}")
            rig.bone(f"foot-{side}", (sign * LEG_X, ANKLE_Y), f"shin-{side}")

    def perform(self, name, seconds, *poses, blinks=(), aiming=False, **on_top):
        """An animation through (seconds, pose[, ease]) points, with motions added to some channels.

        While `aiming`, the right arm is left to the game.
        """
        animation = self.rig.animation(name, seconds, partial=aiming)
        channels = {channel: keys(*((time, pose.get(channel, rest), *ease) for time, pose, *ease in poses))
                    + on_top.pop(channel, 0) for channel, rest in REST.items()}
        if on_top:
            raise ValueError(f"no channels {', '.join(on_top)}")
        self._move_trunk(animation, channels)
        for side in SIDES:
            self._move_arm(animation, channels, side, turn_shoulder=not (aiming and side == "r"))
            self._move_leg(animation, channels, side)
        self._trail(animation, channels)
        self._change_looks(animation, poses, blinks)
        lift = Motion(lambda t, length: min(0.5, -min(0, channels["y"].at(t, length)) / 220))
        animation.move("shadow", channels["x"]).scale("shadow", 1 - lift)
        return animation

    def _move_trunk(self, animation, c):
        animation.move("body", c["x"], c["y"]).rotate("body", c["roll"]).squash("body", c["squash"])
        animation.move("hips", c["hip_x"], c["hip_y"]).rotate("hips", c["hip"])
        animation.move("torso", y=-c["breath"]).rotate("torso", c["lean"] - c["hip"])
        animation.move("head", y=0.4 * c["nod"]).rotate("head", c["tilt"]).move("face", c["look"], c["nod"])

    def _move_arm(self, animation, c, side, turn_shoulder):
        outwards = -SIDES[side]
        arm, elbow = outwards * c[f"arm_{side}"], outwards * c[f"elbow_{side}"]
        if self._grips:
            arm, elbow = (free * (1 - c["grip"]) + held * c["grip"]
                          for free, held in zip((arm, elbow), self._holding(c, side)))
        if turn_shoulder:
            animation.rotate(self.arm_bones[side], arm - outwards * self._set_up_arms[side])
        animation.move(f"shoulder-{side}", y=-c[f"shrug_{side}"])
        animation.rotate(f"forearm-{side}", elbow)
        animation.rotate(f"hand-{side}", outwards * c[f"wrist_{side}"])

    def _holding(self, c, side):
        """The motions of shoulder and elbow that keep a hand on its grip."""
        def solve(t, length):
            hip_x, hip_y, lean = (c[name].at(t, length) for name in ("hip_x", "hip_y", "lean"))
            x, y = turned(self._grips[side][0] - hip_x, self._grips[side][1] - WAIST_Y - hip_y, -lean)
            return reach(x - SIDES[side] * ARM_X, y + WAIST_Y - SHOULDER_Y, ELBOW_Y - SHOULDER_Y, PALM_Y - ELBOW_Y, -1)

        return Motion(lambda t, length: solve(t, length)[0]), Motion(lambda t, length: solve(t, length)[1])

    def _move_leg(self, animation, c, side):
        sign = SIDES[side]

        def solve(t):
            hip_x, hip_y, hip, foot_x, foot_y, toe = (
                c[name].at(t, animation.length)
                for name in ("hip_x", "hip_y", "hip", f"foot_x_{side}", f"foot_y_{side}", f"toe_{side}"))
            x, y = turned(sign * LEG_X + foot_x - hip_x, 2 * LEG_BONE + foot_y - hip_y, -hip)
            x -= sign * LEG_X
            # Seen from the front, a bent leg mostly looks shorter: it slides up behind the clothes.
            slide = 0 if self._sideways else min(20, 0.8 * max(0, 2 * LEG_BONE - math.hypot(x, y)))
            thigh, shin = reach(x, y + slide, LEG_BONE, LEG_BONE, 1 if self._sideways else sign)
            return -slide, thigh, shin, toe - thigh - shin - hip

        animation.move(f"thigh-{side}", y=lambda t: solve(t)[0])
        for index, bone in enumerate(("thigh", "shin", "foot"), 1):
            animation.rotate(f"{bone}-{side}", lambda t, index=index: solve(t)[index])

    def _trail(self, animation, c):
        def lag(motion, limit):
            motion = as_motion(motion)
            return Motion(lambda t, length: limit * math.tanh(
                (motion.at((t - TRAIL_SECONDS) % length, length) - motion.at(t, length)) / limit))

        head_turn = c["roll"] + c["lean"] + c["tilt"]
        swing = lag(head_turn - 0.5 * (c["x"] + c["hip_x"]), 16)
        falling = -lag(c["y"] + c["hip_y"] - 2 * c["breath"], 30)
        for side, sign in SIDES.items():
            animation.rotate(f"tail-{side}", swing - 0.3 * head_turn - 0.7 * sign * falling)
        animation.rotate("long-hair", 0.5 * swing - 0.5 * c["tilt"])
        animation.rotate("hat", 0.15 * swing).move("hat", y=-0.12 * falling)
        animation.rotate("skirt", 0.4 * lag(c["roll"] + c["hip"] - c["hip_x"], 12))
        animation.scale("skirt", 1 + 0.003 * falling, 1 - 0.003 * falling)
        animation.rotate("back", 0.4 * swing).scale("back", 1 + 0.004 * falling + wave(0.04, 2), 1)

    def _change_looks(self, animation, poses, blinks):
        """A pose's face and hands appear on the way to it."""
        times = [0, *(before[0] + 0.4 * (after[0] - before[0]) for before, after in zip(poses, poses[1:]))]
        for channel, rest in LOOKS.items():
            changes = [(time, pose[1].get(channel, rest)) for time, pose in zip(times, poses)]
            for blink in blinks if channel == "eyes" else ():
                look = [name for time, name in sorted(changes) if time <= blink][-1]
                changes += [(blink, "shut"), (blink + BLINK_SECONDS, look)]
            animation.show(channel.replace("_", "-"), *changes)
