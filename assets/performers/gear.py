"""What the performers ride, wear and hold in the race and in the magic show, drawn on the standing body."""

from baker import *

from .body import ARM_X, HEAD, WRIST_Y
from .wardrobe import dome_hat

DECK_Y = -46
WHEELS = {"rear": (-112, -31), "front": (132, -31)}
GRIPS = {"l": (62, -246), "r": (128, -258)}
WAND_TIP = (ARM_X, WRIST_Y + 92)


def wheel(who, centre):
    spokes = line([(0, -12), (0, -14)], who.color, 8).around(5)
    return group(circle(0, 0, 31, SLATE), circle(0, 0, 22, WHITE), spokes).at(*centre)


def scooter(who):
    color = who.color
    tread = rect(-70, DECK_Y, 130, 5, INK.alpha(0.5), 2)
    deck = rect(-96, DECK_Y, 176, 22, color, 11).inside(rect(-96, -32, 176, 10, color.shade), tread)
    mudguard = arc(*WHEELS["rear"], 39, -70, 80, color, 11) + line([(-112, -31), (-84, -34)], color.shade, 12)
    neck = stroke("M70 -36Q92 -40 96 -64Q100 -84 122 -90", color, 19)
    column = line([WHEELS["front"], (97, -250)], SILVER.shade, 13) + line([(126, -70), (111, -162)], color, 21)
    handlebar = line(GRIPS.values(), SLATE, 13) + circle(96, -264, 10, GOLD).lit()
    lamp = path("M116 -158Q130 -176 146 -172V-140Q130 -136 116 -150Z", WHITE) + ellipse(146, -156, 7, 16, YELLOW)
    hubs = [circle(*centre, 7, GOLD) for centre in WHEELS.values()]
    return group(mudguard, neck, deck, column, lamp, handlebar, hubs)


def helmet(who):
    shell = dome_hat(who.color, stroke("M30 -50Q36 -110 14 -146", WHITE, 26), star(-48, -98, 19, WHITE), top=-142,
                     half_width=112, rim=-44)
    return (shell + stroke("M-108 -46Q10 -70 122 -46", who.color.shade, 13)).at(*HEAD)


def wand():
    x, y = WAND_TIP
    return line([(x, WRIST_Y + 6), (x, y)], CREAM, 9) + star(0, 0, 27, YELLOW).lit().rotate(180).at(x, y)


def net():
    bag = path("M0 -52C-90 -56 -112 -10 -104 0C-112 10 -90 56 0 52Z", WHITE.alpha(0.5))
    threads = line([(-150, -60), (-30, 60)], WHITE, 2).repeat(9, 18)
    hoop = ellipse(0, 0, 34, 54, WHITE.alpha(0.3)) + stroke("M0 -54A34 54 0 0 0 0 54A34 54 0 0 0 0 -54", GOLD, 9)
    head = (bag.inside(threads, threads.scale(1, -1)) + hoop).rotate(14).at(ARM_X - 13, WRIST_Y + 118)
    return line([(ARM_X, WRIST_Y + 6), (ARM_X, WRIST_Y + 64)], WOOD, 9) + head


def dizzy_star():
    return star(0, 0, 24, YELLOW).lit().bordered(3)
