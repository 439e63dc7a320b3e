#pragma once

#include <vector>

#include "engine/core/Geometry.h"

namespace engine::skeletal {

/// A closed outline, which need not be convex.
struct Polygon {
    /// Whether the segment crosses or touches an edge. One that lies wholly inside does not.
    bool intersectsSegment(Vec2 from, Vec2 to) const;

    std::vector<Vec2> vertices;
};

}  // namespace engine::skeletal
