"""Draws a baked skeleton in any pose, for a look without the game."""

import bisect
import json
import math
import re

import cairo
from PIL import Image

REGION = re.compile(r"^(.+)\n  rotate: false\n  xy: (\d+), (\d+)\n  size: (\d+), (\d+)$", re.MULTILINE)


class BakedRig:
    """`swaps` ({slot: image or None}) stand in for the pictures that the game lays on slots."""

    def __init__(self, document, atlas_path):
        self.document = json.loads(document)
        self.regions = {}
        for section in atlas_path.read_text().strip().split("\n\n"):
            page = Image.open(atlas_path.parent / section.split("\n")[0])
            for name, *place in REGION.findall(section):
                x, y, width, height = map(int, place)
                self.regions[name] = page.crop((x, y, x + width, y + height))

    def length(self, animation):
        content = self.document["animations"][animation]
        return max(keys[-1]["time"] for bone in content["bones"].values() for keys in bone.values())

    def stills(self, poses, cell):
        """(caption, image) for (caption, keywords of `layers`) poses, all at one scale that fits the cell."""
        drawn = [(caption, self.layers(**keywords)) for caption, keywords in poses]
        xs, ys = zip((0, 0), *(point for _, layers in drawn for layer in layers for point in layer["points"]))
        box = (min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1)
        scale = min(1.5, (cell - 4) / max(box[2:]))
        return [(caption, paint(layers, box, scale)) for caption, layers in drawn]

    def layers(self, animation=None, time=0, skin=None, swaps=None):
        """What is drawn, from back to front, with its points in the drawing's coordinates."""
        timelines = self.document["animations"][animation] if animation else {}
        bones = self._pose(timelines.get("bones", {}), time)
        layers = []
        for slot in self.document["slots"]:
            changes = timelines.get("slots", {}).get(slot["name"], {})
            name = _between(changes.get("attachment"), time, {"name": slot.get("attachment")})[0]["name"]
            found = [self.document["skins"].get(each, {}).get(slot["name"], {}).get(name) for each in (skin, "default")]
            attachment = found[0] or found[1]
            if not attachment:
                continue
            before, after, share = _between(changes.get("color"), time, slot)
            opacity = _mix(int(before["color"][6:], 16), int(after["color"][6:], 16), share) / 255
            image = self.regions.get(attachment.get("path"))
            if slot["name"] in (swaps or {}):
                image = swaps[slot["name"]]
                opacity = 1 if image else 0
            if opacity:
                layers.append({"slot": slot["name"], "image": image, "opacity": opacity, "additive": "blend" in slot,
                               **_geometry(attachment, bones[slot["bone"]], list(bones.values()))})
        return layers

    def _pose(self, timelines, time):
        matrices = {None: cairo.Matrix(1, 0, 0, -1)}
        for bone in self.document["bones"]:
            def value(channel, name, rest):
                before, after, share = _between(timelines.get(bone["name"], {}).get(channel), time, {name: rest})
                return _mix(before[name], after[name], share)

            matrix = cairo.Matrix()
            matrix.translate(*(bone.get(axis, 0) + value("translate", axis, 0) for axis in "xy"))
            matrix.rotate(math.radians(bone.get("rotation", 0) + value("rotate", "angle", 0)))
            matrix.scale(*(bone.get(f"scale{axis.upper()}", 1) * value("scale", axis, 1) or 1e-4 for axis in "xy"))
            matrices[bone["name"]] = matrix.multiply(matrices[bone.get("parent")])
        del matrices[None]
        return matrices


def paint(layers, box, scale=1):
    """The part (x, y, width, height) of the layers as an image; outlines are red and a cross marks the origin."""
    oversampling = 2 if scale < 0.9 else 1
    size = (round(box[2] * scale) * oversampling, round(box[3] * scale) * oversampling)
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, *size)
    context = cairo.Context(surface)
    context.scale(scale * oversampling, scale * oversampling)
    context.translate(-box[0], -box[1])
    for layer in layers:
        if layer["image"]:
            _paint_picture(context, layer)
        else:
            _trace(context, layer["points"])
    _trace(context, [(-5, 0), (5, 0)])
    _trace(context, [(0, -5), (0, 5)])
    surface.flush()
    image = Image.frombuffer("RGBA", size, bytes(surface.get_data()), "raw", "BGRa", surface.get_stride(), 1)
    return image.reduce(oversampling)


def _between(keys, time, rest):
    """The keys before and after the time, and how far it is from one to the other."""
    if not keys:
        return rest, rest, 0
    index = bisect.bisect_right([key["time"] for key in keys], time)
    before, after = keys[max(0, index - 1)], keys[min(index, len(keys) - 1)]
    return before, after, (time - before["time"]) / (after["time"] - before["time"] or math.inf)


def _mix(a, b, share):
    return a + (b - a) * share


def _pairs(values):
    return list(zip(values[::2], values[1::2]))


def _geometry(attachment, bone, bones):
    if attachment.get("type") == "boundingbox":
        return {"points": [bone.transform_point(*point) for point in _pairs(attachment["vertices"])]}
    if attachment.get("type") == "weightedmesh":
        values, points = iter(attachment["vertices"]), []
        for count in values:
            pulls = [(bones[next(values)].transform_point(next(values), next(values)), next(values))
                     for _ in range(count)]
            points.append(tuple(sum(point[axis] * weight for point, weight in pulls) for axis in (0, 1)))
        corners = attachment["triangles"]
        faces = [corners[start:start + 3] for start in range(0, len(corners), 3)]
        return {"points": points, "uvs": _pairs(attachment["uvs"]), "faces": faces}
    uvs = [(0, 0), (1, 0), (1, 1), (0, 1)]
    x, y, width, height = (attachment[key] for key in ("x", "y", "width", "height"))
    points = [bone.transform_point(x + (u - 0.5) * width, y + (0.5 - v) * height) for u, v in uvs]
    return {"points": points, "uvs": uvs, "faces": [range(4)]}


def _paint_picture(context, layer):
    image = layer["image"].convert("RGBA")
    source = cairo.ImageSurface.create_for_data(bytearray(image.tobytes("raw", "BGRa")), cairo.FORMAT_ARGB32,
                                                *image.size)
    for face in layer["faces"]:
        points = [layer["points"][index] for index in face]
        onto_page = _spanned([
            (layer["uvs"][index][0] * image.width, layer["uvs"][index][1] * image.height) for index in face])
        onto_sheet = _spanned(points)
        if abs(onto_sheet.xx * onto_sheet.yy - onto_sheet.xy * onto_sheet.yx) < 0.5:
            continue
        onto_page.invert()
        context.save()
        context.set_antialias(cairo.ANTIALIAS_NONE)
        for point in points:
            context.line_to(*point)
        context.clip()
        context.transform(onto_page.multiply(onto_sheet))
        context.set_source_surface(source)
        context.get_source().set_filter(cairo.FILTER_BILINEAR)
        context.set_operator(cairo.OPERATOR_ADD if layer["additive"] else cairo.OPERATOR_OVER)
        context.paint_with_alpha(layer["opacity"])
        context.restore()


def _spanned(points):
    """The matrix that takes the unit triangle onto the first three points."""
    (x, y), (x1, y1), (x2, y2) = points[:3]
    return cairo.Matrix(x1 - x, y1 - y, x2 - x, y2 - y, x, y)


def _trace(context, points):
    for point in points:
        context.line_to(*point)
    context.close_path()
    context.set_source_rgb(1, 0, 0)
    context.set_line_width(1.5)
    context.stroke()
