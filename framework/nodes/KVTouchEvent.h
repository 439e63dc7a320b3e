#pragma once

#include <cstdint>
#include <functional>

#include "engine/input/Touch.h"
#include "framework/Namespace.h"

namespace engine {
class Node;
}  // namespace engine

namespace hollimo {

class KVBase;

/// What a touch callback learns about its touch. It lives for that one call: don't keep the pointer.
struct KVTouchEvent {
    Vec2 position;              ///< The finger in the parent's space; in a drag step, where the node is about to go.
    Vec2 offset;                ///< From the touch-down, in the parent's space.
    Vec2 worldOffset;           ///< From the touch-down.
    Vec2 largestWorldOffset;    ///< The largest absolute `worldOffset` so far, per axis.
    Vec2 worldStep;             ///< From the previous move.
    Vec2 worldDirectionOffset;  ///< From where the drag last changed direction.
    int64_t elapsed = 0;        ///< Milliseconds since the touch-down.
    Touch touch;
    KVBase* owner = nullptr;

    /// Whether the finger has gone further than `minimum` that way, never strayed `cross` to the side,
    /// and is heading that way more steeply than `along` to `cross`.
    bool isDragOutLeft(float along, float cross, float minimum) const;
    bool isDragOutRight(float along, float cross, float minimum) const;
    bool isDragOutLeftRight(float along, float cross, float minimum) const;
    bool isDragOutUp(float along, float cross, float minimum) const;
    bool isDragOutDown(float along, float cross, float minimum) const;
    bool isDragOutUpDown(float along, float cross, float minimum) const;
    bool isDragOut(float along, float cross, float minimum) const;

    /// Whether lifting the finger now would be a click on the owner.
    bool isClick() const;
    void setIsClick(bool isClick);
};

/// The event is null where a key or code stands in for the finger.
using KVTouchCallback = std::function<void(Node*, KVTouchEvent*)>;
/// Answers false to refuse the touch or the drag step.
using KVTouchAbleCallback = std::function<bool(Node*, KVTouchEvent*)>;
using KVSelectedCallback = std::function<void(Node*, bool selected)>;

}  // namespace hollimo
