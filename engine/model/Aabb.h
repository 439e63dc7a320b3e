#pragma once

#include <array>

#include "engine/core/Matrix.h"

namespace engine {

/// A box along the axes. It starts out empty.
struct Aabb {
    static constexpr float kFar = 99999;

    bool isEmpty() const { return min.x > max.x || min.y > max.y || min.z > max.z; }
    /// Grows to take in the point, or the other box.
    void merge(Vec3 point);
    void merge(const Aabb& other);
    /// The front face (greatest z) anticlockwise from its top left, then the back face from its top right.
    std::array<Vec3, 8> getCorners() const;
    /// The box around this one's transformed corners.
    Aabb transformed(const Mat4& transform) const;

    Vec3 min{kFar};
    Vec3 max{-kFar};
};

}  // namespace engine
