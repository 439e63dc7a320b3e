#pragma once

#include <string_view>
#include <vector>

#include "engine/skeleton/Polygon.h"

namespace engine::skeletal {

class Skeleton;
struct Attachment;

/// The outlines of a skeleton's bounding-box attachments in one pose, in the skeleton's space.
class SkeletonBounds {
public:
    /// Takes the skeleton's current pose. Polygons answered earlier are no longer valid.
    void update(const Skeleton& skeleton);

    /// Null when no slot showed that bounding box at the last update.
    const Polygon* getPolygon(const Attachment* attachment) const;
    /// The outline that the named slot showed at the last update, or null.
    const Polygon* getSlotPolygon(std::string_view slotName) const;

private:
    struct Outline {
        std::string_view slotName;
        const Attachment* attachment = nullptr;
        Polygon polygon;
    };

    std::vector<Outline> m_outlines;
};

}  // namespace engine::skeletal
