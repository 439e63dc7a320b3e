"""Every include points down the floors, or stays on its own. Mini-games share only what lies below them, and only
the host knows SDL."""

import pathlib
import posixpath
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
    ["tests"],
    ["tools"],
]
MINIGAMES = "game/minigames/"


def floor_of(path):
    return next((level for level, folders in enumerate(FLOORS) if any(path.startswith(f + "/") for f in folders)), None)


def minigame_of(path):
    return path.split("/")[2] if path.startswith(MINIGAMES) else None


def included_by(source, name):
    """Our includes name a path from the root; one that starts with a dot is taken from the source's folder."""
    for included in re.findall(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]', source.read_text(), re.MULTILINE):
        if included.startswith("."):
            included = posixpath.normpath(posixpath.join(posixpath.dirname(name), included))
        yield included


def faults_of(name, included):
    floor, other = floor_of(name), floor_of(included)
    if included.startswith("SDL") and not name.startswith("host/"):
        yield f"{name} includes {included}: only the host knows SDL"
    if other is None:
        return
    if other > floor:
        yield f"{name} includes {included}, which lies above it"
    if minigame_of(included) and minigame_of(name) and minigame_of(included) != minigame_of(name):
        yield f"{name} includes {included}, from another mini-game: share it through game/shell/"


root = pathlib.Path(__file__).resolve().parent.parent
faults = []
for folder in ("engine", "framework", "game", "host", "tools"):
    for source in sorted([*(root / folder).rglob("*.h"), *(root / folder).rglob("*.cpp")]):
        name = source.relative_to(root).as_posix()
        if floor_of(name) is None:
            faults.append(f"{name} lies on no floor")
            continue
        for included in included_by(source, name):
            faults.extend(faults_of(name, included))
sys.exit("\n".join(faults) or None)
