/*
 * Gives GoogleTest readable text for the engine's points, sizes, rectangles and colours, and adds
 * matchers that compare them with a tolerance. The `PrintTo` overloads stand in the engine's
 * namespace so that argument-dependent lookup finds them.
 */
#pragma once

#include <ostream>

#include <gmock/gmock.h>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

inline void PrintTo(Vec2 point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}
inline void PrintTo(Size size, std::ostream* out) {
    *out << size.width << " x " << size.height;
}
inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << testing::PrintToString(rect.size) << " at " << testing::PrintToString(rect.origin);
}
// The unary plus promotes a byte channel to int, so that 65 prints as 65 and not as "A".
inline void PrintTo(Color4B c, std::ostream* out) {
    *out << "rgba(" << +c.r << ", " << +c.g << ", " << +c.b << ", " << +c.a << ')';
}

}  // namespace engine

/// EXPECT_THAT(node->getPosition(), IsAt(10, 20)), to a hundredth.
MATCHER_P2(IsAt, x, y, "") {
    return arg.distance({x, y}) < 0.01F;
}

/// EXPECT_THAT(pixelAt({5, 5}), IsColor(255, 0, 0)), to three steps a channel.
MATCHER_P3(IsColor, r, g, b, "") {
    // Alpha isn't compared.
    return std::abs(arg.r - r) <= 3 && std::abs(arg.g - g) <= 3 && std::abs(arg.b - b) <= 3;
}

/// EXPECT_THAT(node->getBoundingBox(), IsRect(0, 0, 40, 30)), to a hundredth.
MATCHER_P4(IsRect, x, y, width, height, "") {
    return arg.origin.distance({x, y}) < 0.01F && arg.size.toVec2().distance({width, height}) < 0.01F;
}
