"""The words in which the resource pack is described. A source begins with `from baker import *`."""

from .drawing import (arc, blob, box, circle, curve, ellipse, glow, heart, line, linear, path, polar, polygon, radial,
                      rect, ring, smooth, star, stroke, svg_file, text, wedge)
from .illustrations import emoji
from .jobs import file
from .palette import *
from .pictures import HEIGHT, MIDDLE, SAFE_LEFT, SAFE_RIGHT, SCREEN, WIDTH, cutout, picture, piece
from .shape import Shape, group
