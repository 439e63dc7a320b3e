"""The photo show's layout: the studio, the vote and the judges, one over the other."""

from baker import *

from .judges import show
from .studio import studio
from .vote import vote

AWAY = 760

layout("game/json/P003_photo.json", studio(), vote(), show(),
       animation("Intro", animate("giraffeLayer").set(offset=(0, HEIGHT)).to(0.7, "bounceOut", offset=(0, 0)),
                 animate("propBar").wait(0.4).slide_in(560, 0)),
       # The hall covers the studio by now, which need not be painted any longer.
       animation("barIn", animate("progressLayer").slide_in(0, 140), animate("studio").wait(0.1).set(visible=False)),
       animation("frameIn", animate("voteLayerL").slide_in(-AWAY, 0), animate("voteLayerR").slide_in(AWAY, 0)),
       animation("vsIn", animate("VS").set(zoom=3, alpha=0).to(0.3, "quadIn", zoom=1, alpha=255)),
       animation("frameOut", animate("voteLayerL").slide_out(-AWAY, 0), animate("voteLayerR").slide_out(AWAY, 0)),
       animation("dialogIn", animate("textLayer").pop_in()))
