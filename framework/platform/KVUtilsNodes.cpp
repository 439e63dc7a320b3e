/*
 * Works out a node's visibility, scale, rotation and bounds from its chain of parents, moves
 * anchor points while keeping the node in place, and searches the nodes below a given one.
 */
#include <optional>

#include "engine/scene/Node.h"
#include "framework/platform/KVUtils.h"

namespace hollimo {
namespace {

template <class Predicate>
Node* findBelow(const Node* node, Predicate isWanted) {
    if (!node) return nullptr;
    // All direct children are tested before any of them is searched, so a near match wins over a
    // deeper one. The starting node itself is never tested.
    for (Node* child : node->getChildren()) {
        if (isWanted(*child)) return child;
    }
    for (Node* child : node->getChildren()) {
        if (Node* found = findBelow(child, isWanted)) return found;
    }
    return nullptr;
}

}  // namespace

// One hidden ancestor is enough for false; a null node counts as visible.
bool KVUtils::isVisibleInParent(const Node* node) {
    for (; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

Vec2 KVUtils::getNodeToWorldScale(const Node* node) {
    Vec2 scale{1, 1};
    // Scales multiply along the chain: 2 below 0.5 gives 1.
    for (; node; node = node->getParent()) scale = scale.scaled(node->getScaleXY());
    return scale;
}

float KVUtils::getNodeToWorldRotation(const Node* node) {
    return getNodeToWorldRotationXY(node).x;
}

Vec2 KVUtils::getNodeToWorldRotationXY(const Node* node) {
    Vec2 degrees;
    for (; node; node = node->getParent()) degrees += {node->getRotationSkewX(), node->getRotationSkewY()};
    return degrees;
}

Rect KVUtils::calculateAABBInWorld(const Node* node) {
    const Node* parent = node->getParent();
    // The bounding box is in the parent's space, so the parent's transform is the one to apply,
    // not the node's own.
    return parent ? transformRect(parent->getNodeToWorldTransform(), node->getBoundingBox()) : node->getBoundingBox();
}

Rect KVUtils::combineAABBInWorld(const Rect& rect, const Node* node) {
    return rect.united(calculateAABBInWorld(node));
}

Rect KVUtils::combineAABBInWorld(std::initializer_list<const Node*> nodes) {
    // Empty until the first node, so that a default rectangle at the origin doesn't stretch the
    // result. Null nodes are skipped.
    std::optional<Rect> box;
    for (const Node* node : nodes) {
        if (node) box = box ? combineAABBInWorld(*box, node) : calculateAABBInWorld(node);
    }
    return box.value_or(Rect());
}

void KVUtils::setNodeAnchorPoint(Node* node, Vec2 anchor) {
    // Makes up for scale but not for rotation: 100 wide at scale 2, anchor x from 0 to 0.5 moves
    // the position by 100.
    const Vec2 shift = (anchor - node->getAnchorPoint()).scaled(node->getContentSize().toVec2());
    node->setPosition(node->getPosition() + shift.scaled(node->getScaleXY()));
    node->setAnchorPoint(anchor);
}

void KVUtils::setNodeAnchorPoint2(Node* node, Vec2 anchor) {
    if (!node->isIgnoreAnchorPointForPosition()) {
        const Vec2 pivot = anchor.scaled(node->getContentSize().toVec2());
        // The full transform covers rotation as well. It still has to contain the old anchor, so
        // this comes before setAnchorPoint.
        node->setPosition(transformPoint(node->getNodeToParentTransform(), pivot));
    }
    node->setAnchorPoint(anchor);
}

Node* KVUtils::findChildByTag(const Node* node, int tag) {
    return findBelow(node, [tag](const Node& child) { return child.getTag() == tag; });
}

Node* KVUtils::findChildByNameStartWith(const Node* node, std::string_view prefix) {
    return findBelow(node, [prefix](const Node& child) { return child.getName().starts_with(prefix); });
}

}  // namespace hollimo
