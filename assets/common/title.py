"""The picture that the desktop shows while the game starts."""

from baker import *
from common.scenery import curtain, floorboards, gold_star, ground_shadow, scatter, sparkle, sunburst, valance
from performers.cast import LEO, MEI, NICO, POPPY, ZURI
from performers.portraits import standing

# Each letter's width, and its pen strokes on a base line at y = 0.
LETTERS = {
    "H": (56, "M0 0V-92M56 0V-92M0 -44H56"),
    "o": (54, "M27 -58C-9 -58 -9 0 27 0C63 0 63 -58 27 -58Z"),
    "l": (4, "M0 -92V-14Q0 -2 8 0"),
    "i": (0, "M0 0V-52"),
    "m": (80, "M0 0V-56M0 -34C4 -64 40 -66 40 -34V0M40 -34C44 -64 80 -66 80 -34V0"),
}
LETTER_GAP = 41


def logo():
    """The game's name, centred on the origin."""
    borders, letters, x = [], [], 0
    for index, (letter, color) in enumerate(zip("Hollimo", (ROSE, ORANGE, GREEN, BLUE, PURPLE, CORAL, TEAL))):
        width, strokes = LETTERS[letter]
        for layers, shape in ((borders, stroke(strokes, WHITE, 54)), (letters, stroke(strokes, color, 29).shaded(6))):
            layers.append(shape.rotate((-4, 4)[index % 2], (width / 2, -40)).at(x, 0))
        if letter == "i":
            borders.append(star(x, -98, 46, WHITE, inner=0.66))
            letters.append(gold_star(29).at(x, -98))
        x += width + LETTER_GAP
    return group(group(borders).shadowed(0, 8), letters).at((LETTER_GAP - x) / 2, 50)


def on_stage(who, x, **pose):
    return ground_shadow(x, 722, 130) + standing(who, **pose).scale(0.68).at(x, 720)


WAVING, CHEERING = ((16, 0), (110, 40)), ((112, 24), (112, 24))

picture("host/title.png", SCREEN,
        rect(0, 0, *SCREEN, radial(CREAM, PINK.light, LILAC, radius=0.75)), sunburst().at(WIDTH / 2, 330),
        scatter([sparkle(14), star(0, 0, 15, YELLOW), heart(0, 0, 11, PINK)], 200, 100, 960, 480, 36),
        floorboards(640), curtain(230).mirrored(WIDTH / 2), valance(depth=76), logo().scale(1.3).at(WIDTH / 2, 246),
        on_stage(LEO, 311, arms=WAVING[::-1]), on_stage(MEI, 496), on_stage(ZURI, 866),
        on_stage(NICO, 1051, arms=WAVING), on_stage(POPPY, 681, arms=CHEERING))
