#pragma once

#include <functional>

#include "framework/Namespace.h"

namespace engine {
class Node;
}

namespace hollimo {

/// The messages between the houses page and its houses.
enum class MainUtilEvent {
    UiShown = 0,          ///< To the houses: the open one may be played with.
    Back = 2,             ///< To the houses: the open one is to be left.
    GoDress = 3,          ///< To the houses: the open one is to be left for the dress page.
    RoomPrepared = 4,     ///< To the page: the bar and the stars are in place.
    RoomCleared = 5,      ///< To the page, every frame until it agrees: may the house be left?
    RoomScaleSmall = 6,   ///< To the page: zoom out.
    AddLevelPoint = 8,    ///< To the page: a star has reached the performer's head.
    CarGiftArrived = 9,   ///< To the houses: the car's gift has reached the current performer's.
    OpenSound = 11,       ///< To the houses: the performers may speak.
    CloseSound = 12,      ///< To the page and from there to the houses: another page is about to come.
    SnapshotBefore = 13,  ///< To the houses: stop clipping.
    SnapshotAfter = 14,   ///< To the houses: clip again.
};

/// The answer to a message. Only `RoomCleared` is ever told to wait.
enum class MainUtilBackEvent { GoOn = 0, Wait = 1 };

/// How a house talks to its page.
using InsSelector = std::function<MainUtilBackEvent(Node* sender, MainUtilEvent)>;

}  // namespace hollimo
