/*
 * Tests a segment against the edges of an outline in turn, stopping at the first that it meets.
 */
#include "engine/skeleton/Polygon.h"

namespace engine::skeletal {
namespace {

bool segmentsMeet(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2) {
    const float area = (a2 - a1).cross(b2 - b1);
    // Parallel segments would divide by zero below.
    if (area == 0) {
        return false;
    }
    const float alongA = (b1 - a1).cross(b2 - b1) / area;
    const float alongB = (b1 - a1).cross(a2 - a1) / area;
    return alongA >= 0 && alongA <= 1 && alongB >= 0 && alongB <= 1;
}

}  // namespace

bool Polygon::intersectsSegment(Vec2 from, Vec2 to) const {
    for (size_t i = 0; i < vertices.size(); ++i) {
        // The remainder joins the last vertex to the first.
        if (segmentsMeet(from, to, vertices[i], vertices[(i + 1) % vertices.size()])) {
            return true;
        }
    }
    return false;
}

}  // namespace engine::skeletal
