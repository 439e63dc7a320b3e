#pragma once

#include "framework/Namespace.h"

namespace engine {
class Node;
}

namespace hollimo {

/// How the game's buttons answer a finger: they shrink with a click, and grow back. Both stop the button's actions.
void pressButton(Node* button);
void releaseButton(Node* button);

}  // namespace hollimo
