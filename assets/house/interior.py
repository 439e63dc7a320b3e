"""What the five rooms are built from: walls, floors, windows with their views, and plain furniture."""

from typing import NamedTuple

from baker import *
from common.scenery import cloud, hills, moon, pattern, scatter, sparkle, sun

FLOOR = 520  # Where the wall ends.
CENTRE_X = WIDTH / 2


class Decor(NamedTuple):
    """One wallpaper, with the floor, the paint of the furniture and the weather that go with it."""

    wall: Shape
    floor: Shape
    accent: Color
    trim: Color
    view: Shape
    sign: Shape = None  # On the wallpaper's icon.


# Walls

def wall(paint, *details):
    return rect(0, 0, WIDTH, FLOOR, paint).inside(details)


def stripes(color, width=46, step=92):
    return rect(0, 0, width, FLOOR, color).repeat(WIDTH // step + 1, step)


def planks(color, height=52):
    """Boards that lie on their sides, with their joints and nails."""
    rows = range(FLOOR // height + 1)
    joint = box(0, height / 2, 3, height, color) + circle(12, height / 2, 3, color).mirrored()
    return group([rect(0, row * height - 2, WIDTH, 4, color) for row in rows],
                 [joint.at(90 + row * 170 % 440, row * height).repeat(3, 440) for row in rows])


def all_over(motif, step=110):
    return pattern(motif, 0, 0, WIDTH, FLOOR, step)


def strewn(motifs, count, seed=1, height=FLOOR - 60):
    return scatter(motifs, 10, 20, WIDTH - 20, height, count, seed, sizes=(0.75, 1.1))


def panelling(color, height=130):
    top = FLOOR - height
    panel = rect(14, top + 28, 96, height - 62, color.shade.mix(color), 10)
    return group(rect(0, top, WIDTH, height, color), panel.repeat(11, 124), rect(0, top, WIDTH, 16, INK.alpha(0.07)),
                 rect(0, top - 6, WIDTH, 16, color.light))


def waves(top, color, size=62):
    return circle(0, top + size / 2, size * 0.62, color).repeat(WIDTH // size + 2, size) + rect(
        0, top + size / 2, WIDTH, FLOOR, color)


# Floors

def tiles(color, other, width=120):
    """A chequered floor, seen at a slant."""
    edges = (FLOOR, FLOOR + 42, FLOOR + 96, FLOOR + 164, HEIGHT)

    def corner(column, row):
        return (CENTRE_X + column * width * (1 + (edges[row] - FLOOR) / 520), edges[row])

    return rect(0, FLOOR, WIDTH, HEIGHT - FLOOR, color).inside(
        polygon([corner(column, row), corner(column + 1, row), corner(column + 1, row + 1), corner(column, row + 1)],
                other)
        for row in range(4) for column in range(-6, 6) if (row + column) % 2)


def ground(color, motifs, count=26):
    """A carpet that plays at being grass, sand or the moon."""
    return rect(0, FLOOR, WIDTH, HEIGHT - FLOOR,
                color).inside(scatter(motifs, 0, FLOOR + 24, WIDTH, 220, count, turn=0))


def shell_of(decor):
    """The empty room."""
    return group(decor.wall, decor.floor, rect(0, FLOOR, WIDTH, 14, INK.alpha(0.09)),
                 rect(0, FLOOR - 20, WIDTH, 22, decor.trim), rect(0, FLOOR - 20, WIDTH, 6, decor.trim.light))


def rug(shape, x=640, y=592):
    """A shape of about 600 across, laid flat on the floor."""
    return shape.scale(1, 0.19).at(x, y)


# Views: around the origin, 520 across

def sky(top, bottom):
    return box(0, 0, 520, 400, linear(top, bottom))


def land(tops, color):
    return hills(tops, color, bottom=200, width=520).at(-260, 0)


def fair_sky():
    return group(sky(SKY, SKY.pale), sun(30).at(62, -70), cloud(110).at(-64, -40))


def night_sky(top=NIGHT, bottom=INDIGO):
    stars = scatter([sparkle(9, YELLOW.light), circle(0, 0, 3, WHITE)], -240, -180, 480, 330, 34)
    return sky(top, bottom) + stars


def moonlit_sky():
    return night_sky() + moon(40).at(50, -60)


def evening_sky():
    return group(sky(ROSE.light, YELLOW.light), circle(20, 30, 62, CREAM), cloud(100, PINK.pale).at(-80, -60))


# Fittings

def window(opening, view, color, bars=(), frame=22):
    glint = polygon([(-150, 40), (10, -170), (60, -170), (-150, 106)], WHITE.alpha(0.13))
    return group(opening.traced(INK.alpha(0.12), frame).at(3, 7), opening.inside(view, glint, bars),
                 opening.traced(color, frame), opening.traced(color.light, frame / 4))


def shelf(x, y, width, color, *things):
    """Its upper edge is at y. The things stand on it, evenly spaced."""
    bracket = polygon([(0, 0), (26, 0), (0, 32)], color.shade, 5).at(-width / 2 + 22, 8)
    places = [((index + 0.5) / len(things) - 0.5) * (width - 16) for index in range(len(things))]
    return group([thing.standing(place, 1) for thing, place in zip(things, places)], bracket.mirrored(),
                 rect(-width / 2, 0, width, 15, color, 7).shadowed(2, 5, 0.12)).at(x, y)


def books(*colors):
    return group(rect(19 * index, -height, 18, height, color,
                      3).inside(rect(19 * index, 9 - height, 18, 6, WHITE.alpha(0.6)))
                 for index, (color, height) in enumerate(zip(colors, (58, 48, 63, 52))))


def framed_picture(content, width, height, color, paper=WHITE):
    return group(line([(-width / 4, -height / 2), (0, -height / 2 - 24), (width / 4, -height / 2)], color.shade, 3),
                 circle(0, -height / 2 - 24, 5, color.dark), box(0, 0, width, height, color, 12).shadowed(2, 5, 0.12),
                 box(0, 0, width - 20, height - 20, paper, 6).inside(content))


def drawers(width, height, color, front, knob, rows=3):
    """Standing on the origin."""
    step = (height - 44) / rows
    drawer = group(rect(-width / 2 + 14, 24 - height, width - 28, step - 9, front, 9).shaded(4),
                   knob.at(0, 19 - height + step / 2))
    return group(floor_shadow(width + 30), rect(-width / 2 + 12, -24, 24, 24, color.dark, 7).mirrored(),
                 rect(-width / 2, -height, width, height - 14, color, 12).shaded(8), drawer.repeat(rows, 0, step),
                 box(0, 4 - height, width + 20, 18, color.light, 9))


def floor_shadow(width):
    return ellipse(0, -2, width / 2, 13, INK.alpha(0.12))


def pillow(color=WHITE):
    return blob([(-56, -26), (0, -32), (56, -26), (60, 0), (56, 26), (0, 30), (-56, 26), (-60, 0)], color).shaded(7)


def leaf(length, color, width=0.3):
    """Pointing up from the origin."""
    bulge = length * width * 1.5
    blade = path(f"M0 0Q{-bulge} {-length * 0.5} 0 {-length}Q{bulge} {-length * 0.5} 0 0Z", color,
                 (-bulge / 2, -length, bulge, length))
    return blade.inside(rect(0, -length, bulge, length, color.shade))


def pot_plant(pot, leaves=GREEN):
    """Standing on the origin, 100 tall."""
    return group([leaf(length, leaves).rotate(turn).at(0, -34)
                  for turn, length in ((-48, 52), (48, 52), (-20, 68), (18, 72))],
                 polygon([(-24, -36), (24, -36), (17, 0), (-17, 0)], pot, 6).shaded(),
                 box(0, -36, 56, 12, pot.light, 5))


def note(color, size=60):
    return group(ellipse(-17, 18, 13, 10, color), ellipse(15, 12, 13, 10, color),
                 line([(-7.5, 17), (-7.5, -20), (24.5, -26), (24.5, 11)], color, 7),
                 line([(-7, -14), (24, -20)], color, 9)).scale(size / 60)


def bow(size, color):
    loop = blob([(0, 0), (0, 0), (-30, -26), (-50, -18), (-50, 18), (-30, 24)], color)
    loop = loop.inside(ellipse(-16, 0, 14, 6, color.dark))
    return group(loop.mirrored(), box(0, 0, 22, 26, color.light, 10)).scale(size / 100)


def sleepy_face(width=60):
    side = ellipse(-33, 11, 10, 7, ROSE.alpha(0.45)) + arc(-19, -7, 8, 110, 250, INK, 4)
    return (side.mirrored() + arc(0, 4, 8, 125, 235, INK, 4)).scale(width / 74)


def wheel(radius, color, hub=YELLOW):
    return group(circle(0, 0, radius, color).shaded(), circle(0, 0, radius * 0.45, hub))
