"""Mandarin speech from pinyin with tone numbers (5 is the neutral tone, v is ü)."""

import io
import re
import subprocess
import wave
from typing import NamedTuple

import numpy as np

from .audio import RATE, VOICE, finished, highpass, lowpass, normalized, roomy, sped_up, trimmed
from .jobs import job


class Speaker(NamedTuple):
    variant: str
    pitch: int  # 0 to 99
    pace: int = 150  # Words a minute.
    youth: float = 1  # Raises the whole voice, as a smaller throat does.
    # How far the tones rise and fall, in percent of the voice's own range. That range is so many hertz whatever the
    # pitch, and some voices have little: a high or a narrow voice moves only a few semitones, and its tones must be
    # widened to be told apart.
    tones: int = 100


def say(speaker, pinyin):
    """The words as samples."""
    for word in re.findall(r"\w+", pinyin):
        if not re.fullmatch(r"[a-z]+[1-5]", word):
            raise ValueError(f"{word!r} is not one syllable with its tone")
    command = ["espeak-ng", "-v", f"cmn-latn-pinyin+{speaker.variant}", "-p", str(speaker.pitch),
               "-s", str(round(speaker.pace / speaker.youth)), "-a", "70", "-m", "--stdout",
               f'<speak><prosody range="{speaker.tones}%">{pinyin}</prosody></speak>']
    with wave.open(io.BytesIO(subprocess.run(command, check=True, capture_output=True).stdout)) as recording:
        samples = np.frombuffer(recording.readframes(recording.getnframes()), "<i2").astype(float)
        samples = sped_up(samples, speaker.youth * recording.getframerate() / RATE)
    # Taking off the buzz and adding a little room makes the synthetic voice gentler. The filters treat the samples
    # as a ring, so the words get room, or their first sound would tick after their last.
    samples = highpass(lowpass(np.pad(samples, RATE // 10), 6000), 120)
    return normalized(roomy(trimmed(samples, 0.015), 0.1, 0.25))


def spoken(stem, speaker, pinyin):
    """A sound file of the words."""
    job(bake_speech, stem, speaker, pinyin)


def bake_speech(stem, speaker, pinyin):
    return finished(stem, say(speaker, pinyin), VOICE)
