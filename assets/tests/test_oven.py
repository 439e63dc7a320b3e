import contextlib
import io
import shutil
import tempfile
import unittest
from pathlib import Path

from PIL import Image

from baker import oven
from baker.scrambler import TRAILER, Scrambler


class OvenTest(unittest.TestCase):
    def setUp(self):
        self.home = Path(self.enterContext(tempfile.TemporaryDirectory())) / "checkout"
        self.write("park/colors.py", "from baker import *\nBALL = RED")
        self.write("park/things.py", """from baker import *
from park.colors import BALL
picture("sky.png", (8, 8), rect(0, 0, 8, 8, SKY))
cutout("ball.png", circle(50, 50, 10, BALL))
layout("park.json", sprite("sky", "sky.png"))""")

    def write(self, name, text):
        path = self.home / "sources" / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)

    def read(self, name):
        return (self.home / "sources" / name).read_text()

    def bake(self, scrambler=Scrambler(), only=None):
        """Returns the names of the files that were written."""
        self.out = self.home / "pack"
        before = {path: path.stat().st_mtime_ns for path in self.out.glob("*")}
        with contextlib.redirect_stdout(io.StringIO()):
            self.failures = oven.bake(self.home / "sources", self.out, scrambler, only)
        return {path.name for path in self.out.glob("*") if path.stat().st_mtime_ns != before.get(path)}

    def test_bakes_only_what_changed(self):
        self.assertEqual(self.bake(), {"sky.png", "ball.png", "park.json"})
        self.home = shutil.move(self.home, self.home.with_name("elsewhere"))
        self.assertEqual(self.bake(), set())
        self.write("park/colors.py", "from baker import *\nBALL = SKY")
        self.assertEqual(self.bake(), {"ball.png"})
        self.write("park/things.py", self.read("park/things.py").replace("10, BALL", "20, BALL"))
        self.assertEqual(self.bake(), {"ball.png"})
        with Image.open(self.out / "ball.png") as ball:
            self.assertEqual(ball.size, (44, 44), "a drawing that changed is measured again")
        (self.out / "sky.png").write_text("damaged")
        self.assertEqual(self.bake(), {"sky.png"})
        self.assertIn("park.json", self.bake(Scrambler("another key")))

    def test_removes_what_no_source_makes(self):
        self.write("zoo/signs.py", "from baker import file\nimport park.things\nfile('sign.txt', 'Lions')")
        self.assertEqual(self.bake(only=["zoo"]), {"sign.txt"})
        self.bake()
        self.assertEqual(self.failures, [])
        self.write("park/things.py", "from baker import file\nfile('sky.png', 'changed')")
        self.bake(only=["park"])
        self.assertEqual({path.name for path in self.out.iterdir()}, {"sky.png", "sign.txt"})

    def test_files_have_their_stored_form(self):
        self.bake()
        with Image.open(self.out / "sky.png") as sky, Image.open(self.out / "ball.png") as ball:
            self.assertEqual((sky.mode, ball.mode, ball.size), ("RGB", "RGBA", (24, 24)))
        stored = (self.out / "park.json").read_bytes()
        self.assertTrue(stored.endswith(TRAILER))
        self.assertNotIn(b"sky.png", stored)
        self.assertIn(b"sky.png", Scrambler().unscramble(stored))

    def test_a_bad_source_fails_with_its_place_and_reason_until_mended(self):
        cases = {
            "circle(0, 0, 5, 'bleu')": r"bad\.py:2: error: .*'bleu' is not a colour",
            "picture(": r"bad\.py:2: error: SyntaxError",
            "file('../escaped', '')": r"bad\.py:2: error: .*outside the pack",
            "file('sky.png', '')": r"sky\.png is also made by",
            "layout('a.json', animation('in', animate('ghost').pop_in()))": r"bad\.py:2: error: .*'ghost'",
        }
        for source, reason in cases.items():
            self.write("park/bad.py", "from baker import *\n" + source)
            for attempt in range(2):
                with self.subTest(source=source, attempt=attempt):
                    self.bake()
                    self.assertRegex("\n".join(self.failures), reason)
        (self.home / "sources/park/bad.py").unlink()
        self.bake()
        self.assertEqual(self.failures, [])
        self.assertTrue((self.out / "sky.png").read_bytes().startswith(b"\x89PNG"))
