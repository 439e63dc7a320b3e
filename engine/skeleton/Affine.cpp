/*
 * Turns a placement into two scaled axes and an origin, and reads rotation and scale back from the
 * axes.
 */
#include "engine/skeleton/Affine.h"

#include <cmath>

namespace engine::skeletal {

Affine Affine::from(const Placement& placement) {
    const float angle = toRadians(placement.rotation);
    const float cosine = std::cos(angle);
    const float sine = std::sin(angle);
    return {Vec2{cosine, sine} * placement.scale.x, Vec2{-sine, cosine} * placement.scale.y, placement.position};
}

float Affine::getRotation() const {
    return toDegrees(xAxis.angle());
}

Vec2 Affine::getScale() const {
    // Mirroring is always reported in y, so a scale of (-1, 1) reads back as (1, -1) with a half
    // turn.
    const bool mirrored = xAxis.cross(yAxis) < 0;
    return {xAxis.length(), mirrored ? -yAxis.length() : yAxis.length()};
}

}  // namespace engine::skeletal
