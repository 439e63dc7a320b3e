"""The art room in which the poster is made: the easel, the three bars, the edit frame and the scanner."""

from baker import *
from common.scenery import (bunting, cloud, face, floorboards, flower, gold_star, ground_shadow, hills, pattern,
                            sparkle, sun, tree)
from common.life import breathing, idle, potted
from common.widgets import panel, round_button
from p004.choices import BACKGROUNDS, FIRST_BACKGROUND, FOLDER, ORNAMENTS, POSTER, TITLES, H, W

FLOOR = 620
POSTER_X, POSTER_Y = 681, 372  # Its middle, from the top.
SCANNER_X, TABLE_TOP = 1078, 540
BAR, WINDOW = (214, 624), (178, 576)
BELOW_SCREEN = 540
BAR_AT = (WIDTH - BAR[0] - 6, 8)
OFF_SCREEN = 420  # Far enough also when the bars have moved left for a narrow screen.


def easel():
    top, bottom = POSTER_Y - H / 2, POSTER_Y + H / 2
    leg = line([(POSTER_X - 170, bottom), (POSTER_X - 196, 752)], WOOD.shade, 28)
    return group(ellipse(POSTER_X, 738, 400, 50, TEAL.light),
                 ellipse(POSTER_X, 738, 364, 38, WHITE).traced(WHITE, 4, (12, 12)),
                 box(POSTER_X, 380, 34, 720, BROWN, 14), leg.mirrored(POSTER_X),
                 box(POSTER_X, POSTER_Y, W + 40, H + 40, WOOD, 18).shaded(7).shadowed(8, 8),
                 box(POSTER_X, POSTER_Y, W + 14, H + 14, WHITE, 6),
                 box(POSTER_X, bottom + 20, W + 96, 26, BROWN.light, 11).shaded(7),
                 box(POSTER_X, top - 20, 130, 26, BROWN.light, 11).shaded(7), circle(POSTER_X, top - 21, 8, GOLD).lit())


def paint_pot(color, size=1):
    """Standing on the origin."""
    drip = path("M-26 -52H26V-38Q20 -30 14 -38Q8 -16 0 -38Q-12 -28 -26 -40Z", color)
    return group(rect(-26, -52, 52, 52, WHITE, (3, 3, 11, 11)).shaded(6), drip, ellipse(0, -52, 26, 7, color.light),
                 circle(0, -15, 7, color)).scale(size)


def crayon(color):
    return group(polygon([(36, -8), (58, 0), (36, 8)], color, 3), box(0, 0, 80, 18, color, 4),
                 box(-2, 0, 46, 18, color.pale))


def shelves():
    """They leave the upper left to the buttons."""
    board = rect(80, 490, 14, 34, WOOD.shade, 5).repeat(2, 240) + rect(30, 490, 360, 16, WOOD, 8).shaded(5)
    brushes = [group(line([(0, 0), (0, -84)], BROWN, 6), ellipse(0, -94, 7, 15, color)).rotate(turn).at(361, 316)
               for turn, color in ((-14, RED), (2, BLUE), (16, GREEN))]
    drawing = group(box(0, 0, 110, 124, WHITE, 5).shadowed(0, 4), flower(30, CORAL).at(0, -18),
                    line([(0, 12), (0, 46)], GREEN, 6), box(0, -62, 44, 16, MINT.alpha(0.8), 2))
    return group(rect(354, 330, 14, 34, WOOD.shade, 5), rect(320, 330, 82, 16, WOOD, 8).shaded(5), brushes,
                 rect(335, 276, 52, 54, TEAL, (4, 4, 12, 12)).shaded(6),
                 board,
                 [paint_pot(color, 0.85).at(156 + 62 * index, 490)
                  for index, color in enumerate((RED, YELLOW, GREEN, BLUE))],
                 drawing.scale(0.8).rotate(6).at(358, 146))


def window():
    view = rect(1000, 130, 290, 240, linear(SKY.light, SKY.pale), 26).inside(
        sun(30).at(1226, 188), cloud(96).at(1070, 196),
        hills([320, 300, 330, 300, 316, 290, 330, 310], GRASS.light, 380), tree(120, fruit=RED).at(1078, 356))
    drape = path("M976 108H1046Q1044 230 996 280Q1010 330 1004 392H976Z", CORAL.light, (976, 108, 70, 284)).shaded(7)
    return group(rect(986, 116, 318, 268, WHITE, 36), view, rect(1140, 130, 10, 240, WHITE),
                 rect(1000, 246, 290, 10, WHITE),
                 rect(972, 376, 346, 18, WHITE, 9).shaded(5), drape.mirrored(1145), rect(960, 100, 370, 13, WOOD, 6))


def cabinet():
    drawers = [box(SCANNER_X, y, 140, 44, color.light, 10).shaded(5) + circle(SCANNER_X, y, 8, WHITE)
               for y, color in ((584, ROSE), (636, YELLOW))]
    return group(ground_shadow(SCANNER_X, 690, 220), box(SCANNER_X - 62, 676, 18, 30, BROWN, 6).repeat(2, 124),
                 rect(SCANNER_X - 86, TABLE_TOP, 172, 132, SKY, 14).shaded(8),
                 box(SCANNER_X, TABLE_TOP + 6, 196, 18, SKY.light, 9), drawers)


def room():
    stripes = rect(0, 0, 44, FLOOR, WHITE.alpha(0.3)).repeat(16, 88)
    return group(rect(0, 0, WIDTH, FLOOR, linear(YELLOW.pale, PEACH.light)), stripes,
                 rect(0, FLOOR - 76, WIDTH, 76, PINK.light),
                 pattern(circle(0, 0, 5, WHITE), 0, FLOOR - 62, WIDTH, 52, 40),
                 rect(0, FLOOR - 84, WIDTH, 12, WHITE), floorboards(FLOOR, WOOD.light),
                 bunting((-10, 6), (690, 6), 40, 38).mirrored(WIDTH / 2), shelves(), window(), cabinet(), easel())


def things_on_the_floor():
    puddle = blob([(250, 742), (290, 724), (350, 730), (372, 748), (320, 760), (274, 758)], PURPLE.light)
    return group(ground_shadow(110, 728, 150), emoji("artist-palette", 124).rotate(-12).at(110, 672), puddle,
                 paint_pot(PURPLE, 1.3).at(246, 740), paint_pot(ORANGE, 1.05).at(338, 706),
                 [crayon(color).rotate(turn).at(x, y)
                  for x, y, turn, color in ((1010, 738, -14, RED), (1116, 730, 10, BLUE), (1190, 748, 170, GREEN))],
                 ground_shadow(1270, 706, 130))


def room_life():
    rig = Rig("game/skeleton/p004/workshop/workshop")
    animation = idle(rig)
    potted(rig, animation, "plant", emoji("potted-plant", 86).standing(76, 491), 0.55)
    breathing(rig, animation, "cat", emoji("cat", 130).standing(1270, 708))
    return rig.bake()

# The bars


BOARD = panel(*BAR, rim=TEAL)
BAR_BOARD = picture(FOLDER + "bar.png", BAR, BOARD, centred=True)
BAR_MIDDLE = (BAR[0] / 2, BAR[1] / 2)
WINDOW_TOP = BAR[1] - 28 - WINDOW[1]  # From the board's upper edge.


def window_edge(top, height, rising):
    """The board again over a strip of the window, ever less see-through towards the board's rim, so that what the
    window cuts off fades into the board instead of stopping at a hard line."""
    steps = round(height / 3)
    left, strip_top = -WINDOW[0] / 2, top - BAR[1] / 2
    strips = [BOARD.clip(rect(left, strip_top + height * step / steps, WINDOW[0], height / steps + 0.5, INK))
              .opacity((step + 1 if rising else steps - step) / steps) for step in range(steps)]
    return sprite(f"edge{int(rising)}", cutout(f"{FOLDER}bar_edge{int(rising)}.png", group(strips)),
                  at=(BAR_MIDDLE[0], BAR[1] - top - height / 2))


def window_edges():
    return window_edge(WINDOW_TOP, 12, False), window_edge(WINDOW_TOP + WINDOW[1] - 40, 40, True)


def bar(name, pictures, scale, cell, plate=None):
    middle = (WINDOW[0] / 2, cell / 2)
    items = [layer(f"{index + 1:02d}", plate and sprite("plate", plate, at=middle),
                   sprite("ico01", image, at=middle, scale=scale), layer("lock_icon"), layer("zuobiaodian", at=middle),
                   size=(WINDOW[0], cell), at=(0, WINDOW[1] - 8 - (index + 1) * cell))
             for index, image in enumerate(pictures)]
    return layer(name, sprite("board", BAR_BOARD, anchor=(0, 0)),
                 scroller("pannel", items, size=WINDOW, vertical=True, at=(18, 28)), window_edges(),
                 sprite("revocation", "base/none.png", visible=False), size=BAR, at=BAR_AT)


def plate(name, width, height, color):
    return cutout(f"{FOLDER}plate_{name}.png", box(0, 0, width, height, color, 16))


BARS = {"flyitemsLayer_posterbg": (BACKGROUNDS, 0.235, 166, plate("posterbg", 126, 156, SAND)),
        "flyitemsLayer_title": (TITLES, 0.2, 126, plate("title", 140, 108, SKY.pale)),
        "flyitemsLayer_orn": (ORNAMENTS, 0.86, 126, None)}

# The edit frame


def edit_frame():
    """A dashed ring. Its handle is at the lower left: below the middle line, where a title's letters are, and where
    the hint, dragging it to the left, still pulls it outwards."""
    dashes = ring(0, 0, 116, PURPLE, 11, (16, 18.7)) + ring(0, 0, 116, WHITE, 6, (16, 18.7))
    arrow = polygon([(-34, 0), (-14, -17), (-14, -6), (0, -6), (0, 6), (-14, 6), (-14, 17)], WHITE, 3)
    arrow += box(0, 0, 10, 12, WHITE)
    handle = picture(FOLDER + "handle.png", (96, 96), round_button(arrow.mirrored().rotate(-14), PURPLE, 96),
                     centred=True)
    return sprite("dashed01", picture(FOLDER + "dashed.png", (248, 248), dashes, centred=True),
                  sprite("big", handle, at=(124 - 82, 124 - 82)))

# The scanner: a magic lens, whose layer has its origin under the handle

LENS, GRIP = (0, 156), (0, 56)


def scanner():
    rim = group(gold_star(20).at(0, -76), circle(0, 0, 66, GOLD).cut(circle(0, 0, 48, WHITE)).shaded(6),
                circle(0, -57, 4.5, WHITE).around(12))
    glass = circle(0, 0, 50, MINT.light.alpha(0.55)) + arc(0, 0, 38, -70, -25, WHITE, 7)
    return group(rect(-27, -104, 54, 104, ROSE, 25).lit(7), box(0, -94, 66, 18, PURPLE, 9).shaded(5),
                 face(44).at(0, -52), (glass + rim).at(0, -LENS[1]))


SCAN_GLOW = FOLDER + "scan.plist"
particles(SCAN_GLOW, picture(FOLDER + "scan.png", (64, 64), glow(0, 0, 24, WHITE, 0.6), sparkle(31), centred=True), 16,
          duration=FOREVER, life=(0.45, 0.1), size=(44, 12), end_size=6, speed=(110, 30), area=(16, 16),
          color=YELLOW.light, fade=False)


def scanner_layer():
    halo = picture(FOLDER + "scanlight.png", (220, 220), glow(0, 0, 108, YELLOW.light), sparkle(70), centred=True)
    return layer("scanisterlayer", sprite("scanlight", halo, at=LENS),
                 sprite("scanner", picture(FOLDER + "scanner.png", (140, 256), scanner().at(70, 256)), anchor=(0.5, 0)),
                 layer("crash_point", at=LENS), layer("adsorb_ point", at=GRIP), emitter("qwe", SCAN_GLOW, at=LENS),
                 at=(SCANNER_X, HEIGHT - TABLE_TOP))


def poster_layer(**placement):
    return layer("haibao", sprite("posterbg_07", FIRST_BACKGROUND, at=(W / 2, H / 2)), size=POSTER, anchor=(0.5, 0.5),
                 clip=True, **placement)


UNDO = sprite("revocation", picture(FOLDER + "undo.png", (104, 104), round_button("undo", BLUE), centred=True),
              at=(240, 450))


def workshop_layer():
    middle = (POSTER_X, HEIGHT - POSTER_Y)
    return screen("02", sprite("bg", picture(FOLDER + "workshop.png", SCREEN, room())),
                  sprite("floor", piece(FOLDER + "floor.png", things_on_the_floor())),
                  skeleton("life", room_life(), play="aniIdle", at=(0, HEIGHT)), poster_layer(at=middle),
                  [bar(name, *contents) for name, contents in BARS.items()], UNDO,
                  edit_frame(), scanner_layer(), layer("accomplish_plish", at=middle), visible=False)


def workshop_animations():
    bars = [(animation(f"barIn{number:02d}", animate(name).slide_in(OFF_SCREEN, 0)),
             animation(f"barOut{number:02d}", animate(name).slide_out(OFF_SCREEN, 0)))
            for number, name in enumerate(BARS, 1)]
    # The scanner shows what it is for: it rises, sweeps over the poster with its light on, and goes back.
    sweep = (animate("scanisterlayer").slide_in(0, -BELOW_SCREEN).wait(0.1).to(0.45, offset=(-520, 170))
             .to(0.35, offset=(-280, 40)).to(0.35, offset=(-520, -90)).to(0.45, offset=(0, 0)))
    # The picture grows on the easel's white board and settles without spilling over its wooden frame.
    grow = animate("02/haibao").set(zoom=0).to(0.45, "cubicOut", zoom=1.025).to(0.15, "sineInOut", zoom=1)
    return (animation("aniposter", grow), bars,
            animation("scanister", sweep, animate("scanlight").set(visible=False).wait(0.8).set(visible=True).wait(1.1)
                      .set(visible=False)),
            animation("revocation01", animate(UNDO).pop_in()))
