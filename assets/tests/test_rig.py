import math
import tempfile
import unittest
from pathlib import Path

from PIL import Image

from baker import BLUE, RED, Rig, bendy, box, framed, jobs, keys, spin
from baker.atlas import bake_atlas
from baker.poses import BakedRig


class RigTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.rig = Rig("clock")
        self.rig.bone("case", (0, -100))
        self.rig.part("hand", {"red": box(0, -140, 8, 8, RED), "blue": box(0, -140, 8, 8, BLUE)}, (0, -100), "case")

    def write(self, files):
        for name, content in files.items():
            (self.folder / name).write_bytes(content.encode() if isinstance(content, str) else content)

    def bake(self):
        self.rig.bake()
        job = jobs.declared.pop()
        files = job.function(*job.arguments)
        self.write(files)
        return BakedRig(files["clock.json"], self.folder / "clock.atlas")

    def assert_centred_on(self, layer, point):
        centre = [sum(axis) / len(axis) for axis in zip(*layer["points"])]
        self.assertLess(math.dist(centre, point), 0.5)

    def test_pictures_stay_where_they_were_drawn_and_turn_clockwise_about_their_pivot(self):
        self.rig.slot("cord", bendy(box(30, -50, 10, 10, RED), lambda x, y: {"root": 1, "case": 1}))
        self.rig.animation("tick", 1).rotate("hand", spin(2)).move("case", y=keys((0, 0), (0.1, 20, "step")))
        baked = self.bake()
        for time, hand, cord in ((0.0, (0, -140), (30, -50)), (0.125, (40, -80), (30, -40)), (0.75, (0, -40), (30,
                                                                                                               -40))):
            with self.subTest(time):
                layers = baked.layers("tick", time)
                self.assert_centred_on(layers[0], hand)
                self.assert_centred_on(layers[1], cord)
        angles = [key["angle"] for key in baked.document["animations"]["tick"]["bones"]["hand"]["rotate"]]
        self.assertLess(max(abs(a - b) for a, b in zip(angles, angles[1:])), 180, "the game would turn backwards")

    def test_animations_put_back_what_others_change_unless_they_are_partial(self):
        self.rig.animation("ring", 1).scale("case", 2).show("hand", (0.5, "blue")).fade("hand", 0.5)
        self.rig.animation("rest", 2)
        self.rig.animation("aside", 3, partial=True)
        baked = self.bake()
        rest, aside = (baked.document["animations"][name] for name in ("rest", "aside"))
        self.assertEqual(rest["bones"]["case"], {"scale": [{"time": 0, "x": 1, "y": 1}]})
        self.assertEqual(rest["slots"]["hand"],
                         {"color": [{"time": 0, "color": "ffffffff"}], "attachment": [{"time": 0, "name": "red"}]})
        self.assertEqual((list(aside), list(aside["bones"])), (["bones"], ["root"]))
        self.assertEqual([baked.length(name) for name in ("ring", "rest", "aside")], [1, 2, 3])

    def test_framed_pictures_never_share_a_region(self):
        for name in ("left", "right"):
            self.rig.slot(name, framed((0, 0, 30, 20)))
        baked = self.bake()
        self.assertEqual([layer["image"].size for layer in baked.layers()[1:]], [(30, 20), (30, 20)])
        skin = baked.document["skins"]["default"]
        self.assertNotEqual(skin["left"]["left"]["path"], skin["right"]["right"]["path"])

    def test_an_atlas_keeps_every_picture_whole_over_several_pages(self):
        images = {f"p{index}": Image.new("RGBA", (300 + 37 * index, 900 - 41 * index), (index, 0, 0, 255))
                  for index in range(18)}
        files = bake_atlas("many", images)
        self.write(files)
        self.assertGreater(len(files), 2)
        regions = BakedRig("{}", self.folder / "many.atlas").regions
        self.assertEqual([name for name in images if regions[name].tobytes() != images[name].tobytes()], [])

    def test_wrong_names_fail_at_once(self):
        animation = self.rig.animation("tick", 1)
        for mistake in (lambda: animation.rotate("foot", 1), lambda: animation.show("hand", "green"),
                        lambda: self.rig.skin("gold", {"bell": None}), lambda: keys((0, 0), (1, 1, "wiggly"))):
            self.assertRaises(ValueError, mistake)
