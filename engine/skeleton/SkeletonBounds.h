#pragma once

#include <string_view>
#include <vector>

#include "engine/skeleton/Polygon.h"

namespace engine::skeletal {

class Skeleton;

/// The outlines of a skeleton's bounding-box attachments in one pose, in the skeleton's space.
class SkeletonBounds {
public:
    /// Takes the skeleton's current pose. Polygons answered earlier are no longer valid.
    void update(const Skeleton& skeleton);

    /// The outline that the named slot showed at the last update, or null.
    const Polygon* getSlotPolygon(std::string_view slotName) const;

private:
    struct Outline {
        std::string_view slotName;
        Polygon polygon;
    };

    std::vector<Outline> m_outlines;
};

}  // namespace engine::skeletal
