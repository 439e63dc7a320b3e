/*
 * Gathers the outlines of the bounding boxes that a skeleton currently shows, and finds them by
 * slot name until the next update replaces them.
 */
#include "engine/skeleton/SkeletonBounds.h"

#include <algorithm>

#include "engine/skeleton/Skeleton.h"

namespace engine::skeletal {

void SkeletonBounds::update(const Skeleton& skeleton) {
    m_outlines.clear();
    for (const Slot& slot : skeleton.getSlots()) {
        const Attachment* attachment = slot.getAttachment();
        if (attachment && attachment->kind == Attachment::Kind::BoundingBox) {
            // The name is a view into the slot's data, which must therefore outlive this entry.
            m_outlines.push_back({slot.getData().name, {}});
            skeleton.computeVertices(slot, m_outlines.back().polygon.vertices);
        }
    }
}

const Polygon* SkeletonBounds::getSlotPolygon(std::string_view slotName) const {
    const auto outline = std::ranges::find(m_outlines, slotName, &Outline::slotName);
    return outline != m_outlines.end() ? &outline->polygon : nullptr;
}

}  // namespace engine::skeletal
