"""Cheers, fanfares and fireworks."""

from baker.audio import *
from baker.score import chime
from baker.speech import say
from sound.cast import NARRATOR, PERFORMERS
from sound.noises import *


def cheer():
    children = series(0.035, [say(performer._replace(pace=100), "ye1!") for performer in PERFORMERS])
    return mix(normalized(roomy(children, 0.4)), 0.9 * applause(2.2))


def firework(seed):
    crackle = sprinkle(0.6, 22, lambda dice: knock(0.012, 2000, 6000, dice.integers(1000)), seed)
    return mix(0.14 * shaped(tone(0.4, [800, 1700]), [0, 1, 0.3]), (0.42, roomy(popper(seed), 0.5, 0.7)),
               (0.55, 0.35 * crackle), (0.5, glitter(0.6, 7, seed)))


def countdown():
    """A word each second, as the pictures change."""
    words = (("san1", "G5"), ("er4", "G5"), ("yi1", "G5"), ("kai1 shi3!", "C6+E6+G6"))
    return series(1, [mix(say(NARRATOR, word), 0.35 * chime("vibraphone", notes, 0.25, 0.3)) for word, notes in words])


sound("aside_countdown", countdown(), VOICE)
sound("hail", cheer())
sound("common_010", mix(popper(), (0.13, popper(2)), (0.15, glitter(0.7, 14))))  # Party poppers.
sound("common_012", mix(chime("brass", "G4 C5 E5 E5+G5 - F5+A5 D5+B5 E5+G5+C6 - - - -", 0.11),  # The end of a game.
                        (0.77, 0.5 * chime("glockenspiel", "C6 E6 G6 C7", 0.06, 1)), (0.4, 0.7 * cheer())))
sound("effect_001", glitter(0.6, 12, 3), SOFT)
sound("effect_002", mix(chime("celesta", "A5 D6 F#6 A6", 0.05), whoosh(0.3, [1200, 3000])))
sound("effect_003", mix(popper(3), (0.05, 0.7 * chime("xylophone", "C6 G6", 0.06, 0.3))))
sound("effect_004", mix(*((start, firework(seed)) for seed, start in enumerate((0, 0.6, 1.5, 1.9, 2.8)))))
sound("effect_005", chime("harp", "G6 E6 D6 C6 A5 G5 C5+E5+C6 -", 0.055, 0.9))
