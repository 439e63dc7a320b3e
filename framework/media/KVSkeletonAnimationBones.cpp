/*
 * Answers where bones and slot pictures are, and makes other nodes follow them. The bind methods
 * append a record to `m_bindings`; `updateBindings` prunes and walks that list in order, and
 * `moveBoundNode` carries each point from the bone through the skeleton and the world into the
 * space of the node's parent. The records hold plain pointers to bones, so they are good only
 * while this skeleton keeps its bones.
 */
#include <algorithm>

#include "framework/media/KVSkeletonAnimation.h"

namespace hollimo {

using namespace skeletal;

Vec2 KVSkeletonAnimation::getBonePosition(const Bone* bone) {
    return bone ? getRootFrame().origin + bone->world.origin : Vec2{};
}

Vec2 KVSkeletonAnimation::getSlotAnchorPoint(const Slot* slot) const {
    const Attachment* picture = findRegionAttachment(slot);
    const Vec2 extent = picture ? picture->size.toVec2().scaled(picture->placement.scale) : Vec2{};
    if (extent.x == 0 || extent.y == 0) {
        return {};
    }
    // The placement puts the picture's middle relative to the bone. Negated and turned back, it is
    // the bone as seen from that middle, along the picture's own axes. An unturned picture of 100
    // x 50 at scale 1, placed at (20, 0), gives (-20, 0), then (-0.2, 0), and so the anchor (0.3,
    // 0.5).
    const Vec2 bone = -picture->placement.position.rotated(-toRadians(picture->placement.rotation));
    return Vec2{bone.x / extent.x, bone.y / extent.y} + kAnchorMiddle;
}

KVSlotInfo KVSkeletonAnimation::getSlotInfo(const Slot* slot) {
    if (!slot) {
        return {};
    }
    const Attachment* picture = findRegionAttachment(slot);
    return {getSlotAnchorPoint(slot), getPosition() + getSlotPosition(slot), picture ? picture->size : Size{},
            slot->getBone().local.rotation};
}

Affine KVSkeletonAnimation::getRootFrame() {
    const Bone* root = findBone("root");
    return root ? root->world : Affine{};
}

bool KVSkeletonAnimation::bindNodeToBone(Node* node, const std::string& boneName, Vec2 offset, bool followRotation,
                                         float rotationOffset, bool followScale, float scaleFactor) {
    const Bone* bone = findBone(boneName);
    if (bone) {
        m_bindings.push_back({node, bone, {}, offset, followRotation, rotationOffset, followScale, scaleFactor});
    }
    return bone != nullptr;
}

bool KVSkeletonAnimation::bindNodeToSlotAttachment(Node* node, const std::string& slotName,
                                                   const std::string& attachment, bool followRotation, bool followScale,
                                                   Vec2 offset, float rotationOffset, float scaleFactor) {
    const Slot* slot = findSlot(slotName);
    const Attachment* picture = findRegionAttachment(slot, attachment);
    if (picture) {
        // The placement is copied, so the node keeps to this spot on the bone even if the slot
        // shows another picture later.
        m_bindings.push_back({node, &slot->getBone(), picture->placement, offset, followRotation, rotationOffset,
                              followScale, scaleFactor});
    }
    return picture != nullptr;
}

void KVSkeletonAnimation::removeBindNode(const Node* node) {
    const auto binding = std::ranges::find_if(m_bindings, [node](const Binding& each) { return each.node == node; });
    if (binding != m_bindings.end()) {
        m_bindings.erase(binding);
    }
}

void KVSkeletonAnimation::updateBindings() {
    // Dead nodes go first, since `moveBoundNode` dereferences the node unchecked. One without a
    // parent keeps its binding and waits.
    std::erase_if(m_bindings, [](const Binding& binding) { return !binding.node; });
    for (const Binding& binding : m_bindings) {
        if (binding.node->getParent()) moveBoundNode(binding);
    }
}

void KVSkeletonAnimation::moveBoundNode(const Binding& binding) {
    Node& node = *binding.node;
    Node* parent = node.getParent();
    const Affine root = getRootFrame();
    const Affine& bone = binding.bone->world;

    // The binding's offset is added after the bone's transform, so it does not turn or scale with
    // the bone.
    const Vec2 point = bone.apply(binding.placement.position) + root.origin + binding.offset;
    node.setPosition(parent->convertToNodeSpace(convertToWorldSpace(point)));
    if (binding.followRotation) {
        // Bones turn anticlockwise, nodes clockwise.
        const float turn = bone.getRotation() + root.getRotation() + binding.placement.rotation;
        // With the bone at 30, the placement at 15, an offset of 10 and the root and parent terms
        // at 0, the node gets 10 - 45 = -35.
        node.setRotation(binding.rotationOffset - turn + getRotationInNode(parent));
    }
    if (binding.followScale) {
        const Vec2 scale = bone.getScale().scaled(root.getScale()).scaled(binding.placement.scale);
        node.setScaleXY(scale.scaled(getScaleInNode(parent)) * binding.scaleFactor);
    }
}

}  // namespace hollimo
