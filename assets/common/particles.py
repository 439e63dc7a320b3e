"""The particle systems that the game loads by name, and the textures that pages may use for their own."""

from baker import *
from common.scenery import gold_star, scallop, sparkle


def _texture(name, *shapes):
    return picture(f"particles/{name}.png", (64, 64), shapes, centred=True)


# White textures take the particles' colour.
DOT = _texture("dot", circle(0, 0, 28, WHITE))
GLOW = _texture("glow", glow(0, 0, 31, WHITE, 1))
SPARK = _texture("spark", glow(0, 0, 24, WHITE, 0.6), sparkle(31))
STAR = _texture("star", gold_star(32, WHITE))
HEART = _texture("heart", heart(0, 0, 29, WHITE).lit())
PUFF = _texture("puff", scallop(0, 0, 24, 7, WHITE).shaded(5))
CONFETTI = _texture("confetti", path("M-24 -14Q0 -4 22 -16L25 10Q0 22 -22 12Z", WHITE).shaded(5))
STREAMER = _texture("streamer", curve([(-10, -26), (9, -14), (-9, 0), (9, 14), (-8, 26)], WHITE, 8))
BUBBLE = _texture("bubble", circle(0, 0, 29, radial((0.5, SKY.pale.alpha(0.15)), (1, SKY.light.alpha(0.75)))),
                  ring(0, 0, 29, WHITE, 2.5), arc(0, 0, 20, -70, -25, WHITE, 5))

TUMBLING = {"rotation": (0, 180), "end_rotation": (0, 400)}
# Channels spread beyond their range and are clamped, which gives strong colours rather than greys.
PARTY = {"color": Color("#ffc4b8"), "motley": (0.5, 0.5, 0.7)}
GOLDEN = {"color": YELLOW, "motley": (0, 0.1, 0.15)}
ROSY = {"color": ROSE, "motley": (0, 0.16, 0.1)}


def system(name, texture, count, **settings):
    particles(f"particles/{name}.plist", texture, count, **settings)


def burst(name, texture, count, reach, size, life=0.7, **settings):
    """Flies apart, slows down at about `reach` and shrinks away."""
    speed = 2 * reach / life
    system(name, texture, count, **{
        "duration": 0.08, "life": (life, life * 0.15), "size": (size, size * 0.3), "end_size": size * 0.1,
        "speed": (speed, speed * 0.25), "outwards": -speed / life * 0.8, "fade": False, **TUMBLING, **settings})


def twinkle(name, texture, count, area, size, duration=FOREVER, **settings):
    """Lights up here and there within an area."""
    system(name, texture, count, **{
        "duration": duration, "life": (0.8, 0.25), "size": (size, size * 0.35), "end_size": 2, "area": area,
        "speed": (16, 10), "rotation": (0, 20), "end_rotation": (50, 40), "fade": False, **settings})


def trail(name, texture, count, size, life, duration=FOREVER, **settings):
    """Stays behind whatever carries it."""
    system(name, texture, count, **{
        "duration": duration, "life": (life, life * 0.25), "size": (size, size * 0.3), "end_size": 2,
        "speed": (36, 24), "area": (10, 10), "fade": False, **TUMBLING, **settings})


def cannon(name, texture, count, angle, speed, **settings):
    """Shoots party paper, which then falls."""
    system(name, texture, count, **{
        "duration": 0.6, "life": (2.2, 0.4), "size": (30, 10), "end_size": 16, "angle": angle,
        "speed": (speed, speed * 0.35), "gravity": (0, -620), "fade": False, "rotation": (0, 180),
        "end_rotation": (0, 900), **PARTY, **settings})


# Buttons, dialogs and the dress board
burst("next", STAR, 14, 95, 36, **GOLDEN)
burst("oke", STAR, 22, 150, 48, 0.8, **GOLDEN)
burst("star", STAR, 12, 100, 42, gravity=(0, -160), **GOLDEN)
burst("correct01", SPARK, 34, 190, 62, 0.9, area=(30, 50), color=YELLOW.light, motley=(0, 0.15, 0.4))

# The houses
twinkle("blink_gift", SPARK, 12, (70, 60), 48, color=YELLOW.light)
twinkle("blink_house", SPARK, 16, (110, 95), 56, color=YELLOW.light)
burst("boom_gift", STREAMER, 46, 260, 44, 1.1, angle=(90, 55), gravity=(0, -380), end_size=18, **PARTY)
twinkle("heart", HEART, 7, (52, 40), 30, life=(1.3, 0.3), angle=(90, 20), speed=(44, 14), end_rotation=(0, 30), **ROSY)
burst("heart_boom", HEART, 10, 90, 36, rotation=(0, 25), end_rotation=(0, 40), **ROSY)
system("levelup", STAR, 44, duration=0.9, life=(0.9, 0.1), size=(38, 10), end_size=6, orbit=(30, (150, 25), 220),
       fade=False, **TUMBLING, **GOLDEN)

# The salon and the catwalk
system("foam", BUBBLE, 9, duration=0.4, life=(1.1, 0.3), size=(26, 12), end_size=(50, 16), angle=(90, 65),
       speed=(95, 40), gravity=(0, 50), area=(60, 20), end_color=WHITE.alpha(0.3), fade=False)
burst("qipp", DOT, 14, 62, 26, 0.35, color=SKY.pale, area=(10, 10), gravity=(0, -300))
burst("ok", HEART, 20, 210, 50, 0.95, rotation=(0, 25), end_rotation=(0, 50), **ROSY)
burst("qux", PUFF, 16, 120, 60, 0.6, area=(40, 40), end_size=100, fade=True, end_rotation=(0, 120))
cannon("accomplish01", CONFETTI, 130, (90, 26), 860, area=(120, 0), duration=0.9)
cannon("accomplish02", STREAMER, 60, (42, 24), 680, size=(42, 10), end_size=26, duration=0.9)

# The finish of the race and of the gem game
cannon("dong_left", CONFETTI, 90, (62, 18), 850)
cannon("dong_right", CONFETTI, 90, (118, 18), 850)

# The photo show
trail("photoTail", STAR, 30, 42, 0.5, duration=0.6, area=(36, 36), **GOLDEN)
burst("correct05", STAR, 20, 150, 44, area=(24, 24), color=MINT, motley=(0.4, 0.1, 0.3))
burst("button_tap", HEART, 9, 120, 40, angle=(90, 60), rotation=(0, 25), end_rotation=(0, 40), **ROSY)
burst("vsAppear", SPARK, 26, 180, 66, 0.5, color=YELLOW, end_color=CORAL)
burst("light_on", SPARK, 16, 100, 54, 0.6, color=YELLOW.light)
twinkle("bubble", HEART, 12, (70, 36), 36, 0.5, angle=(90, 30), speed=(90, 30), end_rotation=(0, 30), **ROSY)

# The poster studio
trail("follow", SPARK, 30, 44, 0.6, area=(36, 14), color=YELLOW.light)
twinkle("change05", SPARK, 12, (80, 100), 42, color=YELLOW.light)
twinkle("poster", SPARK, 50, (190, 250), 62, 0.45)
burst("change04", STAR, 26, 100, 38, area=(120, 20), **PARTY)
burst("xiaod", SPARK, 12, 85, 44, 0.5, color=PINK.light, motley=(0, 0.2, 0.3))
burst("st01", PUFF, 18, 90, 64, 0.55, area=(60, 60), end_size=104, fade=True, end_rotation=(0, 120))
twinkle("st02", PUFF, 44, (180, 240), 80, 0.2, end_size=130, life=(0.55, 0.1), fade=True)
burst("st03", PUFF, 6, 42, 36, 0.45, end_size=62, fade=True, end_rotation=(0, 120))
twinkle("osi", SPARK, 60, (135, 175), 38, 1.2, color=SKY.pale, angle=(90, 10), speed=(50, 20))
burst("sao", SPARK, 8, 70, 50, 0.5, area=(26, 26), color=MINT.light, motley=(0.3, 0, 0.2))
burst("accomplish", STAR, 110, 480, 50, 1.4, duration=1.0, gravity=(0, -160), end_size=12, **PARTY)
system("below", SPARK, 80, duration=3, life=(1.5, 0.4), size=(38, 14), end_size=4, angle=(90, 12), speed=(220, 90),
       area=(330, 10), fade=False, **TUMBLING, **GOLDEN)
system("above", CONFETTI, 110, duration=2.5, life=(2.8, 0.4), size=(22, 7), angle=(270, 25), speed=(110, 50),
       gravity=(0, -70), area=(440, 10), fade=False, rotation=(0, 180), end_rotation=(0, 800), **PARTY)

# The tower and the auditions
burst("change01", STAR, 22, 140, 42, area=(26, 26), color=LILAC.light, motley=(0.3, 0.25, 0))
trail("blink_draw", SPARK, 36, 46, 0.6, gravity=(0, -120), color=YELLOW.light, end_color=PINK)
trail("dash_tail", STAR, 40, 32, 0.8, angle=(180, 12), speed=(330, 90), area=(10, 34), color=YELLOW.light,
      end_color=LILAC)
burst("firefly", GLOW, 8, 60, 60, 0.45, color=LIME.mix(YELLOW).light)

# The gem game
burst("gemboom", STAR, 7, 64, 38, 0.45, color=YELLOW.light, motley=(0, 0.15, 0.4))
burst("explode", STAR, 24, 170, 48, 0.6, area=(16, 16), color=YELLOW.light, end_color=CORAL)
trail("gemtail", SPARK, 12, 38, 0.35, area=(18, 18), color=WHITE, end_color=YELLOW)
trail("gemtail02", SPARK, 12, 44, 0.16, area=(3, 3), color=WHITE, end_color=ROSE)
burst("gemgain", SPARK, 5, 70, 26, 0.4, area=(14, 14), color=GOLD)
burst("correct04", HEART, 12, 110, 36, color=PINK, motley=(0, 0.2, 0.2), rotation=(0, 25), end_rotation=(0, 40))
