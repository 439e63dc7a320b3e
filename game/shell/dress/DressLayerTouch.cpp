// Picking a garment up, putting it on and taking it off.

#include "engine/actions/Actions.h"
#include "framework/platform/KVUtils.h"
#include "game/data/GameUtil.h"
#include "game/data/sound/UtilSound.h"
#include "game/data/sound/UtilSoundKey.h"
#include "game/shell/dress/DressLayer.h"
#include "game/shell/hints/TipArrowSprite.h"
#include "game/shell/kit/InteractiveAnimation.h"
#include "game/shell/kit/PressEffect.h"
#include "game/shell/kit/YVNode.h"
#include "game/shell/kit/YVParticle.h"
#include "game/shell/role/Role.h"

namespace hollimo {
namespace {

// Picks one of the three lines at random, but stays silent while one of them is still playing, so
// garments changed in quick succession don't talk over each other.
void praise() {
    const SoundIds praises{"common:praise01", "common:praise02", "common:praise03"};
    if (!YVSound::isPlaying(&praises)) UtilSound::play(praises[KVUtils::randomInt(3)]);
}

}  // namespace

// The callbacks keep a reference to the item itself, an element of m_items. The container must
// therefore keep its elements in place once this has run.
void DressLayer::registerTouch() {
    for (Item& item : m_items) {
        item.icon->noClickMoveEffect();
        item.icon->setTouchSwallowsTouches(true);
        item.icon->setOnTouchAble([&](Node*, KVTouchEvent*) { return onClothesTouchAble(item); });
        item.icon->setOnWillMoveTo([&](Node*, KVTouchEvent* event) { return onClothesWillMove(item, *event); });
        item.icon->setOnTouchEnded([&](Node*, KVTouchEvent* event) { onClothreTouchEnd(item, *event); });
        if (item.lockIcon) registerLockTouch(item);
    }
}

// Holding

bool DressLayer::onClothesTouchAble(Item& item) {
    // m_touchOn is false while a garment is dragged or in flight, and m_held is set from the first
    // touch on. Together they let one garment at a time be handled.
    if (!m_touchOn || m_dialogShowing || m_held) return false;
    // Touching a garment that is being worn takes it off. The touch is then declined and m_held
    // stays null.
    if (item.icon->getOpacity() == kWornOpacity || m_role->getDress(item.kind) == item.number) {
        clearDress(item);
        return false;
    }
    m_held = &item;
    itemTouchSetZoder(item);
    YVNode::restore_save_all_status(item.icon, 0);
    item.icon->runAction(scaleTo(GameUtil::kPressDuration, GameUtil::kTouchedScale));
    return true;
}

void DressLayer::itemTouchSetZoder(const Item& held) {
    // The other layers are put back to m_itemZ in the same pass, so the garment held last does not
    // stay on top.
    for (const Item& item : m_items) item.layer->setLocalZOrder(&item == &held ? m_itemZ + 1 : m_itemZ);
}

/// The icon stays in its place until the finger has clearly left it; from then on it goes along.
bool DressLayer::onClothesWillMove(Item& item, KVTouchEvent& event) {
    // m_touchOn also tells how far the drag has got. While it is true, a move inside the limits
    // answers false. Once the drag has begun below it is false, and later moves of an unlocked
    // item answer true.
    if (!m_touchOn || !event.isDragOut(30, 50, 10)) return !m_touchOn && !item.lock;

    event.setIsClick(false);
    releaseButton(item.icon);
    // A locked item's drag ends here. m_held has to be cleared, or onClothesTouchAble would refuse
    // the next touch.
    if (disposeLockItem(item)) {
        item.icon->cancelThisTouch();
        m_held = nullptr;
    } else {
        m_touchOn = false;
        beginTip(item.kind);
        // The icon is still at its old place when the drag begins, so a short action closes the
        // gap to the finger.
        item.icon->runAction(moveTo(GameUtil::kPressDuration, getTouchOffset(item, event.touch)));
    }
    return false;
}

/// Where the icon has to be for its offset node to lie under the finger.
Vec2 DressLayer::getTouchOffset(const Item& item, const Touch& touch) {
    // If the offset node lies 30 to the right of the icon and the touch is at x = 200, the icon
    // goes to x = 170. Without an offset node the icon itself goes to the finger.
    const Vec2 grip = item.offset ? YVNode::world_pos(item.offset) - YVNode::world_pos(item.icon) : Vec2{};
    return YVNode::touch_Pos(item.icon, &touch) - grip;
}

void DressLayer::beginTip(int kind) {
    const SlotRect* zone = getRect(kind);
    if (!zone || !zone->arrow) return;
    // stopTipAni left the arrow hidden with opacity 0, so both are undone before the play.
    zone->arrow->setVisible(true);
    zone->arrow->setOpacity(255);
    zone->arrow->playTipAniRapeat(ZVAniTypeArrow::Nudge);
}

void DressLayer::stopTip() {
    for (const SlotRect& zone : m_zones) {
        if (zone.arrow) zone.arrow->stopTipAni();
    }
}

// Letting go

void DressLayer::onClothreTouchEnd(Item& item, const KVTouchEvent& event) {
    m_held = nullptr;
    stopTip();
    // A click on an unlocked item flies to the body. A drag has cleared the click flag and
    // m_touchOn, and goes to itemMoveEnd. What remains, such as a click on a locked item, just
    // lets the button go.
    if (event.isClick() && !disposeLockItem(item)) return itemClicked(item);
    if (!m_touchOn && !item.lock) return itemMoveEnd(item);
    releaseButton(item.icon);
}

void DressLayer::itemClicked(Item& item) {
    // Touch stays closed during the flight; changeDress, or the spinBack it starts, opens it
    // again.
    m_touchOn = false;
    flyToBody(item, 0.5F);
}

void DressLayer::itemMoveEnd(Item& item) {
    const SlotRect* zone = getRect(item.kind);
    // Any overlap of the icon with the zone counts as a hit. A kind without a zone goes the same
    // way, because flyToBody puts its icon back and opens touch.
    if (!zone || item.icon->getContentRectInWorld().intersects(zone->layer->getSelfRectInWorld()))
        return flyToBody(item, 0.1F);

    // A quick flick ends while the icon is still on its way to the finger.
    item.icon->stopAllActions();
    item.icon->restoreSavedScale(GameUtil::kReturnDuration);
    item.icon->restoreSavedRotation(GameUtil::kReturnDuration);
    // Touch opens when the icon has arrived, so that it can't be picked up on its way home.
    InteractiveAnimation::moveWithEndFunc(item.icon, ZVAniTypeMove::Quick, item.icon->getSavedPosition(),
                                          [this] { m_touchOn = true; });
}

void DressLayer::flyToBody(Item& item, float duration) {
    const SlotRect* zone = getRect(item.kind);
    if (!zone) {
        YVNode::restore_save_all_status(item.icon, 0);
        m_touchOn = true;
        return;
    }
    const Vec2 target = YVNode::self_pos_to_other(zone->layer, item.icon, 0.5F, 0.5F, false);
    item.icon->stopAllActions();
    InteractiveAnimation::move(item.icon, ZVAniTypeMove::Medium, target, 0, duration, {}, 0.5F, {},
                               [&] { changeDress(item); });
    UtilSound::play(UtilSoundKey::m_tap);
}

// Putting on and taking off

void DressLayer::changeDress(Item& item) {
    UtilSound::play(UtilSoundKey::m_change);
    YVParticle::add_WPos("particles/correct01.plist", m_particleLayer, 0, YVNode::world_pos(item.icon));
    YVNode::restore_save_all_status(item.icon, 0);
    item.icon->setOpacity(kWornOpacity);

    // This must come before wear(), since it asks the role for the garment still worn. Afterwards
    // it would find the new item and spin that one back.
    const bool anotherReturns = openOldDressItem(item);
    wear(item.kind, item.number);
    m_role->playDressUpHappy();
    notify(m_onChange);
    // If an old garment is returning, spinBack opens touch when it has arrived.
    if (!anotherReturns) m_touchOn = true;
    praise();
    setChangedDress(true);
}

void DressLayer::wear(int kind, int number) {
    // The table is indexed by distance from kHat: kHat + 2 gives setPants. Kinds must run without
    // gaps in this order, and one outside the four would read beyond the table.
    constexpr void (Role::*kSetters[])(int, bool) = {&Role::setHat, &Role::setCoat, &Role::setPants, &Role::setShoes};
    (m_role.get()->*kSetters[kind - Role::kHat])(number, false);
}

/// Gives back the garment that this one replaces; false when it replaces none.
bool DressLayer::openOldDressItem(const Item& item) {
    // If number 3 is worn and number 5 of the same kind is put on, this finds item 3.
    const auto old = std::ranges::find_if(m_items, [&](const Item& other) {
        return other.kind == item.kind && other.number == m_role->getDress(item.kind);
    });
    if (old == m_items.end()) return false;
    spinBack(*old);
    return true;
}

void DressLayer::clearDress(const Item& item) {
    m_touchOn = false;
    wear(item.kind, Role::kOwnClothes);
    spinBack(item);
    UtilSound::play(UtilSoundKey::m_common001);
}

void DressLayer::spinBack(const Item& item) {
    constexpr float kSpin = 0.5F;
    KVSprite* icon = item.icon;
    YVNode::restore_save_all_status(icon, 0);
    icon->setOpacity(0);
    icon->setScale(0);
    icon->setEnabled(false, true);
    const auto arrive = [this, icon] {
        // The spin ends a full turn too far, at 370 for a saved rotation of 10, so the saved value
        // is put back.
        icon->restoreSavedRotation();
        icon->setEnabled(true, true);
        m_touchOn = true;
    };
    icon->runAction(
        sequence(spawn(fadeIn(kSpin), scaleTo(kSpin, icon->getSavedScale()), rotateBy(kSpin, 360)), call(arrive)));
}

}  // namespace hollimo
