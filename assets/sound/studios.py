"""The photo show and the poster studio."""

from baker.audio import *
from baker.score import chime
from sound.noises import *

# The photo show: things slide in, fit or don't; a judge's lamp; the vote; the face-off; a verdict; a vote's light.
sound("P003_001", mix(whoosh(0.17, [450, 1100], seed=2), (0.13, whoosh(0.28, [650, 1800, 1000], seed=4))), SOFT)
sound("P003_002", mix(0.5 * click(), chime("vibraphone", "C6 E6+G6 -", 0.09, 0.45)))
sound("P003_003", chime("marimba", "E4 . C4 -", 0.085, 0.25))
sound("P003_004", mix(0.6 * thump(200, 0.12), (0.03, chime("glockenspiel", "A5+E6 - -", 0.1, 0.7))))
sound("P003_005", mix(blip(0.12, [520, 390, 780], (0.3,)), (0.07, 0.5 * blip(0.14, 1047))))
sound("P003_006", mix(chime("timpani", "G2 G2 C3 -", 0.09, 0.5),
                      (0.18, 0.8 * chime("brass", "C4+G4+C5 - -", 0.1, 0.3))))
sound("P003_007", mix(chime("celesta", "G5+B5 . C6+E6+G6 - -", 0.07), (0.15, glitter(0.3, 5, 2))))
sound("P003_008", chime("music box", "D6 A6", 0.08, 0.45))

# The poster studio: the bar; the scanner; a photo flies and lands; paper; a sticker; the shine; the lamp off and on.
sound("P004_001", chime("pizzicato", "C5 E5 G5 C6", 0.06, 0.3))
sound("P004_002", flutter(tone(1, 392, (0.3,)) + 0.5 * tone(1, 588), 6, 0.6) + 0.35 * noise(1, 1500, 3500),
      BACKGROUND, loop=True)
sound("P004_003", mix(whoosh(0.5, [700, 2800], seed=3), 0.15 * shaped(tone(0.5, [600, 1500]), [0, 1, 0])), SOFT)
sound("P004_004", mix(chime("celesta", "E6+C7 -", 0.1, 0.5), 0.4 * blip(0.07, [500, 900])))
sound("P004_005", mix(flutter(whoosh(0.28, [2400, 1200]), 24, 0.7), (0.2, 0.6 * chime("harp", "F5+A5+C6 -", 0.1, 0.5))))
sound("P004_006", mix(0.6 * knock(0.05, 700, 2800), blip(0.1, [900, 480]), (0.07, 0.4 * blip(0.16, 1319))))
sound("P004_007", mix(chime("harp", "C5 D5 E5 G5 A5 C6 D6 E6 G6 A6 C7 -", 0.07, 0.8), (0.4, glitter(0.8, 12, 5))))
sound("P004_008", mix(click(1900), (0.04, 0.6 * blip(0.09, [620, 410]))), SOFT)
sound("P004_009", mix(click(2500), (0.04, 0.6 * blip(0.12, [660, 990]))), SOFT)
