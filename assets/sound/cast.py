"""Who speaks in the game."""

from baker.speech import Speaker

NARRATOR = Speaker("f3", 52, 138, 1.04)
EMCEE = Speaker("m3", 62, 150, 1.03)
PERFORMERS = (
    Speaker("f3", 66, 155, 1.22),
    Speaker("f4", 78, 165, 1.30, tones=200),
    Speaker("f2", 58, 145, 1.15),
    Speaker("m3", 84, 160, 1.26, tones=170),
    Speaker("m2", 72, 148, 1.18, tones=200),
)
