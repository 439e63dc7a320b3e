"""Skeletons. Draw the whole thing around its origin, as any drawing (y downwards), then say where its joints are."""

import math
from dataclasses import dataclass, field
from typing import NamedTuple

from .animation import Animation, hex_color
from .atlas import bake_atlas
from .jobs import job, scrambled_json
from .raster import measure_svg, render_svg
from .shape import Shape, group

DEFAULT_SKIN = "default"


class Art(NamedTuple):
    """A slot's picture. Without a frame it is cut to what it paints."""

    svg: str
    frame: tuple = None
    mesh: tuple = None  # (columns, rows, for each vertex its [(bone, weight)])


class Outline(NamedTuple):
    points: list


def framed(frame, *shapes):
    """A picture of exactly this (x, y, width, height), for a slot whose region the game measures or paints over."""
    return Art(group(shapes).svg, tuple(frame))


def placeholder(frame):
    """Nothing, but in an (x, y, width, height) over which the game stretches a texture. It takes no atlas space."""
    return Art(None, tuple(frame))


def bendy(picture, weights, columns=4, rows=4):
    """A shape or `framed` picture as a mesh that several bones pull on; `weights(x, y)` gives {bone: share}."""
    if isinstance(picture, Shape):
        picture = Art(picture.svg, _tight_frame(picture.svg))
    pulls = []
    for x, y in _grid(picture.frame, columns, rows):
        shares = {bone: share for bone, share in weights(x, y).items() if share > 0}
        pulls.append([(bone, share / sum(shares.values())) for bone, share in shares.items()])
    return picture._replace(mesh=(columns, rows, pulls))


@dataclass
class Bone:
    parent: str = None
    at: tuple = (0, 0)
    turn: float = 0
    scale: float = 1


@dataclass
class Slot:
    bone: str
    shown: object = True
    opacity: float = 1
    additive: bool = False
    pictures: dict = field(default_factory=dict)  # {(skin, name): Art or Outline}

    def names(self):
        return [name for _, name in self.pictures]

    def first_shown(self):
        return next(iter(self.names()), None) if self.shown is True else self.shown or None


class Rig:
    """A skeleton with its atlas, at a path without suffix. `density` is atlas pixels for each unit of the drawing."""

    def __init__(self, path, density=1):
        self.path = path
        self._density = density
        self._bones = {"root": Bone()}
        self._slots = {}
        self._skins = [DEFAULT_SKIN]
        self._animations = {}

    def bone(self, name, at=(0, 0), parent="root", turn=0, scale=1):
        """A joint at a point of the drawing. `turn` and `scale` give its set-up pose, with all that hangs on it."""
        self.require_bone(parent)
        if name in self._bones:
            raise ValueError(f"there is a bone {name!r} already")
        self._bones[name] = Bone(parent, at, turn, scale)

    def slot(self, name, pictures=None, bone="root", shown=True, opacity=1, additive=False):
        """A place for one picture or for {name: picture}, over the slots before it. `shown` is a name, or False."""
        self.require_bone(bone)
        if name in self._slots:
            raise ValueError(f"there is a slot {name!r} already")
        self._slots[name] = Slot(bone, shown, opacity, additive)
        if pictures is not None:
            self.skin(DEFAULT_SKIN, {name: pictures})

    def part(self, name, pictures=None, pivot=(0, 0), parent="root", turn=0, scale=1, **slot_options):
        """A bone and a slot of one name."""
        self.bone(name, pivot, parent, turn, scale)
        self.slot(name, pictures, name, **slot_options)

    def outline(self, name, points, bone="root"):
        """An invisible polygon that the game tests for hits."""
        self.slot(name, Outline(list(points)), bone)

    def skin(self, name, pictures_by_slot):
        """Pictures that replace the slots' own in this skin. Give every skin the same slots."""
        if name not in self._skins:
            self._skins.append(name)
        for slot, pictures in pictures_by_slot.items():
            self.require_slot(slot)
            for picture_name, picture in (pictures if isinstance(pictures, dict) else {slot: pictures}).items():
                self._slots[slot].pictures[name, picture_name] = (
                    picture if isinstance(picture, (Art, Outline)) else Art(group(picture).svg))

    def animation(self, name, seconds, partial=False):
        """A `partial` one leaves alone what it does not move: for other tracks, or to keep what came before."""
        self._animations[name] = Animation(self, seconds, partial)
        return self._animations[name]

    def bake(self):
        """Declares the files; returns the path."""
        animations = self._animations.values()
        documents = {name: each.document(animations, self._slots) for name, each in self._animations.items()}
        job(bake_rig, self.path, self._density, self._bones, self._slots, self._skins, documents)
        return self.path

    def require_bone(self, name):
        if name not in self._bones:
            raise ValueError(f"{self.path} has no bone {name!r}")

    def require_slot(self, name, picture=None):
        if name not in self._slots:
            raise ValueError(f"{self.path} has no slot {name!r}")
        if picture and picture not in self._slots[name].names():
            raise ValueError(f"the slot {name!r} has no picture {picture!r}")


def bake_rig(path, density, bones, slots, skins, animations):
    regions = _Regions(density)
    skins = {skin: {} for skin in skins}
    for slot_name, slot in slots.items():
        for (skin, name), picture in slot.pictures.items():
            if isinstance(picture, Outline):
                attachment = _bounding_box(picture, bones[slot.bone])
            else:
                region, frame = regions.add(f"{skin}/{slot_name}/{name}", picture)
                placing = _mesh(picture, bones) if picture.mesh else _placing(frame, bones[slot.bone])
                attachment = {"path": region, "width": frame[2], "height": frame[3], **placing}
            skins[skin].setdefault(slot_name, {})[name] = attachment

    events = sorted({event["name"] for animation in animations.values() for event in animation.get("events", ())})
    document = {
        "skeleton": {},
        "bones": [_bone(name, bone, bones) for name, bone in bones.items()],
        "slots": [_slot(name, slot) for name, slot in slots.items()],
        "skins": skins,
        "events": {name: {} for name in events},
        "animations": animations,
    }
    return {f"{path}.json": scrambled_json(document), **bake_atlas(path, regions.images)}


class _Regions:
    """Renders each picture once. Framed ones keep a region of their own, since the game may paint over it."""

    def __init__(self, density):
        self.images = {}
        self._density = density
        self._shared = {}

    def add(self, name, art):
        if art.svg is None:
            self.images["nothing"] = render_svg("", (0, 0, 2, 2))
            return "nothing", art.frame
        if art.frame:
            self.images[name] = render_svg(art.svg, art.frame, self._density)
            return name, art.frame
        if art.svg not in self._shared:
            try:
                self._shared[art.svg] = self.add(name, Art(art.svg, _tight_frame(art.svg)))
            except ValueError as error:
                raise ValueError(f"{name}: {error}") from None
        return self._shared[art.svg]


def _tight_frame(svg):
    x, y, width, height = (math.floor(value) for value in measure_svg(svg))
    return (x - 1, y - 1, width + 2, height + 2)


def _grid(frame, columns, rows):
    x, y, width, height = frame
    return [(x + width * column / columns, y + height * row / rows)
            for row in range(rows + 1) for column in range(columns + 1)]


def _seen_from(bone, x, y):
    """A point of the drawing in the bone's space, where y runs upwards."""
    return [round(x - bone.at[0], 2) + 0, round(bone.at[1] - y, 2) + 0]


def _bone(name, bone, bones):
    if not bone.parent:
        return {"name": name}
    x, y = _seen_from(bones[bone.parent], *bone.at)
    return {"name": name, "parent": bone.parent, "x": x, "y": y, "rotation": -bone.turn + 0,
            "scaleX": bone.scale, "scaleY": bone.scale}


def _slot(name, slot):
    document = {"name": name, "bone": slot.bone, "color": hex_color(1, 1, 1, slot.opacity),
                "attachment": slot.first_shown(), "blend": slot.additive and "additive"}
    return {key: value for key, value in document.items() if value}


def _placing(frame, bone):
    x, y = _seen_from(bone, frame[0] + frame[2] / 2, frame[1] + frame[3] / 2)
    return {"x": x, "y": y}


def _bounding_box(outline, bone):
    return {
        "type": "boundingbox", "vertices": [value for point in outline.points for value in _seen_from(bone, *point)]}


def _mesh(art, bones):
    columns, rows, pulls = art.mesh
    order = list(bones)
    vertices, triangles = [], []
    for point, pull in zip(_grid(art.frame, columns, rows), pulls):
        vertices.append(len(pull))
        for bone, weight in pull:
            vertices += [order.index(bone), *_seen_from(bones[bone], *point), round(weight, 4)]
    for corner in (row * (columns + 1) + column for row in range(rows) for column in range(columns)):
        below = corner + columns + 1
        triangles += [corner, below, corner + 1, corner + 1, below, below + 1]
    uvs = [round(value, 5) for point in _grid((0, 0, 1, 1), columns, rows) for value in point]
    return {"type": "weightedmesh", "uvs": uvs, "triangles": triangles, "vertices": vertices}
