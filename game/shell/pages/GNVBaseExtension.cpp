/*
 * Runs the hints of a page and keeps track of which are active. The finger hint goes from waiting
 * to running to stopped: the delay starts it through a tagged action, and two flags keep the
 * page's callbacks from being called twice for one run. Breathing nodes keep no state here, while
 * arrows are listed until they are told to go.
 */
#include "game/shell/pages/GNVBaseExtension.h"

#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "framework/media/KVSkeletonAnimation.h"
#include "game/data/GameUtil.h"
#include "game/shell/hints/TipArrowSprite.h"

namespace hollimo {
namespace {

constexpr int kDelayedTipTag = 9131;
constexpr float kFadeSeconds = 0.15F;

}  // namespace

// The finger

void GNVBaseExtension::createTipFinger() {
    constexpr int kFingerZ = 1001;
    m_tipFinger = KVSkeletonAnimation::createWithFile(GameUtil::kFingerSkeleton);
    m_tipFinger->setName("tipFinger");
    m_tipFinger->setOpacity(0);
    addChild(m_tipFinger, kFingerZ);
}

void GNVBaseExtension::beginTipSomething() {
    m_tipDelayed = false;
    // While a hint is running a further call ends here, so the callback isn't notified again until
    // the hint has been stopped.
    if (std::exchange(m_tipping, true)) return;
    if (m_tipFinger) m_tipFinger->stopAllActions();
    notify(m_onTip);
}

void GNVBaseExtension::stopTipSomething() {
    // A hint that is still waiting isn't running, so this leaves it alone; stopDelayTipSomething
    // cancels the wait.
    if (!std::exchange(m_tipping, false)) return;
    if (m_tipFinger) {
        m_tipFinger->stopAllActions();
        m_tipFinger->runAction(fadeOut(kFadeSeconds));
    }
    notify(m_onStopTip);
}

void GNVBaseExtension::delayTipSomething(float seconds) {
    if (m_tipping) return;
    // The old wait has to go first, or two actions with the same tag would run side by side.
    stopDelayTipSomething();
    m_tipDelayed = true;
    runAction(after(seconds, [this] { beginTipSomething(); }), kDelayedTipTag);
}

void GNVBaseExtension::stopDelayTipSomething() {
    m_tipDelayed = false;
    stopActionByTag(kDelayedTipTag);
}

// Breathing

void GNVBaseExtension::beginShakeTip(Node* node) {
    constexpr float kGrowth = 1.2F;
    KVBase* base = convertToKVBase(node);
    if (!base) return;
    // The scale is saved before the first growth, because the breathing may be stopped halfway.
    base->saveCurrentScale();
    // The two factors cancel out: a node at 0.5 grows to 0.6 and comes back to 0.5, so the size
    // doesn't drift.
    node->runAction(repeatForever(sequence(scaleBy(1, kGrowth), scaleBy(1, 1 / kGrowth))));
}

void GNVBaseExtension::stopShakeTip(Node* node) {
    if (KVBase* base = convertToKVBase(node)) base->restoreSavedScale(0.1F);
}

// Arrows

void GNVBaseExtension::showTipArrow(const Vec2& worldPosition) {
    constexpr Vec2 kStandOff{-0.4F, 0};
    constexpr int kArrowZ = 50;
    const auto direction = static_cast<float>(randomBetween(1, 360));
    auto* arrow = create<TipArrowSprite>(GameUtil::kArrowPicture, worldPosition, direction, 1.F);
    if (!arrow) return;
    arrow->setAnchorPoint(GameUtil::kArrowAnchor + kStandOff);
    arrow->playTipAniRapeat(ZVAniTypeArrow::Nudge);
    m_tipArrows.emplace_back(arrow);
    addChild(arrow, kArrowZ);
}

void GNVBaseExtension::showTipArrow(Node* node) {
    // A node's position is given in its parent's space, so it is the parent that converts it; a
    // node without one gets no arrow.
    if (node && node->getParent()) showTipArrow(node->getParent()->convertToWorldSpace(node->getPosition()));
}

void GNVBaseExtension::hideTipArrows() {
    // The list is empty at once, though the arrows remain children of the page until their fade
    // has ended.
    for (; !m_tipArrows.empty(); m_tipArrows.pop_back()) {
        m_tipArrows.back()->runAction(sequence(fadeOut(kFadeSeconds), removeSelf()));
    }
}

}  // namespace hollimo
