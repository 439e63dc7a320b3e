"""Pieces of scenery that the pages share. What has no position among its arguments is centred on the origin."""

import math
import random

from baker import *

# Sky and land


def cloud(width=220, color=WHITE):
    outline = "M-70 38A30 30 0 0 1 -70 -22A44 44 0 0 1 12 -30A30 30 0 0 1 62 -14A27 27 0 1 1 74 38Z"
    return path(outline, color, (-100, -54, 200, 92)).shaded(9).scale(width / 200)


def sun(radius=70):
    rays = box(0, -92, 15, 28, YELLOW.light, 8).around(12)
    return group(rays, circle(0, 0, 68, YELLOW).lit(9), face(74).at(0, 6)).scale(radius / 70)


def moon(radius=60):
    crescent = circle(0, 0, radius, YELLOW.light).cut(circle(radius * 0.5, -radius * 0.3, radius * 0.82, WHITE))
    return glow(0, 0, radius * 2, YELLOW, 0.25) + crescent.shaded(radius * 0.1)


def rainbow(radius=260, band=22):
    """Standing on the origin."""
    return group(arc(0, 0, radius - band * index, -90, 90, color.light, band + 1, "butt")
                 for index, color in enumerate(RAINBOW))


def hills(tops, color=GRASS, bottom=HEIGHT, width=WIDTH):
    """Rolling land from edge to edge through the evenly spaced heights `tops`."""
    points = [(width * index / (len(tops) - 1), top) for index, top in enumerate(tops)]
    ridge = smooth(points)
    return path(f"{ridge}V{bottom}H0Z", color).inside(stroke(ridge, color.light, 16))


def tree(height=260, leaves=GREEN, fruit=None):
    """Standing on the origin."""
    trunk = path("M-20 0Q-11 -30 -12 -110H12Q11 -30 20 0Z", BROWN, (-20, -110, 40, 110)).shaded(11)
    crown = scallop(0, -168, 82, 9, leaves).lit(16)
    fruits = fruit and [circle(x, y, 10, fruit).lit() for x, y in ((-46, -152), (14, -208), (44, -160), (-2, -128))]
    return group(trunk, crown, fruits).scale(height / 260)


def pine(height=260, leaves=GREEN):
    """Standing on the origin."""
    tiers = [polygon([(-half, base), (0, base - rise), (half, base)], color, 18).shaded(12)
             for half, base, rise, color in ((98, -34, 140, leaves.shade), (80, -94, 122, leaves),
                                             (60, -154, 114, leaves.mix(WHITE, 0.12)))]
    return group(rect(-13, -44, 26, 44, BROWN, 4).shaded(8), tiers).scale(height / 260)


def bush(width=160, leaves=GREEN, blossom=None):
    """Standing on the origin."""
    body = path("M-62 0A30 30 0 0 1 -48 -52A42 42 0 0 1 34 -60A36 36 0 0 1 64 0Z", leaves, (-80, -92, 160, 92))
    blossoms = blossom and [flower(11, blossom).at(x, y) for x, y in ((-46, -26), (-8, -58), (38, -32))]
    return group(body.shaded(12), blossoms).scale(width / 160)


def flower(radius=20, petals=PINK, middle=YELLOW):
    return circle(0, -radius * 0.58, radius * 0.44, petals).around(5) + circle(0, 0, radius * 0.34, middle)


def tuft(height=26, color=GREEN):
    """Blades of grass standing on the origin."""
    blade = path("M-4 0Q-6 -16 0 -28Q6 -16 4 0Z", color)
    return group(blade.scale(0.8).rotate(-30).at(-4, 1).mirrored(), blade).scale(height / 28)


def fence(left, right, ground, height=80, color=CREAM):
    picket = polygon([(-13, 0), (-13, 14 - height), (0, -height), (13, 14 - height), (13, 0)], color, 5).shaded(6)
    rails = [rect(left, ground - height * share, right - left, 11, color.shade, 5) for share in (0.66, 0.32)]
    return group(rails, picket.at(left + 22, ground).repeat(int((right - left) // 42), 42))


def skyline(left, right, ground, color=LILAC.pale, windows=WHITE, tallest=260, seed=1):
    """Far-away buildings in one calm colour."""
    dice, buildings, x = random.Random(seed), [], left
    while x < right:
        width, height = dice.choice((80, 104, 128)), dice.uniform(0.5, 1) * tallest
        paint = color if len(buildings) % 2 else color.shade.mix(color)
        roof = dice.choice((ellipse(width / 2, 2, width * 0.36, 30, paint), rect(14, -18, width - 28, 20, paint, 6),
                            polygon([(-2, 8), (width / 2, -42), (width + 2, 8)], paint, 8)))
        panes = [rect(across, down, 13, 19, windows.alpha(0.75), 5) for across in range(22, width - 24, 24)
                 for down in range(24, int(height) - 30, 36) if dice.random() < 0.7]
        buildings.append(group(roof, rect(0, 0, width + 1, height, paint, (8, 8, 0, 0)), panes).at(x, ground - height))
        x += width
    return group(buildings)

# Rooms and stages


def floorboards(top, color=WOOD, bottom=HEIGHT, width=WIDTH):
    """A floor whose boards run away from the viewer."""
    middle = width / 2
    boards = [polygon([(middle + index * 84, top), (middle + (index + 1) * 84, top),
                       (middle + (index + 1) * 122, bottom), (middle + index * 122, bottom)], color.mix(WHITE, 0.14))
              for index in range(-10, 10, 2)]
    return rect(0, top, width, bottom - top, color).inside(boards, rect(0, top, width, 10, color.dark.alpha(0.3)))


def pattern(motif, x, y, width, height, step=90):
    """A motif in staggered rows over an area: wallpaper, wrapping, dots."""
    return group(motif.at(x + (column + row % 2 / 2) * step, y + row * step * 0.8)
                 for row in range(int(height / step / 0.8) + 2) for column in range(int(width / step) + 2)
                 ).clip(rect(x, y, width, height, WHITE))


def curtain(width=260, height=HEIGHT, color=RED, tie=GOLD):
    """The left curtain of a stage, gathered, hanging from the origin; `.mirrored(WIDTH / 2)` makes the pair."""
    waist = height * 0.64

    def cloth(share, paint):
        top, middle, hem = width * share, width * share * 0.36, width * share * 0.56
        return path(f"M0 0H{top}C{top} {waist * 0.5} {middle * 1.7} {waist * 0.88} {middle} {waist}"
                    f"Q{hem} {waist * 1.2} {hem} {height}H0Z", paint)

    folds = [cloth(1 - index / 7, (color, color.shade)[index % 2]) for index in range(7)]
    return group(folds, rect(-20, waist - 13, width * 0.36 + 32, 26, tie, 13).lit(6))


def valance(width=WIDTH, depth=90, color=RED, trim=GOLD, swags=7):
    """The draped top of a stage, hanging from the origin."""
    half = width / swags / 2
    swag = group(ellipse(half, 0, half * 1.16, depth, trim), ellipse(half, -10, half * 1.16, depth, color),
                 ellipse(half, -10, half * 0.92, depth * 0.74, color.shade),
                 ellipse(half, -20, half * 0.92, depth * 0.74, color))
    clasp = star(2 * half, depth * 0.42, 20, trim.light).shaded()
    return swag.repeat(swags, 2 * half) + clasp.repeat(swags - 1, 2 * half)


def spotlight(length=600, spread=300, color=YELLOW.light, strength=0.55):
    """A beam that shines down from the origin and fades out."""
    corners = [(-18, 0), (18, 0), (spread / 2, length), (-spread / 2, length)]
    return polygon(corners, linear(color.alpha(strength), color.alpha(strength * 0.45), color.alpha(0)))


def stage_lamp(size=80, color=INDIGO):
    """A lamp whose lens lies at the origin and points down."""
    body = polygon([(-22, -66), (22, -66), (34, -6), (-34, -6)], color, 14).lit(8)
    return group(ellipse(0, -2, 28, 13, YELLOW.light), body, box(0, -9, 76, 14, color.light, 7)).scale(size / 80)


def sunburst(radius=900, color=WHITE.alpha(0.25), rays=14):
    return wedge(0, 0, radius, -90 / rays, 90 / rays, color).around(rays)


def bunting(start, end, sag=50, flag=44, colors=CANDY):
    """Pennants on a string between two points."""
    string, spots = _hang(start, end, sag, flag * 1.2)
    pennant = [(-flag / 2, 0), (flag / 2, 0), (0, flag * 1.2)]
    return group((polygon(pennant, colors[index % len(colors)], 5).shaded(5).rotate(slope).at(x, y)
                  for index, (x, y, slope) in enumerate(spots)), stroke(string, WHITE, 4))


def fairy_lights(start, end, sag=50, gap=56, colors=CANDY):
    string, spots = _hang(start, end, sag, gap)
    return group(stroke(string, SLATE, 3),
                 (bulb(10, colors[index % len(colors)].light).at(x, y + 11) for index, (x, y, _) in enumerate(spots)))


def bulb(radius=10, color=YELLOW.light):
    return group(glow(0, 0, radius * 2.6, color, 0.6), circle(0, 0, radius, color),
                 circle(-radius * 0.25, -radius * 0.25, radius * 0.4, WHITE.alpha(0.85)))

# Ornaments


def balloon(height=120, color=ROSE):
    """The string hangs below the height given."""
    body = path("M0 56C-26 54 -48 22 -48 -10A48 50 0 0 1 48 -10C48 22 26 54 0 56Z", color, (-48, -60, 96, 116))
    return group(curve([(0, 60), (-7, 90), (6, 120), (-2, 150)], WHITE, 3),
                 polygon([(0, 48), (10, 67), (-10, 67)], color.shade, 4), body.lit()).scale(height / 120)


def sparkle(radius=20, color=WHITE):
    outline = "M0 -100Q14 -14 100 0Q14 14 0 100Q-14 14 -100 0Q-14 -14 0 -100Z"
    return path(outline, color, (-100, -100, 200, 200)).scale(radius / 100)


def gold_star(radius=50, color=YELLOW):
    return star(0, 0, radius, color, inner=0.56, r=radius * 0.24).shaded(radius * 0.14).shiny(0.4, 0.36, 0.85, -40)


def scallop(x, y, radius, lobes, paint):
    """A disc with a bumpy edge: a tree's crown, a rosette, foam."""
    corners = [polar(radius, 360 * index / lobes, (x, y)) for index in range(lobes + 1)]
    lobe = radius * math.sin(math.pi / lobes) * 1.12
    outline = "M" + f"A{lobe:.2f} {lobe:.2f} 0 0 1 ".join("%.2f %.2f" % corner for corner in corners)
    reach = radius + lobe * 0.4
    return path(outline + "Z", paint, (x - reach, y - reach, 2 * reach, 2 * reach))


def face(width=60):
    """Eyes, cheeks and a smile, to bring a thing to life."""
    side = group(ellipse(-33, 11, 10, 7, ROSE.alpha(0.45)), ellipse(-19, -5, 5, 7, INK), circle(-20.5, -8, 2, WHITE))
    return (side.mirrored() + arc(0, 2, 12, 125, 235, INK, 4)).scale(width / 74)


def ground_shadow(x, y, width):
    return ellipse(x, y, width / 2, width / 11, INK.alpha(0.16))


def scatter(motifs, x, y, width, height, count, seed=1, sizes=(0.6, 1.1), turn=30):
    """Motifs strewn over an area, at random but well apart: stars, confetti, flowers."""
    dice, spots = random.Random(seed), []
    motifs = motifs if isinstance(motifs, (list, tuple)) else [motifs]
    for _ in range(count):
        tries = [(x + dice.random() * width, y + dice.random() * height) for _ in range(8)]
        spots.append(max(tries, key=lambda spot: min((math.dist(spot, other) for other in spots), default=0)))
    return group(motifs[index % len(motifs)].scale(dice.uniform(*sizes)).rotate(dice.uniform(-turn, turn)).at(*spot)
                 for index, spot in enumerate(spots))


def _hang(start, end, sag, gap):
    """The path of a hanging string, and (x, y, slope) at even steps along it."""
    (x0, y0), (x1, y1) = start, end
    count = max(1, round(math.dist(start, end) / gap))
    spots = [(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t + 4 * sag * t * (1 - t),
              math.degrees(math.atan((y1 - y0 + 4 * sag * (1 - 2 * t)) / (x1 - x0))))
             for t in ((index + 0.5) / count for index in range(count))]
    return f"M{x0} {y0}Q{(x0 + x1) / 2} {(y0 + y1) / 2 + 2 * sag} {x1} {y1}", spots
