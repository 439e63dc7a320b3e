"""The five gems with their powers, the bomb, and the comet that a stripe sends off."""

from typing import NamedTuple

from baker import *
from baker.motion import keys, spin, wave, wobble
from baker.rig import Rig, framed, placeholder
from common.scenery import sparkle

CELL = 66.3
CELL_FRAME = (-33, -33, 66, 66)  # A gem is touched within its box, which therefore fills its cell.
NOTHING = placeholder((0, 0, 1, 1))


class Cut(NamedTuple):
    color: Color
    outline: object  # Draws the silhouette in a paint.
    middle: float  # Where the facets meet and the face sits.
    facets: tuple  # The edges between facets, in degrees from the top.


def _drop(paint):
    return path("M-3 -30Q0 -33 3 -30C12 -19 26 -8 26 7A26 24 0 0 1 -26 7C-26 -8 -12 -19 -3 -30Z", paint, (-26, -32, 52, 63))


CUTS = (
    Cut(RED.mix(ROSE, 0.35), lambda paint: heart(0, -1, 31, paint), -2, (0, 45, 95, 140, 180, 220, 265, 315)),
    Cut(YELLOW.mix(GOLD, 0.3), lambda paint: star(0, 2.5, 36, paint, inner=0.62, r=7), 2, tuple(range(0, 360, 36))),
    Cut(GREEN.mix(LIME, 0.25), lambda paint: box(0, 0, 53, 53, paint, 11), 0, (45, 135, 225, 315)),
    Cut(BLUE.mix(SKY, 0.45), _drop, 7, (0, 60, 120, 180, 240, 300)),
    Cut(PURPLE.mix(LILAC, 0.5), lambda paint: polygon([(-19, -26), (19, -26), (34, -6), (0, 33), (-34, -6)], paint, 5),
        -5, (40, 92, 180, 268, 320)),
)


def stone(cut):
    """A rim of facets, bright towards the light, around a flat top."""
    def facet(start, end):
        away = abs(((start + end) / 2 - 320 + 180) % 360 - 180) / 180
        return wedge(0, cut.middle, 50, start, end, cut.color.mix(WHITE, 0.5).mix(cut.color.shade.shade, min(1, away * 1.3)))

    edges = (*cut.facets, cut.facets[0] + 360)
    top = cut.outline(cut.color).scale(0.7, around=(0, cut.middle))
    return cut.outline(cut.color).inside([facet(*pair) for pair in zip(edges, edges[1:])], top)


def jewel(cut):
    return stone(cut) + sparkle(6).at(-15, cut.middle - 13)


def striped(cut, upright):
    """White bands, and arrows to the two sides that it will clear."""
    bands = group(box(0, y, 80, 5.5, WHITE.alpha(0.9)) for y in (-15, 15)) + box(0, 0, 80, 5.5, WHITE.alpha(0.9)).cut(box(0, 0, 38, 9, WHITE))
    tip = polygon([(25, -10), (36, 0), (25, 10)], WHITE, 3)
    arrows = (tip.traced(cut.color.dark, 3) + tip).mirrored()
    turn = 90 if upright else 0
    body = stone(cut) + bands.rotate(turn).at(0, 0 if upright else cut.middle).clip(cut.outline(WHITE))
    return (cut.outline(WHITE).traced(WHITE, 4) + body).scale(0.88) + arrows.rotate(turn)


def face(mood):
    eye = {"open": ellipse(-8, -2, 2.8, 3.8, INK) + circle(-8.8, -3.4, 1.1, WHITE),
           "shut": arc(-8, 0, 3.2, -80, 80, INK, 2),
           "tickled": line([(-11, -5.5), (-5.5, -2), (-11, 1)], INK, 2.2)}[mood]
    laugh = path("M-4.5 3H4.5A4.5 5.5 0 0 1 -4.5 3Z", INK).inside(circle(0, 9.5, 3.5, ROSE))
    mouth = laugh if mood == "tickled" else arc(0, 1.5, 4.6, 120, 240, INK, 2)
    return (ellipse(-13, 4, 3.4, 2.3, WHITE.alpha(0.4)) + eye).mirrored() + mouth


def bomb():
    """A ball in the colours of all the gems, since it can take any of them."""
    slices = [wedge(0, 4, 30, 72 * index - 20, 72 * index + 53, cut.color) for index, cut in enumerate(CUTS)]
    return group(curve([(11, -18), (15, -26), (22, -26)], CREAM, 3), box(0, -27, 15, 11, GOLD, 3).rotate(28, (0, 4)),
                 circle(0, 4, 28, WHITE), circle(0, 4, 25.5, WHITE).inside(slices).shiny(0.26, 0.24),
                 circle(0, 5, 16.5, CREAM))


def skin(body, faces=None, halo=NOTHING, spark=NOTHING):
    return {"halo": halo, "body": body, "face": faces or {"open": NOTHING, "shut": NOTHING}, "spark": spark}


def gem_skins(number, cut):
    rays = group(glow(0, 0, 42, cut.color.light, 1), star(0, 0, 39, cut.color.pale, points=10, inner=0.74, r=2))
    powers = {"0": (jewel(cut), 1, NOTHING), "h": (striped(cut, False), 0.88, NOTHING), "s": (striped(cut, True), 0.88, NOTHING),
              "q": ((cut.outline(WHITE).traced(cut.color.dark, 4) + jewel(cut)).scale(0.84), 0.84, rays)}
    for power, (body, size, halo) in powers.items():
        def placed(mood):
            return face(mood).at(0, cut.middle).scale(size)

        resting = framed(CELL_FRAME, body.shadowed(0, 2, 0.35)) if power == "0" else body
        yield f"{number}-g{power}", skin(resting, {mood: placed(mood) for mood in ("open", "shut")}, halo)
        held = (cut.outline(WHITE).traced(WHITE, 8).scale(size) + body).scale(1.1)
        yield f"{number}-m{power}", skin(held, dict.fromkeys(("open", "shut"), placed("tickled").scale(1.1)), halo)


def gem_rig():
    rig = Rig("game/skeleton/p006/gem/skeleton", density=1.5)
    rig.bone("foot", (0, 28))
    rig.part("halo", parent="foot")
    rig.part("body", parent="foot")
    rig.slot("face", bone="body")
    rig.part("spark", pivot=(23, -26), parent="body")
    for number, cut in enumerate(CUTS, 1):
        for name, pictures in gem_skins(number, cut):
            rig.skin(name, pictures)
    rig.skin("boomer", skin(bomb(), {mood: face(mood).scale(0.9).at(0, 4) for mood in ("open", "shut")},
                            halo=glow(0, 0, 42, WHITE, 0.8),
                            spark=(star(0, 0, 10, ORANGE, 7, r=1) + star(0, 0, 6, YELLOW.light, 7, r=1)).at(23, -26)))
    rig.skin("bow", skin(group(glow(0, 0, 34, YELLOW.light, 1), ring(0, 0, 25, WHITE, 4), sparkle(20),
                               box(0, -34, 4, 9, WHITE, 2).around(8))))

    (rig.animation("aniIdle", 4).rotate("body", wobble(6, start=2.9, seconds=0.8, cycles=2)).squash("foot", wave(0.018, 2))
        .rotate("halo", spin(0.5)).scale("halo", 1 + wave(0.07, 4)).rotate("spark", spin(3)).scale("spark", 1 + wave(0.25, 10))
        .show("face", (1.6, "shut"), (1.73, "open")))
    (rig.animation("aniIand", 0.22).squash("foot", keys((0, 0), (0.06, 0.2, "out"), (0.15, -0.08), (0.22, 0)))
        .show("face", (0.02, "shut"), (0.13, "open")))
    rig.animation("aniBow", 0.2).scale("body", keys((0, 0.6), (0.2, 1.3, "out"))).fade("body", keys((0.08, 1), (0.2, 0)))
    return rig.bake()


def blast_rig():
    """A comet that flies to the right."""
    def streak(length, width, color):
        return path(f"M0 {-width}A{width} {width} 0 0 1 0 {width}L{-length} 0Z", linear(color.alpha(0), color, color, angle=0))

    rig = Rig("game/skeleton/p006/blast/blast")
    rig.part("comet", group(streak(170, 30, ORANGE), streak(130, 21, YELLOW), streak(80, 12, WHITE), glow(6, 0, 46, WHITE),
                            star(6, 0, 28, WHITE).rotate(90, (6, 0))))
    return rig.bake()


gem_rig()
blast_rig()
