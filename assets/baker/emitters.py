"""Particle systems. As in the game, y runs upwards and an angle of 90 degrees points up."""

import plistlib
import posixpath

from .jobs import file
from .palette import WHITE, Color

FOREVER = -1
CHANNELS = ("Red", "Green", "Blue", "Alpha")
GL_ONE, GL_ONE_MINUS_SRC_ALPHA = 1, 771


def particles(path, texture, count, *, duration=0.1, life=0.8, size=32, end_size=None, angle=(90, 180), speed=0,
              gravity=(0, 0), outwards=0, sideways=0, area=(0, 0), color=WHITE, end_color=None,
              motley=0, fade=True, rotation=0, end_rotation=None, orbit=None, add=False):
    """A particle system whose `texture` lies in the same folder or below it.

    Life, sizes, angle, speed, accelerations and rotations are each a number or (middle, spread). `count` particles
    are born within `duration`; with FOREVER, that many are alive at a time. `area` is half the size of the box in
    which they are born; `motley` (0 to 1, or three such) varies their colours. With `orbit`, which is (start radius,
    end radius, degrees a second), they circle instead of flying.
    """
    start = Color(color)
    end = Color(end_color or color).alpha(0) if fade else Color(end_color or color)
    spread = (*(motley if isinstance(motley, tuple) else [motley] * 3), 0)
    settings = {
        "textureFileName": posixpath.relpath(texture, posixpath.dirname(path)),
        "maxParticles": count,
        "emissionRate": count / (_ranged(life)[0] if duration == FOREVER else duration),
        "duration": float(duration),
        "emitterType": 1 if orbit else 0,
        "blendFuncSource": GL_ONE,
        "blendFuncDestination": GL_ONE if add else GL_ONE_MINUS_SRC_ALPHA,
        **_with_variance("particleLifespan", life),
        **_with_variance("startParticleSize", size),
        **_with_variance("finishParticleSize", size if end_size is None else end_size),
        **_with_variance("angle", angle),
        **_with_variance("speed", speed),
        **_with_variance("radialAcceleration", outwards, "radialAccelVariance"),
        **_with_variance("tangentialAcceleration", sideways, "tangentialAccelVariance"),
        **_with_variance("rotationStart", rotation),
        **_with_variance("rotationEnd", rotation if end_rotation is None else end_rotation),
        **_by_suffix("gravity", "xy", gravity),
        **_by_suffix("sourcePositionVariance", "xy", area),
        **_by_suffix("startColor", CHANNELS, [channel / 255 for channel in start.rgba]),
        **_by_suffix("finishColor", CHANNELS, [channel / 255 for channel in end.rgba]),
        **_by_suffix("startColorVariance", CHANNELS, spread),
        **_by_suffix("finishColorVariance", CHANNELS, spread),
    }
    for key, value in zip(("maxRadius", "minRadius", "rotatePerSecond"), orbit or ()):
        settings.update(_with_variance(key, value))
    return file(path, plistlib.dumps(settings))


def _ranged(value):
    return value if isinstance(value, tuple) else (value, 0)


def _with_variance(key, value, variance_key=None):
    middle, spread = _ranged(value)
    return {key: float(middle), variance_key or f"{key}Variance": float(spread)}


def _by_suffix(key, suffixes, values):
    return {key + suffix: round(float(value), 4) for suffix, value in zip(suffixes, values)}
