#pragma once

#include "engine/model/Aabb.h"

namespace engine {

/// A box that has been moved, turned and scaled.
struct OrientedBox {
    Aabb box;
    Mat4 toWorld = kIdentity;
};

/// A half line.
struct Ray {
    bool intersects(const Aabb& box) const;
    bool intersects(const OrientedBox& oriented) const;

    Vec3 origin{0};
    Vec3 direction{0, 0, -1};
};

}  // namespace engine
