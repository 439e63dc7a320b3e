"""The nodes of a layout. As in the game, y runs upwards from the lower left corner of the parent."""

from .palette import INK, WHITE, Color
from .pictures import MIDDLE, SCREEN
from .shape import flatten

CENTRE = (0.5, 0.5)
CORNER = (0, 0)
NUMBER_FONT = "fonts/num.fnt"
BLENDS = {"normal": (1, 771), "add": (1, 1), "erase": (0, 771)}
INSET_KEYS = ("Scale9OriginX", "Scale9OriginY", "Scale9Width", "Scale9Height")
ALIGNMENTS = {"left": None, "centre": "HT_Center", "right": "HT_Right"}


class Node:
    """Every kind of node takes these keywords; children are drawn in order, over their parent."""

    def __init__(self, kind, name, children, options, *, at=CORNER, anchor=CORNER, scale=1, rotation=0, alpha=255,
                 color=WHITE, visible=True, tag=None, data=None, touchable=False):
        self.name = name
        self.children = list(flatten(children))
        if not isinstance(name, str) or not all(isinstance(child, Node) for child in self.children):
            raise TypeError(f"node {name!r} needs a text as its name, and nodes as its children")
        self.pose = {"at": tuple(at), "anchor": tuple(anchor), "scale": pair(scale), "rotation": rotation,
                     "alpha": alpha, "color": Color(color), "visible": visible}
        self._options = {"ctype": f"{kind}ObjectData", "Name": name, "Tag": tag, "UserData": data,
                         "CallBackName": "touch" if touchable else None, **options}

    def walk(self):
        yield self
        for child in self.children:
            yield from child.walk()

    def document(self, action_tags):
        pose = self.pose
        items = {
            **self._options,
            "ActionTag": action_tags.get(self),
            "Position": point_item(pose["at"]),
            "AnchorPoint": _scale_item(pose["anchor"]),
            "Scale": _scale_item(pose["scale"]),
            **dict.fromkeys(("Rotation", "RotationSkewX", "RotationSkewY"), pose["rotation"] or None),
            "Alpha": round(pose["alpha"]),
            "CColor": color_item(pose["color"]),
            "VisibleForFrame": pose["visible"],
            "Children": [child.document(action_tags) for child in self.children] or None,
        }
        return {key: value for key, value in items.items() if value is not None}


def layer(name, *children, size=CORNER, fill=None, image=None, insets=None, clip=False, **keywords):
    """A group, a touch area or a bare marker. `fill` is a colour or (top, bottom); `insets` stretch the image."""
    return Node("Panel", name, children, _layer_options(size, fill, image, insets, clip), **keywords)


def screen(name, *children, **keywords):
    """A layer as large as the design screen."""
    return layer(name, *children, size=SCREEN, **keywords)


def sprite(name, image, *children, flip=False, blend="normal", **keywords):
    """Without `at`, a `piece` stands where it was drawn and a full-screen picture in the middle."""
    options = {"FileData": _file_item(image), "FlipX": flip or None, "BlendFunc": _blend_item(blend)}
    return Node("Sprite", name, children, options, **_placed(image, keywords))


def image_view(name, image, *children, size=None, insets=None, **keywords):
    """A picture stretched to a size; `insets` (x, y, width, height) is the middle that alone stretches."""
    return Node("ImageView", name, children, _view_options(image, size, insets), **_placed(image, keywords))


def button(name, image, *children, pressed=None, disabled=None, enabled=True, title=None, font_size=32,
           title_color=WHITE, size=None, insets=None, **keywords):
    options = {**_view_options(image, size, insets), "NormalFileData": _file_item(image),
               "PressedFileData": _file_item(pressed), "DisabledFileData": _file_item(disabled),
               "DisplayState": enabled}
    if title:
        options.update(ButtonText=title, FontSize=font_size, TextColor=color_item(title_color))
    return Node("Button", name, children, options, **_placed(image, keywords))


def label(name, words="", font_size=32, *, size=None, align="centre", shadow=None, font=None, outline=None, **keywords):
    """Text that the game can change. `size` wraps it; `outline` is (colour, width) and needs a `font` file."""
    options = {"LabelText": words, "FontSize": font_size, "FontResource": _file_item(font),
               "HorizontalAlignmentType": ALIGNMENTS[align], "VerticalAlignmentType": "VT_Center"}
    if size:
        options.update(IsCustomSize=True, Size=point_item(size))
    if shadow:
        options.update(ShadowEnabled=True, ShadowColor=color_item(shadow), ShadowOffsetX=0, ShadowOffsetY=-2)
    if outline:
        options.update(OutlineEnabled=True, OutlineColor=color_item(outline[0]), OutlineSize=outline[1])
    return Node("Text", name, (), options, **{"anchor": CENTRE, "color": INK, **keywords})


def number(name, digits="0", font=NUMBER_FONT, **keywords):
    """A label in a bitmap font."""
    options = {"LabelText": digits, "LabelBMFontFile_CNB": _file_item(font)}
    return Node("TextBMFont", name, (), options, **{"anchor": CENTRE, **keywords})


def skeleton(name, base, *children, play=None, loop=True, skin=None, **keywords):
    """The rig at `base` + ".json", playing the animation `play` from the start if one is given."""
    options = {"JsonFile": _file_item(base.removesuffix(".json") + ".json"), "Skin": skin, "Animation": play,
               "AutoPlay": bool(play), "Loop": loop}
    return Node("ZVSpine", name, children, options, **keywords)


def emitter(name, plist, *children, blend="normal", **keywords):
    options = {"FileData": _file_item(plist), "BlendFunc": _blend_item(blend)}
    return Node("Particle", name, children, options, **keywords)


def nested(name, layout, *children, **keywords):
    """Another layout, which keeps its own names and animations."""
    return Node("ProjectNode", name, children, {"FileData": _file_item(layout)}, **keywords)


def tile_map(name, tmx, *children, **keywords):
    return Node("GameMap", name, children, {"FileData": _file_item(tmx)}, **keywords)


def scroller(name, *children, size, kind="ScrollView", vertical=False, fill=None, image=None, clip=True, **keywords):
    """`kind` is "ScrollView", "ListView" or "PageView"."""
    direction = "ScrollDirectionType" if kind == "ScrollView" else "DirectionType"
    options = {**_layer_options(size, fill, image, None, clip), direction: "Vertical" if vertical else "Horizontal"}
    return Node(kind, name, children, options, **keywords)


def pair(value):
    return tuple(value) if isinstance(value, (tuple, list)) else (value, value)


def point_item(point):
    return {"X": round(point[0], 2), "Y": round(point[1], 2)}


def color_item(color):
    return dict(zip("RGB", Color(color).rgb))


def _placed(image, keywords):
    home = MIDDLE if getattr(image, "size", None) == SCREEN else getattr(image, "position", None)
    anchor = keywords.get("anchor", CENTRE)
    if home:
        home = [middle + (share - 0.5) * side for middle, share, side in zip(home, anchor, image.size)]
    return {"anchor": anchor, "at": home or CORNER, **keywords}


def _layer_options(size, fill, image, insets, clip):
    options = {**_view_options(image, size, insets), "ClipAble": clip or None}
    if isinstance(fill, tuple):
        options.update(ComboBoxIndex=2, FirstColor=color_item(fill[0]), EndColor=color_item(fill[1]),
                       ColorVector=_scale_item((0, -1)), BackColorAlpha=Color(fill[0]).rgba[3])
    elif fill:
        options.update(ComboBoxIndex=1, SingleColor=color_item(fill), BackColorAlpha=Color(fill).rgba[3])
    return options


def _view_options(image, size, insets):
    options = {"FileData": _file_item(image), "Size": size and point_item(size)}
    if insets:
        options.update(zip(INSET_KEYS, insets), Scale9Enable=True)
    return options


def _file_item(path):
    return {"Type": "Normal", "Path": str(path)} if path else None


def _scale_item(value):
    return {"ScaleX": round(value[0], 2), "ScaleY": round(value[1], 2)}


def _blend_item(blend):
    return dict(zip(("Src", "Dst"), BLENDS[blend]))
