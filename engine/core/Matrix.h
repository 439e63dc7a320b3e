#pragma once

#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/vector_float3.hpp>

#include "engine/core/Geometry.h"

namespace engine {

using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;

inline constexpr Mat4 kIdentity{1.F};

/// Where an affine transform takes a point of the plane z = 0.
inline Vec2 transformPoint(const Mat4& m, Vec2 p) {
    return {m[0][0] * p.x + m[1][0] * p.y + m[3][0], m[0][1] * p.x + m[1][1] * p.y + m[3][1]};
}

/// The upright box around a transformed rectangle.
Rect transformRect(const Mat4& transform, const Rect& rect);

/// The inverse of a transform. One that flattens space has none: its "inverse" takes every point far out of reach.
Mat4 inverted(const Mat4& transform);

/// The projection that fills a render target with an area of the plane.
Mat4 orthographic(const Rect& area);

}  // namespace engine
