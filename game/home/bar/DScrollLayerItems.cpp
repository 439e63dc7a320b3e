// The row's chain of items: building it, keeping it long enough, and trimming it again.
#include <algorithm>

#include "game/data/progress/GameData.h"
#include "game/data/progress/PaperData.h"
#include "game/data/progress/PropData.h"
#include "game/home/bar/DScrollLayer.h"
#include "game/home/bar/DScrollProp.h"
#include "game/home/bar/FillItemUseTime.h"

namespace hollimo {

// Building

void DScrollLayer::initItems() {
    // These calls fix the order of the row from left to right, because each one appends to
    // m_items. fristSortItem() has to come last: the others give the items neither an x position
    // nor neighbours.
    initGiftItem();
    initPaperItem();
    initPropItem();
    initStarItem();
    fristSortItem();
}

void DScrollLayer::initGiftItem() {
    std::vector<int> games;
    GameData::getInstance()->getGift(m_house, games);
    addItems(ItemType::Gift, games);
}

void DScrollLayer::initPaperItem() {
    std::vector<int> papers;
    PaperData::getInstance()->getPaper(m_house, papers);
    addItems(ItemType::Paper, papers);
}

void DScrollLayer::initPropItem() {
    std::vector<int> props;
    PropData::getInstance()->getProp(m_house, props);
    addItems(ItemType::Prop, props);
}

void DScrollLayer::initStarItem() {
    std::vector<int> games;
    GameData::getInstance()->getStar(m_house, games);
    addItems(ItemType::Star, games);
}

void DScrollLayer::addItems(ItemType type, const std::vector<int>& indices) {
    for (const int index : indices) {
        if (auto* item = create<DScrollItem>(type, m_house, index, false)) addItem(item);
    }
}

// Makes the item a child and a member of m_items, but leaves its x position and its place in the
// chain to the caller.
void DScrollLayer::addItem(DScrollItem* item) {
    item->setPositionY(getItemPosY());
    addChild(item, getItemNormalZoder());
    m_items.emplace_back(item);
    if (m_touchArea) registerTouchToItem(item);
}

// Lays the items side by side from x = 0: widths of 100, 80 and 60 with a space of 10 give left
// edges of 0, 110 and 200. Filling waits until the loop is over, since it may append clones to
// m_items.
void DScrollLayer::fristSortItem() {
    for (DScrollItem* item : m_items) attach(Side::End, item);
    fillItem(nullptr);
}

// The chain

/// Null stands for what lies beyond an end.
void DScrollLayer::link(DScrollItem* left, DScrollItem* right) {
    if (left) left->setRight(right);
    if (right) right->setLeft(left);
    // Removing the only item passes two nulls, and then both ends become null.
    if (!left) setHeadPtr(right);
    if (!right) setEndPtr(left);
}

// The two neighbours must be adjacent, or null beyond an end; anything between them would drop out
// of the chain.
void DScrollLayer::insertBetween(DScrollItem* item, DScrollItem* left, DScrollItem* right) {
    link(left, item);
    link(item, right);
}

void DScrollLayer::attach(Side side, DScrollItem* item) {
    if (side == Side::Head) {
        // The position comes first, because insertBetween() makes the item itself the new head.
        // This side needs an existing head, while the other one starts an empty row at 0.
        item->setPosXByRight(m_head->getPosXLeft() - getSpace());
        insertBetween(item, nullptr, m_head);
    } else {
        item->setPosXByLeft(m_end ? m_end->getPosXRight() + getSpace() : 0);
        insertBetween(item, m_end, nullptr);
    }
}

bool DScrollLayer::removeItem(DScrollItem* item, bool keepNode) {
    // Erasing drops the reference in m_items, and the item is still needed below.
    const RefPtr<DScrollItem> alive = item;
    if (std::erase(m_items, alive) == 0) return false;
    // This closes the chain but not the gap on the screen; moving the others up is the caller's
    // task.
    link(item->getLeft(), item->getRight());
    item->setLeft(nullptr);
    item->setRight(nullptr);
    if (!keepNode) item->removeFromParent();
    return true;
}

DScrollItem* DScrollLayer::nextTowards(Side side, const DScrollItem* item) {
    return side == Side::Head ? item->getLeft() : item->getRight();
}

// How far the item lies beyond the edge of that side; negative while part of it shows. With the
// right edge at 1000, an item from 1030 to 1130 overhangs the end by 30, and one from 900 to 1000
// by -100.
float DScrollLayer::getOverhang(Side side, const DScrollItem* item) const {
    return side == Side::Head ? -item->getPosXRight() : item->getPosXLeft() - getRightEdge();
}

void DScrollLayer::shiftChain(DScrollItem* first, Side side, float distance) {
    for (DScrollItem* item = first; item; item = nextTowards(side, item)) {
        item->setPositionX(item->getPositionX() + distance);
    }
}

DScrollItem* DScrollLayer::hasSameItem(const DScrollItem* item) const {
    const auto twin = std::ranges::find_if(
        m_items, [item](const DScrollItem* other) { return other != item && other->isSame(item); });
    return twin == m_items.end() ? nullptr : twin->get();
}

// Filling

void DScrollLayer::fillItem(const DScrollItem* held) {
    fillHeadItem(held);
    fillEndItem(held);
}

void DScrollLayer::fillHeadItem(const DScrollItem* held) {
    // Goes on until the head is wholly off the screen. An item from the other end is preferred to
    // a new clone; with neither to be had the gap stays, and returning prevents an endless loop.
    while (m_head && getOverhang(Side::Head, m_head) < 0) {
        if (!moveEndPtrToHead(held) && !cloneToHead(held)) return;
    }
}

void DScrollLayer::fillEndItem(const DScrollItem* held) {
    while (m_end && getOverhang(Side::End, m_end) <= 0) {
        if (!moveHeadPtrToEnd(held) && !cloneToEnd(held)) return;
    }
}

bool DScrollLayer::extend(Side side, DScrollItem* item, const DScrollItem* held) {
    if (!item) return false;
    // Read before attach(), which makes the item itself the outermost.
    const DScrollItem* neighbour = getOutermost(side);
    attach(side, item);
    if (held) {
        item->setFixPos(neighbour);
        item->fixMove(held);
    }
    return true;
}

/// Unlinks the outermost item of that side, provided that the next one is off the screen too.
DScrollItem* DScrollLayer::takeSpareItem(Side side, const DScrollItem* held) {
    DScrollItem* spare = getOutermost(side);
    const DScrollItem* next = spare ? nextTowards(opposite(side), spare) : nullptr;
    // The side that gives an item away must keep one off the screen, or it would need filling
    // again at once. A held item must not become the end of the row either.
    if (!next || next == held || getOverhang(side, next) <= 0) return nullptr;
    link(spare->getLeft(), spare->getRight());
    return spare;
}

/// Adds a clone of the rarest invitation or star item that has no twin at either end; null when there is none.
DScrollItem* DScrollLayer::createFill() {
    std::vector<FillItemUseTime> kinds;
    for (const DScrollItem* item : m_items) {
        if (!item->canClone() || item->isSame(m_head) || item->isSame(m_end)) continue;
        // The search counts as it goes. The first item of a kind enters with 0 and each further
        // one adds 1, so A, B, A gives A 1 and B 0, and B is cloned. On a tie the kind met first
        // wins.
        const bool counted = std::ranges::any_of(kinds, [item](FillItemUseTime& kind) { return kind.addTimes(item); });
        if (!counted) kinds.emplace_back(item);
    }
    if (kinds.empty()) return nullptr;

    const FillItemUseTime& rarest = *std::min_element(kinds.begin(), kinds.end());
    auto* clone = create<DScrollItem>(rarest.getType(), m_house, rarest.getIndex(), true);
    if (clone) addItem(clone);
    return clone;
}

// Trimming

void DScrollLayer::clearUpAllItems() {
    fillItem(nullptr);
    deleteItem();
}

void DScrollLayer::deleteItem() {
    if (m_head == m_end) return;
    deleteFromHead(m_head);
    deleteFromEnd(m_end);
}

/// Walks inwards over the items that are off the screen.
void DScrollLayer::deleteFrom(Side side, DScrollItem* first) {
    for (DScrollItem* item = first; item && getOverhang(side, item) > 0;) {
        // Both neighbours are read now, because removeItem() clears the item's links and may
        // destroy it.
        DScrollItem* inner = nextTowards(opposite(side), item);
        DScrollItem* outer = nextTowards(side, item);
        const bool isLastOffScreen = !inner || (!outer && getOverhang(side, inner) <= 0);
        if (isLastOffScreen) return;

        // The chain is a ring: what follows its outermost item is the other end.
        const DScrollItem* futureNeighbour = outer ? outer : getOutermost(opposite(side));
        // Only a clone may go, and only if another of its kind remains and its removal doesn't
        // bring two of a kind together.
        if (item->isClone() && !inner->isSame(futureNeighbour) && hasSameItem(item)) {
            // The outer items move into the gap: if the item spans -120 to -20 and the space is
            // 10, its outer neighbour ends at -130, moves by 110 and then ends at -20, still off
            // the screen.
            deleteMoveOther(outer, side, item->getItemSizeWidth() + getSpace());
            removeItem(item, false);
        }
        item = inner;
    }
}

void DScrollLayer::deleteMoveOther(DScrollItem* first, Side side, float distance) {
    shiftChain(first, side, side == Side::Head ? distance : -distance);
}

// Newcomers

Vec2 DScrollLayer::addGiftItem(ItemType type, int index) {
    auto* item = create<DScrollItem>(type, m_house, index, false);
    if (!item) return {};

    // Finds the first item whose left edge is on the screen, or else the last item. With left
    // edges at -60, 50 and 160 the newcomer goes in after the one at 50.
    DScrollItem* left = m_head;
    while (left && left->getPosXLeft() < 0 && left->getRight()) left = left->getRight();
    DScrollItem* right = left ? left->getRight() : nullptr;

    shiftChain(right, Side::End, item->getItemSizeWidth() + getSpace());
    addItem(item);
    insertBetween(item, left, right);
    item->setPosXByLeft(left ? left->getPosXRight() + getSpace() : 0);
    item->setVisible(false);
    item->addNewItemParticles();
    return item->getPositionWorld();
}

DScrollItem* DScrollLayer::createPropIn(const DScrollProp* prop, DScrollItem* left, DScrollItem* right, Vec2 position) {
    const PropInterface* source = prop->getPropInterface();
    auto* item = create<DScrollItem>(ItemType::Prop, source->getHouseIndex(), source->getIndex(), false);
    if (!item) return nullptr;
    addItem(item);
    // Nobody is moved aside here, so the caller has to provide the room. The given position also
    // replaces the height set by addItem().
    insertBetween(item, left, right);
    item->setPosition(position);
    item->setVisible(false);
    return item;
}

void DScrollLayer::setItemVisible(bool visible) {
    for (DScrollItem* item : m_items) item->setVisible(visible);
}

}  // namespace hollimo
