/*
 * Swings one bone of a playing skeleton between two limits and carries up to two other nodes
 * along. In each update the animation moves on first, then swing() turns the bone, and only then
 * are the nodes set by the result. While inactive, only the animation runs.
 */
#include "game/minigames/p005/ControlBoneSkeletonAnimation.h"

namespace hollimo {
namespace {

// The control bone's own rotation, in degrees.
constexpr float kUpperLimit = -78, kLowerLimit = -133;
// At normal speed the 55 degrees between the limits take about 1.2 seconds.
constexpr float kTurnSpeed = 45;

}  // namespace

P005::ControlBoneSkeletonAnimation* P005::ControlBoneSkeletonAnimation::createWithFile(const std::string& base,
                                                                                       const std::string& controlBone) {
    auto* performer = create<ControlBoneSkeletonAnimation>(base);
    performer->m_controlBone = performer->findBone(controlBone);
    return performer;
}

void P005::ControlBoneSkeletonAnimation::bindNodeToControlBone(Node* node) {
    m_boundNode = node;
    placeBoundNode();
}

float P005::ControlBoneSkeletonAnimation::getControlBoneRotation() const {
    constexpr float kBoneToArm = 25;
    return m_controlBone ? m_controlBone->local.rotation + kBoneToArm : -90;
}

void P005::ControlBoneSkeletonAnimation::update(float seconds) {
    constexpr float kTurnedNodeLead = 5;
    KVSkeletonAnimation::update(seconds);
    if (!m_active) return;
    swing(seconds * getTimeScale());
    if (m_turnedNode) m_turnedNode->setRotation(getAim() - kTurnedNodeLead);
    placeBoundNode();
}

void P005::ControlBoneSkeletonAnimation::swing(float seconds) {
    if (!m_controlBone) return;
    float& rotation = m_controlBone->local.rotation;
    rotation += (m_rising ? kTurnSpeed : -kTurnSpeed) * seconds;
    if (rotation > kUpperLimit) m_rising = false;
    if (rotation < kLowerLimit) m_rising = true;
    // One long frame would otherwise fling the arm far round.
    rotation = std::clamp(rotation, kLowerLimit, kUpperLimit);
    // Without this, positions read from the bones, as in placeBoundNode(), would leave out the
    // turn just made.
    updateWorldTransform();
}

void P005::ControlBoneSkeletonAnimation::placeBoundNode() {
    if (m_boundNode) m_boundNode->setPosition(getBoneWorldPosition("magicPoint"));
}

}  // namespace hollimo
