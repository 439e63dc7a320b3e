"""What a locked garment answers: collect stars, and the lock will open."""

from baker import *
from common.scenery import gold_star, sparkle, sunburst
from common.widgets import SIGNS, panel, pill_button

SIZE = (560, 480)

story = group(sunburst(130, YELLOW.alpha(0.3), 12).clip(circle(0, 0, 92, WHITE)).at(-120, 0),
              gold_star(34).at(-168, 26), gold_star(34).at(-72, 26), gold_star(50).at(-120, -14),
              SIGNS["next"].recolor(CORAL).at(14, 0), emoji("unlocked", 130).at(140, 0),
              sparkle(16, GOLD).at(214, -44), sparkle(11, GOLD).at(76, -58))
BOARD = picture("game/P037_popup/back.png", SIZE, panel(*SIZE), story.at(0, -108), centred=True)
BUTTON = picture("game/P037_popup/button.png", (260, 96), pill_button(), SIGNS["ok"].scale(0.8).at(-72, -3), centred=True)

layout("game/json/P037_popup.json",
       sprite("back", BOARD, layer("text_limited", size=(300, 120), at=(130, 145)), at=(280, 240)),
       label("Text", "", 48, size=(250, 120), color=COCOA, at=(280, 205)),
       sprite("button", BUTTON, layer("text_limited", size=(140, 60), at=(95, 20)), label("ok", "", 42, color=WHITE, at=(160, 51)),
              at=(280, 92)),
       size=SIZE)
