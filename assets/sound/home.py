"""The street of the five houses: the gift car, the gift, its stars, and the life outside."""

from baker.audio import *
from baker.score import chime
from sound.noises import *


def horn():
    return faded(tone(0.13, 523, (0.6, 0.4, 0.2)) + tone(0.13, 659, (0.6, 0.3)), 0.01, 0.03)


def birdsong(dice):
    pitch = dice.uniform(2300, 3400)
    contour = np.array(([1, 1.3, 1.1], [1.25, 0.9], [0.9, 1.2, 1.25])[dice.integers(3)])
    length = dice.uniform(0.06, 0.13)
    return series(length * 1.5, [shaped(tone(length, pitch * contour * (1 - 0.03 * index)), [0, 1, 0])
                                 for index in range(dice.integers(2, 6))])


def cricket(dice):
    return series(0.05, [shaped(tone(0.035, dice.choice([3900, 4300])), [0, 1, 0])] * 3)


def outdoors(seconds, count, creature):
    breeze = flutter(noise(seconds, 150, 800), 2 / seconds, 0.6)
    return wrapped(mix(0.12 * breeze, roomy(sprinkle(seconds, count, creature, 4), 0.3)), seconds)


sound("car_run", faded(motor(2.6, [82, 112, 124, 118], [10, 15, 17, 16]), 0.15, 0.7), SOFT)
sound("car_stop", mix(faded(motor(0.7, [118, 66], [16, 7]), 0.02, 0.3), (0.5, 0.7 * knock(0.4, 2000, 5500))), SOFT)
sound("common_002", mix(series(0.09, [0.7 * knock(0.07, 900, 4000, seed) for seed in range(4)]), (0.38, popper()),
                        (0.42, chime("celesta", "C5 G5 C6 E6 G6+C7 - -", 0.07, 0.8))))  # The gift opens.
sound("common_003", mix(0.3 * series(0.19, [horn()] * 2), (0.42, whoosh(0.5, [700, 2200]))))  # The gift is delivered.
sound("common_004", chime("glockenspiel", "E6 B6", 0.05, 0.35))  # A star arrives.
sound("common_005", mix(chime("kalimba", "G5 B5 D6", 0.05, 0.4),  # A star is taken.
                        (0.1, 0.5 * whoosh(0.35, [1200, 3200]))))
sound("common_006", outdoors(12, 13, birdsong), BACKGROUND, loop=True)
sound("common_007", outdoors(8, 20, cricket), BACKGROUND, loop=True)
sound("common_008", mix(chime("trumpet", "C5 E5 G5 C6 - - -", 0.09), (0.3, glitter(0.6, 10))))
