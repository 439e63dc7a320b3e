import unittest

from baker import animate, animation, event, layer
from baker.timelines import Reel


def reel(*animations):
    return Reel(layer("root", layer("ball", at=(100, 0))), animations).document()


def positions(document):
    return [(key["FrameIndex"], key["X"], key["Tween"]) for key in document["Animation"]["Timelines"][0]["Frames"]]


class ReelTest(unittest.TestCase):
    def test_animations_go_on_from_each_other_and_never_tween_across_ranges(self):
        document = reel(animation("in", animate("ball").slide_in(50, 0, 1)),
                        animation("on", animate("ball").wait(0.5).to(0.5, at=(300, 0))))
        self.assertEqual([tuple(each.values()) for each in document["AnimationList"]], [("in", 0, 60), ("on", 61, 121)])
        self.assertEqual(positions(document),
                         [(0, 150, True), (60, 100, False), (61, 100, False), (91, 100, True), (121, 300, False)])

    def test_a_jump_after_a_move_keeps_the_move(self):
        track = animate("ball").to(1, at=(200, 0)).set(at=(0, 0)).to(1, at=(50, 0))
        self.assertEqual(positions(reel(animation("lap", track))),
                         [(0, 100, True), (59, 200, False), (60, 0, True), (120, 50, False)])

    def test_a_jump_after_waiting_happens_only_then(self):
        self.assertEqual(positions(reel(animation("jump", animate("ball").wait(1).set(at=(5, 0))))),
                         [(0, 100, False), (60, 5, False)])

    def test_an_entrance_waits_outside(self):
        self.assertEqual(positions(reel(animation("late", animate("ball").wait(1).slide_in(50, 0, 1)))),
                         [(0, 150, False), (60, 150, True), (120, 100, False)])

    def test_events_on_one_frame_are_all_kept(self):
        timelines = reel(animation("in", event(1, "common:tap"), ends=True))["Animation"]["Timelines"]
        self.assertEqual([(key["FrameIndex"], key["Value"]) for each in timelines for key in each["Frames"]],
                         [(60, "common:tap"), (60, "Aniend")])

    def test_tracks_that_fight_are_refused(self):
        with self.assertRaisesRegex(ValueError, "two tracks"):
            reel(animation("both", animate("ball").bob(), animate("ball").slide_in(5, 5)))
