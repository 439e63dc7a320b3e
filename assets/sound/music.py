"""The five loops and the tune of the sound box. Each is sixteen bars: a verse and an answer."""

from baker.audio import SOFT
from baker.score import accompany, part, tune


def rest(bars, steps=8):
    return ("|" + ". " * steps) * bars + "|"


def houses():
    """A stroll down the street."""
    chords = "C Am F G C Am G C  F C Dm G F C G C"
    verse = """E5 - G5 E5 C5 - D5 E5 | A5 - G5 E5 C5 - - . | F5 - A5 F5 C5 - D5 F5 | G5 - E5 - D5 - - . |
               E5 - G5 E5 C5 - D5 E5 | A5 - C6 A5 E5 - - . | G5 A5 G5 F5 D5 - B4 D5 | C5 - E5 - C5 - - . |"""
    answer = """A5 - - G5 A5 - C6 - | G5 - - E5 G5 - - . | F5 - - E5 F5 - A5 - | G5 - D5 E5 D5 - - . |
                A5 - - G5 A5 - C6 - | G5 - C6 - E5 - - . | D5 E5 F5 - G5 - B4 - | C5 - - - . . . . |"""
    tune("BGM_01", 108,
         part("marimba", verse + answer, 98),
         part("flute", rest(8) + answer, 66),
         part("glockenspiel", accompany(chords, ". . . . . . . . | . . . . . . 5 8", "C5"), 52),
         part("guitar", accompany(chords, ". . x . . x x .", "G3"), 58),
         part("upright bass", accompany(chords, "1 - . . 5 - . .", "F2"), 84),
         part("drums", "shaker . stick shaker shaker . stick shaker |" * 16, 48), swing=0.25)


def race():
    """Scooters at full speed."""
    chords = "G G C D G Em D G  C G Am D C G D G"
    verse = """G4 B4 D5 . D5 . E5 D5 | B4 . G4 . B4 - - . | C5 E5 G5 . G5 . E5 C5 | D5 - F#5 - A5 - - . |
               G4 B4 D5 . D5 . E5 D5 | G5 . E5 . B4 - - . | A4 B4 C5 D5 F#5 - D5 F#5 | G5 . D5 . G5 - . . |"""
    answer = """E5 - - G5 - - E5 . | D5 - - G5 - - D5 . | C5 C5 . E5 . A5 G5 E5 | F#5 - D5 - A4 - - . |
                E5 - - G5 - - A5 . | B5 - - G5 - - D5 . | A5 G5 F#5 E5 D5 . F#5 . | G5 - - . G5 . . . |"""
    beat, fill = "kick hat snare hat kick hat snare hat |", "kick hat snare hat kick snare snare snare |"
    tune("BGM_02", 152,
         part("xylophone", verse + answer, 88),
         part("trumpet", rest(8) + answer, 66, -12),
         part("clarinet", verse + rest(8), 62),
         part("piano", accompany(chords, ". x . x . x . x", "A3"), 62),
         part("electric bass", accompany(chords, "1 . 5 . 1 . 5 .", "E2"), 84),
         part("drums", (beat * 3 + fill) * 4, 56))


def workshop():
    """Busy hands in the salon and the studios."""
    chords = "F Dm Gm C F Bb C F  Bb F Gm C Bb F C F"
    verse = """C5 . A4 C5 F5 . A5 . | F5 E5 D5 . A4 . . . | D5 . Bb4 D5 G5 . Bb5 . | G5 F5 E5 . C5 . . . |
               C5 . A4 C5 F5 . A5 . | Bb5 A5 G5 F5 D5 . F5 . | E5 . G5 . C5 D5 E5 . | F5 . C5 . F4 . . . |"""
    answer = """D5 - F5 - Bb5 - A5 G5 | A5 - F5 - C5 - - . | Bb4 - D5 - G5 - F5 D5 | E5 - G5 - C5 - - . |
                D5 - F5 - Bb5 - A5 G5 | A5 - C6 - F5 - - . | G5 A5 G5 E5 C5 - E5 - | F5 - - - . . . . |"""
    tune("BGM_03", 112,
         part("pizzicato", verse + rest(8), 92),
         part("celesta", verse + answer, 68),
         part("clarinet", rest(8) + answer, 68, -12),
         part("marimba", accompany(chords, ". . x . . . x x", "A3"), 58),
         part("bassoon", accompany(chords, "1 . . . 5 . . . | 1 . . . 5 . 3 .", "F2"), 72),
         part("drums", "block . shaker . lowblock . shaker shaker |" * 16, 42), swing=0.15)


def catwalk():
    """A little disco."""
    chords = "D Bm G A D Bm A D  G A F#m Bm G A D D"
    verse = """F#5 . F#5 A5 - F#5 E5 D5 | . D5 - B4 D5 - F#5 . | G5 . G5 B5 - G5 F#5 D5 | E5 - - C#5 - A4 . . |
               F#5 . F#5 A5 - F#5 E5 D5 | . D5 - F#5 B5 - A5 . | A5 - E5 . C#5 D5 E5 . | D5 - - - . . . . |"""
    answer = """B5 - - A5 - G5 D5 . | C#5 - E5 - A5 - - . | A5 - - F#5 - E5 C#5 . | D5 - F#5 - B5 - - . |
                B5 - - A5 - G5 B5 . | C#6 - A5 - E5 - G5 - | F#5 - A5 - D6 - - - | . . A5 . F#5 . E5 . |"""
    tune("BGM_04", 122,
         part("vibraphone", verse + answer, 96),
         part("strings", rest(8) + answer, 62, -12),
         part("electric piano", accompany(chords, "x - . x - . x .", "A3"), 60),
         part("muted guitar", accompany(chords, ". 8 . 5 . 8 5 .", "E3"), 58),
         part("electric bass", accompany(chords, "1 8 1 8 1 8 5 8", "E2"), 78),
         part("drums", "kick hat kick+clap hat kick hat kick+clap open |" * 16, 56))


def tower():
    """A waltz among fireflies."""
    chords = "Am F C G Am Dm E Am  F C Dm Am F C E Am"
    verse = """E5 - A5 - B5 C6 | A5 - - - F5 - | G5 - E5 - G5 C6 | B5 - - - G5 - |
               E5 - A5 - B5 C6 | D6 - A5 - F5 - | E5 - G#5 - B5 - | A5 - - - . . |"""
    answer = """C6 - - A5 F5 A5 | G5 - - E5 C5 E5 | F5 - A5 - D6 - | C6 - - B5 A5 - |
                C6 - - A5 F5 A5 | G5 - C6 - E6 - | D6 - B5 - G#5 B5 | A5 - - - . . |"""
    tune("BGM_05", 104,
         part("celesta", verse + answer, 92),
         part("flute", rest(8, 6) + answer, 62, -12),
         part("harp", accompany(chords, "1 5 8 10 8 5", "C3"), 68),
         part("strings", accompany(chords, "x - - - - -", "G3"), 42),
         part("pizzicato", accompany(chords, "1 - . . . .", "E2"), 66),
         part("drums", ("triangle . . . . . |" + rest(3, 6)) * 4, 36))


def sound_box():
    """A wind-up lullaby that comes to an end."""
    chords = "Eb Ab Eb Bb Eb Ab Bb Eb  Ab Eb Fm Bb Eb Ab Bb Eb"
    melody = """G5 - Bb5 - G5 F5 | Eb5 - Ab5 - C6 - | Bb5 - G5 Ab5 Bb5 - | F5 - - - . . |
                G5 - Bb5 - G5 F5 | Eb5 - C6 - Eb6 - | D6 - Bb5 Ab5 F5 - | Eb5 - - - . . |
                C6 - Eb6 - C6 Ab5 | Bb5 - Eb6 - G5 - | Ab5 G5 F5 - C6 - | Bb5 - - - . . |
                G5 - Bb5 - Eb6 - | C6 - Ab5 - F5 Ab5 | F5 - Bb5 - D6 - | Eb6 - - - - - |"""
    tune("BGM_06", 126,
         part("music box", melody, 100),
         part("celesta", accompany(chords, "1 - 5 - 10 -", "Ab3"), 60), loop=False, loudness=SOFT)


for compose in (houses, race, workshop, catwalk, tower, sound_box):
    compose()
