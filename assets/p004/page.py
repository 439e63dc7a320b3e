"""The poster studio's layout: its three places, of which the game shows one at a time."""

from baker import *
from p004.studio import studio_animations, studio_layer
from p004.wall import wall_layer
from p004.workshop import workshop_animations, workshop_layer

layout("game/json/P004_poster01.json", studio_layer(), workshop_layer(), wall_layer(), studio_animations(),
       workshop_animations())
