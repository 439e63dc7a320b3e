"""The five rooms in the pack: their layers of the houses page, their wallpapers, props and sound boxes."""

from baker import *
from baker.motion import hop, keys, wave
from baker.rig import Rig

from . import leo, mei, nico, poppy, zuri
from .bar import ITEMS, icon
from .interior import floor_shadow, note, shell_of

ROOMS = (poppy, mei, zuri, leo, nico)

# Five stars fit between the gift and the edge of a 4:3 screen.
GIFT_POS = (600, 270)
ROLE_POS = (370, 140)
# The props are drawn large; at this scale a room has space for all of them.
PROP_SCALE = 0.8


def whole_room(path, room, decor):
    return picture(path, SCREEN, shell_of(decor), room.furnish(decor))


def paper_roll(decor):
    """A length of the wallpaper, half unrolled."""
    sheet = rect(-40, -36, 74, 76, WHITE, (0, 0, 0, 8))
    sample = decor.wall.at(-200, -300).scale(0.3)
    roll = rect(22, -42, 24, 84, decor.accent, 10).shaded(6) + ellipse(34, -37, 7, 3.5, decor.accent.dark)
    return group(sheet.traced(WHITE, 9), rect(22, -42, 24, 84, WHITE, 10).traced(WHITE, 8), sheet.inside(sample),
                 sheet.traced(decor.accent, 3), decor.sign.scale(0.85).at(-9, 2), roll)


def bake_sound_box(number, sound_box):
    rig = Rig(f"game/skeleton/p032/soundbox1-5/soundbox{number}")
    back, dancer, front = (part.scale(PROP_SCALE) for part in (sound_box.back, sound_box.dancer, sound_box.front))
    rig.part("body", (back + front).bordered(4).shadowed(1, 4, 0.14), pivot=(0, 72))
    rig.part("dancer", dancer, pivot=tuple(PROP_SCALE * value for value in sound_box.pivot), parent="body")
    rig.slot("front", front, "body")
    tunes = (("left", ROSE, -110), ("middle", GOLD, 10), ("right", TEAL, 110))
    for name, color, _ in tunes:
        rig.part(name, note(color, 40).bordered(3), opacity=0)

    rig.animation("aniIdle", 3).rotate("dancer", wave(3))
    playing = rig.animation("aniRun", 1.8).squash("body", wave(0.04, 4)).rotate("body", wave(2.5, 2))
    playing.rotate("dancer", wave(13, 2)).move("dancer", y=hop(-6, 4))
    for index, (name, _, drift) in enumerate(tunes):
        start, end = 0.35 * index, 0.35 * index + 1.1
        playing.move(name, keys((start, 0), (end, drift, "out")), keys((start, -50), (end, -145, "out")))
        playing.rotate(name, wave(14, 3))
        playing.fade(name, keys((start, 0), (start + 0.2, 1), (end - 0.3, 1), (end, 0)))
    rig.bake()


def floor_shadow_of(prop):
    """The patch of floor that a prop stands on, as dark as the furniture's, so that a placed prop stands in the room."""
    x, y, width, height = prop.bounds()
    return floor_shadow(min(width * 0.8, 300)).at(x + width / 2, y + height + 6)


def bake_room(number, room):
    """Answers the picture of the room as it is at first."""
    papers, props = (f"{ITEMS}{kind}/House{number:03d}/" for kind in ("Paper", "Prop"))
    first, *won = room.DECORS
    for index, decor in enumerate(won, 1):
        whole_room(f"{papers}Prop/{index:03d}/001.png", room, decor)
        picture(f"{papers}Icon/{index:03d}.png", (100, 96), paper_roll(decor), centred=True)
    for index, draw in enumerate(room.PROPS, 1):
        prop = draw().scale(PROP_SCALE)
        standing = draw not in room.FLOATING and floor_shadow_of(prop)
        cutout(f"{props}Prop/{index:03d}.png", standing, prop.bordered(4).shadowed(1, 4, 0.14))
        icon(f"{props}Icon/{index:03d}.png", prop)
    sound_box = room.sound_box()
    bake_sound_box(number, sound_box)
    icon(f"{props}Icon/010.png", sound_box.whole)
    return whole_room(f"game/P032_main/rooms/{number:03d}.png", room, first)


WALLS = [bake_room(number, room) for number, room in enumerate(ROOMS, 1)]


def room_layer(number, **placement):
    """A house for the layout of the houses page; `at` is its middle."""
    return screen(f"roomLayer_{number:02d}",
                  screen("bgLayer", sprite("bg_01", WALLS[number - 1])),
                  screen("propLayer"),
                  screen("posLayer", layer("giftPos", at=GIFT_POS), layer("rolePos", at=ROLE_POS)),
                  **{"anchor": (0.5, 0.5), **placement})
