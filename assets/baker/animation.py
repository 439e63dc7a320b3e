"""One animation of a rig: motions for its bones and slots, sampled into keys."""

from .motion import as_motion
from .palette import WHITE, Color

SAMPLES_PER_SECOND = 30
LONGEST_TURN = 120  # The game turns a bone the short way between two keys.

# For each kind of bone timeline: its values' names, their rest values, and the error that nobody sees.
CHANNELS = {
    "rotate": (("angle",), (0,), 0.25),
    "translate": (("x", "y"), (0, 0), 0.2),
    "scale": (("x", "y"), (1, 1), 0.003),
}


class Animation:
    """Every operation returns the animation, and takes motions, numbers or functions of the seconds."""

    def __init__(self, rig, length, partial):
        self.length = length
        self.partial = partial
        self.bones = {}
        self.colors = {}
        self.shown = {}
        self.events = []
        self._rig = rig

    def rotate(self, bone, degrees):
        """Clockwise, on top of the set-up pose."""
        return self._drive(bone, "rotate", -as_motion(degrees))

    def move(self, bone, x=0, y=0):
        """Away from its place; y runs downwards."""
        return self._drive(bone, "translate", as_motion(x), -as_motion(y))

    def scale(self, bone, x, y=None):
        return self._drive(bone, "scale", as_motion(x), as_motion(x if y is None else y))

    def squash(self, bone, amount):
        """Wider and lower by the amount (0.1 is a tenth), or taller and thinner when it is negative."""
        return self.scale(bone, 1 + as_motion(amount), 1 - as_motion(amount))

    def fade(self, slot, opacity=1, tint=WHITE, strength=1):
        """The slot's opacity (0 to 1), and how strongly it is tinted."""
        self._rig.require_slot(slot)
        channels = [1 + (channel / 255 - 1) * as_motion(strength) for channel in Color(tint).rgb]
        self.colors[slot] = self._sample([*channels, as_motion(opacity)], 0.008)
        return self

    def show(self, slot, *changes):
        """What the slot shows: a name, None, or (seconds, name) changes. A lone picture has its slot's name."""
        changes = [change if isinstance(change, tuple) else (0, change) for change in changes]
        for _, name in changes:
            self._rig.require_slot(slot, name)
        self.shown[slot] = dict(sorted(changes, key=lambda change: change[0]))
        return self

    def event(self, seconds, name, text=None):
        self.events.append({"time": seconds, "name": name, **({"string": text} if text else {})})
        return self

    def document(self, others, slots):
        """As skeleton JSON. What only other animations change is keyed to the set-up pose, to leave no traces."""
        keyed = [self] if self.partial else [self, *(other for other in others if not other.partial)]
        bones, timelines = {}, {}
        for bone, channel in sorted({key for animation in keyed for key in animation.bones}):
            names, rest, _ = CHANNELS[channel]
            bones.setdefault(bone, {})[channel] = [
                {"time": time, **{name: round(value, 3) + 0 for name, value in zip(names, values)}}
                for time, values in self.bones.get((bone, channel), [(0, rest)])]
        # An animation lasts until its last key.
        bones.setdefault("root", {}).setdefault("rotate", [{"time": self.length, "angle": 0}])

        for slot in sorted({slot for animation in keyed for slot in animation.colors}):
            colors = self.colors.get(slot, [(0, (1, 1, 1, slots[slot].opacity))])
            timelines[slot] = {"color": [{"time": time, "color": hex_color(*color)} for time, color in colors]}
        for slot in sorted({slot for animation in keyed for slot in animation.shown}):
            changes = {0: slots[slot].first_shown(), **self.shown.get(slot, {})}
            timelines.setdefault(slot, {})["attachment"] = [
                {"time": round(time, 4), "name": name} for time, name in changes.items()]

        document = {"bones": bones, "slots": timelines, "events": sorted(self.events, key=lambda event: event["time"])}
        return {name: content for name, content in document.items() if content}

    def _drive(self, bone, channel, *motions):
        self._rig.require_bone(bone)
        if (bone, channel) in self.bones:
            raise ValueError(f"{bone} has its {channel} motion already; add the motions together")
        widest_step = LONGEST_TURN if channel == "rotate" else float("inf")
        self.bones[bone, channel] = self._sample(motions, CHANNELS[channel][2], widest_step)
        return self

    def _sample(self, motions, tolerance, widest_step=float("inf")):
        count = max(1, round(self.length * SAMPLES_PER_SECOND))
        times = {round(self.length * index / count, 4) for index in range(count + 1)}
        times |= {round(time, 4) for motion in motions for time in motion.corners if 0 < time < self.length}
        samples = [(time, [motion.at(time, self.length) for motion in motions]) for time in sorted(times)]
        return [samples[0], *_needed(samples, tolerance, widest_step)]


def hex_color(*channels):
    return bytes(round(255 * min(1, max(0, channel))) for channel in channels).hex()


def _needed(samples, tolerance, widest_step):
    """The samples after the first that straight lines between their neighbours cannot replace."""
    (start, first), (end, last) = samples[0], samples[-1]

    def error(index):
        time, values = samples[index]
        share = (time - start) / (end - start)
        return max(abs(a + (b - a) * share - value) for a, b, value in zip(first, last, values))

    if len(samples) == 2:
        return [samples[-1]]
    split = max(range(1, len(samples) - 1), key=error)
    if error(split) <= tolerance:
        if abs(last[0] - first[0]) <= widest_step:
            return [samples[-1]]
        split = len(samples) // 2
    return _needed(samples[:split + 1], tolerance, widest_step) + _needed(samples[split:], tolerance, widest_step)
