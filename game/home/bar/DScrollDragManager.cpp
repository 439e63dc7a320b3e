/*
 * Works out, tick by tick, how the row's items make way for an item being pulled out or a prop
 * being brought in. Both paths save every item's position first and place the items from those
 * saved values, so errors don't add up. The saved positions hold only while the row is paused,
 * since scrolling would move the items away from them. The two paths exclude each other: no item
 * can be taken while a prop is recorded, and a prop waits while an item is held.
 */
#include "game/home/bar/DScrollDragManager.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "game/home/bar/DScrollLayer.h"
#include "game/shell/kit/InteractiveAnimation.h"
#include "game/shell/kit/YVNode.h"

namespace hollimo {
namespace {

constexpr float kItemReturnTime = 0.05F;
constexpr float kPropFlightTime = 0.1F;
/// From either arrival until the row scrolls again.
constexpr float kSettleTime = 0.05F;

constexpr char kItemTimer[] = "updateFixItems";
constexpr char kPropTimer[] = "propUpdateFixItem";

}  // namespace

bool DScrollDragManager::init(DScrollLayer* row) {
    m_row = row;
    return row != nullptr;
}

void DScrollDragManager::fixAllItems() {
    for (DScrollItem* item : m_row->getItems()) item->fixPos();
}

// An item going out

bool DScrollDragManager::inDragRange(const DScrollItem* item) const {
    // Being partly on the screen is enough: an 80 wide item centred at -30 ends at 10 and can be
    // taken, one at -40 ends at 0 and can't.
    return item->getPosXRight() > 0 && item->getPosXLeft() < m_row->getRightEdge();
}

bool DScrollDragManager::canDragItem(const DScrollItem* item) const {
    return item && !hasControlOne() && item->canDrag() && !m_row->isHeadOrEndPtr(item) && inDragRange(item);
}

bool DScrollDragManager::dragItemOut(DScrollItem* item) {
    if (!canDragItem(item)) return false;
    // The starting place and the fixed positions are saved before the timer runs, because
    // updateFixItems measures from both.
    setDragItemPtr(item);
    fixAllItems();
    logDebug("DScrollDragManager::dragItemOut -------> fix Pos");
    printItemPosDebug();
    ocUpdateFixItems(true);
    return true;
}

void DScrollDragManager::setDragItemPtr(DScrollItem* item) {
    m_dragItem = item;
    item->setFromPos(item->getPosition());
}

void DScrollDragManager::printItemPosDebug() const {
    for (const DScrollItem* item = m_row->getHeadPtr(); item; item = item->getRight()) {
        logDebug("%f %f %f %f %d %d", item->getPosXLeft(), item->getPositionX(), item->getPosXRight(),
                 item->getFixPos().x, static_cast<int>(item->getItemType()), item->getItemIndex());
    }
    logDebug("========================================");
}

void DScrollDragManager::ocUpdateFixItems(bool open) {
    if (open) {
        schedule(kItemTimer, [this](float) { updateFixItems(); });
    } else {
        unschedule(kItemTimer);
    }
}

void DScrollDragManager::updateFixItems() {
    // The timer keeps running while the row isn't paused yet; it ends itself only when nothing is
    // held any more.
    if (!m_row->isScrollPause()) return;
    if (!m_dragItem) return ocUpdateFixItems(false);
    for (DScrollItem* item : m_row->getItems()) {
        // Both sides close in: with the held item taken from 240 and a length of 35, an item fixed
        // at 100 goes to 135 and one at 380 to 345.
        if (item != m_dragItem) item->fixMove(m_dragItem);
    }
    m_row->fillEndItem(m_dragItem);
}

// The row follows the item's last position once more before the timer stops. An item that is out
// stays held until deleteDragItem is called. Otherwise the others jump back at once, and the item
// counts as held until it has glided home and settled, so no other can be taken meanwhile.
bool DScrollDragManager::dragItemEnd() {
    if (!m_dragItem) return true;
    updateFixItems();
    ocUpdateFixItems(false);
    if (m_dragItem->isOutSideToBar()) return false;

    returnOtherItems();
    InteractiveAnimation::move(m_dragItem, ZVAniTypeMove::Quick, m_dragItem->getFromPos(), 0, kItemReturnTime, {}, 1,
                               {}, [this] {
                                   m_dragItem->setZoder(true);
                                   runAction(after(kSettleTime, [this] {
                                       clearUpDragItemPtr(true);
                                       m_row->resumeScroll();
                                   }));
                               });
    return true;
}

// When the item is used up, the others stay closed up. A new wallpaper needs its place again, so
// they go back before it is put there.
void DScrollDragManager::deleteDragItem(int paper) {
    if (!m_dragItem) return;
    const bool usedUp = paper < 1;
    if (usedUp) {
        m_row->removeItem(m_dragItem, true);
    } else {
        returnOtherItems();
        m_dragItem->paperChange(paper);
    }
    clearUpDragItemPtr(!usedUp);
}

void DScrollDragManager::returnOtherItems() {
    for (DScrollItem* item : m_row->getItems()) {
        if (item != m_dragItem) item->backToFixPos();
    }
}

void DScrollDragManager::clearUpDragItemPtr(bool clearFrom) {
    if (m_dragItem && clearFrom) m_dragItem->clearFromPos();
    m_dragItem.reset();
}

// A prop coming in

bool DScrollDragManager::propTouchAble(PropInterface* prop) {
    // A prop that is already recorded isn't added twice. Only the first becomes main and starts
    // the timer; later ones wait in order of arrival.
    if (getScrollProp(prop)) return true;
    const bool main = m_props.empty();
    m_props.emplace_back(prop, main);
    if (main) ocPropUpdateFixItem(true);
    return true;
}

// The pointer leads into m_props, so adding or removing a record makes it invalid.
DScrollProp* DScrollDragManager::getScrollProp(const PropInterface* prop) {
    const auto record = std::ranges::find(m_props, prop, &DScrollProp::getPropInterface);
    return record == m_props.end() ? nullptr : &*record;
}

DScrollProp* DScrollDragManager::getMainProp() {
    const auto record = std::ranges::find_if(m_props, &DScrollProp::isMain);
    return record == m_props.end() ? nullptr : &*record;
}

/// A prop of any size counts as its icon would in the same place.
DScrollDragManager::Approach DScrollDragManager::getPorpForFixLength(const PropInterface* prop) const {
    const Vec2 middle = m_row->convertToNodeSpace(YVNode::get_lim_world_pos(prop->nodeIns(), 0.5F, 0.5F));
    // How far the prop's lower edge lies beneath the row's top at 110. With a height of 60 and its
    // middle at 110 the edge is at 80: depth 30 of 55 gives a fraction of about 0.55, which turns
    // a length of 70 into a gap of about 38. Above the row the gap is 0.
    const float depth = DScrollLayer::kRowHeight - (middle.y - prop->getItemSize().height / 2);
    const float fraction = std::clamp(depth / DScrollLayer::getItemPosY(), 0.F, 1.F);
    return {.x = middle.x, .overRow = depth >= 0, .gap = prop->getFixMoveLength() * fraction};
}

void DScrollDragManager::ocPropUpdateFixItem(bool open) {
    if (open) {
        schedule(kPropTimer, [this](float) { propUpdateFixItem(); });
    } else {
        unschedule(kPropTimer);
    }
}

void DScrollDragManager::propUpdateFixItem() {
    DScrollProp* main = getMainProp();
    if (!main) return ocPropUpdateFixItem(false);
    if (m_dragItem) return;

    const Approach approach = getPorpForFixLength(main->getPropInterface());
    // Contact stays set when the prop leaves the row again; the gap then falls to 0, which puts
    // the items back at their fixed positions.
    if (main->isContact()) {
        for (DScrollItem* item : m_row->getItems()) item->fixMove(approach.x, approach.gap);
    } else if (approach.overRow && !m_row->isScrollPause()) {
        // Pausing ends a fling or roll, so the positions saved next stay true. The items begin to
        // part on the following tick.
        m_row->pauseScroll();
        main->setContact(true);
        fixAllItems();
        logDebug("DScrollDragManager::propUpdateFixItem main prop control scroll all item save fix pos %d",
                 static_cast<int>(m_row->getItems().size()));
    }
}

DScrollDragManager::PropFate DScrollDragManager::propTouchEnd(PropInterface* prop) {
    DScrollProp* record = getScrollProp(prop);
    if (!record) {
        logDebug("DScrollDragManager::hasDragProp -----------------> !propPtr ");
        return PropFate::Stays;
    }
    return record->isMain() ? mainPropTouchEnd(record) : normalPropTouchEnd(record);
}

DScrollDragManager::PropFate DScrollDragManager::normalPropTouchEnd(DScrollProp* record) {
    const bool overRow = getPorpForFixLength(record->getPropInterface()).overRow;
    removeScrollProp(record);
    return overRow ? PropFate::FliesBack : PropFate::Stays;
}

// Over the row and in contact, the prop goes in; over it without contact it flies back; elsewhere
// it stays. The row is resumed only for a prop that had paused it by its contact, and not while an
// item is held. Both answers are read before the removal, which makes the record invalid.
DScrollDragManager::PropFate DScrollDragManager::mainPropTouchEnd(DScrollProp* record) {
    ocPropUpdateFixItem(false);
    const bool overRow = getPorpForFixLength(record->getPropInterface()).overRow;
    const bool contact = record->isContact();
    if (overRow && contact) return mainPropBackToBar(record);

    removeMainProp();
    if (contact && !m_dragItem) m_row->resumeScroll();
    return overRow ? PropFate::FliesBack : PropFate::Stays;
}

// Walks from the head to the first item fixed to the right of the prop. With items at 100, 240 and
// 380, a prop at 250 gets 240 and 380. Left is null before the first item, right after the last.
void DScrollDragManager::getMainPropSideItem(float propX, DScrollItem*& left, DScrollItem*& right) const {
    left = nullptr;
    right = m_row->getHeadPtr();
    while (right && right->propInMySide(propX)) left = std::exchange(right, right->getRight());
}

DScrollDragManager::PropFate DScrollDragManager::mainPropBackToBar(DScrollProp* record) {
    PropInterface* prop = record->getPropInterface();
    const float propX = getPorpForFixLength(prop).x;
    DScrollItem* left = nullptr;
    DScrollItem* right = nullptr;
    getMainPropSideItem(propX, left, right);

    const DScrollItem* beside = left ? left : right;
    const Vec2 place = beside ? beside->getAfterPorpInPos(propX) : Vec2{propX, DScrollLayer::getItemPosY()};
    // Opens the gap fully, however deep the prop was let go. The timer has been stopped by now and
    // can't shrink it again.
    for (DScrollItem* item : m_row->getItems()) item->propInMove(propX, prop->getFixMoveLength());
    flyIntoRow(prop, m_row->createPropIn(record, left, right, place), place);
    return PropFate::GoesIntoBar;
}

// The prop's record stays until releaseRow, so hasControlOne holds and no item can be pulled out
// during the flight.
void DScrollDragManager::flyIntoRow(PropInterface* prop, DScrollItem* item, Vec2 place) {
    Node* node = prop->nodeIns();
    const Vec2 goal = YVNode::world_to_node(node, m_row->convertToWorldSpace(place), false);
    // The item may be null; otherwise it is kept alive until the prop lands. Prop and item change
    // places in one call and at the same spot, so the swap doesn't show.
    const auto becomeItem = [this, prop, item = RefPtr(item)] {
        if (m_propMoveInSelector) m_propMoveInSelector(prop);
        prop->removeDragClone();
        prop->nodeIns()->setVisible(false);
        if (item) item->setVisible(true);
    };
    const auto releaseRow = [this] {
        removeMainProp();
        m_row->resumeScroll();
        logDebug("add prop item finish");
    };

    prop->baseIns()->setEnabled(false, true);
    TimedAction* flight =
        spawn(scaleTo(kPropFlightTime, 1), rotateTo(kPropFlightTime, 0), moveTo(kPropFlightTime, goal));
    // Run here and not on the prop, so that it ends with the row that it talks to.
    runAction(sequence(targeted(node, flight), call(becomeItem), delay(kSettleTime), targeted(node, removeSelf()),
                       call(releaseRow)));
}

void DScrollDragManager::removeScrollProp(const DScrollProp* record) {
    const bool wasMain = record->isMain();
    // Compares with a copy, because the record lies in the vector whose elements move during the
    // erase. It is invalid afterwards, which is why wasMain is read first.
    std::erase(m_props, DScrollProp(*record));
    if (wasMain && hasDragProp()) m_props.front().setMain(true);
}

void DScrollDragManager::removeMainProp() {
    if (const DScrollProp* main = getMainProp()) removeScrollProp(main);
    ocPropUpdateFixItem(hasDragProp());
}

}  // namespace hollimo
