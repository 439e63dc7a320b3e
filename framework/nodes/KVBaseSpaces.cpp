// A framework node's place as seen from other nodes, and following them.
#include "engine/scene/Node.h"
#include "framework/nodes/KVBase.h"
#include "framework/platform/KVUtils.h"

namespace hollimo {
namespace {

// In these, a null space is the world.

Vec2 worldPositionOf(const Node* node) {
    const Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

Vec2 positionIn(const Node* space, const Node* node) {
    return space ? space->convertToNodeSpace(worldPositionOf(node)) : worldPositionOf(node);
}

/// No scale makes up for a space that is shrunk to nothing; there the world scale will do.
Vec2 scaleIn(const Node* space, const Node* node) {
    const Vec2 scale = KVUtils::getNodeToWorldScale(node);
    const Vec2 unit = space ? KVUtils::getNodeToWorldScale(space) : Vec2{1, 1};
    return {unit.x == 0 ? scale.x : scale.x / unit.x, unit.y == 0 ? scale.y : scale.y / unit.y};
}

Vec2 rotationIn(const Node* space, const Node* node) {
    return KVUtils::getNodeToWorldRotationXY(node) - (space ? KVUtils::getNodeToWorldRotationXY(space) : Vec2{});
}

}  // namespace

Vec2 KVBase::getPositionWorld() const {
    return worldPositionOf(&m_node);
}

void KVBase::setPositionWorld(Vec2 position) {
    if (const Node* parent = m_node.getParent()) m_node.setPosition(parent->convertToNodeSpace(position));
}

void KVBase::setPositionFromNode(Node* other) {
    if (other->getParent()) setPositionWorld(worldPositionOf(other));
}

Vec2 KVBase::getPositionInNode(Node* other) const {
    return positionIn(other, &m_node);
}

Vec2 KVBase::getPositionFromNode(Node* other) const {
    return positionIn(m_node.getParent(), other);
}

Vec2 KVBase::getScaleInNode(Node* other) const {
    return scaleIn(other, &m_node);
}

Vec2 KVBase::getScaleFromNode(Node* other) const {
    return scaleIn(m_node.getParent(), other);
}

Vec2 KVBase::getRotationInNodeXY(Node* other) const {
    return rotationIn(other, &m_node);
}

Vec2 KVBase::getRotationFromNodeXY(Node* other) const {
    return rotationIn(m_node.getParent(), other);
}

// Following

void KVBase::followNode(Node* target, Vec2 offset, bool followScale, bool followRotation) {
    // The step is not the node's own, so that it goes on when the node's timers are cleaned up.
    if (target && !m_following.scheduled) {
        Scheduler::instance().scheduleUpdate(&m_following, [this](float) { follow(); });
    } else if (!target && m_following.scheduled) {
        Scheduler::instance().unscheduleUpdate(&m_following);
    }
    m_following = {target, offset, followScale, followRotation, target != nullptr};
}

Node* KVBase::getFollowingNode() const {
    return m_following.target;
}

void KVBase::follow() {
    Node* target = m_following.target;
    if (!target || !target->isRunning() || !m_node.isRunning()) return;
    m_node.setPosition(getPositionFromNode(target) + m_following.offset);
    if (m_following.scale) m_node.setScaleXY(getScaleFromNode(target));
    if (m_following.rotation) m_node.setRotationSkew(getRotationFromNodeXY(target));
}

}  // namespace hollimo
