/*
 * Carries out the framework's sequence steps, on the target, on a node held weakly, or on a sound.
 * Steps that need a framework node do nothing on a plain one. The random delay draws its duration
 * at construction and again in plan().
 */
#include "framework/nodes/KVActions.h"

#include "engine/scene/Node.h"
#include "framework/nodes/KVBase.h"
#include "framework/platform/KVUtils.h"

namespace hollimo {

void KVActionSetEnabled::perform(Node& target) {
    if (KVBase* base = KVBase::convertToKVBase(&target)) base->setEnabled(m_enabled, m_recursive);
}

KVActionShow::KVActionShow(Node* node) : m_node(node) {}

void KVActionShow::perform(Node& /*target*/) {
    if (m_node) m_node->setVisible(true);
}

KVActionHide::KVActionHide(Node* node) : m_node(node) {}

void KVActionHide::perform(Node& /*target*/) {
    if (m_node) m_node->setVisible(false);
}

void KVActionSetZOrder::perform(Node& target) {
    target.setLocalZOrder(m_z);
}

void KVActionSetUserTag::perform(Node& target) {
    if (KVBase* base = KVBase::convertToKVBase(&target)) base->setUserTag(m_userTag);
}

void KVActionStopEffect::perform(Node& /*target*/) {
    KVUtils::stopEffect(m_soundId);
}

KVActionDelayTimeRandom::KVActionDelayTimeRandom(float shortest, float longest)
    : DelayAction(0), m_shortest(shortest), m_longest(longest) {
    // The base is built before the two bounds, so it starts at 0 and gets its first duration here.
    setDuration(getNewDuration());
}

float KVActionDelayTimeRandom::getNewDuration() const {
    constexpr float kStepsPerSecond = 10000;
    // Draws in steps of 0.1 ms: from 1 to 2.5 seconds there are 15000, and a draw of 5000 gives
    // 1.5. Reversed bounds count as 0 steps.
    const int steps = static_cast<int>((m_longest - m_shortest) * kStepsPerSecond);
    return m_shortest + static_cast<float>(KVUtils::randomInt(std::max(steps, 0))) / kStepsPerSecond;
}

}  // namespace hollimo
