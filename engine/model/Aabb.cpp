/*
 * Grows boxes by the smaller and greater of each coordinate; as an empty box has min at kFar and
 * max at -kFar, the first point within that range becomes both.
 */
#include "engine/model/Aabb.h"

#include <glm/common.hpp>

namespace engine {

void Aabb::merge(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Aabb::merge(const Aabb& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

std::array<Vec3, 8> Aabb::getCorners() const {
    return {{{min.x, max.y, max.z},
             {min.x, min.y, max.z},
             {max.x, min.y, max.z},
             {max.x, max.y, max.z},
             {max.x, max.y, min.z},
             {max.x, min.y, min.z},
             {min.x, min.y, min.z},
             {min.x, max.y, min.z}}};
}

Aabb Aabb::transformed(const Mat4& transform) const {
    Aabb box;
    // Without this test the corners of an empty box, at 99999 and -99999, would merge into a huge
    // one.
    if (!isEmpty()) {
        for (const Vec3 corner : getCorners()) box.merge(Vec3(transform * Vec4(corner, 1)));
    }
    return box;
}

}  // namespace engine
