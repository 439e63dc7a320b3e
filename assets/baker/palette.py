"""The one palette of the game, tuned to sit beside the illustration set."""

import colorsys


class Color(str):
    """A colour, as "#rrggbb" or "#rrggbbaa"."""

    def __new__(cls, text):
        digits = text.removeprefix("#").lower()
        if len(digits) == 3:
            digits = "".join(digit * 2 for digit in digits)
        if len(digits) not in (6, 8) or digits.strip("0123456789abcdef"):
            raise ValueError(f"{text!r} is not a colour")
        return super().__new__(cls, "#" + digits)

    @classmethod
    def of(cls, red, green, blue, alpha=255):
        channels = (red, green, blue) if round(alpha) == 255 else (red, green, blue, alpha)
        return cls(bytes(round(min(255, max(0, channel))) for channel in channels).hex())

    @property
    def rgba(self):
        return (*bytes.fromhex(self[1:]), 255)[:4]

    @property
    def rgb(self):
        return self.rgba[:3]

    def alpha(self, opacity):
        """The colour at an opacity of 0 to 1."""
        return Color.of(*self.rgb, 255 * opacity)

    def mix(self, other, amount=0.5):
        return Color.of(*(a + (b - a) * amount for a, b in zip(self.rgba, Color(other).rgba)))

    @property
    def shade(self):
        """The colour's own shadow: deeper and a little nearer to violet, never greyer."""
        hue, saturation, value = colorsys.rgb_to_hsv(*(channel / 255 for channel in self.rgb))
        if saturation < 0.04:
            hue = 0.72
        way_to_violet = -1 if hue < 0.18 else 0.74 - hue  # Yellows go by way of red, greens by way of blue.
        hue += max(-0.014, min(0.014, way_to_violet))
        shaded = colorsys.hsv_to_rgb(hue % 1, min(1, saturation + 0.08), value * 0.92)
        return Color.of(*(255 * channel for channel in shaded), self.rgba[3])

    @property
    def dark(self):
        return self.shade.shade.mix(Color.of(*INK.rgb, self.rgba[3]), 0.18)

    @property
    def light(self):
        """The colour's highlight."""
        return self.mix(Color.of(255, 255, 255, self.rgba[3]), 0.35)

    @property
    def pale(self):
        """A calm tint, for backgrounds."""
        return self.mix(Color.of(255, 255, 255, self.rgba[3]), 0.7)


RED = Color("#f94f5e")
CORAL = Color("#ff7f66")
ORANGE = Color("#ff9f3d")
GOLD = Color("#ffbe2e")
YELLOW = Color("#ffdb4d")
LIME = Color("#b5e04f")
GRASS = Color("#86d163")
GREEN = Color("#44bf6c")
MINT = Color("#7fe3c3")
TEAL = Color("#24bfbf")
SKY = Color("#72cdf9")
BLUE = Color("#3d9bf2")
INDIGO = Color("#5f66d9")
NIGHT = Color("#35307a")
LILAC = Color("#c3a2f7")
PURPLE = Color("#9563e0")
PLUM = Color("#7a3b8c")
BERRY = Color("#d93672")
ROSE = Color("#ff6dab")
PINK = Color("#ffa6c9")
PEACH = Color("#ffcba6")
CREAM = Color("#fff4dc")
SAND = Color("#f5d79e")
WOOD = Color("#dc9a58")
BROWN = Color("#a5693f")
COCOA = Color("#6b4234")
WHITE = Color("#ffffff")
SILVER = Color("#dcdcec")
GREY = Color("#a5a3bb")
SLATE = Color("#67658a")
INK = Color("#3d2c4d")  # The darkest that anything gets: eyes, lettering.
BLACK = Color("#000000")  # For masks and dimming only.

RAINBOW = (RED, ORANGE, YELLOW, GREEN, SKY, PURPLE)
CANDY = (ROSE, YELLOW, MINT, SKY, LILAC, CORAL)
