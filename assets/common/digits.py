"""Our own plump numerals: the score font and the countdown."""

from baker import *
from common.scenery import gold_star, scallop, sparkle

# Pen strokes in a box from (-20, -32) to (20, 32).
STROKES = {
    "0": "M0 -32C-27 -32 -27 32 0 32C27 32 27 -32 0 -32Z",
    "1": "M-12 -20L5 -32V32",
    "2": "M-18 -19C-13 -38 19 -36 18 -14C17 0 -6 14 -18 31H20",
    "3": "M-17 -24C-4 -40 20 -30 16 -14Q13 -3 -2 -2C28 -2 24 32 -1 32Q-13 32 -19 23",
    "4": "M11 32V-32L-22 14H22",
    "5": "M16 -31H-13L-16 -3C4 -14 20 -2 19 13C18 34 -8 37 -18 25",
    "6": "M12 -31C-8 -32 -19 -12 -19 10C-19 39 19 39 19 12C19 -10 -12 -12 -19 8",
    "7": "M-19 -31H19Q2 -4 -5 32",
    "8": "M0 -3C-22 -6 -21 -32 0 -32C21 -32 22 -6 0 -3C-26 0 -25 32 0 32C25 32 26 0 0 -3Z",
    "9": "M-12 31C8 32 19 12 19 -10C19 -39 -19 -39 -19 -12C-19 10 12 12 19 -8",
    "+": "M-17 0H17M0 -17V17",
    "-": "M-13 0H13",
    "x": "M-13 -4L13 26M13 -4L-13 26",
    "/": "M12 -32L-12 32",
    ":": "M0 -12v0.1M0 18v0.1",
    ".": "M0 31v0.1",
    "%": "M15 -30L-15 30M-16 -22v0.1M16 22v0.1",
    "G": "M19 -24C4 -40 -25 -32 -25 0C-25 38 22 40 22 6H5",
    "O": "M0 -32C-33 -32 -33 32 0 32C33 32 33 -32 0 -32Z",
    "!": "M0 -32V8M0 32v0.1",
}


def numeral(character, height=80, color=YELLOW, border=BROWN):
    """One character of STROKES, centred on the origin."""
    strokes = STROKES[character]
    edge = stroke(strokes, border, 25)
    return group(edge.at(0, 2), edge, stroke(strokes, color, 15).shaded(3.5)).scale(height / 92)


def _rosette(color, *writing):
    return group(scallop(0, 0, 134, 14, WHITE).shadowed(0, 7), circle(0, 0, 124, color).shaded(12),
                 ring(0, 0, 109, WHITE.alpha(0.6), 6, (0, 19.03)), writing,
                 gold_star(30).rotate(18).at(112, -108), sparkle(20, YELLOW).at(-132, 104))


bitmap_font("fonts/num.fnt", {each: numeral(each, 60).at(0, 31) for each in "0123456789+-x/:.%"}, 64, overlap=2)

for digit, color in (("3", ROSE), ("2", ORANGE), ("1", BLUE)):
    picture(f"game/P002_scooter/counter/{digit}.png", (320, 320),
            _rosette(color, numeral(digit, 176, WHITE, color.dark)), centred=True)

go = [numeral(each, 108, WHITE, GREEN.dark).at(x, 0) for each, x in (("G", -54), ("O", 23), ("!", 78))]
picture("game/P002_scooter/counter/go.png", (320, 320), _rosette(GREEN, go).rotate(-6), centred=True)
