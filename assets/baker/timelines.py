"""The named animations of a layout. Times are in seconds."""

from dataclasses import dataclass
from typing import NamedTuple

from .nodes import color_item, pair, point_item
from .shape import flatten

FRAMES_PER_SECOND = 60
END_EVENT = "Aniend"

FAMILIES = ("sine", "quad", "cubic", "quart", "quint", "expo", "circ", "elastic", "back", "bounce")
EASES = {name: number for number, name in
         enumerate(["linear", *(family + way for family in FAMILIES for way in ("In", "Out", "InOut"))])}

# Our word for a property: its name in the file, and how a key writes its value.
PROPERTIES = {
    "at": ("Position", point_item),
    "scale": ("Scale", lambda value: point_item(pair(value))),
    "rotation": ("RotationSkew", lambda value: point_item(pair(value))),
    "anchor": ("AnchorPoint", point_item),
    "alpha": ("Alpha", lambda value: {"Value": round(value)}),
    "color": ("CColor", lambda value: {"Color": color_item(value)}),
    "visible": ("VisibleForFrame", lambda value: {"Value": bool(value)}),
    "z": ("ZOrder", lambda value: {"Value": value}),
    "image": ("FileData", lambda value: {"TextureFile": {"Type": "Normal", "Path": str(value), "Plist": ""}}),
    "play": ("ActionValue", lambda value: {"InnerActionType": "NoLoopAction", "CurrentAniamtionName": value}),
    "loop": ("ActionValue", lambda value: {"InnerActionType": "LoopAction", "CurrentAniamtionName": value}),
}
TWEENED = {"at", "scale", "rotation", "anchor", "alpha", "color"}


def frames(seconds):
    return round(seconds * FRAMES_PER_SECOND)


class Step(NamedTuple):
    begin: int
    end: int
    ease: int
    value: object


class Track:
    """What one node does in an animation, step after step.

    Steps name the properties above, or `offset` (from the node's place in the layout), `zoom` (times its scale
    there) and `turn` (added to its rotation there).
    """

    def __init__(self, node):
        self.node = node
        self.time = 0
        self.steps = []

    def wait(self, seconds):
        self.time += seconds
        return self

    def set(self, **values):
        return self.to(0, **values)

    def to(self, seconds, ease="sineInOut", **values):
        unknown = values.keys() - PROPERTIES.keys() - {"offset", "zoom", "turn"}
        if unknown or ease not in EASES:
            raise ValueError(f"cannot animate with {unknown or ease}")
        self.steps.append(Step(frames(self.time), frames(self.time + seconds), EASES[ease], values))
        return self.wait(seconds)

    def slide_in(self, dx, dy, seconds=0.5):
        return self.set(offset=(dx, dy)).to(seconds, "backOut", offset=(0, 0))

    def slide_out(self, dx, dy, seconds=0.4):
        return self.set(offset=(0, 0)).to(seconds, "backIn", offset=(dx, dy))

    def pop_in(self, seconds=0.35):
        return self.set(zoom=0).to(seconds, "backOut", zoom=1)

    def fade_in(self, seconds=0.3):
        return self.set(alpha=0).to(seconds, alpha=255)

    def fade_out(self, seconds=0.3):
        return self.set(alpha=255).to(seconds, alpha=0)

    def bob(self, height=8, seconds=2, times=1):
        return self._swing("offset", (0, 0), (0, height), seconds, times)

    def pulse(self, zoom=1.08, seconds=1, times=1):
        return self._swing("zoom", 1, zoom, seconds, times)

    def sway(self, degrees=4, seconds=2, times=1):
        return self._swing("turn", -degrees, degrees, seconds, times)

    def spin(self, seconds=4, turns=1):
        return self.set(turn=0).to(seconds, "linear", turn=360 * turns)

    def _swing(self, word, rest, far, seconds, times):
        self.set(**{word: rest})
        for _ in range(times):
            self.to(seconds / 2, **{word: far}).to(seconds / 2, **{word: rest})
        return self


def animate(node):
    """Begins a track for a node, given as itself, by name, or as "parent/name"."""
    return Track(node)


@dataclass
class Event:
    time: float
    name: str


def event(seconds, name):
    """A frame event; pages play one that holds a colon as a sound."""
    return Event(seconds, name)


class Animation:
    def __init__(self, name, parts, seconds, ends):
        self.name = name
        self.tracks = [part for part in parts if isinstance(part, Track)]
        self.length = max(1, frames(seconds), *(frames(part.time) for part in parts))
        self.events = [(frames(part.time), part.name) for part in parts if isinstance(part, Event)]
        if ends:
            self.events.append((self.length, END_EVENT))


def animation(name, *parts, seconds=0, ends=False):
    """Tracks and events under one name, lasting at least `seconds`; with `ends`, "Aniend" fires on its last frame."""
    return Animation(name, list(flatten(parts)), seconds, ends)


class Reel:
    """Lays animations end to end on the one timeline of a layout."""

    def __init__(self, root, animations):
        self._root = root
        self._keys = {}  # {(node, property): {frame: key}}
        self._values = {}  # {(node, word): the value that it was last given}
        self._events = []
        self._ranges = []
        for each in animations:
            self._append(each)
        self.action_tags = {node: tag for tag, node in enumerate(dict.fromkeys(node for node, _ in self._keys), 1)}

    def document(self):
        timelines = [_timeline(self.action_tags[node], name, keys) for (node, name), keys in self._keys.items()]
        timelines += [_timeline(self.action_tags.get(self._root, 0), "FrameEvent", keys) for keys in self._events]
        duration = self._ranges[-1]["EndIndex"] if self._ranges else 0
        return {"Animation": {"Duration": duration, "Speed": 1.0, "Timelines": timelines},
                "AnimationList": self._ranges}

    def _append(self, each):
        # Events fire on a range's first and last frame, so ranges share none.
        start = self._ranges[-1]["EndIndex"] + 1 if self._ranges else 0
        self._ranges.append({"Name": each.name, "StartIndex": start, "EndIndex": start + each.length})
        for track in each.tracks:
            node = self._find(track.node)
            for word, steps in _steps_by_word(node, track).items():
                self._add_steps(node, word, steps, start)
        for frame, name in each.events:
            self._add_event(start + frame, name)

    def _add_steps(self, node, word, steps, start):
        name, write = PROPERTIES[word]
        keys = self._keys.setdefault((node, name), {})
        value = self._values.get((node, word), node.pose.get(word))
        first = steps[0]
        if max(keys, default=-1) > start + first.begin:
            raise ValueError(f"two tracks change {word!r} of {node.name!r} at the same time")
        if max(keys, default=-1) < start and value is not None:
            # What is set only to move on from there is an entrance, which waits at its starting point.
            enters = len(steps) > 1 and first.begin == first.end == steps[1].begin
            keys[start] = {**write(first.value if enters else value), "Tween": False}
        arrival = None
        for step in steps:
            begin, end = start + step.begin, start + step.end
            if word in TWEENED and end > begin:
                keys[begin] = {**write(value), "Tween": True, "EasingData": {"Type": step.ease}}
                arrival = end
            elif end == arrival and step.value != value:
                keys[end - 1] = keys[end]  # A frame holds one key, so the move before a jump arrives a frame early.
            value = step.value
            keys[end] = {**write(value), "Tween": False}
        self._values[node, word] = value

    def _add_event(self, frame, name):
        """A timeline holds one key a frame, so events that coincide go on timelines of their own."""
        if all(frame in keys for keys in self._events):
            self._events.append({})
        next(keys for keys in self._events if frame not in keys)[frame] = {"Value": name, "Tween": False}

    def _find(self, wanted):
        node = self._root
        for step in wanted.split("/") if isinstance(wanted, str) else [wanted]:
            node = next((each for child in node.children for each in child.walk() if step in (each, each.name)), None)
            if not node:
                raise ValueError(f"the layout has no node {getattr(wanted, 'name', wanted)!r} to animate")
        return node


def _steps_by_word(node, track):
    result = {}
    for step in track.steps:
        for word, value in _absolute(node, step.value).items():
            result.setdefault(word, []).append(step._replace(value=value))
    return result


def _absolute(node, values):
    values = dict(values)
    if "offset" in values:
        values["at"] = tuple(a + b for a, b in zip(node.pose["at"], values.pop("offset")))
    if "zoom" in values:
        values["scale"] = tuple(a * b for a, b in zip(node.pose["scale"], pair(values.pop("zoom"))))
    if "turn" in values:
        values["rotation"] = node.pose["rotation"] + values.pop("turn")
    return values


def _timeline(action_tag, name, keys):
    return {"ActionTag": action_tag, "Property": name,
            "Frames": [{"FrameIndex": frame, **keys[frame]} for frame in sorted(keys)]}
