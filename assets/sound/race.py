"""The scooter race."""

from baker.audio import *
from baker.score import chime
from sound.noises import *


def plank(dice):
    return mix(blip(0.08, dice.uniform(380, 900), (0, 0.4)), 0.5 * knock(0.03, 800, 3000))


# Rolling wheels, and the rush of the fast shoes.
sound("P002_001", wrapped(mix(flutter(noise(2, 160, 800), 12, 0.45), series(0.5, [0.25 * thump(190, 0.06)] * 4)), 2),
      BACKGROUND - 3, loop=True)
sound("P002_005", flutter(noise(1.5, 600, 2600, 2), 8, 0.5) + 0.1 * flutter(tone(1.5, 784) + tone(1.5, 1176), 12, 1),
      BACKGROUND, loop=True)

# A barrier breaks, shoes are picked up, mud splashes.
sound("P002_002", mix(thump(160), 0.8 * struck(sprinkle(0.4, 9, plank), 1.5)))
sound("P002_003", mix(chime("xylophone", "G5 B5 D6 G6", 0.05, 0.35), (0.1, glitter(0.25, 5))))
sound("P002_004", mix(flutter(whoosh(0.35, [1100, 350], [1, 0.7, 0]), 30, 0.7), 0.7 * blip(0.25, [380, 140], (0.4,)),
                      (0.15, 0.4 * sped_up(sprinkle(0.2, 5, bubble), 0.6))))

# Two landings and the jump.
sound("P002_006_1", mix(thump(170, 0.16), (0.06, 0.4 * click(1400))), SOFT)
sound("P002_006_2", mix(thump(205, 0.13), (0.08, 0.5 * thump(240, 0.08))), SOFT)
sound("P002_007", flutter(struck(tone(0.34, [240, 470, 680, 800], (0.35, 0.1)), 2.2), 26, 0.4))
