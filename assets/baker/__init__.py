"""The words in which the resource pack is described. A source begins with `from baker import *`."""

from .drawing import (arc, blob, box, circle, curve, ellipse, glow, heart, line, linear, path, polar, polygon, radial,
                      rect, ring, smooth, star, stroke, svg_file, text, wedge)
from .emitters import FOREVER, particles
from .fonts import bitmap_font
from .illustrations import emoji
from .jobs import file
from .layouts import bezier_path, layout
from .motion import hop, keys, spin, wave, wobble
from .nodes import (button, emitter, image_view, label, layer, nested, number, screen, scroller, skeleton, sprite,
                    tile_map)
from .palette import *
from .pictures import HEIGHT, MIDDLE, SAFE_LEFT, SAFE_RIGHT, SCREEN, WIDTH, cutout, picture, piece
from .rig import Rig, bendy, framed, placeholder
from .shape import Shape, group
from .timelines import animate, animation, event
