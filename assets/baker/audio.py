"""Sounds as arrays of mono samples: how to make, shape, mix and store them. Times are seconds, pitches hertz.

Wherever a pitch or a level is asked for, a list of values glides through them over the sound's length.
"""

import subprocess
import tempfile
import wave
from pathlib import Path

import numpy as np

from .jobs import job

RATE = 44100
HIGHEST_PEAK = 0.8  # Leaves room for the encoder's overshoot, and for other sounds.

# Loudness in dB below full scale, measured over a sound's loudest stretch as the ear weighs it.
VOICE, EFFECT, SOFT, MUSIC, BACKGROUND = -15, -20, -24, -25, -27


def sound(stem, samples, loudness=EFFECT, loop=False):
    """The file "sound/" + stem + ".mp3"."""
    job(bake_sound, stem, samples.astype(np.float32).tobytes(), loudness, loop)


def bake_sound(stem, data, loudness, loop):
    return finished(stem, np.frombuffer(data, np.float32), loudness, loop)


def finished(stem, samples, loudness, loop=False):
    """{path: MP3 data} of the samples, trimmed and levelled."""
    # The filter treats the samples as a ring: a sound that is no loop gets room, or its start would tick at its end.
    samples = highpass(samples if loop else np.pad(samples, _count(0.1)), 45)
    if not np.abs(samples).max() > 0:
        raise ValueError(f"{stem} is silent")
    if not loop:
        samples = faded(trimmed(samples), 0.002, 0.02)
    gain = min(10 ** (loudness / 20) / _loudest(samples), HIGHEST_PEAK / np.abs(samples).max())
    return {f"sound/{stem}.mp3": _mp3(samples * gain, loop)}

# Making


def tone(seconds, pitch, overtones=()):
    """A sine, with the levels of its second, third... harmonics."""
    phase = np.cumsum(np.exp(glide(np.log(pitch), _count(seconds)))) * 2 * np.pi / RATE
    return sum(level * np.sin(number * phase) for number, level in enumerate((1, *overtones), 1))


def noise(seconds, low=100, high=8000, seed=1):
    """A band of noise that can be looped."""
    band = highpass(lowpass(np.random.default_rng(seed).standard_normal(_count(seconds)), high), low)
    return band / band.std() / 3


def whoosh(seconds, pitch, level=(0, 1, 0), seed=1):
    """Air whose pitch glides."""
    width = float(np.min(pitch)) * 0.7
    return shaped(noise(seconds, 10, width, seed) * tone(seconds, pitch), level)


def blip(seconds, pitch, overtones=()):
    """A round drop of sound: a pop when it rises, a thump when it falls."""
    return struck(tone(seconds, pitch, overtones))


def knock(seconds, low, high, seed=1):
    return struck(noise(seconds, low, high, seed), 7)


def sprinkle(seconds, count, make, seed=1):
    """`make(dice)` at `count` random moments: bubbles, claps, crackle."""
    dice = np.random.default_rng(seed)
    return mix(*((dice.uniform(0, seconds), make(dice) * dice.uniform(0.35, 1)) for _ in range(count)))

# Shaping


def glide(values, count):
    values = np.atleast_1d(values)
    return np.interp(np.linspace(0, 1, count), np.linspace(0, 1, len(values)), values)


def shaped(samples, level):
    return samples * np.sin(glide(level, len(samples)) * np.pi / 2) ** 2


def struck(samples, damping=4):
    """Starts at once and dies away."""
    return faded(samples * np.exp(-damping * np.linspace(0, 1, len(samples))), 0.002, 0.01)


def faded(samples, rise, fall):
    time = np.arange(len(samples)) / RATE
    return samples * np.minimum(1, time / rise) * np.minimum(1, time[::-1] / fall)


def flutter(samples, rate, depth=0.5):
    return samples * (1 - depth / 2 + depth / 2 * tone(len(samples) / RATE, rate))


def lowpass(samples, pitch):
    return _filtered(samples, lambda frequency: 1 / np.sqrt(1 + (frequency / pitch) ** 6))


def highpass(samples, pitch):
    return _filtered(samples, lambda frequency: (frequency / pitch) ** 2 / np.sqrt(1 + (frequency / pitch) ** 4))


def sped_up(samples, factor):
    return np.interp(np.arange(0, len(samples) - 1, factor), np.arange(len(samples)), samples)


def roomy(samples, amount=0.15, seconds=0.4):
    """With the echo of a small room."""
    echo = struck(noise(seconds, 300, 4500), 6)
    size = 1 << (len(samples) + len(echo)).bit_length()
    wet = np.fft.irfft(np.fft.rfft(samples, size) * np.fft.rfft(echo / np.linalg.norm(echo), size))
    return mix(samples, amount * wet[:len(samples) + len(echo)])


def trimmed(samples, floor=0.004):
    audible = np.flatnonzero(np.abs(samples) > floor * np.abs(samples).max())
    return samples[audible[0]:audible[-1] + 1]


def normalized(samples):
    return samples / np.abs(samples).max()

# Mixing


def mix(*parts):
    """Sounds together; (seconds, sound) starts later."""
    placed = [(_count(part[0]), part[1]) if isinstance(part, tuple) else (0, part) for part in parts]
    result = np.zeros(max(start + len(samples) for start, samples in placed))
    for start, samples in placed:
        result[start:start + len(samples)] += samples
    return result


def series(gap, sounds):
    return mix(*((gap * index, samples) for index, samples in enumerate(sounds)))


def wrapped(samples, seconds):
    """A loop of that length: what rings on beyond the end is heard at the beginning."""
    count = _count(seconds)
    return np.pad(samples, (0, -len(samples) % count)).reshape(-1, count).sum(axis=0)


def _count(seconds):
    return round(seconds * RATE)


def _filtered(samples, response):
    """Treats the samples as a ring, so that a loop stays seamless."""
    return np.fft.irfft(np.fft.rfft(samples) * response(np.fft.rfftfreq(len(samples), 1 / RATE)), len(samples))


def _loudest(samples, seconds=0.25):
    window = _count(seconds)
    energy = np.cumsum(np.pad(_as_heard(samples), window) ** 2)
    return np.sqrt((energy[window:] - energy[:-window]).max() / window)


def _as_heard(samples):
    """The ear hears a bell's ring more keenly than a hum of the same strength: above 2 kHz sounds count 4 dB more.

    Unweighted, the glockenspiel's chimes came out as loud as the narrator.
    """
    shelf = 10 ** (4 / 20) - 1
    return _filtered(samples, lambda frequency: 1 + shelf / (1 + (1500 / np.maximum(frequency, 1)) ** 2))


# The encoder starts and ends a file on silence, and the step into the sound leaves a tick at a loop's seam.
# Given a frame of the loop's end before it and of its start after it, the encoder sees no seam; the tag then
# tells decoders to drop those frames as well, as they drop the encoder's own delay and padding.
LOOP_CONTEXT = 1152
_TAG_CRC = 34  # From "LAME": where the tag's checksum of all that comes before it in the frame lies...
_TAG_DELAY = 21  # ...and the 12 bits of delay and the 12 of padding, in samples.


def _mp3(samples, loop=False):
    if not loop:
        return _encoded(samples)
    around = np.arange(-LOOP_CONTEXT, len(samples) + LOOP_CONTEXT) % len(samples)
    return _widened(_encoded(samples[around]), LOOP_CONTEXT)


def _widened(mp3, context):
    """The file with `context` more samples dropped at each end."""
    mp3, tag = bytearray(mp3), mp3.find(b"LAME")
    if tag < 0 or _crc16(mp3[:tag + _TAG_CRC]) != int.from_bytes(mp3[tag + _TAG_CRC:tag + _TAG_CRC + 2], "big"):
        raise ValueError("the encoder wrote no tag of its delay and padding, or an unknown one")
    packed = int.from_bytes(mp3[tag + _TAG_DELAY:tag + _TAG_DELAY + 3], "big")
    delay, padding = (packed >> 12) + context, (packed & 0xFFF) + context
    if max(delay, padding) > 0xFFF:
        raise ValueError(f"a delay of {delay} and a padding of {padding} samples do not fit the tag")
    mp3[tag + _TAG_DELAY:tag + _TAG_DELAY + 3] = (delay << 12 | padding).to_bytes(3, "big")
    mp3[tag + _TAG_CRC:tag + _TAG_CRC + 2] = _crc16(mp3[:tag + _TAG_CRC]).to_bytes(2, "big")
    return bytes(mp3)


def _crc16(data):
    crc = 0
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = crc >> 1 ^ (0xA001 if crc & 1 else 0)
    return crc


def _encoded(samples):
    # Only into a file does the encoder write the tag that lets a decoder drop its padding, which loops need.
    with tempfile.TemporaryDirectory() as folder:
        plain, encoded = f"{folder}/sound.wav", Path(folder) / "sound.mp3"
        with wave.open(plain, "wb") as recording:
            recording.setparams((1, 2, RATE, 0, "NONE", ""))
            recording.writeframes(np.round(samples * 32767).astype("<i2").tobytes())
        subprocess.run(["lame", "--quiet", "--noreplaygain", "-V", "3", plain, encoded], check=True)
        return encoded.read_bytes()
