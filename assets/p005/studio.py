"""The film studio in which the tower is decorated. Its painted backdrop is the day to the auditions' night."""

from baker import *
from common.life import idle, potted
from common.scenery import cloud, floorboards, gold_star, hills, pattern, rainbow, spotlight, stage_lamp, sun, tree

from .decorations import FOLDER

TOWER_X, PODIUM_Y = 636, 668
FLOOR_Y = 600
WALL = LILAC.mix(PINK, 0.3)


def backdrop():
    """A painted cloth on a roller."""
    left, width = TOWER_X - 380, 760
    painting = group(rainbow(330, 20).opacity(0.6).at(380, 480), sun(46).at(676, 206), cloud(150).at(110, 190),
                     cloud(110).at(690, 330), hills([470, 430, 480, 440, 480], GRASS.light, width=width),
                     tree(150, GRASS).hazy(WHITE, 0.2).at(60, 540), tree(130, GRASS, RED).hazy(WHITE, 0.2).at(712, 550),
                     hills([530, 550, 520, 545], GRASS.mix(WHITE, 0.15), width=width))
    cloth = rect(0, 70, width, FLOOR_Y - 62, linear(SKY.light, SKY.pale)).inside(painting)
    return group(rect(12, 80, width, FLOOR_Y - 80, INK.alpha(0.12)), cloth,
                 [rect(x, 30, 5, 40, SLATE) for x in (40, width - 45)],
                 rect(-18, 58, width + 36, 24, CREAM, 12).shaded(7)).at(left, 0)


def truss():
    zigzag = line([(x, 6 if x % 80 else 34) for x in range(0, WIDTH + 80, 40)], SLATE.light, 5)
    return group(zigzag, rect(0, 0, WIDTH, 10, SLATE), rect(0, 30, WIDTH, 10, SLATE))


def tripod(height, spread, color=SLATE):
    """Standing on the origin."""
    legs = line([(0, -spread * 1.5), (spread, 0)], color, 9).mirrored()
    return group(ellipse(0, 4, spread * 1.4, 11, INK.alpha(0.14)), legs, line([(0, -height), (0, 6)], color.light, 11),
                 box(0, -spread * 1.5, 26, 18, GOLD, 7))


def directors_chair():
    frame = line([(-48, 0), (48, -78), (48, -170)], BROWN, 10).mirrored()
    return group(ellipse(0, 4, 72, 11, INK.alpha(0.14)), frame, box(0, -144, 112, 48, RED, 8).shaded(7),
                 star(0, -144, 17, YELLOW), box(0, -80, 122, 20, RED, 9).shaded(6),
                 box(0, -92, 88, 14, GOLD, 7).shaded(4))


def poster(motif, color):
    return group(box(0, 0, 124, 156, WHITE, 10).shadowed(4, 6), box(0, 0, 106, 138, color, 6), motif.at(0, -10),
                 box(0, 50, 66, 9, WHITE.alpha(0.8), 4))


def paint_pot(color):
    return group(rect(-22, -42, 44, 42, SILVER, 6).shaded(6), ellipse(0, -42, 22, 7, color),
                 rect(-14, -42, 11, 22, color, 5), rect(4, -42, 9, 13, color, 4))


def room():
    return group(rect(0, 0, *SCREEN, WALL), pattern(star(0, 0, 13, WALL.mix(WHITE, 0.22)), 0, 0, WIDTH, FLOOR_Y),
                 rect(0, FLOOR_Y - 110, WIDTH, 110, WALL.shade), rect(0, FLOOR_Y - 118, WIDTH, 12, WALL.light),
                 floorboards(FLOOR_Y), poster(emoji("unicorn", 80), TEAL).rotate(-4).at(100, 270),
                 poster(emoji("rocket", 76), INDIGO).rotate(3).at(1120, 250),
                 poster(gold_star(42), ROSE).rotate(-3).at(1280, 290), backdrop(), truss(),
                 tripod(150, 46).at(1112, 690), emoji("movie-camera", 140).flip().at(1108, 492),
                 directors_chair().at(88, 700),
                 paint_pot(TEAL).at(1050, 748), paint_pot(GOLD).scale(0.8).at(1098, 756),
                 ellipse(TOWER_X, PODIUM_Y - 2, 330, 36, CREAM), ellipse(TOWER_X, PODIUM_Y - 4, 272, 14, PLUM))


def podium():
    """The front of the round stage and the floor before it, behind which the tower waits."""
    half = 330
    top = path(f"M{-half} 0A{half} 34 0 0 0 {half} 0Z", CREAM)
    side = path(f"M{-half} 0V34A{half} 34 0 0 0 {half} 34V0Z", ROSE)
    studs = [gold_star(13).at(x, 18 + 34 * (1 - (x / half) ** 2) ** 0.5) for x in range(-300, 301, 60)]
    floor = floorboards(FLOOR_Y).clip(rect(TOWER_X - 280, PODIUM_Y + 20, 560, 100, WHITE))
    return group(floor, group(side, top, studs).at(TOWER_X, PODIUM_Y - 2))


def lamp_pictures(name, frame, lamp, beam):
    """Off and, with an "s", on; both fill the same frame of the drawing. Answers the first."""
    x, y, *size = frame
    picture(f"{FOLDER}/bg_inHouse/{name}s.png", size, (beam + lamp(True)).at(-x, -y))
    return picture(f"{FOLDER}/bg_inHouse/{name}.png", size, lamp(False).at(-x, -y))


def lamp_head(size, color, lit):
    lamp = stage_lamp(size, color)
    return glow(0, 4, size * 0.7, YELLOW.light) + lamp if lit else lamp.recolor({YELLOW.light: SILVER})


def lamps():
    def aimed(shape):
        return shape.rotate(-104).at(46, -262)

    floor_lamp = lamp_pictures("light_01", (-70, -480, 490, 500),
                               lambda lit: tripod(240, 44) + aimed(lamp_head(116, ORANGE, lit)),
                               aimed(spotlight(340, 250, strength=0.8)))
    hanging = lamp_pictures("light_02", (-140, -84, 280, 470),
                            lambda lit: box(0, -70, 12, 28, SLATE) + lamp_head(76, INDIGO, lit),
                            spotlight(380, 270, strength=0.75))
    return layer("lightLayer",
                 sprite("light_02", hanging, at=(TOWER_X - 290, HEIGHT - 30), anchor=(0.5, 1), rotation=-28),
                 sprite("light_03", hanging, at=(TOWER_X + 200, HEIGHT - 30), anchor=(0.5, 1), rotation=22),
                 sprite("light_01", floor_lamp, layer("collision", size=(150, 340)), at=(172, 20), anchor=(0, 0)))


def plant():
    """In the corner, swaying a little."""
    rig = Rig("game/skeleton/p005/plant/plant")
    potted(rig, idle(rig), "plant", emoji("potted-plant", 150).standing(1290, 680), 0.55)
    return rig.bake()


ROOM = picture(f"{FOLDER}/bg_inHouse/bg.png", SCREEN, room())
PLANT = plant()
PODIUM = piece(f"{FOLDER}/bg_inHouse/podium.png", podium())
LAMPS = lamps()
