/*
 * Holds one figure's pose and turns it into vertices. Placements and attachments are changed
 * first; `updateWorldTransform` then works out the world frames. `computeVertices` and
 * `computeBounds` read those frames, so they show the bones as of its last call. Attachments are
 * looked up by slot and name, in the worn skin and then in the default one.
 */
#include "engine/skeleton/Skeleton.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace engine::skeletal {
namespace {

/// The parent's frame without what the bone does not inherit.
Affine inheritedFrame(const Bone& bone) {
    const Affine& parent = bone.parent->world;
    return Affine::from({{},
                         bone.data->inheritsRotation ? parent.getRotation() : 0,
                         bone.data->inheritsScale ? parent.getScale() : Vec2{1, 1}});
}

Affine worldFrame(const Bone& bone) {
    const Affine local = Affine::from(bone.local);
    if (!bone.parent) {
        return local;
    }
    if (bone.data->inheritsRotation && bone.data->inheritsScale) {
        return bone.parent->world * local;
    }
    Affine world = inheritedFrame(bone) * local;
    // The place goes through the parent's whole frame, so the bone stays attached. With a parent
    // at the origin turned 90 degrees anticlockwise, a bone at (10, 0) that does not inherit
    // rotation moves to (0, 10) but keeps its own angle.
    world.origin = bone.parent->world.apply(local.origin);
    return world;
}

}  // namespace

Skeleton::Skeleton(const SkeletonData& data) : m_data(data), m_bones(data.bones.size()) {
    for (size_t i = 0; i < m_bones.size(); ++i) {
        const BoneData& bone = data.bones[i];
        m_bones[i].data = &bone;
        // Parent pointers lead into the vector itself, so it is sized once and must not grow.
        m_bones[i].parent = bone.parent ? &m_bones[*bone.parent] : nullptr;
    }
    m_slots.reserve(data.slots.size());
    for (const SlotData& slot : data.slots) {
        m_slots.emplace_back(slot, m_bones[slot.bone]);
    }
    setToSetupPose();
}

Bone* Skeleton::findBone(std::string_view name) {
    const auto index = m_data.findBoneIndex(name);
    return index ? &m_bones[*index] : nullptr;
}

Slot* Skeleton::findSlot(std::string_view name) {
    const auto index = m_data.findSlotIndex(name);
    return index ? &m_slots[*index] : nullptr;
}

void Skeleton::setToSetupPose() {
    for (Bone& bone : m_bones) {
        bone.local = bone.data->setup;
    }
    for (Slot& slot : m_slots) {
        slot.color = slot.getData().color;
        slot.setAttachment(nullptr);  // drops any deform
        // Goes through the skin being worn, which this method leaves on.
        setAttachment(slot, slot.getData().attachmentName);
    }
    setDrawOrder({});
    updateWorldTransform();
}

void Skeleton::updateWorldTransform() {
    // One pass is enough only if the data lists each parent before its children.
    for (Bone& bone : m_bones) {
        bone.world = worldFrame(bone);
    }
}

void Skeleton::setSkin(const Skin* skin) {
    if (skin) {
        for (Slot& slot : m_slots) {
            const std::string& name = m_skin ? slot.getAttachmentName() : slot.getData().attachmentName;
            if (const Attachment* attachment = skin->find(slot.getData().index, name)) {
                slot.setAttachment(attachment, name);
            }
        }
    }
    // Set last, because the loop asks whether a skin was worn before. With null, the slots stay as
    // they are and only later lookups change.
    m_skin = skin;
}

const Attachment* Skeleton::findAttachment(const Slot& slot, std::string_view name) const {
    for (const Skin* skin : {m_skin, m_data.defaultSkin}) {
        if (const Attachment* attachment = skin ? skin->find(slot.getData().index, name) : nullptr) {
            return attachment;
        }
    }
    return nullptr;
}

void Skeleton::setAttachment(Slot& slot, std::string_view name) {
    slot.setAttachment(findAttachment(slot, name), name);
}

void Skeleton::setDrawOrder(std::span<const std::uint16_t> order) {
    if (order.empty()) {
        m_drawOrder.resize(m_slots.size());
        std::iota(m_drawOrder.begin(), m_drawOrder.end(), 0);
    } else {
        // Taken as given: each entry must be a valid slot number.
        m_drawOrder.assign(order.begin(), order.end());
    }
}

void Skeleton::computeVertices(const Slot& slot, std::vector<Vec2>& vertices) const {
    // The slot must hold an attachment here.
    const Shape& shape = *slot.getAttachment()->shape;
    const std::vector<float>& deform = slot.getDeform();
    const auto pointAt = [&](size_t i) {
        // The deform has an x and a y for each point, so a weighted shape needs one pair an
        // influence, not one a vertex.
        return deform.empty() ? shape.points[i] : shape.points[i] + Vec2{deform[2 * i], deform[2 * i + 1]};
    };

    // Zeroed because weighted vertices are built up as sums.
    vertices.assign(shape.vertexCount, Vec2{});
    if (shape.influences.empty()) {
        for (size_t i = 0; i < shape.vertexCount; ++i) {
            vertices[i] = slot.getBone().world.apply(pointAt(i));
        }
    }
    for (size_t i = 0; i < shape.influences.size(); ++i) {
        const Shape::Influence& influence = shape.influences[i];
        // Weights of 0.25 and 0.75 on bones that put the point at (0, 0) and (10, 0) give (7.5,
        // 0).
        vertices[influence.vertex] += m_bones[influence.bone].world.apply(pointAt(i)) * influence.weight;
    }
}

Rect Skeleton::computeBounds() const {
    constexpr float kFar = std::numeric_limits<float>::max();
    Vec2 low{kFar, kFar};
    Vec2 high{-kFar, -kFar};
    std::vector<Vec2> vertices;
    for (const Slot& slot : m_slots) {
        if (!slot.getAttachment() || !slot.getAttachment()->hasPicture()) {
            continue;
        }
        computeVertices(slot, vertices);
        for (const Vec2 vertex : vertices) {
            low = {std::min(low.x, vertex.x), std::min(low.y, vertex.y)};
            high = {std::max(high.x, vertex.x), std::max(high.y, vertex.y)};
        }
    }
    // If no vertex was seen, `low` is still above `high`, which tells this case from a box of zero
    // width.
    return low.x <= high.x ? Rect{low.x, low.y, high.x - low.x, high.y - low.y} : Rect{};
}

}  // namespace engine::skeletal
