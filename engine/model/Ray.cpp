#include "engine/model/Ray.h"

#include <limits>

namespace engine {

/// The ray meets the box when the stretches that it spends between each pair of faces overlap.
bool Ray::intersects(const Aabb& box) const {
    float enters = 0;
    float leaves = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float toMin = box.min[axis] - origin[axis];
        const float toMax = box.max[axis] - origin[axis];
        if (direction[axis] != 0) {
            enters = std::max(enters, std::min(toMin / direction[axis], toMax / direction[axis]));
            leaves = std::min(leaves, std::max(toMin / direction[axis], toMax / direction[axis]));
        } else if (toMin > 0 || toMax < 0) {
            return false;
        }
    }
    return !box.isEmpty() && enters <= leaves;
}

bool Ray::intersects(const OrientedBox& oriented) const {
    const Mat4 toBox = inverted(oriented.toWorld);
    return Ray{toBox * Vec4(origin, 1), toBox * Vec4(direction, 0)}.intersects(oriented.box);
}

}  // namespace engine
