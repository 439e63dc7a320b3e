"""The layouts of the race and of the chase."""

from baker import *
from performers.cast import CAST

from . import course, story, street

FOLDER = "game/P002_scooter/progressbar/"
NOTHING = "base/none.png"  # The game puts the performers' pictures in its place.
BAR_LEFT, BAR_Y, BAR_LENGTH = 380, 720, 660
CHASE_X = 400  # Where the game lets the child's racer ride in the chase.


def little_street():
    return group(box(0, 0, BAR_LENGTH + 56, 36, WHITE, 18).shadowed(0, 4),
                 box(0, 0, BAR_LENGTH + 44, 24, INDIGO.light, 12),
                 line([(-BAR_LENGTH / 2, 0), (BAR_LENGTH / 2, 0)], WHITE, 4, (14, 18)))


BAR = cutout(f"{FOLDER}bar.png", little_street())
LEAD_RING = picture(f"{FOLDER}lead.png", (84, 84), circle(0, 0, 39, WHITE).shadowed(0, 2),
                    circle(0, 0, 36, GOLD), centred=True)
RIVAL_PIN = picture(f"{FOLDER}rival.png", (108, 108),
                    (polygon([(-20, -28), (0, -54), (20, -28)], WHITE, 5) + circle(0, 0, 36, WHITE)).shadowed(0, 3),
                    centred=True)


def progress_bar(goal, rivals):
    """The rivals hang below the bar, one to each side, or the flags would hide each other in a close race."""
    def flag(number, ring, rotation=0, **placement):
        head = sprite("pic", NOTHING, at=[side / 2 for side in ring.size], rotation=-rotation)
        return sprite(f"sign_{number:02d}", ring, head, rotation=rotation, **placement)

    badge = picture(f"{FOLDER}{goal}.png", (84, 84), circle(0, 0, 38, WHITE).shadowed(0, 3),
                    circle(0, 0, 33, YELLOW.pale), emoji(goal, 48), centred=True)
    flags = [flag(number, RIVAL_PIN, swing, scale=0.66, anchor=(0.5, 1), at=(0, -26))
             for number, swing in ((3, 40), (2, -40))[:rivals]]
    flags.append(flag(1, LEAD_RING, scale=0.9))
    return layer("barLayer", sprite("bar", BAR, at=(BAR_LEFT + BAR_LENGTH / 2, BAR_Y - 2)),
                 sprite("goal", badge, at=(BAR_LEFT + BAR_LENGTH + 62, BAR_Y)),
                 layer("progreesLength", flags, size=(BAR_LENGTH, 0), at=(BAR_LEFT, BAR_Y)))


# The game moves the lanes of the race up to their rows, and shifts the cannons to the left on a narrow screen.
layout("game/json/P002_scooter01.json",
       street.backgrounds(),
       layer("scene01", street.track(race=True),
             layer("roleLayer", [layer(f"ob_pos_{lane}") for lane in (1, 2, 3)], course.race_groups()),
             layer("plistLayer", layer("L", at=(260, 0)), layer("R", at=(1200, 0)))),
       progress_bar("chequered-flag", rivals=2))


def story_page(name, *children):
    return layer(name, sprite("pic", NOTHING), children, at=(MIDDLE[0], MIDDLE[1] - 20))


def touch_zones():
    """One for each lane, and one for all above the street."""
    edges = (0, 125, 255, 385, HEIGHT)
    return [layer(f"touch{number:02d}", size=(WIDTH, top - bottom), at=(0, bottom))
            for number, (bottom, top) in enumerate(zip(edges, edges[1:]), 1)]


layout("game/json/P002_scooter02.json",
       street.backgrounds(),
       layer("scene01", street.track(race=False), layer("helicopter"),
             layer("roleLayer", [layer(f"ob_pos_{lane}", at=(0, 130 * (lane - 1) - 10)) for lane in (1, 2, 3)],
                   course.chase_groups(), at=(street.LEAD_X - CHASE_X, 10))),
       progress_bar("helicopter", rivals=0),
       layer("touchFrame", touch_zones()),
       layer("uiLayer", screen("dusk", fill=NIGHT.alpha(0.55)),
             story_page("start",
                        [sprite(f"shinePos_{who.number:02d}", story.SHINE, at=story.SHINE_AT) for who in CAST]),
             story_page("end")),
       animation("startIn", animate("start").slide_in(0, 700, 0.6), seconds=1),
       animation("startout", animate("start").slide_out(-1100, 0), animate("dusk").fade_out(0.4).set(visible=False)),
       animation("endIn", animate("dusk").set(visible=True).fade_in(), animate("end").pop_in(0.4), seconds=2.5))
