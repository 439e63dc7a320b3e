"""Motions: numbers that change over the length of a skeleton animation.

A motion is made by `keys`, `wave`, `hop`, `spin` or `wobble`; motions and plain numbers add and multiply:

    1 + wave(0.04, cycles=2)                                   # breathing
    keys((0, 0), (0.3, -80, "out"), (0.8, 0, "bounce"))         # a jump
"""

import math


def _bounce(p):
    for end, middle, floor in ((1, 0, 0), (2, 1.5, 0.75), (2.5, 2.25, 0.9375), (math.inf, 2.625, 0.984375)):
        if p * 2.75 < end:
            return (p * 2.75 - middle) ** 2 + floor


EASES = {
    "linear": lambda p: p,
    "smooth": lambda p: 0.5 - math.cos(p * math.pi) / 2,
    "in": lambda p: p * p,
    "out": lambda p: 1 - (1 - p) ** 2,
    "snap": lambda p: 1 - (1 - p) ** 4,
    "back": lambda p: 1 + 2.70158 * (p - 1) ** 3 + 1.70158 * (p - 1) ** 2,
    "windup": lambda p: 2.70158 * p**3 - 1.70158 * p**2,
    "elastic": lambda p: 1 - 2 ** (-9 * p) * math.cos(p * 6.5 * math.pi),
    "bounce": _bounce,
    "step": lambda p: 0,
}


class Motion:
    """A function of (seconds, the animation's length). `corners` are moments that sampling must not skip."""

    def __init__(self, function, corners=()):
        self.at = function
        self.corners = tuple(corners)

    def __add__(self, other):
        other = as_motion(other)
        return Motion(lambda t, length: self.at(t, length) + other.at(t, length), self.corners + other.corners)

    def __mul__(self, other):
        other = as_motion(other)
        return Motion(lambda t, length: self.at(t, length) * other.at(t, length), self.corners + other.corners)

    __radd__ = __add__
    __rmul__ = __mul__

    def __neg__(self):
        return self * -1

    def __sub__(self, other):
        return self + -as_motion(other)

    def __rsub__(self, other):
        return -self + other


def as_motion(value):
    """A motion from a motion, a constant or a function of the seconds."""
    if isinstance(value, Motion):
        return value
    if callable(value):
        return Motion(lambda t, length: value(t))
    return Motion(lambda t, length: value)


def keys(*points, ease="smooth"):
    """Passes through (seconds, value[, ease]) points; a point's ease shapes the way TO it."""
    points = [(point[0], point[1], point[2] if len(point) > 2 else ease) for point in points]
    for _, _, name in points:
        if name not in EASES:
            raise ValueError(f"no ease {name!r}; there are {', '.join(EASES)}")
    if any(first[0] > second[0] for first, second in zip(points, points[1:])):
        raise ValueError(f"keys out of order: {[point[0] for point in points]}")

    def at(t, length):
        if t < points[0][0]:
            return points[0][1]
        for (start, before, _), (end, after, name) in zip(points, points[1:]):
            if t < end:
                return before + (after - before) * EASES[name]((t - start) / (end - start))
        return points[-1][1]

    just_before_steps = [time - 0.001 for time, _, name in points if name == "step"]
    return Motion(at, [point[0] for point in points] + just_before_steps)


def wave(amount, cycles=1, phase=0):
    """Swings between -amount and +amount; loops without a jump. `phase` is in cycles."""
    return Motion(lambda t, length: amount * math.sin((t / length * cycles + phase) * math.tau))


def hop(height, times=1, phase=0):
    """Bounces from 0 to `height` and back; upwards is negative."""
    return Motion(lambda t, length: height * abs(math.sin((t / length * times + phase) * math.pi)))


def spin(turns=1):
    """Degrees of a steady clockwise turning."""
    return Motion(lambda t, length: 360 * turns * t / length)


def wobble(amount, start=0, seconds=0.6, cycles=3):
    """A shake that begins at `start` and dies away."""

    def at(t, length):
        p = (t - start) / seconds
        return amount * math.sin(p * cycles * math.tau) * (1 - p) ** 1.5 if 0 <= p <= 1 else 0

    return Motion(at, (start, start + seconds))
