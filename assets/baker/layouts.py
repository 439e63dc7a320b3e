"""Layout files and Bezier paths."""

import plistlib

from .jobs import file, scrambled_json
from .nodes import Node, point_item
from .pictures import SCREEN
from .shape import flatten
from .timelines import Animation, Reel


def layout(path, *parts, size=SCREEN):
    """A layout in the 2.x format, from its nodes (back to front) and its animations (in the order of the story)."""
    parts = list(flatten(parts))
    nodes = [part for part in parts if not isinstance(part, Animation)]
    root = Node("Layer", "Layer", nodes, {"Size": point_item(size)})
    reel = Reel(root, [part for part in parts if isinstance(part, Animation)])
    content = {**reel.document(), "ObjectData": root.document(reel.action_tags)}
    return file(path, scrambled_json({"Type": "Layer", "Content": {"Content": content}}))


def bezier_path(path, *curves, tension=1):
    """A property list of smooth curves, each through its own list of points."""
    records, numbers = [], []
    for points in map(list, curves):
        numbers.append(",".join(str(len(records) + index) for index in range(len(points))))
        for before, (x, y), after in zip(points[:1] + points, points, points[1:] + points[-1:]):
            dx, dy = ((b - a) * tension / 6 for a, b in zip(before, after))
            records.append("|".join("{%.2f,%.2f}" % point for point in ((x, y), (x - dx, y - dy), (x + dx, y + dy))))
    return file(path, plistlib.dumps({"points": records, "curves": numbers}))
