"""A still of a baked layout, drawn without the engine. Rigs, emitters and empty layers show as named marks."""

import json
import math

import cairo
from PIL import Image

from .drawing import TYPEFACE
from .pictures import HEIGHT, SAFE_LEFT, SAFE_RIGHT, SCREEN

MARK = (0.9, 0, 0.5)
MARKED_KINDS = {"ZVSpine", "Particle", "GameMap"}


class LayoutPreview:
    def __init__(self, pack, scrambler):
        self._pack = pack
        self._scrambler = scrambler

    def draw(self, path, animation=None):
        """The layout as it is built, or as it stands at the end of an animation."""
        surface = cairo.ImageSurface(cairo.FORMAT_RGB24, *SCREEN)
        self._pen = pen = cairo.Context(surface)
        pen.set_source_rgb(0.6, 0.7, 0.77)
        pen.paint()
        pen.transform(cairo.Matrix(1, 0, 0, -1, 0, HEIGHT))
        self._draw_node(self._read(path, animation), 1)
        pen.set_source_rgba(*MARK, 0.35)
        pen.rectangle(SAFE_LEFT, -9, SAFE_RIGHT - SAFE_LEFT, HEIGHT + 18)
        pen.stroke()
        return Image.frombuffer("RGB", SCREEN, bytes(surface.get_data()), "raw", "BGRX", surface.get_stride(), 1)

    def _read(self, path, animation=None):
        content = json.loads(self._scrambler.unscramble((self._pack / path).read_bytes()))["Content"]["Content"]
        frame = {each["Name"]: each["EndIndex"] for each in content["AnimationList"]}[animation] if animation else 0
        changes = {}
        for timeline in content["Animation"]["Timelines"]:
            key = [timeline["Frames"][0], *(key for key in timeline["Frames"] if key["FrameIndex"] <= frame)][-1]
            changes.setdefault(timeline["ActionTag"], {}).update(_as_options(timeline["Property"], key))
        return _posed(content["ObjectData"], changes)

    def _draw_node(self, node, opacity):
        if not node["VisibleForFrame"] or not all(node["Scale"].values()):
            return
        pen, kind = self._pen, node["ctype"].removesuffix("ObjectData")
        opacity *= node["Alpha"] / 255
        path = node.get("FileData", {}).get("Path", "")
        inner = self._read(path) if kind == "ProjectNode" else None
        image = self._image(path) if path.endswith((".png", ".jpg")) else None
        size = (inner or node).get("Size")
        width, height = size.values() if size else (image.get_width(), image.get_height()) if image else (0, 0)
        pen.save()
        pen.translate(*node["Position"].values())
        pen.rotate(-math.radians(node.get("Rotation", 0)))
        pen.scale(*node["Scale"].values())
        if "LabelText" in node:
            color = [channel / 255 for channel in node["CColor"].values()]
            self._write(node["LabelText"], node.get("FontSize", 64), color, node["AnchorPoint"]["ScaleX"])
        pen.translate(-width * node["AnchorPoint"]["ScaleX"], -height * node["AnchorPoint"]["ScaleY"])
        self._paint(node, image, width, height, opacity)
        if not image and (kind in MARKED_KINDS or "LabelText" not in node and not inner and "Children" not in node):
            self._mark(node["Name"], width, height)
        for child in ([inner] if inner else []) + node.get("Children", []):
            self._draw_node(child, opacity)
        pen.restore()

    def _paint(self, node, image, width, height, opacity):
        pen = self._pen
        if node.get("ClipAble"):
            pen.rectangle(0, 0, width, height)
            pen.clip()
        if fill := node.get("SingleColor") or node.get("FirstColor"):
            pen.set_source_rgba(*(channel / 255 for channel in fill.values()), opacity * node["BackColorAlpha"] / 255)
            pen.rectangle(0, 0, width, height)
            pen.fill()
        if image and width and height:
            pen.save()
            pen.translate(width / 2, height / 2)
            pen.scale(width / image.get_width() * (-1 if node.get("FlipX") else 1), -height / image.get_height())
            pen.set_source_surface(image, -image.get_width() / 2, -image.get_height() / 2)
            pen.paint_with_alpha(opacity)
            pen.restore()

    def _mark(self, name, width, height):
        self._write(name, 16, MARK, -0.1)
        self._pen.rectangle(0, 0, width, height)
        self._pen.rectangle(-2, -2, 4, 4)
        self._pen.stroke()

    def _write(self, words, size, color, anchor):
        pen = self._pen
        pen.set_source_rgb(*color)
        pen.select_font_face(TYPEFACE)
        pen.set_font_matrix(cairo.Matrix(size, 0, 0, -size))
        pen.move_to(-anchor * pen.text_extents(words).x_advance, -0.36 * size)
        pen.show_text(words)
        pen.new_path()

    def _image(self, path):
        if not (self._pack / path).is_file():
            print(f"missing: {path}")
            return None
        image = Image.open(self._pack / path).convert("RGBA")
        return cairo.ImageSurface.create_for_data(bytearray(image.tobytes("raw", "BGRa")), cairo.FORMAT_ARGB32,
                                                  *image.size)


def _as_options(name, key):
    """The options of a node that a key of that property stands for."""
    if name in ("Scale", "AnchorPoint"):
        return {name: {"ScaleX": key["X"], "ScaleY": key["Y"]}}
    if name == "Position":
        return {name: {"X": key["X"], "Y": key["Y"]}}
    if name == "RotationSkew":
        return {"Rotation": key["X"]}
    return {name: key.get("TextureFile") or key.get("Color") or key.get("Value")}


def _posed(node, changes):
    node.update(changes.get(node.get("ActionTag"), {}))
    for child in node.get("Children", []):
        _posed(child, changes)
    return node
