"""Who the five performers are."""

from typing import NamedTuple

from baker import *


class Performer(NamedTuple):
    number: int
    name: str
    color: Color
    skin: Color
    hair: Color
    iris: Color
    freckles: bool = False

    @property
    def is_boy(self):
        return self.number > 3

    @property
    def rank(self):
        """The number among the girls, or among the boys."""
        return self.number - 3 if self.is_boy else self.number

    @property
    def hair_line(self):
        """For brows, partings and strands."""
        return self.hair.shade.mix(COCOA if sum(self.hair.rgb) > 300 else BLACK, 0.28)

    @property
    def skin_name(self):
        return f"role{self.number:02d}"


POPPY = Performer(1, "Poppy", ROSE, Color("#ffdcc4"), Color("#f2762e"), Color("#2f9e6b"), freckles=True)
MEI = Performer(2, "Mei", GOLD, Color("#ffd9ae"), Color("#3b3560"), Color("#8a5a44"))
ZURI = Performer(3, "Zuri", PURPLE, Color("#b0714a"), Color("#4d2c35"), Color("#7d4630"))
LEO = Performer(4, "Leo", BLUE, Color("#ffd2b3"), Color("#f7bd3f"), Color("#3a86d9"))
NICO = Performer(5, "Nico", GREEN, Color("#e0a06c"), Color("#633a2b"), Color("#96592f"))

GIRLS = (POPPY, MEI, ZURI)
BOYS = (LEO, NICO)
CAST = GIRLS + BOYS
