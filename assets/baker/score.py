"""Tunes and chimes as note lists, played by General MIDI instruments.

A line has one word for each step: a note ("C5", "F#4", "Bb3"), notes joined by "+", "-" to hold or "." to rest.
Bars are parted by "|" and must be equally long.
"""

import random
import re
import subprocess
import tempfile
from pathlib import Path
from typing import NamedTuple

import mido
import numpy as np

from .audio import MUSIC, RATE, faded, finished, normalized, wrapped
from .jobs import job

SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
INSTRUMENTS = {
    "piano": 0, "electric piano": 4, "celesta": 8, "glockenspiel": 9, "music box": 10, "vibraphone": 11, "marimba": 12,
    "xylophone": 13, "guitar": 24, "muted guitar": 28, "upright bass": 32, "electric bass": 33, "pizzicato": 45,
    "harp": 46, "timpani": 47, "strings": 49, "trumpet": 56, "tuba": 58, "brass": 61, "bassoon": 70, "clarinet": 71,
    "flute": 73, "ocarina": 79, "kalimba": 108, "steel drum": 114,
}
DRUMS = {"kick": 36, "stick": 37, "snare": 38, "clap": 39, "hat": 42, "open": 46, "crash": 49, "tambourine": 54,
         "shaker": 70, "block": 76, "lowblock": 77, "triangle": 81}
DRUM_CHANNEL = 9
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
TICKS_PER_SECOND = 960
RING_OUT = 2


class Part(NamedTuple):
    instrument: str
    level: int
    notes: list  # (first step, steps, key)
    steps: int


def part(instrument, line, level=90, shift=0):
    """One instrument's line, `shift` semitones higher; "drums" plays the words of DRUMS."""
    bars = [bar.split() for bar in line.split("|") if bar.strip()]
    for bar in bars:
        if len(bar) != len(bars[0]):
            raise ValueError(f"the bar {' '.join(bar)!r} does not have {len(bars[0])} steps")
    words = [word for bar in bars for word in bar]
    notes = []
    for step, word in enumerate(words):
        if word not in ("-", "."):
            held = next(index for index, later in enumerate(words[step + 1:] + ["."], 1) if later != "-")
            notes += [(step, held, _key(name) + shift) for name in word.split("+")]
    return Part(instrument, level, notes, len(words))


def accompany(chords, figure, lowest):
    """A line that plays a figure (of one or more bars) on each of the chords ("C", "Am"), rooted from `lowest` up.

    In the figure 1, 3, 5, 8 and 10 are the chord's notes, and x is the whole chord within an octave of `lowest`.
    """
    figures, floor, bars = figure.split("|"), _key(lowest), []
    for index, chord in enumerate(chords.split()):
        root = floor + (_key(chord.removesuffix("m") + "0") - floor) % 12
        third = root + (3 if chord.endswith("m") else 4)
        keys = {"1": [root], "3": [third], "5": [root + 7], "8": [root + 12], "10": [third + 12],
                "x": [floor + (key - floor) % 12 for key in (root, third, root + 7)]}
        words = figures[index % len(figures)].split()
        bars.append(" ".join("+".join(map(str, keys.get(word, [word]))) for word in words))
    return "|".join(bars)


def chime(instrument, line, step=0.08, ring=0.6, shift=0):
    """A few notes as samples, dying away within `ring` seconds of the last step."""
    notes = part(instrument, line, 96, shift)
    samples = _perform([notes], step, ring)[:round((notes.steps * step + ring) * RATE)]
    return normalized(faded(samples, 0.001, ring))


def tune(stem, tempo, *parts, loop=True, swing=0, loudness=MUSIC):
    """A piece of music with two steps to a beat; `swing` delays every second step by that share of a step."""
    if len({each.steps for each in parts}) != 1:
        raise ValueError(f"the parts of {stem} differ in length: {[each.steps for each in parts]}")
    job(bake_tune, stem, 30 / tempo, parts, loop, swing, loudness)


def bake_tune(stem, step, parts, loop, swing, loudness):
    samples = _perform(parts, step, RING_OUT, swing)
    return finished(stem, wrapped(samples, parts[0].steps * step) if loop else samples, loudness, loop)


def _key(name):
    if name.isdigit() or name in DRUMS:
        return DRUMS.get(name) or int(name)
    match = re.fullmatch(r"([A-G])([#b]?)(\d)", name)
    if not match:
        raise ValueError(f"{name!r} is not a note")
    return SEMITONES[match[1]] + ACCIDENTALS[match[2]] + 12 * (int(match[3]) + 1)


def _perform(parts, step, ring, swing=0):
    with tempfile.TemporaryDirectory() as folder:
        score, recording = Path(folder) / "score.mid", Path(folder) / "recording.raw"
        _midi_file(parts, step, ring, swing).save(score)
        subprocess.run(["fluidsynth", "-niq", "-C", "0", "-r", str(RATE), "-o", "synth.dynamic-sample-loading=1",
                        "-o", "synth.reverb.room-size=0.5", "-T", "raw", "-O", "float", "-F", recording,
                        SOUND_FONT, score], check=True, capture_output=True)
        return np.fromfile(recording, np.float32).reshape(-1, 2).mean(axis=1, dtype=np.float64)


def _midi_file(parts, step, ring, swing):
    timed = [(parts[0].steps * step + ring, mido.MetaMessage("end_of_track"))]
    for index, each in enumerate(parts):
        timed += _messages(each, DRUM_CHANNEL if each.instrument == "drums" else index, step, swing)
    track, now = mido.MidiTrack(), 0
    for seconds, message in sorted(timed, key=lambda entry: entry[0]):
        tick = round(seconds * TICKS_PER_SECOND)
        track.append(message.copy(time=tick - now))
        now = tick
    return mido.MidiFile(ticks_per_beat=TICKS_PER_SECOND // 2, tracks=[track])  # MIDI's default: two beats a second.


def _messages(each, channel, step, swing):
    def moment(index):
        return (index + swing * (index % 2)) * step

    if each.instrument != "drums":
        yield 0, mido.Message("program_change", channel=channel, program=INSTRUMENTS[each.instrument])
    yield 0, mido.Message("control_change", channel=channel, control=91, value=48)  # Reverberation.
    touch = random.Random(channel)
    for first, steps, key in each.notes:
        velocity = min(127, each.level - 7 * (first % 2) + touch.randint(-4, 4))
        yield moment(first), mido.Message("note_on", channel=channel, note=key, velocity=velocity)
        yield moment(first + steps) - 0.1 * step, mido.Message("note_off", channel=channel, note=key)
