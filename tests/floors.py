"""Every include points down the floors, or stays on its own."""

import pathlib
import re
import sys

FLOORS = [
    ["engine/core"],
    ["engine/io"],
    ["engine/render", "engine/audio"],
    ["engine/scene", "engine/actions", "engine/input"],
    ["engine"],
    ["framework"],
    ["game/data"],
    ["game/shell"],
    ["game/home"],
    ["game/minigames"],
    ["host"],
    ["tools"],
]


def floor_of(path):
    return next((level for level, folders in enumerate(FLOORS) if any(path.startswith(f + "/") for f in folders)), None)


root = pathlib.Path(__file__).parent.parent
faults = []
for folder in ("engine", "framework", "game", "host", "tools"):
    for source in sorted([*(root / folder).rglob("*.h"), *(root / folder).rglob("*.cpp")]):
        name = source.relative_to(root).as_posix()
        for included in re.findall(r'#include "(.+/.+)"', source.read_text()):
            if (floor_of(included) or 0) > floor_of(name):
                faults.append(f"{name} includes {included}, which lies above it")
sys.exit("\n".join(faults) or None)
