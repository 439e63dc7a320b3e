"""What moves in the town: the bugles, the screen, and the sights around them."""

from baker import *
from common.scenery import face, gold_star, moon, sunburst
from common.title import logo
from common.widgets import SIGNS

FOLDER = "game/skeleton/p032/"
BEAT = 0.5


def bugle(name, side):
    """Fixed at the origin, and sounding to the right; on the `side` -1, the layout turns it over."""
    rig = Rig(FOLDER + "bugle/" + name, density=1.5)
    horn = path("M8 -10C40 -12 60 -20 80 -42V42C60 20 40 12 8 10Z", GOLD).shaded(7)
    rig.part("horn", group(rect(-4, -15, 20, 30, CORAL, 7).shaded(4), horn,
                           stroke("M26 -5Q46 -8 60 -19", WHITE.alpha(0.6), 4),
                           ellipse(80, 0, 16, 44, YELLOW), ellipse(82, 0, 10, 35, ORANGE.dark)), turn=-12)
    run = rig.animation("aniRun", 4 * BEAT).scale("horn", 1 + hop(0.09, 4), 1 + hop(0.16, 4))
    idle = rig.animation("aniIdle", 3).rotate("horn", 26 + wave(2))

    for index, (color, rise) in enumerate(((ROSE, -58), (PURPLE, -12), (WHITE, -36))):
        name = f"note{index}"
        rig.part(name, SIGNS["music"].scale(0.42 * side, 0.42).recolor(color).at(92, -20), pivot=(92, -20))
        start = index * BEAT
        age = keys((start, 0), (start + 1, 1, "out"))
        run.move(name, age * 44, age * rise).rotate(name, wave(14, 2, index / 3))
        run.fade(name, keys((start, 0), (start + 0.1, 1), (start + 0.7, 1), (start + 1, 0)))
        idle.fade(name, 0)
    return rig.bake()


def screen():
    """The show is on while the music plays; without it, the moon sleeps."""
    rig = Rig(FOLDER + "screen/screen", density=1.5)
    glass = box(0, 0, 176, 112, PINK.pale, 12)
    night = group(glass.recolor(NIGHT), moon(30).clip(glass).at(-8, 0), arc(-26, 4, 6, 110, 250, INK, 2.5),
                  [gold_star(size).at(x, y) for x, y, size in ((-64, -32, 8), (60, 30, 9), (-60, 34, 6))])
    rig.part("frame", box(0, 0, 212, 148, CORAL, 26).shaded(6) + box(0, 0, 182, 118, CORAL.dark, 15))
    rig.slot("glass", {"day": glass.inside(sunburst(200, WHITE.alpha(0.6), 10)), "night": night}, "frame")
    run, idle = rig.animation("aniRun", 4 * BEAT), rig.animation("aniIdle", 3).show("glass", "night")

    for index in range(9):
        name, x = f"bar{index}", 18 * index - 72
        rig.part(name, rect(x - 7, 12, 14, 40, CANDY[index % len(CANDY)], 5), pivot=(x, 52))
        run.scale(name, 1, 0.3 + hop(0.7, 2 + index % 3, index * 0.37))
        idle.show(name, None)
    rig.part("logo", logo().fit(160).at(0, -20), pivot=(0, -20))
    run.rotate("logo", wave(3, 2)).squash("logo", wave(0.03, 4))
    idle.show("logo", None)
    rig.part("snore", text("z", 34, -6, 20, WHITE) + text("Z", 52, -24, 26, WHITE), shown=False)
    idle.show("snore", "snore").move("snore", y=wave(4)).fade("snore", 0.6 + wave(0.4))

    spots = [(x, y) for y in (-66, 65) for x in range(-80, 81, 20)]
    spots += [(x, y) for x in (-98, 97) for y in range(-40, 41, 20)]
    for half in range(2):
        name = f"bulbs{half}"
        rig.slot(name, group(circle(x, y, 4.5, YELLOW.pale) for x, y in spots[half::2]), "frame")
        run.fade(name, 0.65 + wave(0.35, 2, half / 2))
        idle.fade(name, 0.3)
    return rig.bake()


def sights():
    """Drawn in their places on the screen, so the rig stands in the upper left corner."""
    rig = Rig(FOLDER + "sights/sights")
    day = rig.animation("aniIdle", 24)

    sun = (1290, 172)
    rig.part("rays", box(0, -52, 10, 18, YELLOW, 5).around(12).at(*sun), pivot=sun)
    rig.part("sun", (circle(0, 0, 38, YELLOW).lit(5) + face(46).at(0, 4)).at(*sun), pivot=sun)
    day.rotate("rays", spin(0.5)).rotate("sun", wave(8, 4))

    envelope = path("M-12 44C-24 26 -42 16 -42 -8A42 42 0 0 1 42 -8C42 16 24 26 12 44Z", RED).inside(
        ellipse(0, -2, 28, 52, WHITE), ellipse(0, -2, 11, 52, RED)).shaded(7)
    basket = group(line([(-10, 44), (-9, 60)], BROWN, 2).mirrored(), emoji("rabbit-face", 22).at(0, 52),
                   rect(-13, 59, 26, 16, WOOD, (2, 2, 7, 7)).shaded(3))
    rig.part("balloon", (basket + envelope).at(58, 190), pivot=(58, 174))
    day.move("balloon", wave(8), wave(12, 3)).rotate("balloon", wave(3, 4))

    for index, (x, y) in enumerate(((130, 420), (560, 384), (850, 384))):
        name = f"butterfly{index}"
        rig.bone(f"flight{index}", (x, y))
        wings = ellipse(6, -4, 7, 6, CANDY[index * 2]) + ellipse(5, 5, 5, 4, WHITE)
        rig.part(name, (wings.mirrored() + box(0, 0, 3, 13, PLUM, 2)).at(x, y), pivot=(x, y), parent=f"flight{index}")
        day.move(f"flight{index}", wave(22, 3, index / 3), wave(10, 7, index / 5))
        day.rotate(f"flight{index}", wave(20, 3, index / 3 + 0.25))
        day.scale(name, 0.7 + wave(0.3, 48), 1)
    return rig.bake()


SHOW_SCREEN, SIGHTS = screen(), sights()
BUGLES = {side: bugle(name, side) for name, side in (("left", -1), ("right", 1))}
