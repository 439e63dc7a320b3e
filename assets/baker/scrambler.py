"""The stored form of scrambled files; the game's file reader undoes it."""

import re

import numpy as np

DEFAULT_KEY = "HollimoTalentShowResourcePack001"
DEFAULT_CONSTANTS = "7,251,97,128,241"
TRAILER = b"\xafZV"


class Scrambler:
    def __init__(self, key=DEFAULT_KEY, constants=DEFAULT_CONSTANTS):
        numbers = [int(number) for number in re.split("[,; ]+", constants.strip())]
        if not key or len(numbers) != 5 or min(numbers) < 1 or numbers[2] - 1 + numbers[3] > 256:
            raise ValueError("scrambling needs a key and five positive constants whose indices stay below 256")
        self.settings = [key, *numbers]
        seed, table_modulus, self._index_modulus, self._index_offset, self._pad_modulus = numbers
        running = seed + np.cumsum(np.resize(np.frombuffer(key.encode(), np.int8), 256), dtype=np.int64)
        self._table = np.fmod(running, table_modulus) & 0xFF

    def scramble(self, data):
        return self._xor(data) + TRAILER

    def unscramble(self, data):
        """Data without the trailer pass unchanged."""
        return self._xor(data[:-len(TRAILER)]) if data.endswith(TRAILER) else data

    def _xor(self, data):
        position = np.arange(len(data))
        entry = self._table[position % (position % self._index_modulus + self._index_offset)]
        pad = ((position + entry) % self._pad_modulus).astype(np.uint8)
        return (np.frombuffer(data, np.uint8) ^ pad).tobytes()
