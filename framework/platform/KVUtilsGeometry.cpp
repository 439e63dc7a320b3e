/*
 * Scales rectangles, measures directions and angles between points, and copies or clears point
 * arrays.
 */
#include <cmath>

#include "framework/platform/KVUtils.h"

namespace hollimo {

void KVUtils::zoomRect(Rect& rect, float factor) {
    const Size size(rect.size.width * factor, rect.size.height * factor);
    // Half of the growth goes to each side, so the centre stays: 100 wide times 1.5 moves x by
    // -25.
    rect.origin.x -= (size.width - rect.size.width) / 2;
    rect.origin.y -= (size.height - rect.size.height) / 2;
    rect.size = size;
}

float KVUtils::twoPointRadian(Vec2 a, Vec2 b) {
    const Vec2 step = a - b;
    if (step.y == 0) return 0;
    return step.x == 0 ? kPi / 2 : std::atan(step.y / step.x);
}

float KVUtils::twoPointRadianNormal(Vec2 a, Vec2 b) {
    const float slope = twoPointRadian(a, b);
    // The direction from b to a, from 0 up to a full turn: a = (0, 0) and b = (1, 1) give 225
    // degrees.
    if (a.x > b.x) return slope < 0 ? slope + 2 * kPi : slope;
    return a.y <= b.y || slope < 0 ? slope + kPi : slope;
}

float KVUtils::twoPointDegreeNormal(Vec2 a, Vec2 b) {
    return radianToDegree(twoPointRadianNormal(a, b));
}

float KVUtils::subDegree(float a, float b) {
    // Expects angles within one turn: 350 and 10 differ by 340, hence 20.
    const float difference = std::abs(a - b);
    return difference > 180 ? 360 - difference : difference;
}

std::unique_ptr<KVUtils::CcpArray> KVUtils::cloneCcpArray(const CcpArray& points) {
    return std::make_unique<CcpArray>(points);
}

void KVUtils::clearCcpArray(CcpArray& points) {
    points.clear();
}

void KVUtils::releaseCcpArray(std::unique_ptr<CcpArray>& points) {
    points.reset();
}

}  // namespace hollimo
