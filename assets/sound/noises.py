"""Noises that several effects are built from."""

from baker.audio import *


def bubble(dice):
    pitch = dice.uniform(450, 1300)
    return blip(dice.uniform(0.03, 0.07), [pitch, pitch * 1.8])


def glint(dice):
    """A tiny bell on the five-note scale of C."""
    return blip(0.3, dice.choice([2093, 2349, 2637, 3136, 3520, 4186]))


def glitter(seconds, count, seed=1):
    return 0.22 * struck(sprinkle(seconds, count, glint, seed), 1.5)


def click(pitch=2200):
    return mix(knock(0.02, pitch * 0.6, pitch * 2), 0.6 * blip(0.025, pitch * 0.5))


def thump(pitch=150, seconds=0.22):
    """With overtones, so that a small loudspeaker can play it."""
    return mix(blip(seconds, [pitch * 1.6, pitch, pitch * 0.7], (0.5, 0.25)), 0.6 * knock(0.07, 200, 1100))


def popper(seed=1):
    return mix(0.8 * thump(210, 0.12), knock(0.16, 400, 3800, seed))


def applause(seconds):
    def clap(dice):
        pitch = dice.uniform(700, 1500)
        return knock(0.05, pitch, pitch * 2.4, dice.integers(1000))

    return normalized(shaped(roomy(sprinkle(seconds, round(seconds * 75), clap), 0.5), [0.4, 1, 1, 0.9, 0.6, 0]))


def motor(seconds, pitch, beats):
    return flutter(tone(seconds, pitch, (0.8, 0.7, 0.4, 0.3, 0.15)) * 0.4 + noise(seconds, 150, 900), beats, 0.8)
