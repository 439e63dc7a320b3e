#pragma once

#include "engine/core/Geometry.h"

namespace engine {

/// One finger on the screen, in world coordinates.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;

    Vec2 getDelta() const { return location - previousLocation; }
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

}  // namespace engine
