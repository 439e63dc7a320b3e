#include "framework/nodes/KVTouchEvent.h"

#include <cmath>

#include "framework/nodes/KVBase.h"

namespace hollimo {
namespace {

/// A drag as seen from one of the four directions.
struct Heading {
    float ahead;
    float aside;
    float furthestAside;

    bool leaves(float along, float cross, float minimum) const {
        if (ahead <= minimum || furthestAside >= cross) return false;
        return aside == 0 || std::abs(ahead / aside) > along / cross;
    }
};

}  // namespace

bool KVTouchEvent::isDragOutLeft(float along, float cross, float minimum) const {
    return Heading{-worldOffset.x, worldOffset.y, largestWorldOffset.y}.leaves(along, cross, minimum);
}

bool KVTouchEvent::isDragOutRight(float along, float cross, float minimum) const {
    return Heading{worldOffset.x, worldOffset.y, largestWorldOffset.y}.leaves(along, cross, minimum);
}

bool KVTouchEvent::isDragOutLeftRight(float along, float cross, float minimum) const {
    return isDragOutLeft(along, cross, minimum) || isDragOutRight(along, cross, minimum);
}

bool KVTouchEvent::isDragOutUp(float along, float cross, float minimum) const {
    return Heading{worldOffset.y, worldOffset.x, largestWorldOffset.x}.leaves(along, cross, minimum);
}

bool KVTouchEvent::isDragOutDown(float along, float cross, float minimum) const {
    return Heading{-worldOffset.y, worldOffset.x, largestWorldOffset.x}.leaves(along, cross, minimum);
}

bool KVTouchEvent::isDragOutUpDown(float along, float cross, float minimum) const {
    return isDragOutUp(along, cross, minimum) || isDragOutDown(along, cross, minimum);
}

bool KVTouchEvent::isDragOut(float along, float cross, float minimum) const {
    return isDragOutLeftRight(along, cross, minimum) || isDragOutUpDown(along, cross, minimum);
}

bool KVTouchEvent::isClick() const {
    return owner->isClick();
}

void KVTouchEvent::setIsClick(bool isClick) {
    owner->setIsClick(isClick);
}

}  // namespace hollimo
