"""Checks on the baked pack as a whole."""

import json
import plistlib
import unittest
from pathlib import Path

from baker.scrambler import Scrambler

PACK = Path(__file__).resolve().parents[2] / "build" / "assets"
LARGEST_PACK = 40_000_000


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
