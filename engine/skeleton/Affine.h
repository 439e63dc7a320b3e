#pragma once

#include "engine/core/Geometry.h"

namespace engine::skeletal {

/// Where a bone sits in its parent, or a picture on its bone.
struct Placement {
    Vec2 position;
    float rotation = 0;  ///< Degrees, anticlockwise.
    Vec2 scale{1, 1};
};

/// A 2D coordinate frame: two axes and an origin.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then rotates, then moves.
    static Affine from(const Placement& placement);

    Vec2 applyToVector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    Vec2 apply(Vec2 point) const { return applyToVector(point) + origin; }

    /// The frame that applies `inner` first and this one after it.
    Affine operator*(const Affine& inner) const {
        return {applyToVector(inner.xAxis), applyToVector(inner.yAxis), apply(inner.origin)};
    }

    /// The direction of the x axis in degrees, anticlockwise.
    float getRotation() const;
    /// The lengths of the axes; a mirrored frame has a negative y.
    Vec2 getScale() const;
};

}  // namespace engine::skeletal
