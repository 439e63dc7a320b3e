"""The night that the performer flies through, in bands that repeat after two screens.

A band is taller than the screen, and sinks by CLIMB at take-off. Its first screen is a valley, where the performer
stands; its second, seen only from the air, is high country.
"""

from baker import *
from common.scenery import bush, cloud, face, flower, hills, pine, scatter, sparkle, tree, tuft

from .decorations import FOLDER

CLIMB = 364
PERIOD = 2 * WIDTH
COLUMNS = (0, 341, 682, 1023, WIDTH)

AIR = INDIGO.mix(PURPLE, 0.4)
FAR, MIDDLE_LAND, NEAR = AIR.mix(NIGHT, 0.3), BLUE.mix(NIGHT, 0.55), TEAL.mix(NIGHT, 0.5)
MEADOW = GREEN.mix(TEAL).mix(NIGHT, 0.22)


def starry_sky(moon_at, horizon=PURPLE.mix(ROSE, 0.35)):
    stars = [sparkle(9, YELLOW.pale), circle(0, 0, 2.5, WHITE.alpha(0.7)), star(0, 0, 7, LILAC.light),
             circle(0, 0, 2, WHITE.alpha(0.5))]
    craters = [circle(x, y, radius, SAND.alpha(0.6)) for x, y, radius in ((-26, -30, 9), (32, -24, 6), (20, 38, 8))]
    moon = group(glow(0, 0, 170, LILAC.light, 0.4), circle(0, 0, 60, CREAM).shaded(7), craters, face(62).at(0, 4))
    return group(rect(0, 0, *SCREEN, linear((0, NIGHT), (0.55, NIGHT.mix(AIR, 0.6)), (1, horizon))),
                 scatter(stars, 10, 10, WIDTH - 20, 560, 90, seed=4), moon.at(*moon_at))


def ridge(tops, color):
    """Land through evenly spaced heights, which meets itself after a period."""
    step = PERIOD / len(tops)
    return hills([tops[-1], *tops, *tops[:2]], color, width=PERIOD + 2 * step).at(-step, 0)


def mountain(x, top, color=FAR):
    half = (HEIGHT - top) * 0.85
    snow = polygon([(x - 90, top), (x + 90, top), (x + 70, top + 84), (x + 30, top + 62), (x, top + 92),
                    (x - 30, top + 62), (x - 70, top + 84)], color.mix(WHITE, 0.45), 8)
    return polygon([(x - half, HEIGHT + 40), (x, top), (x + half, HEIGHT + 40)], color, 46).inside(
        snow, polygon([(x, top), (x + half, HEIGHT + 40), (x + half * 0.3, HEIGHT + 40)], NIGHT.alpha(0.16)))


def cottage(color, roof=BERRY):
    """Standing on the origin, with its lamps lit."""
    walls = group(rect(20, -104, 14, 34, color.shade, 3), rect(-42, -56, 84, 70, color, 5).shaded(8),
                  polygon([(-56, -50), (0, -104), (56, -50)], roof, 9).shaded(7),
                  rect(8, -34, 22, 46, COCOA, (11, 11, 0, 0))).hazy(NIGHT, 0.36)
    return group(walls, glow(-18, -24, 34, YELLOW, 0.5), box(-18, -24, 20, 22, YELLOW, 5), circle(0, -70, 7, YELLOW))


def windmill():
    sails = (line([(0, 0), (0, -84)], WOOD, 5) + rect(2, -86, 24, 62, CREAM, 4)).around(4).rotate(24).at(0, -128)
    body = polygon([(-42, 20), (-26, -124), (26, -124), (42, 20)], PEACH, 6).shaded(10)
    return (group(body, ellipse(0, -126, 32, 28, BERRY), sails, circle(0, -128, 8, GOLD)).hazy(NIGHT, 0.36)
            + box(0, -40, 18, 26, YELLOW, 9))


def toadstool(size, color=ROSE):
    """Standing on the origin; its cap glows."""
    cap = path("M-40 -38C-40 -92 40 -92 40 -38Q0 -26 -40 -38Z", color, (-40, -80, 80, 48)).shaded(7)
    spots = [circle(x, y, radius, CREAM) for x, y, radius in ((-20, -52, 7), (4, -66, 6), (22, -48, 6))]
    return group(glow(0, -50, 74, color.light, 0.35), rect(-12, -40, 24, 42, CREAM, 10).shaded(6), cap, spots
                 ).scale(size / 80)


def dusky(shape, amount=0.45):
    return shape.hazy(NIGHT, amount)


def mountains():
    peaks = [(1010, 300), (520, 330), (160, 190), (1330, 170), (1900, 130), (1620, 60), (2500, 150), (2230, 90)]
    wisps = [cloud(width, FAR.mix(WHITE, 0.26)).at(x, y)
             for x, y, width in ((1480, 250, 200), (2080, 230, 240), (40, 330, 180), (1180, 372, 190))]
    land = group((mountain(x, top, FAR.mix(AIR, 0.5 * (index % 2))) for index, (x, top) in enumerate(peaks)), wisps)
    return land.at(-PERIOD, 0).repeat(3, PERIOD)


def village():
    firs = [pine(height, MIDDLE_LAND.mix(TEAL, 0.2)).hazy(MIDDLE_LAND, 0.4).at(x, y) for x, y, height in (
        (60, 420, 130), (140, 450, 100), (1230, 440, 110), (1310, 410, 140), (1470, 350, 130), (1540, 330, 100),
        (2330, 326, 120), (2400, 340, 150), (2600, 385, 120))]
    homes = [cottage(color, roof).scale(size).at(x, y) for x, y, size, color, roof in (
        (1660, 312, 0.9, PEACH, BERRY), (1780, 300, 1.05, PINK, PURPLE), (2060, 306, 1, CREAM, CORAL),
        (2180, 318, 0.85, MINT, ROSE))]
    land = ridge([390, 490, 560, 560, 480, 375, 300, 286, 304, 340], MIDDLE_LAND)
    return group(land, firs, homes, windmill().at(1925, 290))


def woods():
    crowns = [dusky(tree(height, leaves, fruit)).at(x, y) for x, y, height, leaves, fruit in (
        (120, 650, 400, GREEN, PINK), (1270, 650, 380, TEAL, YELLOW), (1560, 560, 270, GREEN, None),
        (2010, 560, 240, ROSE, PINK.light), (2480, 570, 290, TEAL, YELLOW))]
    firs = [dusky(pine(height, TEAL), 0.5).at(x, y) for x, y, height in (
        (1420, 600, 330), (1730, 540, 240), (1850, 540, 200), (2200, 540, 250), (2320, 550, 210), (2630, 610, 330))]
    return group(ridge([610, 620, 640, 640, 615, 570, 420, 384, 390, 500], NEAR), firs, crowns)


def meadow():
    blooms = [dusky(flower(12, color), 0.12) for color in (PINK, WHITE, LILAC)] + [tuft(24, MEADOW.shade.shade)] * 2
    return group(dusky(bush(190, TEAL, PINK), 0.35).at(610, 690), dusky(bush(150, GREEN), 0.35).at(1040, 700),
                 hills([660, 644, 680, 700, 690, 664], MEADOW), scatter(blooms, 20, 716, WIDTH - 40, 44, 30, turn=8),
                 toadstool(104).at(84, 730), toadstool(62, ORANGE).at(176, 744), toadstool(84, LILAC).at(1140, 748),
                 toadstool(120, CORAL).at(1270, 740))


CLOUD = cutout(f"{FOLDER}/night/cloud.png", cloud(260, AIR.mix(LILAC, 0.3)))
# For each screen (x, y upwards, scale); they come into view with the climb.
HIGH_CLOUDS = (((190, 850, 0.8), (760, 830, 1), (1150, 980, 0.7)), ((330, 950, 0.9), (1000, 860, 0.75)))


def band(name, drawing, hidden_below, clouds=((), ())):
    """A layer of three screens, the last of which repeats the first. Narrow columns leave little empty sky to paint."""
    def column(screen_index, left, right):
        # The second screen is only seen after the climb.
        depth = hidden_below if screen_index == 0 else HEIGHT - CLIMB
        view = drawing.at(-screen_index * WIDTH - left, 0)
        top = view.clip(rect(0, 0, right - left, depth, WHITE)).bounds()[1] - 1
        file = f"{FOLDER}/night/{name}_{screen_index}_{left}.png"
        return picture(file, (right - left, depth - top), view.at(0, -top)), (left, HEIGHT - depth)

    def stretch(index, land, sky):
        return layer(f"screen_{index}", (sprite("land", image, at=corner, anchor=(0, 0)) for image, corner in land),
                     (sprite("cloud", CLOUD, at=(x, y), scale=size) for x, y, size in sky), at=(index * WIDTH, 0))

    lands = [[column(index, *edges) for edges in zip(COLUMNS, COLUMNS[1:])] for index in range(2)]
    return layer(name, (stretch(index, lands[index % 2], clouds[index % 2]) for index in range(3)))
