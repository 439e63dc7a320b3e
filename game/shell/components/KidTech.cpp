/*
 * Shows a hint layer whose finger sweeps across a target, at once or after a wait. The wait runs
 * on the layer and the sweep on the finger, so delayStop has to end both.
 */
#include "game/shell/components/KidTech.h"

#include "engine/actions/Actions.h"
#include "framework/platform/KVUtils.h"

namespace hollimo {

bool KidTech::init(KVLayer* layer, KVSprite* target, KVSkeletonAnimation* finger) {
    if (!layer || !target || !finger) return false;
    m_layer = layer;
    m_target = target;
    m_finger = finger;
    layer->setVisible(false);
    // The position saved here is the middle of each sweep, so the finger must already stand there.
    finger->saveCurrentProperties();
    return true;
}

void KidTech::show(bool once) {
    if (m_layer->isVisible()) return;
    resetFinger();
    m_layer->setVisible(true);

    constexpr float kStep = 0.5F;
    const Vec2 home = m_finger->getSavedPosition();
    const float side = KVUtils::randomInt(100) < 51 ? -1 : 1;
    // With a width of 200 and a side of -1, the finger goes to +100, home, -100 and home.
    const Vec2 reach{side * m_target->getBoundingBox().size.width / 2, 0};
    TimedAction* sweep =
        sequence(moveTo(kStep, home - reach), moveTo(kStep, home), moveTo(kStep, home + reach), moveTo(kStep, home));
    // The finger can outlive this node, so the action holds the node weakly.
    const auto finish = [self = WeakPtr<KidTech>(this)] {
        if (self) self->stop();
    };
    m_finger->runAction(once ? sequence(sweep, call(finish)) : repeatForever(sweep));
}

void KidTech::stop() {
    if (!m_layer->isVisible()) return;
    resetFinger();
    m_layer->setVisible(false);
}

void KidTech::delayShow(float wait, bool once) {
    delayStop();
    m_layer->runActionDelay(wait, [self = WeakPtr<KidTech>(this), once] {
        if (self) self->show(once);
    });
}

void KidTech::delayStop() {
    // Cancelled apart from stop, which returns early while the layer is still hidden.
    m_layer->stopAllActions();
    stop();
}

void KidTech::resetFinger() {
    m_finger->stopAllAnimation();
    m_finger->stopAllActions();
    m_finger->setToSetupPose();
    m_finger->restoreSavedPosition();
}

}  // namespace hollimo
