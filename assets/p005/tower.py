"""The tower, standing on its origin: a keep between two turrets, each with a place for a window and an ornament."""

from baker import *
from baker.motion import keys, wave, wobble
from baker.rig import Rig, framed
from common.scenery import bulb, bush, flower, sparkle

from .decorations import ORNAMENT_SIZE, WINDOW_SIZE, arch

TURRET_X = 168
WINDOWS = {"chuang01": (-TURRET_X, -150), "chuang02": (0, -282), "chuang03": (TURRET_X, -150)}
ORNAMENTS = {"zhuangshi01": (-TURRET_X, -432), "zhuangshi02": (0, -566), "zhuangshi03": (TURRET_X, -432)}


def wall(width, height, color, bricks):
    half = width / 2
    stones = [box(x, y, 30, 15, color.shade.mix(color, 0.3), 6) for x, y in bricks]
    return rect(-half, -height, width, height, color).inside(
        rect(half - 22, -height, 22, height, color.shade), rect(10 - half, -height, 9, height, color.light),
        rect(-half, -height, width, 34, color.shade), stones)


def roof(half, height, color):
    """With its eaves on the origin."""
    cone = path(f"M{-half} 0Q{-half * 0.3} {-height * 0.4} -7 {-height}H7Q{half * 0.3} {-height * 0.4} {half} 0Z",
                color, (-half, -height, 2 * half, height))
    tiles = [arc(x + row % 2 * 14, -row * 24 - 30, 14, 100, 260, color.light, 3.5)
             for row in range(4) for x in range(-112, 113, 28)]
    shadow = path(f"M2 {-height}Q{half * 0.14} {-height * 0.4} {half * 0.6} 0H{half}V{-height}Z", INK.alpha(0.12))
    frill = circle(18 - half, 9, 12, WHITE).repeat(9, (2 * half - 36) / 8)
    return group(cone.inside(tiles, shadow), frill, box(0, 0, 2 * half + 8, 18, color.shade, 9))


def door():
    planks = [box(x, 0, 3, 130, BROWN.alpha(0.5)) for x in (-19, 0, 19)]
    return group(arch(102, 134, LILAC).shaded(6).at(0, -79), arch(78, 120, WOOD).inside(planks).at(0, -74),
                 heart(0, -102, 13, CREAM), circle(22, -64, 6, YELLOW).lit())


def ivy(side):
    stem = [(238, -20), (246, -60), (236, -100), (246, -140), (240, -176)]
    leaves = [ellipse(x + turn * 9, y, 12, 7, GRASS if turn > 0 else GREEN).rotate(-30 * turn, (x, y))
              for x, y in stem[1:] for turn in (-1, 1)]
    return group(curve(stem, GREEN.shade, 4), leaves, flower(9, ROSE).at(243, -80), flower(9, WHITE).at(241, -122)
                 ).scale(side, 1)


def building():
    turret = wall(152, 252, PINK.light, [(-38, -58), (-20, -40), (34, -52)]) + roof(92, 124, PURPLE).at(0, -252)
    keep = group(wall(196, 380, CREAM, [(-66, -150), (64, -130), (-70, -64), (70, -48)]),
                 box(0, -190, 208, 18, GOLD, 9).shaded(5), roof(118, 130, ROSE).at(0, -380), door())
    steps = box(0, -12, 512, 26, LILAC, 10).shaded(7) + box(0, -8, 130, 18, LILAC.light, 8)
    return group(turret.at(-TURRET_X, 0), turret.at(TURRET_X, 0), keep, ivy(-1), ivy(1), steps,
                 bush(84, blossom=PINK).at(-104, 1).mirrored())


def around(centre, size):
    return (centre[0] - size[0] / 2, centre[1] - size[1] / 2, *size)


def bare_window():
    hole = arch(84, 108, LILAC.alpha(0.45))
    return hole + hole.traced(PURPLE, 5, (11, 11)) + sparkle(17)


def bare_peak():
    """The finial, and above it the place where an ornament will stand, drawn as the empty windows are."""
    place = circle(0, -10, 32, LILAC.alpha(0.4))
    pole = line([(0, 46), (0, 24)], PURPLE.alpha(0.7), 5)
    return group(circle(0, 56, 11, GOLD).lit(), pole, place, place.traced(PURPLE, 5, (10, 10)), sparkle(13).at(0, -10))


def garland(phase):
    """Every other bulb along the eaves."""
    eaves = [(-TURRET_X, -252, 80), (0, -380, 104), (TURRET_X, -252, 80), (0, -190, 90)]
    return group(bulb(8, CANDY[index].light).at(x - half + index * half * 0.4, y)
                 for x, y, half in eaves for index in range(phase, 6, 2))


rig = Rig("game/skeleton/p005/tower/tower")
rig.part("building", building())
for name, centre in WINDOWS.items():
    rig.part(f"{name}-glow", glow(*centre, 105, YELLOW, 0.95), centre, "building", opacity=0)
for name, centre in WINDOWS.items():
    rig.part(name, framed(around(centre, WINDOW_SIZE), bare_window().at(*centre)), centre, "building")
for name, (x, y) in ORNAMENTS.items():
    rig.part(name, framed(around((x, y), ORNAMENT_SIZE), bare_peak().at(x, y)), (x, y + 58), "building")
for phase in (0, 1):
    rig.slot(f"garland-{phase}", garland(phase), "building", opacity=0)

waking = rig.animation("aniWindow", 1.2).squash("building", wobble(0.03, 0, 0.8, 2))
for name in WINDOWS:
    waking.fade(f"{name}-glow", keys((0, 0), (0.4, 1))).scale(name, 1 + wobble(0.18, 0, 0.9, 2))

shining = rig.animation("aniLight", 2)
for index, (window, ornament) in enumerate(zip(WINDOWS, ORNAMENTS)):
    shining.fade(f"{window}-glow", 1).scale(f"{window}-glow", 1.1 + wave(0.1, 1, index / 3))
    shining.rotate(ornament, wave(8, 1, index / 3))
for phase in (0, 1):
    shining.fade(f"garland-{phase}", 0.7 + wave(0.3, 2, phase / 2))

TOWER = rig.bake()
