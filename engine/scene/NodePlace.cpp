// Where a node stands, and the spaces that follow from it.

#include "engine/scene/Node.h"

namespace engine {

void Node::setPosition(Vec2 position) {
    m_position = position;
    // A plain position ends the tie to the parent's size, so a later resize of the parent no
    // longer moves this node.
    m_normalizedPosition.reset();
    m_transformStale = true;
}

void Node::setNormalizedPosition(Vec2 fraction) {
    m_normalizedPosition = fraction;
    // Under a parent of 400 by 300, a fraction of (0.5, 0.25) gives the position (200, 75).
    // Without a parent the fraction is only kept, and the old position stands until this runs
    // again with one.
    followParentSize();
}

void Node::followParentSize() {
    if (!m_parent || !m_normalizedPosition) return;
    m_position = m_normalizedPosition->scaled(m_parent->m_contentSize.toVec2());
    m_transformStale = true;
}

void Node::setScaleXY(Vec2 scale) {
    m_scale = scale;
    m_transformStale = true;
}

void Node::setRotationSkew(Vec2 degrees) {
    m_rotation = degrees;
    m_transformStale = true;
}

void Node::setAnchorPoint(Vec2 anchor) {
    m_anchor = anchor;
    m_transformStale = true;
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    m_ignoreAnchor = ignore;
    m_transformStale = true;
}

void Node::setContentSize(Size size) {
    m_contentSize = size;
    m_transformStale = true;
    // One level is enough: a child's own size does not change here, so its children keep their
    // places.
    for (Node* child : m_children) child->followParentSize();
}

const Mat4& Node::getNodeToParentTransform() const {
    // The cache holds only what this node's own fields decide, so moving a parent does not make it
    // stale. A setter that changes one of those fields must raise the flag.
    if (std::exchange(m_transformStale, false)) m_transform = computeTransform();
    return m_transform;
}

Mat4 Node::computeTransform() const {
    Vec2 xAxis{m_scale.x, 0};
    Vec2 yAxis{0, m_scale.y};
    if (m_rotation != Vec2{}) {
        // Each axis has its own angle: equal angles turn the node, unequal ones skew it.
        xAxis = xAxis.rotated(-toRadians(m_rotation.y));
        yAxis = yAxis.rotated(-toRadians(m_rotation.x));
    }
    const Vec2 anchor = getAnchorPointInPoints();
    const Vec2 pivot = m_ignoreAnchor ? m_position + anchor : m_position;
    // Chosen so that the anchor lands on the pivot: with scale 2, anchor (50, 50) and pivot (100,
    // 100) the origin is (0, 0). When the anchor is ignored, the pivot has moved by the anchor, so
    // an unscaled, unturned node has its lower left corner at its position, yet still turns about
    // its anchor.
    const Vec2 origin = pivot - xAxis * anchor.x - yAxis * anchor.y;
    return {{xAxis.x, xAxis.y, 0, 0}, {yAxis.x, yAxis.y, 0, 0}, {0, 0, 1, 0}, {origin.x, origin.y, 0, 1}};
}

Mat4 Node::getNodeToWorldTransform() const {
    return m_parent ? m_parent->getNodeToWorldTransform() * getNodeToParentTransform() : getNodeToParentTransform();
}

Mat4 Node::getWorldToNodeTransform() const {
    return inverted(getNodeToWorldTransform());
}

Vec2 Node::convertToWorldSpace(Vec2 point) const {
    return transformPoint(getNodeToWorldTransform(), point);
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
    return transformPoint(getWorldToNodeTransform(), worldPoint);
}

Rect Node::getBoundingBox() const {
    return transformRect(getNodeToParentTransform(), {{}, m_contentSize});
}

Rect Node::getWorldBoundingBox() const {
    return m_parent ? transformRect(m_parent->getNodeToWorldTransform(), getBoundingBox()) : getBoundingBox();
}

}  // namespace engine
