/*
 * Boxes, inverses and projections for glm matrices, which are indexed by column first.
 */
#include "engine/core/Matrix.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

namespace engine {

Rect transformRect(const Mat4& transform, const Rect& rect) {
    Rect box{transformPoint(transform, rect.origin), {}};
    // After a rotation any corner can be the outermost, so all four are transformed.
    for (const Vec2 corner : {Vec2{rect.maxX(), rect.minY()}, {rect.minX(), rect.maxY()}, {rect.maxX(), rect.maxY()}}) {
        box = box.united({transformPoint(transform, corner), {}});
    }
    return box;
}

Mat4 inverted(const Mat4& transform) {
    // False for a determinant that is zero, subnormal, infinite or NaN.
    if (std::isnormal(glm::determinant(transform))) return glm::inverse(transform);
    constexpr float kOutOfReach = -1e6F;
    Mat4 nowhere{0.F};
    // The other columns are zero, so x and y of the point drop out and this translation alone
    // remains.
    nowhere[3] = {kOutOfReach, kOutOfReach, 0, 1};
    return nowhere;
}

Mat4 orthographic(const Rect& area) {
    constexpr float kDepth = 1024;
    return glm::ortho(area.minX(), area.maxX(), area.minY(), area.maxY(), -kDepth, kDepth);
}

}  // namespace engine
