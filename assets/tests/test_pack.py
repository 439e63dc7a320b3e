"""Checks on the baked pack as a whole."""

import json
import plistlib
import unittest
from pathlib import Path

import numpy as np

from baker.audio import HIGHEST_PEAK, RATE
from baker.scrambler import Scrambler
from test_sound import decoded

PACK = Path(__file__).resolve().parents[2] / "build" / "assets"
LARGEST_PACK = 40_000_000
SILENCE = 0.001  # 60 dB below full scale.
LONGEST_HUSH = 0.02  # Seconds before a sound is heard: a tap that waited longer would sound late.


def named_paths(item):
    if isinstance(item, dict):
        yield from [item["Path"]] if "Path" in item else named_paths(list(item.values()))
    elif isinstance(item, list):
        for each in item:
            yield from named_paths(each)


class PackTest(unittest.TestCase):
    def test_every_file_that_another_names_is_there(self):
        key, *constants = json.loads(PACK.with_name("assets.ledger.json").read_text())["settings"]
        scrambler = Scrambler(key, ",".join(map(str, constants)))
        named = [(file, PACK / path) for file in PACK.rglob("*.json")
                 for path in named_paths(json.loads(scrambler.unscramble(file.read_bytes())))]
        named += [(file, file.parent / texture) for file in PACK.rglob("*.plist")
                  if (texture := plistlib.loads(file.read_bytes()).get("textureFileName"))]
        self.assertTrue(named)
        self.assertEqual([f"{file.name} names {path}" for file, path in named if not path.is_file()], [])

    def test_keeps_to_its_budget(self):
        self.assertLess(sum(file.stat().st_size for file in PACK.rglob("*")), LARGEST_PACK)

    def test_sounds_start_at_once_and_never_clip(self):
        late, clipped = [], []
        for file in sorted((PACK / "sound").glob("*.mp3")):
            samples = np.abs(decoded(file.read_bytes()))
            if np.argmax(samples > SILENCE) > LONGEST_HUSH * RATE:
                late.append(file.name)
            if samples.max() > (1 + HIGHEST_PEAK) / 2:
                clipped.append(file.name)
        self.assertEqual((late, clipped), ([], []))
