"""The tower and its three auditions."""

from baker.audio import *
from baker.score import chime
from sound.noises import *

MAJOR_SCALE = (0, 2, 4, 5, 7, 9, 11, 12, 14)

# The dots of a spell, and the notes that caught fireflies play.
for number, semitones in enumerate(MAJOR_SCALE[:8], 1):
    sound(f"P005_001_{number}", chime("vibraphone", "C5 -", 0.12, 0.5, semitones))
for number, semitones in enumerate(MAJOR_SCALE, 1):
    sound(f"P005_011_{number}", blip(0.45, 523.25 * 2 ** (semitones / 12), (0.25, 0, 0.1)), SOFT)

# Flying off, a firefly, a shot of light, a flower that opens.
sound("P005_002", mix(whoosh(0.45, [2400, 600], [0, 1, 0.6, 0]),
                      0.14 * shaped(tone(0.4, [1300, 480]), [0, 1, 0])), SOFT)
sound("P005_003", series(0.05, [blip(0.16, 1568), blip(0.2, 2093)]), SOFT)
sound("P005_004", mix(flutter(struck(tone(0.4, [480, 1300, 1900], (0.2,)), 3), 32, 0.6), whoosh(0.35, [1500, 3400])))
sound("P005_005", chime("harp", "F5 A5 C6 F6 A5+C6+A6 - -", 0.08, 0.8))

# The tower rises and stops; the clapperboard; the two spells.
sound("P005_006", flutter(noise(2, 90, 420), 9, 0.6) + 0.12 * flutter(noise(2, 700, 1800, 2), 13, 1), SOFT, loop=True)
sound("P005_007", mix(roomy(thump(115, 0.45), 0.3), (0.12, glitter(0.4, 6, 7))))
sound("P005_008", mix(0.2 * whoosh(0.2, [700, 1400]),
                      (0.2, roomy(mix(knock(0.07, 700, 3600), 0.6 * blip(0.05, 820)), 0.3))))
sound("P005_009", mix(chime("celesta", "A5 C6 E6 A6 E6 A6+C7 - -", 0.08, 0.8), (0.3, glitter(0.6, 9, 8))))
sound("P005_010", mix(chime("celesta", "C5 G5 C6 E6 D6 G6 E6+C7 - - -", 0.08, 1),
                      0.5 * chime("strings", "C4+G4+E5 - - - -", 0.2), (0.4, glitter(0.9, 14, 9))))
