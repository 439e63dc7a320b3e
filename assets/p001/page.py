"""The layout of the hair salon ("01") and of the catwalk ("02")."""

from baker import *
from p001 import catwalk, finale, room, styling, washing

TUB_AT = (room.MIRROR[0], 262)
UNDER_HOOD = (room.MIRROR[0], 58)
HOOD_UP, HOOD_DOWN = 636, 452
RUNWAY_Y = 172


def shampoo_bar():
    width, height = washing.BAR_SIZE
    window, cell, small = (width - 36, height - 48), 152, 0.86
    bottle_at = (window[0] / 2 - small * washing.BOTTLE_AT[0], 64 + small * washing.BOTTLE_AT[1])

    def item(index, skin):
        return layer(f"item{index + 1:02d}", sprite("shelf", washing.BAR_SHELF, at=(window[0] / 2, 10)),
                     skeleton("ico01", washing.SHAMPOO, skin=skin, play="aniIdle", at=bottle_at, scale=small),
                     layer("zuobiaodian", at=(window[0] / 2, 50)), size=(window[0], cell),
                     at=(0, window[1] - cell * (index + 1)))

    bottles = scroller("shampoo_pannel", map(item, range(6), washing.SHAMPOO_SKINS), size=window, vertical=True,
                       at=(18, 28))
    return layer("bar_layer_shampoo", sprite("board", washing.BAR, anchor=(0, 0)), bottles, size=washing.BAR_SIZE,
                 at=(WIDTH - width - 6, 12))


def tool(name, image, anchor, at, mouth, jet, along_jet):
    """With its emitter at the mouth, and the five points along the jet with which it finds the hair."""
    x, y = (share * side + offset for share, side, offset in zip(anchor, image.size, mouth))
    points = [layer(f"{name}_point{number:02d}", at=(x + dx, y + dy)) for number, (dx, dy) in enumerate(along_jet, 1)]
    return sprite(name, image, emitter(f"{name}_plist", jet, at=(x, y)), points, anchor=anchor, at=at)


def hairstyle_panel():
    width, height = styling.PANEL_SIZE

    def tile(index, sample):
        return layer(f"style{index + 1:02d}", sprite("floor", styling.TILE_FLOOR), sprite("hairstyle", sample),
                     at=(width / 2 + (index % 2 - 0.5) * 152, height - 106 - index // 2 * 152))

    return layer(
        "hairui_layer",
        sprite("hairui_bg", styling.PANEL, layer("hairstyle_girllayer", map(tile, range(6), styling.GIRLS_SAMPLES)),
               layer("hairstyle_boylayer", map(tile, range(6), styling.BOYS_SAMPLES)),
               sprite("revocation", styling.UNDO, at=(width / 2, 86)),
               at=(SAFE_RIGHT - 10 - width / 2, 12 + height / 2)))


def salon():
    return screen(
        "01", sprite("bg", room.BACKGROUND), skeleton("plants", room.PLANTS_RIG, play="aniIdle", at=(0, HEIGHT)),
        sprite("bathtub_back", room.TUB_BACK, at=TUB_AT),
        layer("role_layer", layer("role"), layer("crash", size=(230, 215), at=(-115, 310)), at=(TUB_AT[0], 56),
              scale=1.2), skeleton("bathtub", room.TUB, play="aniIdle", at=TUB_AT),
        sprite("hood", styling.HOOD, emitter("emit_plist", styling.STEAM, at=(styling.HOOD.size[0] / 2, 40)),
               anchor=styling.HOOD_ANCHOR, at=(UNDER_HOOD[0], HOOD_UP)), shampoo_bar(), hairstyle_panel(),
        skeleton("hands", washing.HANDS),
        tool("water", washing.SHOWER, washing.SHOWER_ANCHOR, (1190, 430), washing.SHOWER_MOUTH, washing.WATER,
             [(0, 0), (-45, -42), (-90, -96), (-128, -152), (-160, -205)]),
        tool("blower", washing.DRYER, washing.DRYER_ANCHOR, (1200, 400), washing.DRYER_MOUTH, washing.AIR,
             [(90, -40), (0, 0), (-70, 0), (-140, -4), (-200, -8)]))


def photographer(index, x):
    """The layer's origin is the middle of its frame. The clock sits above the performer's head and beside the poses."""
    width, height = catwalk.PHOTO_SIZE
    middle = RUNWAY_Y - 16 + height / 2
    clock = sprite("time02", catwalk.FRAME_CLOCK, number_label("time02_1", "5", at=(33, 35), scale=0.72),
                   at=(width + 6, height - 2))
    return layer(f"framelayer{index:02d}", sprite("frame", catwalk.FRAME, clock),
                 sprite("camera", catwalk.CAMERAS[index - 1], at=(62, 72 - middle)),
                 skeleton("bubble", catwalk.BUBBLE, at=(-162, -36 - middle)), at=(x, middle))


def number_label(name, digits, **keywords):
    return number(name, digits, catwalk.DIGITS, **keywords)


def album():
    width, height = finale.ALBUM_SIZE
    window = (3 * catwalk.PHOTO_SIZE[0] + 42, catwalk.PHOTO_SIZE[1])
    return layer("slide", sprite("board", finale.ALBUM, anchor=(0, 0)),
                 layer("frame", size=window, at=((width - window[0]) / 2, 62)),
                 sprite("left", finale.ARROWS["left"], at=(8, 252)),
                 sprite("right", finale.ARROWS["right"], at=(width - 8, 252)), size=finale.ALBUM_SIZE,
                 anchor=(0.5, 0.5), at=(WIDTH / 2, 370))


def stage():
    middle = tuple(side / 2 for side in catwalk.PHOTO_SIZE)
    return screen(
        "show", sprite("show_bg", finale.STAGE),
        emitter("follow_plist", "particles/follow.plist", at=(WIDTH / 2, 380), scale=2),
        sprite("photo", finale.BLANK_PHOTO, sprite("gilt", finale.GILT_FRAME, at=middle), at=(WIDTH / 2, 378),
               scale=1.16))


def show():
    # The pose buttons hang 380 above the performer layer's anchor.
    walker = layer("role_layer", layer("role", at=(100, 0), scale=0.67), size=(200, 400), anchor=(0.5, 0.11),
                   at=(560, RUNWAY_Y + 44))
    return screen(
        "02", sprite("bg", catwalk.BACKGROUND), photographer(1, 1020), photographer(2, 358), walker,
        layer("time01", sprite("plate", catwalk.PLATE, at=(30, -2)), sprite("clock", catwalk.CLOCK, at=(-38, 2)),
              number_label("time01_1", "45", at=(52, 0), scale=0.86), at=(226, 712)),
        layer("quantity", sprite("plate", catwalk.PLATE, at=(14, -2)),
              number_label("quantitytxt", "00", at=(-12, 0), scale=0.86),
              sprite("quantity_1", catwalk.STACK, at=(59.5, 0)), at=(WIDTH - 130, 712)),
        stage(), album())


TUB = ("bathtub_back", "bathtub")


def roll_in(node):
    return animate(node).set(offset=(-1000, 0)).to(1, "backOut", offset=(0, 0))


def follow_in(node, dx, dy, wait):
    """Waits outside, and then slides in."""
    return animate(node).set(offset=(dx, dy)).to(wait, offset=(dx, dy)).to(0.5, "backOut", offset=(0, 0))


def hop_out_of_tub(node):
    up = animate(node).to(0.35, "quadOut", offset=(0, 110), scale=1.1)
    return up.to(0.45, "bounceOut", at=UNDER_HOOD, scale=1)


def fly_onto_stage(node):
    swoop = animate(node).set(offset=(-520, -520)).to(0.6, "sineOut", offset=(260, 90)).to(0.45, offset=(-90, 110))
    return swoop.to(0.45, "bounceOut", offset=(0, 0))


def twirl_and_grow(node):
    twirl = animate(node).set(zoom=0.2, turn=-380).to(1.05, "sineOut", zoom=0.9, turn=6)
    return twirl.to(0.45, "backOut", zoom=1, turn=0)


# Each node's animations stand together: a play takes along every node that has keys both before and after it.
layout("game/json/p001_makeup.json", salon(), show(),
       animation("role01", roll_in("01/role_layer")),
       animation("role02", hop_out_of_tub("01/role_layer")),
       animation("bathtub01", map(roll_in, TUB)),
       animation("bathtub02", (animate(half).to(0.5, "quadIn", offset=(0, -380)) for half in TUB)),
       animation("barIn01", follow_in("bar_layer_shampoo", 260, 0, 0.6)),
       animation("barOut01", animate("bar_layer_shampoo").slide_out(260, 0)),
       animation("water01", animate("water").slide_in(560, 0, 0.6)),
       animation("blower01", animate("blower").slide_in(540, 0, 0.6)),
       animation("hood01", follow_in("hood", 0, 200, 0.5)),
       animation("hood02", animate("hood").to(0.7, "backOut", offset=(0, HOOD_DOWN - HOOD_UP))),
       animation("hood03", animate("hood").to(0.6, "backIn", offset=(0, 0))),
       animation("hairstyle01", follow_in("hairui_layer", 600, 0, 0.5)),
       animation("role03", animate("02/role_layer").set(offset=(0, 640)).to(0.9, "bounceOut", offset=(0, 0))),
       animation("show", animate("show_bg").fade_in(0.4), fly_onto_stage("show/photo"), twirl_and_grow("show/photo"),
                 fly_onto_stage("follow_plist")))
