/*
 * Builds the dress-up board from its layout and carries it through the intro until touches are
 * registered. init() settles the performer and level first, then the role, then the items, since
 * each item asks the role what it wears. Items are locked by the level last recorded for the
 * performer, not by the present one; after the intro, introFinish() compares the two, and levels
 * gained are opened in view of the child before touches are registered. The recorded levels are
 * static, so they outlast a single board.
 */
#include "game/shell/dress/DressLayer.h"

#include "engine/actions/Actions.h"
#include "engine/scene/View.h"
#include "engine/text/Label.h"
#include "framework/platform/KVUtils.h"
#include "game/data/Common.h"
#include "game/data/GameUtil.h"
#include "game/data/progress/RoleLevelData.h"
#include "game/shell/dress/LockHelper.h"
#include "game/shell/hints/TipArrowSprite.h"
#include "game/shell/kit/FrameEvents.h"
#include "game/shell/kit/YVGet.h"
#include "game/shell/kit/YVNode.h"
#include "game/shell/role/Role.h"

namespace hollimo {
namespace {

/// In the order of `Role::DressKind`.
constexpr struct {
    const char* iconFolder;
    const char* zone;
} kKinds[] = {{"cap/", "head"}, {"clothes/", "body"}, {"pants/", "leg"}, {"shoes/", "foot"}};

constexpr int kKindCount = std::size(kKinds);
constexpr int kItemCount = kKindCount * RoleUtil::kItemsPerKind;

}  // namespace

// Calling this again takes the present levels as the new baseline, and gains made before then open
// without a show.
void DressLayer::globalInit() {
    m_levelArray.clear();
    for (int performer = GameUtil::kHouseMin; performer <= GameUtil::kHouseMax; ++performer) {
        m_levelArray.push_back(RoleLevelData::getInstance()->getOneHouseLv(performer));
    }
}

int& DressLayer::getUnlockedLevel() const {
    // Filled on first use if globalInit() hasn't run. The result is a reference so that
    // unLockLevelAction() can write the new level back.
    if (m_levelArray.empty()) globalInit();
    return m_levelArray[m_performer - GameUtil::kHouseMin];
}

// Building

bool DressLayer::init(int /*performer*/) {
    m_layout = KVLayerJson::create("game/json/P021_dress.json");
    if (!m_layout) return false;
    addChild(m_layout);
    setContentSize(m_layout->getContentSize());
    setIgnoreAnchorPointForPosition(false);
    setPosition(View::instance().getDesignSize().center());

    m_performer = GameUtil::getUsefulHouseNumber(GameUtil::getInstance()->getGamePersonTag());
    m_level = RoleLevelData::getInstance()->getOneHouseLv(m_performer);
    placeRole();
    if (GameUtil::getInstance()->getLastGameIndex() != 0) dressForTheShow();
    initItems();
    initRect();
    initDialog();
    return true;
}

void DressLayer::placeRole() {
    m_role = create<Role>(m_performer, true);
    if (Node* standIn = m_layout->getSubNode("role")) {
        m_role->setPosition(standIn->getPosition());
        standIn->getParent()->addChild(m_role, standIn->getLocalZOrder());
        standIn->removeFromParent();
    }
    m_role->setDressUpLoop();
    m_role->normalStandby();
    m_role->setShadowVisible(false);
}

/// Within a mini-game the wardrobe stands backstage.
void DressLayer::dressForTheShow() {
    if (KVSprite* back = m_layout->getSubSprite("back")) back->loadSpriteTexture("game/P021_dress/bg/gzi.png", false);
    for (int number = 1; number <= 4; ++number) {
        auto* piece = YVGet::child<KVSprite>(to2Number(number), "bgLayer", m_layout);
        if (piece) piece->loadSpriteTexture("game/P021_dress/bg/bg2_" + to3Number(number) + ".png", false);
    }
    Common::sound.play("P021:aside_dress");
}

void DressLayer::initItems() {
    const auto zAbove = [this](const char* name) {
        const Node* part = m_layout->getSubNode(name);
        return part ? part->getLocalZOrder() + 1 : 1;
    };
    m_particleLayer = create<KVLayer>();
    addChild(m_particleLayer, zAbove("UILayer"));
    m_itemZ = zAbove("back");
    for (int index = 1; index <= kItemCount; ++index) addItem(index);
}

void DressLayer::addItem(int index) {
    Item item;
    item.index = index;
    // Indices run across the kinds before the numbers: 6 gives kind 2, number 2, and 12 gives kind
    // 4, number 3.
    item.kind = (index - 1) % kKindCount + 1;
    item.number = (index - 1) / kKindCount + 1;
    item.levelNeeded = getDressLevelLockNumber(getDressLockKey(index));
    item.layer = YVGet::child<KVLayer>(to2Number(index), "UILayer", m_layout);
    item.icon = YVGet::kv_sprite("icon", item.layer);
    item.offset = YVGet::node("offset", item.icon);
    item.lock = YVGet::kv_layer("_lock", item.layer);
    // Such an item never enters m_items, so lookups don't find it and it takes no part in
    // unlocking.
    if (!item.icon || !item.lock) return;

    item.layer->setLocalZOrder(m_itemZ);
    item.layer->saveCurrentProperties();
    item.icon->loadSpriteTexture(getIconFilePath(item.kind, item.number), false);
    // Saved before a worn garment is dimmed, so that the saved state has the normal opacity.
    item.icon->saveCurrentProperties();
    if (m_role->getDress(item.kind) == item.number) item.icon->setOpacity(kWornOpacity);

    if (getUnlockedLevel() >= item.levelNeeded) {
        // A null lock is what marks an open item from here on; the exchanged reference keeps the
        // layer alive until it has left its parent.
        std::exchange(item.lock, nullptr)->removeFromParent();
    } else {
        item.lockIcon = YVGet::kv_sprite("lock_icon", item.lock);
        if (Label* number = YVGet::label("Num", item.lock)) number->setString(to1Number(item.levelNeeded));
    }
    // The handlers set by registerLockTouch() hold references to items, so m_items mustn't grow or
    // be reordered once touches are registered.
    m_items.push_back(std::move(item));
}

void DressLayer::initRect() {
    for (int kind = 1; kind <= kKindCount; ++kind) {
        auto* zone = YVGet::child<KVLayer>(kKinds[kind - 1].zone, "roleLayer", m_layout);
        Node* place = YVGet::node("pos", zone);
        if (!place) continue;
        // The arrow hangs on a marker with the place's position and rotation, so it needs neither
        // of its own.
        auto* marker = create<KVSprite>();
        marker->setPosition(place->getPosition());
        marker->setRotation(place->getRotation());
        zone->addChild(marker);
        place->removeFromParent();

        auto* arrow = create<TipArrowSprite>(GameUtil::kArrowPicture, Vec2{}, 0.F, 1.F);
        marker->addChild(arrow);
        m_zones.push_back({zone, arrow, kind});
    }
}

// Names and lookups

std::string DressLayer::getIconFilePath(int kind, int number) const {
    const char* folder = kind >= 1 && kind <= kKindCount ? kKinds[kind - 1].iconFolder : "";
    return "game/P021_dress/icon/" + to2Number(m_performer) + "/" + folder + to3Number(number) + ".png";
}

std::string DressLayer::getDressLockKey(int index) const {
    return "role" + to2Number(m_performer) + "_cloth" + to2Number(index);
}

int DressLayer::getDressLevelLockNumber(const std::string& key) {
    return LockHelper::getLvLock(key);
}

DressLayer::Item* DressLayer::getItem(const Node* node) {
    for (Item& item : m_items) {
        // The node is tested for null first, because an item without an offset would otherwise
        // match a null node.
        if (node && (node == item.layer.get() || node == item.icon.get() || node == item.offset.get())) return &item;
    }
    return nullptr;
}

DressLayer::SlotRect* DressLayer::getRect(int kind) {
    const auto zone = std::ranges::find(m_zones, kind, &SlotRect::kind);
    return zone == m_zones.end() ? nullptr : &*zone;
}

// The intro

void DressLayer::onEnterTransitionDidFinish() {
    KVLayer::onEnterTransitionDidFinish();
    intro();
}

void DressLayer::intro() {
    Common::sound.play("P003:itemIn");
    // The second animation starts in the first one's callback, and introFinish() runs in the
    // second's, so the order holds whatever their lengths.
    followFrameEvents(m_layout->playAnimationOnly("Intro"), [this] {
        m_role->setShadowVisible(true);
        Common::sound.play("P004:uiappear");
        KVActionTimeline* barIn = followFrameEvents(m_layout->playAnimationOnly("barIn"), [this] { introFinish(); });
        if (barIn) barIn->setPositionFrameOffset(YVNode::get_json_animation_offset());
    });
}

void DressLayer::introFinish() {
    if (getUnlockedLevel() >= m_level) return registerTouch();
    runActionDelay(1.2F, [this] { unLockLevelAction(); });
}

void DressLayer::unLockLevelAction() {
    for (Item& item : m_items) {
        // With 2 recorded and a present level of 4, locks for 3 and 4 open and one for 5 stays.
        if (!item.lock || item.levelNeeded > m_level) continue;
        KVUtils::playParticle("particles/star.plist", item.layer);
        Common::sound.play("common:getfree");
        item.lock->runAction(sequence(spawn(scaleTo(0.2F, 0), fadeOut(0.2F)), removeSelf()));
        // The parent keeps the lock alive until removeSelf(), so the item can count as open at
        // once, while its lock still shrinks away.
        item.lock = nullptr;
        item.lockIcon = nullptr;
    }
    // Recorded for later boards too, so that they don't celebrate the same levels again.
    getUnlockedLevel() = m_level;
    // Half a second outlasts the 0.2 seconds of the vanishing locks.
    runActionDelay(0.5F, [this] { registerTouch(); });
}

}  // namespace hollimo
