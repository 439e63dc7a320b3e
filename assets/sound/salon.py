"""The hair salon."""

from baker.audio import *
from baker.score import chime
from baker.speech import say
from sound.cast import PERFORMERS
from sound.noises import *

# Shampoo, foam, shower and dryer.
sound("P001_001", mix(flutter(whoosh(0.3, [1500, 650], [0.6, 1, 0]), 38, 0.9), (0.24, 0.7 * blip(0.14, [260, 620]))))
sound("P001_002", wrapped(mix(flutter(noise(0.9, 1400, 4800), 4 / 0.9, 0.9) * 0.45,
                              0.5 * sprinkle(0.9, 16, bubble)), 0.9), SOFT, loop=True)
sound("P001_003", wrapped(mix(noise(2, 900, 6000), 0.3 * sprinkle(2, 90, bubble, 2)), 2), BACKGROUND, loop=True)
sound("P001_004", noise(2, 250, 2000, 3) + 0.1 * tone(2, 220, (0.7, 0.3, 0.2)), BACKGROUND, loop=True)

# Choosing, the styling hood, a bubble that bursts, and a huff on the catwalk.
sound("P001_005", chime("kalimba", "E5 A5", 0.07, 0.35))
sound("P001_006", mix(0.4 * faded(motor(1.8, [130, 200, 230, 150], [9, 22]), 0.15, 0.3),
                      (0.15, 0.6 * chime("xylophone", "C5 G5 E5 A5 D5 B5 G5 D6 A5 E6", 0.15, 0.2))))
sound("P001_007", mix(blip(0.06, [650, 1700]), 0.25 * click(3000)))
sound("P001_008", mix(0.7 * say(PERFORMERS[2], "heng4!"), (0.12, 0.6 * chime("bassoon", "G3 D3 -", 0.13, 0.2))))
