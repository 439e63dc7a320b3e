"""The gem game."""

from baker.audio import *
from baker.score import chime
from sound.noises import *

# Gems burst, land and are collected.
sound("P006_001", mix(series(0.045, [blip(0.09, [pitch, pitch * 1.6]) for pitch in (520, 660, 790)]),
                      glitter(0.2, 5, 4)))
sound("P006_002", series(0.05, [blip(0.06, 740, (0, 0.3)), 0.5 * blip(0.06, 622, (0, 0.3))]), SOFT)
sound("P006_003", chime("glockenspiel", "C6 G6", 0.06, 0.35))

# A stripe fires; a swap is taken back; a bomb's tails fly; an area bursts; a wish appears.
sound("P006_004", mix(whoosh(0.4, [3200, 900], [0.7, 1, 0]), 0.45 * blip(0.35, [1900, 900, 600])))
sound("P006_005", series(0.2, [blip(0.17, [330, 440], (0.3,)), blip(0.22, [392, 262], (0.3,))]))
sound("P006_006", mix(series(0.06, [0.4 * blip(0.2, [pitch, pitch * 2.2]) for pitch in (523, 659, 784, 880, 1047)]),
                      (0.2, glitter(0.4, 8, 6))))
sound("P006_007", mix(thump(120, 0.4), knock(0.45, 150, 1700), (0.08, glitter(0.45, 10, 2))))
sound("P006_008", series(0.09, [blip(0.13, [pitch, pitch * 1.7]) for pitch in (260, 350, 470)]))

for number, chord in enumerate(("G5 C6+E6 -", "A5 D6+F6 -", "C6 E6+G6+C7 -"), 1):
    sound(f"P006_009_{number}", mix(chime("vibraphone", chord, 0.09), 0.4 * blip(0.08, [400, 800])))
