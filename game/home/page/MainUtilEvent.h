#pragma once

#include <functional>

#include "framework/Namespace.h"

namespace engine {
class Node;
}

namespace hollimo {

/// A house in the town, or opened to fill the screen.
enum class RoomScaleStatus { Small = 0, Big = 1 };

/// The messages between the houses page and its houses.
enum class MainUtilEvent {
    // From the page to every house
    UiShown = 0,          ///< The open house may be played in from now on.
    Back = 2,             ///< The open house is to close.
    Dress = 3,            ///< The open house is to leave for the dress page.
    GiftArrived = 9,      ///< The car's gift has reached the current performer's house.
    OpenSound = 11,       ///< The page has faded in.
    SnapshotBefore = 13,  ///< A screenshot is about to be taken.
    SnapshotAfter = 14,

    // From a house to the page
    RoomPrepared = 4,  ///< Its bar and its stars are in place.
    RoomCleared = 5,   ///< It would like to leave, and asks again for as long as the answer is `Wait`.
    ZoomOut = 6,       ///< It has left without choosing a page.
    StarArrived = 8,   ///< A star has reached the performer's head on the level button.

    /// A house leaves for another page; the page passes that on to all of them.
    CloseSound = 12,
};

/// The answer to a message.
enum class MainUtilBackEvent { GoOn = 0, Wait = 1 };

/// How a house talks to its page.
using InsSelector = std::function<MainUtilBackEvent(Node* sender, MainUtilEvent event)>;

}  // namespace hollimo
