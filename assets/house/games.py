"""The six games as the child knows them in a house: each has a colour and an emblem."""

from typing import NamedTuple

from baker import *
from common.scenery import sparkle


class Game(NamedTuple):
    number: int
    color: Color
    drawing: Shape

    def emblem(self, size):
        return self.drawing.fit(size)


def hair_dryer():
    return group([curve([(44, y), (54, y - 4), (64, y + 2)], SKY, 5) for y in (-32, -18, -4)],
                 line([(-22, -6), (-30, 42)], PURPLE, 19), circle(-26, 18, 4, YELLOW),
                 polygon([(-20, -46), (32, -34), (32, -2), (-20, 10)], ROSE, 4), circle(-22, -18, 28, ROSE),
                 box(32, -18, 12, 40, PURPLE, 5), circle(-22, -18, 16, CREAM), heart(-22, -17, 9, BERRY))


def scooter():
    return group(line([(32, 32), (20, -42)], GREY, 9), line([(6, -44), (34, -44)], RED, 11),
                 line([(-36, 30), (8, 30), (27, 6)], ORANGE, 13),
                 (circle(-38, 36, 17, NIGHT) + circle(-38, 36, 8, YELLOW)).repeat(2, 72),
                 line([(-40, -14), (-8, -14)], SKY, 6), line([(-50, 2), (-14, 2)], SKY, 6))


def camera():
    return group(box(0, -30, 40, 22, INDIGO, 7), box(-32, -28, 15, 12, RED, 4),
                 box(0, 6, 98, 68, INDIGO, 15).inside(box(0, 8, 100, 32, SKY)), circle(0, 7, 27, WHITE),
                 circle(0, 7, 19, NIGHT).shiny(size=1.6), sparkle(20, GOLD).at(40, -32))


def palette():
    board = blob([(0, -42), (44, -26), (48, 10), (22, 12), (14, 40), (-30, 34), (-50, -4)], WOOD.light)
    paints = [circle(x, y, 9.5, color)
              for (x, y), color in zip(((-30, -8), (-8, -25), (20, -22), (-20, 19)), (RED, YELLOW, GREEN, BLUE))]
    return group(board.shaded(5), paints, line([(46, 44), (16, 8)], PURPLE, 8),
                 ellipse(0, 0, 8, 14, ROSE).rotate(-40).at(10, 0))


def magic_hat():
    ear = ellipse(0, 0, 9, 24, PINK).inside(ellipse(0, 2, 4, 16, ROSE)).rotate(-12).at(-12, -28)
    return group(ear.mirrored(), rect(-28, -4, 56, 50, NIGHT, (0, 0, 12, 12)), box(0, 12, 56, 12, RED),
                 box(0, -2, 86, 13, INDIGO, 6), star(38, -32, 15, GOLD), star(-38, -26, 10, GOLD))


def three_gems():
    def gem(color):
        return polygon([(-14, -19), (14, -19), (26, -5), (0, 23), (-26, -5)], color,
                       3).inside(rect(-30, -22, 60, 17, color.light),
                                 polygon([(10, -5), (28, -5), (0, 24)], color.shade))

    return group(gem(RED).at(0, -22), gem(BLUE).at(-27, 20), gem(GREEN).at(27, 20))


GAMES = (Game(1, ROSE, hair_dryer()), Game(2, ORANGE, scooter()), Game(3, BLUE, camera()),
         Game(4, GREEN, palette()), Game(5, PURPLE, magic_hat()), Game(6, TEAL, three_gems()))
