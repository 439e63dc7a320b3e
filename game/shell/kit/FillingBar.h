#pragma once

#include "framework/Namespace.h"

namespace engine {
class ProgressTimer;
class Sprite;
}  // namespace engine

namespace hollimo {

/// Puts an empty bar that fills with the picture from the left in the picture's place, under its name and z order.
/// Null without a picture.
ProgressTimer* replaceByFillingBar(Sprite* picture);

}  // namespace hollimo
