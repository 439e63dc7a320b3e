// The first step: a shampoo is tapped, or dragged out of the bar, and squeezed onto the head.
#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/Sprite.h"
#include "framework/layout/KVLayerJson.h"
#include "framework/nodes/KVScrollLayer.h"
#include "game/data/Common.h"
#include "game/minigames/p001/P001.h"
#include "game/shell/kit/BarIcon.h"
#include "game/shell/kit/FrameEvents.h"
#include "game/shell/role/Role.h"

namespace hollimo {

/// A bottle is a skeleton, which the layout leaves out when it can't be read; without one the first step never ends.
bool P001::hasBottles() {
    const auto* bar = part<KVScrollLayer>("01/bar_layer_shampoo/shampoo_pannel");
    const bool hasOne = std::ranges::any_of(
        bar->getItems(), [](const auto& item) { return item->getContentNode()->getChildByName("ico01") != nullptr; });
    if (!hasOne) logWarning("%s: the shampoo bar has no bottle", getLayout()->getJsonFileName().c_str());
    return hasOne;
}

// The bar is wound to its end while it comes in and rolls back once it has arrived. Touches are
// refused until then, because m_canNext is set only after the last frame of the entrance.
void P001::beginShampoo() {
    m_shampooBar = part<KVScrollLayer>("01/bar_layer_shampoo/shampoo_pannel");
    prepareBottles();
    BarIcon::windToEnd(m_shampooBar);

    Common::sound.play("common:bar_in");
    getLayout()->playAnimationFramesOnly("role01");
    getLayout()->playAnimationFramesOnly("bathtub01");
    onLastFrame(playAtEdge("barIn01", "bar_layer_shampoo", true), [this] {
        // The head's area is measured once and stored. Bottles are tested against it while
        // dragged, and checkHairdryer uses the same rectangle later.
        m_headRect = part<KVLayer>("01/role_layer/crash")->getSelfRectInWorld();
        m_canNext = true;
        BarIcon::rollToStart(m_shampooBar);
    });
}

void P001::prepareBottles() {
    int shampoo = 0;
    for (const KVScrollItem* item : m_shampooBar->getItems()) {
        item->getContentNode()->removeChildByName("lock_icon");
        auto* bottle = item->getContentNode()->getChildByName<KVSkeletonAnimation>("ico01");
        if (!bottle) continue;
        // Only real bottles are numbered: of three items whose middle one has no bottle, the first
        // gets 1 and the last gets 2. The number later picks the blob's picture.
        bottle->setTag(++shampoo);
        // The bar beneath has to receive the same touch, or it couldn't be scrolled by a finger
        // that lands on a bottle.
        bottle->setTouchSwallowsTouches(false);
        bottle->noClickMoveEffect();
        bottle->setOnTouchAble(handler(&P001::onScrollItemTouchAble));
        bottle->setOnWillMoveTo(handler(&P001::onScrollItemWillMoveTo));
        bottle->setOnTouchEnded(handler(&P001::onScrollItemTouchEnded));
    }
}

bool P001::onScrollItemTouchAble(KVSkeletonAnimation* bottle, KVTouchEvent* event) {
    if (!m_canNext || !BarIcon::isWithinReach(m_shampooBar, *event)) return false;
    Common::sound.play("common:009");
    bottle->runAction(scaleBy(BarIcon::kResponseTime, 1.1F));
    return true;
}

bool P001::onScrollItemWillMoveTo(KVSkeletonAnimation* bottle, KVTouchEvent* event) {
    constexpr float kDropTime = 0.2F;
    // A paused bar means that a bottle has been taken out, so from here the drag is about reaching
    // the head. Until then the only question is whether the bottle has been pulled far enough.
    if (m_shampooBar->isScrollPaused()) {
        if (bottle->getContentRectInWorld().intersects(m_headRect)) {
            // Both touches end before the flight begins; otherwise the finger would go on dragging
            // against the actions that move the bottle.
            bottle->cancelThisTouch();
            m_shampooBar->cancelThisTouch();
            hideTipArrows();
            onScrollItemResponse(bottle, kDropTime);
        }
        return true;
    }
    if (BarIcon::isPulledOut(*event)) {
        Common::sound.play("common:tap");
        BarIcon::slideUnderFinger(bottle, "zuobiaodian", *event);
        bottle->runAction(scaleTo(BarIcon::kResponseTime, 1));
        showTipArrow(m_role->getBoneWorldPosition(kCrownBone));
        cloneScrollItem(bottle);
    }
    return false;
}

void P001::onScrollItemTouchEnded(KVSkeletonAnimation* bottle, KVTouchEvent* event) {
    constexpr float kFlightTime = 0.5F;
    hideTipArrows();
    bottle->stopAllActions();
    // A tapped bottle is still in the bar, so it is taken out here first. Its flight takes 0.5
    // seconds, against 0.2 for a dragged one, which is already at the head.
    if (event->isClick()) {
        cloneScrollItem(bottle);
        onScrollItemResponse(bottle, kFlightTime);
        return;
    }
    bottle->restoreSavedScale(BarIcon::kResponseTime);
    // If the bar isn't paused, the bottle never left it, and restoring the scale is enough.
    if (m_shampooBar->isScrollPaused()) backToScroll(bottle);
}

void P001::cloneScrollItem(KVSkeletonAnimation* bottle) {
    KVBase* copy = BarIcon::takeOut(bottle, m_shampooBar, getLayout(), kForegroundZ);
    // The copy needs the bottle's skin set by hand, so that it looks like the shampoo that was
    // picked.
    if (auto* skeleton = dynamic_cast<KVSkeletonAnimation*>(copy)) skeleton->setSkin(bottle->getSkinName());
}

/// The bottle flies to the head and tips over it.
void P001::onScrollItemResponse(KVSkeletonAnimation* bottle, float duration) {
    constexpr Vec2 kPouringOffset{86, 6};
    constexpr float kPouringAngle = -60;
    m_shampoo = bottle->getTag();
    m_canNext = false;

    // Whatever still moved the bottle, or the bar under it, would make it miss.
    bottle->stopAllActions();
    m_shampooBar->stopAllActions();
    // moveTo works in the space of the bottle's parent, so the bone's world position is converted
    // first. A crown at (300, 400) there sends the bottle to (386, 406).
    const Vec2 crown = bottle->getParent()->convertToNodeSpace(m_role->getBoneWorldPosition(kCrownBone));
    bottle->runAction(scaleTo(BarIcon::kResponseTime, 1));
    bottle->runAction(sequence(moveTo(duration, crown + kPouringOffset), rotateTo(0.5F, kPouringAngle),
                               call([this, bottle] { squeezeBottle(bottle); })));
}

void P001::squeezeBottle(KVSkeletonAnimation* bottle) {
    Common::sound.play("P001:shampoo");
    if (auto* copy = dynamic_cast<KVSkeletonAnimation*>(BarIcon::getCopy(bottle))) copy->playAnimation("aniRun");
    const float seconds = bottle->getAnimationDuration("aniRun");
    // The old blob must be looked up before the new one is added, as both use the same name. Each
    // takes half the animation, so a two-second squeeze cross-fades within one second, and the
    // bottle leaves after the second.
    removeShampooBlob(seconds / 2);
    addShampooBlob(seconds / 2);
    bottle->runActionDelay(seconds, [this, bottle] {
        backToScroll(bottle);
        enableNextBtn(true);
    });
}

void P001::addShampooBlob(float seconds) {
    constexpr int kBlobZ = 20;
    auto* blob = create<Sprite>(format("game/P001_makeup/Shampoo_y/%02d.png", m_shampoo));
    // Without a picture the head stays bare, but the step can still be finished, since
    // squeezeBottle enables the next button by itself.
    if (!blob) return;
    m_roleLayer->addChild(blob, kBlobZ, kShampooBlob);
    m_role->bindNodeToBone(blob, kCrownBone);
    blob->setScale(0);
    blob->setOpacity(0);
    blob->runAction(spawn(eased(Ease::SineOut, scaleTo(seconds, 1)), fadeIn(seconds)));
}

void P001::removeShampooBlob(float seconds) {
    if (Node* blob = m_roleLayer->getChildByName(kShampooBlob)) {
        // The blob is unbound before it removes itself, so the role isn't left moving a node that
        // is gone.
        blob->runAction(sequence(fadeOut(seconds), call([this, blob] { m_role->removeBindNode(blob); }), removeSelf()));
    }
}

void P001::backToScroll(KVSkeletonAnimation* bottle) {
    constexpr float kReturnTime = 0.2F;
    // No other bottle can be touched during the return. The flag is set again only after the copy
    // is gone and the bar has been released.
    m_canNext = false;
    bottle->setEnabled(false);
    TimedAction* goBack =
        spawn(moveTo(kReturnTime, bottle->getSavedPosition()), scaleTo(kReturnTime, bottle->getSavedScale()),
              rotateTo(kReturnTime, bottle->getSavedRotation()));
    bottle->runAction(sequence(goBack, call([this, bottle] {
                                   BarIcon::removeCopy(bottle);
                                   BarIcon::release(bottle, m_shampooBar);
                                   m_canNext = true;
                               })));
}

}  // namespace hollimo
