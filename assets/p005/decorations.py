"""What the child puts on the tower: six windows, each dark and lit, and six ornaments for the roofs."""

from baker import *
from common.scenery import face, gold_star, scallop, sparkle

FOLDER = "game/P005_movie"
WINDOW_SIZE = (124, 136)
ORNAMENT_SIZE = (124, 124)


def pane(outline, lit, *bars):
    """Glass in the outline, which is a function of the paint."""
    if lit:
        return outline(radial(WHITE, YELLOW.light, GOLD, radius=0.62)).inside(bars)
    glint = line([(-34, 6), (6, -34)], WHITE.alpha(0.35), 10) + line([(-26, 20), (20, -26)], WHITE.alpha(0.3), 4)
    return outline(linear(INDIGO, BLUE.light)).inside(glint, bars)


def cross(color, y=0):
    return box(0, 0, 6, 130, color) + box(0, y, 130, 6, color)


def arch(width, height, paint):
    return rect(-width / 2, -height / 2, width, height, paint, (width / 2, width / 2, 6, 6))


def flower_box_window(lit):
    blooms = emoji("cherry-blossom", 30).at(-30, 33).repeat(3, 30)
    return group(arch(92, 112, CORAL).shaded(6).at(0, -8),
                 pane(lambda paint: arch(70, 92, paint), lit, cross(CREAM, -8)).at(0, -7),
                 ellipse(-26, 42, 24, 11, GREEN).mirrored(), blooms, box(0, 54, 104, 22, WOOD, 8).shaded(6))


def heart_window(lit):
    return group(heart(0, 0, 60, ROSE).shaded(7),
                 pane(lambda paint: heart(0, 0, 45, paint), lit, cross(PINK.light, -4)), emoji("ribbon", 40).at(0, -40))


def star_window(lit):
    return group(star(0, 4, 70, ORANGE, inner=0.62, r=16).shaded(7),
                 pane(lambda paint: star(0, 4, 49, paint, inner=0.62, r=10), lit), face(40).at(0, 8) if lit else None)


def daisy_window(lit):
    return group(scallop(0, 0, 49, 9, PURPLE).shaded(7), circle(0, 0, 42, LILAC.light),
                 pane(lambda paint: circle(0, 0, 35, paint), lit, cross(LILAC.light).rotate(45)),
                 circle(0, 0, 8, YELLOW).lit())


def shutter_window(lit):
    shutter = box(-46, 0, 28, 96, GREEN, 8).shaded(5) + heart(-47, -14, 8, MINT.pale) + heart(-47, 14, 8, MINT.pale)
    return group(box(0, 0, 76, 100, WHITE, 8), pane(lambda paint: box(0, 0, 58, 84, paint, 6), lit, cross(WHITE)),
                 shutter.mirrored(), polygon([(-54, -44), (0, -68), (54, -44)], RED, 7).shaded(6),
                 box(0, 54, 96, 14, RED, 7).shaded(4))


def cat_window(lit):
    ear = group(polygon([(-52, -12), (-48, -64), (-8, -38)], TEAL, 10),
                polygon([(-43, -28), (-42, -50), (-24, -38)], PINK, 5))
    whiskers = line([(-58, 8), (-38, 13)], WHITE, 3.5) + line([(-57, 27), (-38, 23)], WHITE, 3.5)
    return group(ear.mirrored(), ellipse(0, 8, 57, 52, TEAL).shaded(7),
                 pane(lambda paint: ellipse(0, 8, 44, 39, paint), lit), whiskers.mirrored(), face(54).at(0, 10))


def on_pole(motif, height=-12):
    foot = box(0, 54, 34, 14, GOLD, 7).shaded(4) + circle(0, 42, 9, GOLD).lit()
    return group(line([(0, 50), (0, height)], GOLD.shade, 7), foot, motif)


def pennant():
    cloth = path("M0 -50C20 -60 34 -38 60 -44L48 -24L60 -2C34 4 20 -18 0 -8Z", ROSE, (0, -56, 60, 58))
    return on_pole(cloth.shaded(6) + heart(25, -28, 11, WHITE) + circle(0, -53, 8, YELLOW).lit(), -50)


def pinwheel():
    sails = [(path("M0 0L0 -46Q32 -40 26 -12Z", color) + path("M0 0L0 -46Q14 -24 12 -6Z", color.light))
             .rotate(60 * turn) for turn, color in enumerate(RAINBOW)]
    return on_pole(group(sails, circle(0, 0, 8, WHITE).lit()).at(0, -14))


def sleepy_moon():
    crescent = circle(0, 0, 44, YELLOW).cut(circle(24, -14, 34, WHITE)).shaded(6)
    sleep = arc(-24, 2, 7, 110, 250, INK, 3.5) + ellipse(-20, 20, 7, 5, ROSE.alpha(0.5))
    return on_pole(group(crescent, sleep, star(24, -14, 17, SKY).lit()).at(0, -12), 24)


def crystal():
    gem = polygon([(-24, -52), (24, -52), (44, -24), (0, 34), (-44, -24)], TEAL, 6).inside(
        polygon([(-44, -24), (-16, -24), (0, 34)], MINT), polygon([(-16, -24), (16, -24), (0, 34)], MINT.mix(TEAL)),
        rect(-44, -54, 88, 30, MINT), polygon([(-16, -24), (0, -54), (16, -24)], MINT.pale))
    return on_pole(gem + sparkle(13).at(30, -44), 20)


WINDOWS = (flower_box_window, heart_window, star_window, daisy_window, shutter_window, cat_window)
ORNAMENTS = (on_pole(gold_star(54).at(0, -8) + face(40).at(0, -4)), pennant(), sleepy_moon(), pinwheel(), crystal(),
             on_pole(emoji("rooster", 94).at(0, -13), 30))


def window_picture(number, lit):
    path_in_pack = f"{FOLDER}/windows/{number:02}_{'on' if lit else 'off'}.png"
    return picture(path_in_pack, WINDOW_SIZE, WINDOWS[number - 1](lit), centred=True)


WINDOW_PICTURES = [window_picture(number, False) for number in range(1, len(WINDOWS) + 1)]
LIT_WINDOW_PICTURES = [window_picture(number, True) for number in range(1, len(WINDOWS) + 1)]
ORNAMENT_PICTURES = [picture(f"{FOLDER}/roof/{number:02}.png", ORNAMENT_SIZE, ornament, centred=True)
                     for number, ornament in enumerate(ORNAMENTS, 1)]
