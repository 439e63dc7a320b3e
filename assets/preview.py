#!/usr/bin/python3
"""Shows baked pictures, a layout, a rig or illustrations in one PNG file, without the engine."""

import argparse
from pathlib import Path

from PIL import Image

from baker.illustrations import emoji, emoji_colors, emoji_names
from baker.layout_preview import LayoutPreview
from baker.poses import BakedRig
from baker.scrambler import Scrambler
from baker.sheets import TILE, contact_sheet

BUILD = Path(__file__).resolve().parent.parent / "build"
SHEET_WIDTH = 1600
SKIN_TONES = ("-light", "-medium", "-dark")


def pictures(pack, patterns):
    matches = [path for pattern in patterns for path in sorted(pack.glob(pattern))]
    files = [file for path in matches for file in (sorted(path.rglob("*")) if path.is_dir() else [path])]
    images = [(file, Image.open(file)) for file in files if file.suffix in (".png", ".jpg")]
    return [(f"{file.stem} {image.width}x{image.height}", image) for file, image in images]


def illustrations(words):
    """A word that is a whole name finds only that; any other finds all names that hold it."""
    names = [name for name in emoji_names() if not name.endswith(SKIN_TONES)]
    found = [name for word in words for name in ([word] if word in names else names) if word in name]
    for name in found:
        print(name, *emoji_colors(name))
    return [(name, emoji(name, 120).render()) for name in found]


def stills(pack, path, animations):
    preview = LayoutPreview(pack, Scrambler())
    return [(name or path, preview.draw(path, name)) for name in animations or [None]]


def poses(pack, base, names, frames):
    """Each skin at rest, then a row for each animation; `names` picks animations and the skin that plays them."""
    rig = BakedRig(Scrambler().unscramble((pack / f"{base}.json").read_bytes()), pack / f"{base}.atlas")
    skins, animations = list(rig.document["skins"]), list(rig.document["animations"])
    skin = next((name for name in names if name in skins), skins[min(1, len(skins) - 1)])
    wanted = [(f"{name} {time:.2f}", {"animation": name, "time": time, "skin": skin})
              for name in [name for name in names if name not in skins] or animations
              for time in (rig.length(name) * frame / (frames - 1) for frame in range(frames))]
    return rig.stills(wanted + [(name, {"skin": name}) for name in ([] if names else skins[1:] or skins)],
                      SHEET_WIDTH // frames)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("what", nargs="+",
                        help="folders, files or patterns in the pack; or a layout or rig and animations")
    parser.add_argument("--emoji", action="store_true", help="search the illustration set for these words instead")
    parser.add_argument("--pack", type=Path, default=BUILD / "assets")
    parser.add_argument("--out", type=Path, default=BUILD / "preview.png")
    parser.add_argument("--cell", type=int, help="the largest size at which one picture is shown")
    parser.add_argument("--frames", type=int, default=8, help="how many moments of a rig's animation are shown")
    parser.add_argument("--backdrop", default=TILE)
    options = parser.parse_args()
    if options.emoji:
        images, cell = illustrations(options.what), 130
    elif (options.pack / f"{options.what[0]}.atlas").is_file():
        images, cell = poses(options.pack, options.what[0], options.what[1:],
                             options.frames), SHEET_WIDTH // options.frames
    elif options.what[0].endswith(".json"):
        images, cell = stills(options.pack, options.what[0], options.what[1:]), 800
    else:
        images, cell = pictures(options.pack, options.what), 200
    if not images:
        parser.error("nothing matches")
    cell = options.cell or (cell if len(images) > 1 else max(images[0][1].size) + 4)
    contact_sheet(images, cell, backdrop=options.backdrop).save(options.out)
    print(options.out)


if __name__ == "__main__":
    main()
