"""Checks that sounds come out of the encoder as the game will hear them."""

import subprocess
import tempfile
import unittest
import wave
from pathlib import Path

import numpy as np

from baker.audio import EFFECT, RATE, finished, highpass, noise, tone


def decoded(mp3):
    """The samples that a decoder which reads the encoder's tag gives back."""
    with tempfile.TemporaryDirectory() as folder:
        encoded, plain = Path(folder) / "sound.mp3", Path(folder) / "sound.wav"
        encoded.write_bytes(mp3)
        subprocess.run(["lame", "--quiet", "--decode", encoded, plain], check=True)
        with wave.open(str(plain)) as recording:
            return np.frombuffer(recording.readframes(recording.getnframes()), "<i2") / 32768


def baked(samples, loop=False):
    (mp3,) = finished("test", samples, EFFECT, loop).values()
    return decoded(mp3)


def treble(samples, window=88):
    """How strong the sound is above 8 kHz, around each sample: where a click shows."""
    frequencies = np.fft.rfftfreq(len(samples), 1 / RATE)
    high = np.fft.irfft(np.fft.rfft(samples) * (frequencies > 8000), len(samples))
    return np.sqrt(np.convolve(high ** 2, np.ones(window) / window, "same"))


class SoundTest(unittest.TestCase):
    def test_a_loop_joins_its_end_to_its_start_without_a_tick(self):
        # A low rumble under a faint hiss: a tick at the seam would be the only sharp thing in it.
        rumble = highpass(noise(1, 90, 420, seed=5), 45) + 0.003 * noise(1, 3000, 12000, seed=6)
        heard = baked(rumble, loop=True)
        self.assertEqual(len(heard), len(rumble))
        middle = len(heard) // 2
        around = treble(np.roll(heard, middle))  # The seam, in the middle.
        seam, elsewhere = around[middle - 300:middle + 300], np.delete(around, np.s_[middle - 2000:middle + 2000])
        self.assertLess(seam.max(), 2 * elsewhere.max())

    def test_a_sound_ends_with_its_last_note(self):
        # A note that starts at once, then silence: nothing of its start may come round to be heard after it.
        note = np.concatenate([tone(0.2, 440), np.zeros(RATE // 2)])
        self.assertLess(len(baked(note)), 0.25 * RATE)

    def test_a_high_bell_is_levelled_softer_than_a_low_hum(self):
        def strength(pitch):
            return np.sqrt(np.mean(baked(tone(0.5, pitch)) ** 2))

        self.assertGreater(20 * np.log10(strength(300) / strength(3000)), 3)


if __name__ == "__main__":
    unittest.main()
