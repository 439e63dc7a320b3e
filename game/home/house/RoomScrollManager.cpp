/*
 * Builds the item bar as a board sprite with a scrolling row inside, and slides it between its
 * home and a place one row height lower. A new bar stands at home but behind the house's snapshot;
 * it is then put below the screen, raised to the front, and moved back to the position saved when
 * it was built. A gift item flies into the bar during such a slide. Leaving is polled: repeated
 * calls start the slide out, wait for it and then report it done. Board and row are made and
 * dropped together, and the room holds the same two pointers.
 */
#include "game/home/house/RoomScrollManager.h"

#include "engine/actions/Actions.h"
#include "engine/scene/View.h"
#include "game/data/Umeng.h"
#include "game/data/progress/DataManager.h"
#include "game/home/bar/DScrollDragManager.h"
#include "game/home/bar/DScrollLayer.h"
#include "game/home/house/Room.h"

namespace hollimo {
namespace {

constexpr float kSlideTime = 0.5F;
constexpr Vec2 kWayOut{0, -DScrollLayer::kRowHeight};

}  // namespace

void RoomScrollManager::newBar() {
    deleteBarPtr();
    Room* room = doIns();

    m_scrollBar = create<KVSprite>("game/P032_main/scrollBar.png");
    // The items can do without their board.
    if (!m_scrollBar) m_scrollBar = create<KVSprite>();
    m_scrollBar->setPosition(m_scrollBar->getContentSize().center());
    room->getRoomLayer()->addChild(m_scrollBar, getRoomUtil()->getScrollLayerInitZoder());
    // The slides in return to this saved position, so it has to be saved after the bar is placed
    // and before anything moves it.
    m_scrollBar->saveCurrentProperties();

    m_scrollLayer = create<DScrollLayer>(getHouseIndex());
    m_scrollBar->addChild(m_scrollLayer);
    // The row starts at the left edge of the visible screen, converted into the bar's own
    // coordinates, which needs the bar to be in the room layer already.
    m_scrollLayer->setPositionX(m_scrollBar->convertToNodeSpace(View::instance().getVisibleOrigin()).x);
    m_scrollLayer->saveCurrentProperties();
    m_scrollLayer->setTouchAbleSelector(std::bind_front(&Room::onScorllItemTouchAble, room));
    m_scrollLayer->setWillMoveToSelector(std::bind_front(&Room::onScrollItemWillMoveTo, room));
    m_scrollLayer->setTouchEndSelector(std::bind_front(&Room::onScrollItemTouchEnd, room));
    m_scrollLayer->setPrepareReadySelector(std::bind_front(&Room::prepareScrollReadyCall, room));

    room->setScrollBarPtr(m_scrollBar);
    room->setScrollLayerPtr(m_scrollLayer);
}

void RoomScrollManager::deleteBarPtr() {
    if (!m_scrollBar) return;
    m_scrollBar->removeFromParent();
    m_scrollBar.reset();
    m_scrollLayer.reset();
    doIns()->setScrollBarPtr(nullptr);
    doIns()->setScrollLayerPtr(nullptr);
}

void RoomScrollManager::setScrollBarVisible(bool visible) {
    if (m_scrollBar) m_scrollBar->setVisible(visible);
}

void RoomScrollManager::beforeMakeHouseTexture() {
    if (m_scrollBar) m_scrollBar->saveCurrentVisible();
    setScrollBarVisible(false);
}

void RoomScrollManager::afterMakeHouseTexture() {
    if (m_scrollBar) m_scrollBar->restoreSavedVisible();
}

// Coming in

void RoomScrollManager::prepRoll() {
    if (m_scrollLayer) m_scrollLayer->prepRoll();
}

void RoomScrollManager::moveOutSideScreen() {
    if (!m_scrollBar) return;
    // The shift is relative to where the bar stands: from home at y 60 with rows 120 high it lands
    // at -60, and a second call would take it to -180.
    m_scrollBar->setPosition(m_scrollBar->getPosition() + kWayOut);
    m_scrollBar->setLocalZOrder(getRoomUtil()->getScrollLayerZoder());
}

void RoomScrollManager::moveInScreen() {
    if (!m_scrollBar) return;
    m_scrollBar->stopAllActions();
    m_scrollBar->runAction(sequence(moveTo(kSlideTime, m_scrollBar->getSavedPosition()), call([this] {
                                        m_scrollLayer->prepRollBack();
                                        if (m_moveInScreenSelector) m_moveInScreenSelector();
                                    })));
}

bool RoomScrollManager::addNewGiftItem(Vec2 worldPoint) {
    constexpr float kScaleInBox = 0.2F;
    const int house = getHouseIndex();
    const int index = getGiftData()->getGiftIndex(house);
    const auto type = DScrollUtil::typeNumberToItemType(getGiftData()->getGiftType(house));
    auto* item = create<DScrollItem>(type, house, index, false);
    if (!item || !m_scrollBar) return false;

    KVLayer* topLayer = doIns()->getTopLayer();
    topLayer->addChild(item);
    item->setPositionWorld(worldPoint);
    // The slot is asked for while the bar still stands at home. After the shift below it would be
    // one row height too low, and the item would miss its place.
    const Vec2 slot = topLayer->convertToNodeSpace(m_scrollLayer->addGiftItem(type, index));

    moveOutSideScreen();
    if (m_prepGiftItemReadySelector) m_prepGiftItemReadySelector();
    DataManager::openOneHouseGift(house);

    // The bar and the item travel for the same time, so the item lands as its slot arrives.
    const float seconds = getRoomUtil()->getGiftItemDropToBarTime();
    m_scrollBar->stopAllActions();
    m_scrollBar->runAction(moveTo(seconds, m_scrollBar->getSavedPosition()));
    item->setScale(kScaleInBox);
    item->runAction(sequence(spawn(jumpTo(seconds, slot, 0, 1), scaleTo(seconds, 1)),
                             call([this] { addNewGiftItemFinish(); }), removeSelf()));

    Umeng::sendDecoNumber(house, DataManager::getPaperPlusPropNumber(house));
    return true;
}

void RoomScrollManager::addNewGiftItemFinish() {
    if (m_scrollLayer) m_scrollLayer->setItemVisible(true);
    if (m_addGiftItemFinishSelector) m_addGiftItemFinishSelector();
}

// Going out

bool RoomScrollManager::autoMoveOutScreen() {
    // A missing bar counts as gone, so leaving doesn't wait for it. Done stays set until
    // prepMoveOutScreen resets it.
    if (!m_scrollBar || m_exit == Exit::Done) return true;
    if (m_exit == Exit::Moving || m_scrollLayer->doDragManager()->hasControlOne()) return false;

    m_exit = Exit::Moving;
    m_scrollLayer->pauseScroll();
    m_scrollBar->stopAllActions();
    const auto putAway = [this] {
        m_exit = Exit::Done;
        m_scrollBar->setLocalZOrder(getRoomUtil()->getScrollLayerInitZoder());
    };
    m_scrollBar->runAction(sequence(moveBy(kSlideTime, kWayOut), call(putAway), hide()));
    return false;
}

}  // namespace hollimo
