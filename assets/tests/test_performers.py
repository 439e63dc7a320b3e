import unittest

from performers import washing
from performers.body import HEAD
from performers.cast import CAST
from performers.dressing import BATHROBE_NUMBER, COSTUMES, places, worn


def sticks_out(drawing, frame):
    x, y, width, height = drawing.bounds()
    return x < frame[0] or y < frame[1] or x + width > frame[0] + frame[2] or y + height > frame[1] + frame[3]


class PerformersTest(unittest.TestCase):
    def test_no_garment_is_cut_off_by_the_frame_of_its_slot(self):
        cut_off = [(who.name, number, slot, drawing.bounds())
                   for who in CAST for number in (0, *COSTUMES, BATHROBE_NUMBER)
                   for slot, drawing in worn(who, number).items() if sticks_out(drawing, places(who)[slot].frame)]
        self.assertEqual(cut_off, [])

    def test_foam_and_wet_hair_fit_their_frames(self):
        self.assertFalse(sticks_out(washing.foam(washing.WHITE, 1).at(*HEAD), washing.FOAM_FRAME))
        for who in CAST:
            with self.subTest(who.name):
                self.assertFalse(sticks_out(washing.wet_front(who).at(*HEAD), washing.WET_FRONT_FRAME))
                self.assertFalse(sticks_out(washing.wet_back(who).at(*HEAD), washing.WET_BACK_FRAME))
