"""The small idle motions of what lives in a background: plants that sway, animals that breathe, things that swing.

Each page gathers its living things into one rig, drawn in their places on the screen, so that its layout stands the
rig in the upper left corner and plays its "aniIdle" for ever. The background itself is painted without them.
"""

from baker import *

SECONDS = 6  # Every motion fits a whole number of times into it, so the loop has no seam.


def idle(rig):
    return rig.animation("aniIdle", SECONDS)


def sway(rig, animation, name, drawing, root, degrees=2.5, cycles=2, phase=0):
    """A plant or a hanging thing, turning about its root or its hook."""
    rig.part(name, drawing, pivot=root)
    animation.rotate(name, wave(degrees, cycles, phase))


def potted(rig, animation, name, drawing, rim, **swaying):
    """A plant whose leaves sway above the pot's rim, at `rim` of its height from the top, while the pot stands."""
    left, top, width, height = drawing.box
    cut = top + rim * height
    rig.part(f"{name}-pot", drawing.clip(rect(left, cut, width, top + height - cut, INK)))
    sway(rig, animation, f"{name}-leaves", drawing.clip(rect(left, top, width, cut - top, INK)),
         (left + width / 2, cut), **swaying)


def breathing(rig, animation, name, drawing, cycles=4, phase=0):
    """An animal that rises and falls a little from its feet."""
    left, top, width, height = drawing.box
    rig.part(name, drawing, pivot=(left + width / 2, top + height))
    animation.scale(name, 1 + wave(0.012, cycles, phase), 1 + wave(-0.03, cycles, phase))
