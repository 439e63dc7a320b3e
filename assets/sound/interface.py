"""The sounds of buttons, bars and dialogs."""

from baker.audio import *
from baker.score import chime
from sound.noises import *

sound("button", mix(blip(0.11, [420, 760, 820], (0.15,)), 0.25 * click()))
sound("button02", chime("marimba", "G5 C6", 0.075, 0.3))
sound("click", mix(blip(0.07, 880, (0, 0.2)), 0.4 * click(1800)), SOFT)
sound("tap", blip(0.13, [330, 520, 1050]))
sound("common_009", blip(0.09, [700, 560, 640], (0.2,)), SOFT)
sound("popup", mix(blip(0.18, [280, 560, 840], (0.2,)), (0.1, 0.7 * chime("celesta", "G5 D6", 0.06, 0.35))))
sound("close", series(0.08, [blip(0.12, [780, 600], (0.2,)), blip(0.18, [520, 330], (0.2,))]))
sound("bar_in", mix(whoosh(0.38, [500, 1700]), (0.32, 0.45 * blip(0.1, [500, 620]))), SOFT)
sound("camera", mix(click(2600), (0.02, 0.4 * knock(0.07, 2000, 6000)), (0.11, click(1600))))
sound("change", mix(chime("harp", "C5 E5 G5 C6 E6 G6", 0.04, 0.5), (0.18, glitter(0.35, 7))))
sound("getfree", mix(click(1500), (0.07, click(2300)), (0.16, chime("glockenspiel", "G5 C6 E6 G6 -", 0.07))))
sound("common_011", chime("vibraphone", "E6 . C6 G6 - -", 0.07))  # The next button appears.
sound("common_013", mix(blip(0.12, 1175, (0, 0.15)), 0.6 * click(2400)), SOFT)  # Time runs out.
