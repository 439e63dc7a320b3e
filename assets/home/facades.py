"""The five houses from outside. Each is drawn around the middle of its room, which the game shows in the opening."""

from typing import NamedTuple

from baker import *
from common.scenery import flower, gold_star, sparkle

ROOM_SCALE = 0.21
ROOM_WIDTH, ROOM_HEIGHT = WIDTH * ROOM_SCALE, HEIGHT * ROOM_SCALE
HALF, EAVES, GROUND = 162, -100, 116  # Of the walls.


def walls(color, trim, *texture):
    wall = rect(-HALF, EAVES, 2 * HALF, GROUND - EAVES, color, (0, 0, 6, 6))
    return group(wall.inside(texture, rect(HALF - 7, EAVES, 7, 220, color.dark.alpha(0.3)),
                             rect(-HALF, EAVES, 2 * HALF, 13, color.dark.alpha(0.35))),
                 box(0, 0, ROOM_WIDTH + 14, ROOM_HEIGHT + 14, WHITE, 8), box(0, 0, ROOM_WIDTH, ROOM_HEIGHT, color.pale),
                 box(0, ROOM_HEIGHT / 2 + 7, ROOM_WIDTH + 26, 11, trim, 6).shaded(4))


def on_the_wall(*motifs, count=9):
    """A row of ornaments below the window."""
    return group(motifs[index % len(motifs)].at(-136 + 272 * index / (count - 1), 104) for index in range(count))


def tiles(color, top, rows, size=26):
    """Fish-scale tiles, from the eaves up."""
    return group(circle(0, 0, size / 2, (color, color.mix(WHITE, 0.2))[row % 2]).shaded(3)
                 .repeat(16, size).at(-200 + row % 2 * size / 2, top + (rows - row) * size * 0.6)
                 for row in range(rows))


def cottage():
    """Poppy's: sugar pink, with icing on the eaves."""
    roof = path("M-176 -96Q-150 -150 -120 -158H120Q150 -150 176 -96Z", ROSE.shade).inside(tiles(ROSE, -180, 5))
    icing = group(circle(-165, -101, 11, WHITE).repeat(16, 22), box(0, -106, 356, 12, WHITE, 6))
    gable = "M-74 -104Q-50 -160 0 -200Q50 -160 74 -104"
    chimney = rect(92, -186, 28, 44, PINK, 4).shaded(6) + box(106, -186, 38, 13, WHITE, 6)
    return group(walls(PINK, ROSE, rect(-HALF, EAVES, 7, 220, PINK.light).repeat(24, 14)), chimney, roof,
                 path(gable + "Z", PINK.pale), stroke(gable, BERRY, 17), stroke(gable, WHITE, 9).at(0, -3),
                 heart(0, -139, 28, WHITE), heart(0, -139, 21, RED).lit(4), icing,
                 on_the_wall(heart(0, 1, 8, WHITE), flower(9, ROSE)))


def tea_house():
    """Mei's: two golden roofs with turned-up eaves, and lanterns."""
    def roof(half, eaves, ridge, top):
        outline = (f"M{-half} {eaves - 24}Q{24 - half} {eaves + 2} {64 - half} {eaves}H{half - 64}"
                   f"Q{half - 24} {eaves + 2} {half} {eaves - 24}")
        slopes = f"Q{ridge + 20} {eaves - 22} {ridge} {top}H{-ridge}Q{-ridge - 20} {eaves - 22} {-half} {eaves - 24}Z"
        ribs = [line([(step * ridge / 6, top), (step * half / 6, eaves)], GOLD.shade, 5) for step in range(-6, 7)]
        return group(path(outline + slopes, GOLD).inside(ribs), stroke(outline, RED, 10),
                     circle(half, eaves - 25, 8, YELLOW).lit(2).mirrored(), box(0, top, 2 * ridge + 12, 9, RED, 5))

    lantern = group(line([(0, -30), (0, 27)], GOLD, 3), box(0, 0, 13, 33, GOLD, 3), ellipse(0, 0, 16, 13, RED).lit(4))
    loft = group(rect(-64, -176, 128, 40, CREAM), circle(-34, -156, 8, CORAL).repeat(3, 34))
    return group(walls(CREAM, GOLD, rect(-HALF, EAVES, 10, 220, RED).mirrored(),
                       rect(-HALF, 94, 2 * HALF, 30, YELLOW.light)),
                 loft, roof(188, -98, 112, -141), roof(104, -170, 30, -202), circle(0, -214, 9, YELLOW).lit(3),
                 lantern.at(180, -78).mirrored(), on_the_wall(flower(9, PINK, WHITE), flower(7, CORAL, WHITE)))


def jungle_hut():
    """Zuri's: thatch, big leaves, and a keyboard along the wall."""
    def thatch(half, y, color):
        return group(polygon([(-half, y), (24 - half, y - 34), (half - 24, y - 34), (half, y)], color, 8),
                     [ellipse(x, y - 5, 9, 13, color).shaded(3) for x in range(10 - half, half - 4, 16)])

    leaf = path("M0 0C-22 -16 -20 -48 0 -66C20 -48 22 -16 0 0Z", GREEN).shaded(6) + line([(0, 0), (0, -50)], LIME, 3)
    fan = group(leaf.scale(size).rotate(turn) for turn, size in ((-78, 0.8), (-42, 0.95), (-4, 0.8)))
    keyboard = rect(-HALF, 94, 2 * HALF, 22, WHITE) + group(
        rect(index * 18 - HALF - 5, 94, 10, 13, PLUM, 2) for index in range(1, 18) if index % 7 not in (0, 3))
    return group(walls(LILAC, PURPLE, rect(-HALF, EAVES, 2 * HALF, 4, PURPLE.alpha(0.35)).repeat(12, 0, 18), keyboard),
                 fan.at(-92, -136).mirrored(), thatch(170, -102, PURPLE), thatch(138, -124, PURPLE.mix(LILAC)),
                 thatch(106, -146, LILAC), circle(0, -142, 31, WHITE), circle(0, -142, 25, YELLOW).shaded(4),
                 emoji("musical-note", 30).recolor(PLUM).at(-1, -142), emoji("parrot", 50).standing(-140, -134))


def observatory():
    """Leo's: a starry dome with a telescope."""
    dome = path("M-96 -122A96 88 0 0 1 96 -122Z", INDIGO, (-96, -210, 192, 88)).shaded(10).inside(
        path("M8 -122Q8 -180 -6 -212H26Q48 -180 50 -122Z", NIGHT),
        [gold_star(size).at(x, y) for x, y, size in ((-56, -150, 13), (-26, -182, 9), (72, -146, 8))],
        sparkle(6).at(-18, -146), sparkle(5).at(-56, -176))
    telescope = group(rect(0, -9, 46, 18, SILVER, 4).shaded(4), rect(36, -13, 48, 26, YELLOW, 4).shaded(5),
                      rect(78, -17, 13, 34, CORAL, 5).shaded(3), circle(0, 0, 11, CORAL).lit(3))
    deck = polygon([(-178, -96), (-156, -130), (156, -130), (178, -96)], BLUE, 10).shaded(7)
    return group(walls(SKY, BLUE, circle(-HALF + 6, -74, 2, WHITE).repeat(8, 0, 22).mirrored()), dome,
                 telescope.rotate(-36).at(30, -160), emoji("rocket", 62).rotate(-45).at(134, -160), deck,
                 circle(-140, -114, 5, YELLOW.light).repeat(11, 28),
                 on_the_wall(gold_star(10), circle(0, 0, 4, WHITE)))


def beach_cabin():
    """Nico's: a striped awning and a little lighthouse."""
    stripes = [(GREEN, WHITE)[index % 2] for index in range(13)]
    awning = group(group(polygon([(-130 + 20 * index, -158), (-109.5 + 20 * index, -158),
                                  (-143 + 26.2 * index, -108), (-170 + 26.2 * index, -108)], color),
                         rect(-170 + 26.2 * index, -109, 26.4, 19, color.shade, (0, 0, 13, 13)))
                   for index, color in enumerate(stripes))
    tower = polygon([(-24, 0), (-17, -52), (17, -52), (24, 0)], WHITE).inside(box(0, -32, 60, 14, RED),
                                                                              box(0, -4, 60, 14, RED))
    lighthouse = group(glow(0, -62, 36, YELLOW), tower.shaded(6), box(0, -62, 24, 20, YELLOW.light),
                       box(0, -52, 46, 7, TEAL, 4),
                       polygon([(-22, -69), (0, -90), (22, -69)], RED, 5).shaded(4))
    waves = circle(-HALF, 116, 14, TEAL).repeat(15, 24) + circle(12 - HALF, 123, 14, SKY.light).repeat(15, 24)
    return group(walls(MINT, GREEN, rect(-HALF, EAVES, 2 * HALF, 3, WHITE.alpha(0.6)).repeat(13, 0, 16), waves),
                 lighthouse.scale(0.9).at(116, -148), awning, box(0, -158, 276, 11, GREEN.dark, 6),
                 emoji("ring-buoy", 58).shadowed(0, 3).at(0, -142))


class House(NamedTuple):
    number: int
    facade: Shape
    x: float
    y: float


# The two on the hill come first; the first house has the place of honour, in the middle of the street.
HILL = House(4, observatory(), 380, 250), House(2, tea_house(), 983, 250)
STREET = House(3, jungle_hut(), 343.5, 556), House(1, cottage(), 681.5, 556), House(5, beach_cabin(), 1019.5, 556)
HOUSES = sorted(HILL + STREET, key=lambda house: house.number)
