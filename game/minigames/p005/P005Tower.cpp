// The tower rises, and takes three windows and then three roof ornaments from a bar, by tap or by drag.
#include "engine/actions/Actions.h"
#include "framework/layout/KVLayerJson.h"
#include "framework/media/KVSkeletonAnimation.h"
#include "framework/nodes/KVScrollLayer.h"
#include "framework/nodes/KVSprite.h"
#include "framework/platform/KVUtils.h"
#include "game/data/Chance.h"
#include "game/data/Common.h"
#include "game/minigames/p005/P005.h"
#include "game/shell/kit/BarIcon.h"
#include "game/shell/kit/FrameEvents.h"

namespace hollimo {
namespace {

constexpr float kReturnTime = 0.2F;

}  // namespace

void P005::raiseTower() {
    constexpr float kShareOfRumbling = 0.8F;
    Common::sound.play("P005:aside_tipsTower");
    Common::sound.play("P005:001");
    // For a timeline of 5 seconds, the rumbling gives way to the next sound after 4.
    runActionDelay(m_towerScene->getAnimationDuration("towerIn") * kShareOfRumbling, [] {
        Common::sound.stop("P005:001");
        Common::sound.play("P005:002");
    });
    initScrollLayer("windowsLayer");
    onLastFrame(m_towerScene->playAnimationOnly("towerIn"), [this] {
        // The slots are measured once the tower has stopped rising, and before the bar comes in,
        // since every choice of a place needs them.
        for (const char* name : {"chuang01", "chuang02", "chuang03"}) pushBackSlotInfo(name);
        bringInBar("windowsIn");
    });
}

void P005::initScrollLayer(const char* barName) {
    // m_bar is whichever bar is in use, and the handlers below read it when a touch comes. It may
    // be null.
    m_bar = m_towerScene->getSubNode(barName)->getChildByName<KVScrollLayer>("bar");
    if (!m_bar) return;
    m_bar->setAnchorPoint({0, 0});
    for (const KVScrollItem* item : m_bar->getItems()) {
        item->getContentNode()->removeChildByName("_lock");
        auto* icon = item->getContentNode()->getChildByName<KVSprite>("icon");
        if (!icon) continue;
        // The bar needs the same touch in order to scroll, so the icon must not keep it to itself.
        icon->setTouchSwallowsTouches(false);
        icon->noClickMoveEffect();
        icon->setOnTouchAble([this, icon](Node*, KVTouchEvent* event) { return onScrollItemTouchAble(icon, event); });
        icon->setOnWillMoveTo([this, icon](Node*, KVTouchEvent* event) { return onScrollItemWillMoveTo(icon, event); });
        icon->setOnTouchEnded([this, icon](Node*, KVTouchEvent* event) { onScrollItemTouchEnded(icon, event); });
    }
    // The bar waits at its far end, and bringInBar rolls it back to the start once it is in.
    BarIcon::windToEnd(m_bar);
}

void P005::pushBackSlotInfo(const char* name) {
    const KVSlotInfo slot = m_tower->getSlotInfo(name);
    // Finds the slot's middle from wherever its anchor is: at 100, 200 with the anchor in the
    // lower left corner and a size of 80 by 60, it is 140, 230.
    m_slots.push_back({name, slot.position + (kAnchorMiddle - slot.anchor).scaled(slot.size.toVec2())});
}

void P005::bringInBar(const char* timeline) {
    Common::sound.play("common:bar_in");
    playAtEdge(timeline, [this] {
        if (m_bar) BarIcon::rollToStart(m_bar);
        // Icons refuse touches until the bar has arrived.
        m_ready = true;
    });
}

/// The bars keep to the right edge of whatever screen there is.
void P005::playAtEdge(const char* timeline, std::function<void()> done) {
    KVActionTimeline* play = m_towerScene->playAnimationFramesOnly(timeline);
    if (play) play->setPositionFrameOffset(getDesignOffset());
    onLastFrame(play, std::move(done));
}

/// A bare slot while there is one; then one that the decoration would change; then any.
P005::SlotInfo& P005::getChooseSlot(const std::string& file) {
    const bool allFilled = isAllFilled();
    std::vector<SlotInfo*> candidates;
    for (SlotInfo& slot : m_slots) {
        // With slots holding A, A and B, choosing A leaves only the third. With A in all three
        // nothing qualifies, and any slot will do.
        if (allFilled ? slot.file != file : slot.file.empty()) candidates.push_back(&slot);
    }
    if (candidates.empty()) {
        for (SlotInfo& slot : m_slots) candidates.push_back(&slot);
    }
    return *pickOne(candidates);
}

bool P005::isAllFilled() const {
    // A slot counts as filled once something is on its way to it, because its file is set at the
    // start of the flight.
    return std::ranges::none_of(m_slots, [](const SlotInfo& slot) { return slot.file.empty(); });
}

bool P005::onScrollItemTouchAble(KVSprite* icon, KVTouchEvent* event) {
    if (!m_ready || !BarIcon::isWithinReach(m_bar, *event)) return false;
    Common::sound.play("common:009");
    icon->runAction(scaleBy(BarIcon::kResponseTime, 1.1F));
    return true;
}

bool P005::onScrollItemWillMoveTo(KVSprite* icon, KVTouchEvent* event) {
    // The bar stands still while an icon is out of it, and the icon may then follow the finger.
    if (m_bar->isScrollPaused()) return true;
    if (BarIcon::isPulledOut(*event)) {
        Common::sound.play("common:tap");
        BarIcon::slideUnderFinger(icon, "offset", *event);
        BarIcon::takeOut(icon, m_bar, m_towerScene, kForegroundZ);
        // The arrow points to one slot that suits, but a drop goes to whichever slot the copy
        // covers.
        showTipArrow(getChooseSlot(icon->getSpriteFileName()).center);
    }
    return false;
}

void P005::onScrollItemTouchEnded(KVSprite* icon, KVTouchEvent* event) {
    icon->stopAllActions();
    icon->restoreSavedScale(BarIcon::kResponseTime);
    hideTipArrows();
    if (event->isClick()) {
        // A tap sends a copy, and a drag that took the icon out tries to drop one. A touch that
        // only scrolled the bar does neither.
        sendCopyOf(icon);
    } else if (m_bar->isScrollPaused()) {
        // returnToBar reads this opacity later: at 0 the icon fades in again after its way back,
        // otherwise it is released at once.
        if (dropCopyOf(icon)) icon->setOpacity(0);
        returnToBar(icon);
    }
}

/// A copy flies to the tower, and the icon grows back in its place.
void P005::sendCopyOf(KVSprite* icon) {
    constexpr float kFlightTime = 0.5F, kAbsence = 0.3F;
    auto* copy = dynamic_cast<KVSprite*>(icon->cloneToNode(m_towerScene, kForegroundZ, false, true));
    if (!copy) return;
    onScrollItemResponse(copy, getChooseSlot(icon->getSpriteFileName()), kFlightTime);
    icon->setVisible(false);
    icon->setOpacity(0);
    // No second tap until the icon is back, after 0.3 seconds away and 0.2 of fading in.
    icon->setEnabled(false);
    icon->runAction(sequence(delay(kAbsence), show(), fadeIn(kReturnTime), call([icon] { icon->setEnabled(true); })));
}

/// Hands the dragged copy to the slot under it; false when there is none.
bool P005::dropCopyOf(KVSprite* icon) {
    constexpr float kSettleTime = 0.2F;
    auto* copy = dynamic_cast<KVSprite*>(BarIcon::getCopy(icon));
    if (!copy) return false;
    const Rect box = copy->getBoundingBox();
    // The slot's middle must lie within the copy's box; if several do, the first in the list is
    // taken.
    const auto slot = std::ranges::find_if(m_slots, [&](const SlotInfo& each) { return box.contains(each.center); });
    if (slot == m_slots.end()) return false;
    // The copy is cut loose from the icon, which is about to slide back to the bar without it.
    icon->setUserRef(nullptr);
    copy->followNode(nullptr);
    onScrollItemResponse(copy, *slot, kSettleTime);
    return true;
}

void P005::returnToBar(KVSprite* icon) {
    // By then the next button may have brought the other bar.
    const auto release = [icon, bar = m_bar.get()] { BarIcon::release(icon, bar); };
    icon->restoreSavedPosition(kReturnTime, false, false, false, 0, [icon, release] {
        BarIcon::removeCopy(icon);
        if (icon->getOpacity() > 0) return release();
        icon->runAction(sequence(fadeIn(kReturnTime), call(release)));
    });
}

void P005::onScrollItemResponse(KVSprite* sprite, SlotInfo& slot, float duration) {
    constexpr int kSparklesZ = 10000;
    // The slot is claimed at the start, so that the next choice sees it as taken.
    slot.file = sprite->getSpriteFileName();
    ++m_itemsFlying;
    // The slots stay as they are for as long as anything flies.
    const auto land = [this, sprite, &slot] {
        Common::sound.play("P004:004");
        KVUtils::playParticle("particles/change01.plist", m_towerScene, kSparklesZ, true, false, slot.center);
        --m_itemsFlying;
        // If B is sent to a slot while A is still flying there, the file is already B when A
        // lands. A then leaves the tower as it is, and B sets its own picture.
        const bool overtaken = slot.file != sprite->getSpriteFileName();
        if (!overtaken) m_tower->setSlotTexture(slot.name, sprite->getTexture());
        if (isAllFilled()) enableNextBtn(true);
    };
    sprite->runAction(scaleTo(BarIcon::kResponseTime, 1));
    // Landing comes before the removal, as it still needs the sprite's file and texture.
    sprite->runAction(sequence(moveTo(duration, slot.center), call(land), removeSelf()));
}

void P005::beginRoof() {
    m_decoration = Decoration::Roof;
    // The windows are kept for lightWindows, and the list starts empty, so that only roof slots
    // are offered and counted.
    m_savedWindows = std::exchange(m_slots, {});
    for (const char* name : {"zhuangshi01", "zhuangshi02", "zhuangshi03"}) pushBackSlotInfo(name);
    // m_bar is already the roof's bar while the windows' bar is still moving out.
    initScrollLayer("roofLayer");
    playAtEdge("windowsOut", [this] { bringInBar("roofIn"); });
}

}  // namespace hollimo
