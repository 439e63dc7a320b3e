/*
 * Fills the strip with items, lined up from a list or taken over from existing children, and later
 * inserts, removes and selects them. A node's tag is its item's index in the list, so both must
 * change together. An edit updates list and tags at once while the nodes glide to their places;
 * the strip is measured again when that time is over. Cell sizes are in the layer's own units, and
 * its scale comes in with the strip's length.
 */
#include <algorithm>

#include "engine/actions/Actions.h"
#include "framework/nodes/KVScrollLayer.h"

namespace hollimo {

// Filling

void KVScrollLayer::beginFilling(const Rect& scrollRect, const Rect& touchRect) {
    m_scrollRect = scrollRect;
    m_scrollTouchRect = touchRect;
    setCustomizeTouchRect(touchRect, true);
    // A leftover index would make the next `setSelectedItem` deselect one of the new items.
    m_selectedItem = -1;
    m_previousSelectedItem = -2;
}

void KVScrollLayer::initWithItems(const KVScrollItems& items, const Rect& scrollRect, const KVScrollOptions& options) {
    beginFilling(scrollRect, options.touchRect.value_or(scrollRect));
    m_fromSubNodes = false;
    m_lazy = options.lazy;
    m_spacing = std::max(options.spacing, 0.F);
    m_items = items;
    std::erase_if(m_items, [](const KVScrollItem* item) { return !item; });
    removeAllChildren();
    if (m_items.empty()) return;
    if (options.clip) setClipArea(scrollRect, true);

    float distance = options.startOffset;
    for (int i = 0; i < getItemCount(); ++i) {
        const KVScrollItem& item = *m_items[i];
        item.getContentNode()->setTag(i);
        // Placing comes first, because `prepareItem` saves the node's properties and may derive a
        // touch rectangle from its position.
        placeItem(item, nearEdge(scrollRect) + distance * stripDirection());
        prepareItem(item, options);
        addChild(item.getContentNode());
        distance += along(item.getCellSize()) + m_spacing;
    }
    m_contentLength = getLengthOfItems(getItemCount());
    countPages();
}

void KVScrollLayer::placeItem(const KVScrollItem& item, float cellStart) {
    Node* node = item.getContentNode();
    // A cell starts at its left edge or, in a vertical strip, at its top, where the anchor is 1.
    // Without spacing the node's own anchor picks the point in the cell: 0.5 in a cell of 100
    // gives 50 to the right, or 100 * (0.5 - 1) = -50, downwards. With spacing the node sits right
    // at the cell's start.
    const float anchorAtCellStart = isHScrollbox() ? 0 : 1;
    if (m_spacing > 0) node->setAnchorPoint(withAlong(node->getAnchorPoint(), anchorAtCellStart));
    const float intoCell = along(item.getCellSize()) * (along(node->getAnchorPoint()) - anchorAtCellStart);
    node->setPosition(withAlong(node->getPosition(), cellStart + intoCell));
}

void KVScrollLayer::prepareItem(const KVScrollItem& item, const KVScrollOptions& options) {
    KVBase* content = item.getContentBase();
    content->saveCurrentProperties();
    shareTouchesWith(content);
    content->setClickAble(options.clickable);

    if (options.effectOpacity == 255 && options.effectColor == kWhite) {
        content->noClickMoveEffect();
    } else {
        content->setEffectOpacity(options.effectOpacity);
        content->setEffectColor(options.effectColor);
    }
    if (!m_itemSuffix.empty()) content->setSelectedSpriteSuffix(m_itemSuffix, m_itemSuffixFile);
    if (options.cellTouchRects && content->getKVInstanceType() == KVInstanceType::Layer) {
        content->setCustomizeTouchRect(cellTouchRect(item), true);
    }
    if (options.clickable) {
        content->setOnClick([layer = WeakPtr<KVScrollLayer>(this)](Node* node, KVTouchEvent* event) {
            if (layer) layer->onItemClick(node, event);
        });
    }
}

/// The item hears of a finger first and passes it on, so that a drag that begins on it still scrolls.
void KVScrollLayer::shareTouchesWith(KVBase* content) const {
    content->setTouchSwallowsTouches(false);
    if (getTouchPriority() != 0) content->setTouchPriority(getTouchPriority() - 1);
}

/// The item's cell, as wide across the strip as the touch rectangle, in the item's own space.
Rect KVScrollLayer::cellTouchRect(const KVScrollItem& item) const {
    const Node* node = item.getContentNode();
    const float cell = along(item.getCellSize());
    // First relative to the node's position, then to its lower left corner, where its own space
    // begins. For a horizontal cell of 100 and a node 80 wide with anchor 0.5, that is -50 + 40 =
    // -10, so the area reaches 10 past the node on both sides.
    Vec2 corner = withAlong(m_scrollTouchRect.origin - node->getPosition(), -cell * along(node->getAnchorPoint()));
    if (!node->isIgnoreAnchorPointForPosition()) corner += node->getAnchorPointInPoints();
    return {corner, sizeWithAlong(m_scrollTouchRect.size, cell)};
}

void KVScrollLayer::initWithSubNodes(bool clip) {
    beginFilling(getBoundingBox(), getBoundingBox());
    m_fromSubNodes = true;
    if (clip) setClipArea(m_scrollRect, true);

    std::vector<Node*> nodes(getChildren().begin(), getChildren().end());
    std::ranges::stable_sort(nodes, {}, [this](Node* node) { return along(node->getPosition()) * stripDirection(); });
    makeItemsOf(nodes);

    float reach = 0;
    for (size_t i = 0; i < nodes.size(); ++i) {
        const float end = farEdge(nodes[i]->getBoundingBox()) * stripDirection();
        // The first node sets the starting value, as a vertical strip may end above the layer's
        // origin. Unscaled, with a window 400 high and the lowest edge at y = 100, the reach is
        // -100 and the length 300; starting from 0 would give 400.
        reach = i == 0 ? end : std::max(reach, end);
    }
    // A vertical strip starts at the layer's top, a window's height above its origin.
    m_contentLength = reach * scaleAlong() + (isHScrollbox() ? 0 : m_scrollRect.size.height);
    m_firstPagePosition = getPosition();
    countPages();
}

/// Cells meet in the middle of the gaps between the nodes.
void KVScrollLayer::makeItemsOf(const std::vector<Node*>& nodes) {
    m_items.clear();
    for (size_t i = 0; i < nodes.size(); ++i) {
        KVBase* content = convertToKVBase(nodes[i]);
        if (!content) continue;
        shareTouchesWith(content);

        const Rect box = nodes[i]->getBoundingBox();
        // In a horizontal strip with nodes at 10 to 90 and 110 to 190, the first cell runs from
        // the layer's edge at 0 to 100, the second from 100 to 190.
        const float start = m_items.empty()
                                ? nearEdge(getSelfRectInNode())
                                : (farEdge(m_items.back()->getContentNode()->getBoundingBox()) + nearEdge(box)) / 2;
        const float end =
            i + 1 == nodes.size() ? farEdge(box) : (farEdge(box) + nearEdge(nodes[i + 1]->getBoundingBox())) / 2;
        const Size cell = sizeWithAlong(getContentSize(), (end - start) * stripDirection());
        nodes[i]->setTag(getItemCount());
        m_items.push_back(create<KVScrollItem>(content, cell.width, cell.height));
    }
}

float KVScrollLayer::getLengthOfItems(int count) const {
    float length = 0;
    // The spacing after the last cell counts too: three cells of 100 with a spacing of 10 give 330
    // before scaling.
    for (int i = 0; i < std::min(count, getItemCount()); ++i) length += along(m_items[i]->getCellSize()) + m_spacing;
    return length * scaleAlong();
}

// Inserting and removing

Vec2 KVScrollLayer::addItem(KVScrollItem* item, float duration, Callback done, float wait) {
    return insertItem(getItemCount(), item, duration, std::move(done), wait);
}

// The list changes right away, but a node that isn't yet a child joins the layer in the last step,
// after `wait + duration`. For a null item `done` isn't called. An index out of range is pulled to
// the nearer end.
Vec2 KVScrollLayer::insertItem(int index, KVScrollItem* item, float duration, Callback done, float wait) {
    if (!item) return {};
    index = std::clamp(index, 0, getItemCount());
    m_items.insert(m_items.begin() + index, item);
    const RefPtr<Node> node = item->getContentNode();
    node->setTag(index);
    const float place = insertionPlace(index);
    shiftItems(index + 1, 1, along(item->getCellSize()), duration, wait);

    finishEditAfter(wait + duration, "scrollInsertItemKey", std::move(done), [this, node, place] {
        // The item may have been removed again during the wait; its node must not come back then.
        const bool stillListed = std::ranges::count(m_items, node.get(), &KVScrollItem::getContentNode) > 0;
        if (!stillListed) return;
        if (node->getParent() != this) {
            node->removeFromParent(false);
            addChild(node);
        }
        node->setPosition(withAlong(node->getPosition(), place));
        convertToKVBase(node)->saveCurrentPosition();
    });
    return withAlong(node->getPosition(), place);
}

/// The middle of the item's cell; but the first and the last item stand flush with the ends of the strip.
float KVScrollLayer::insertionPlace(int index) const {
    const KVScrollItem& item = *m_items[index];
    const float cell = along(item.getCellSize());
    const float halfNode = along(item.getContentBase()->getContentScaleSize()) / 2;
    // The new item is already in the list here. With three cells of 100 and a node 60 wide, index
    // 0 gives 30, index 1 gives 100 + 50 = 150 and index 2 gives 200 + 100 - 30 = 270. A lone item
    // counts as the first.
    float distance = index == 0 ? halfNode : index == getItemCount() - 1 ? cell - halfNode : cell / 2;
    for (int i = 0; i < index; ++i) distance += along(m_items[i]->getCellSize());

    const Rect window = m_fromSubNodes ? Rect{{}, getContentSize()} : m_scrollRect;
    return nearEdge(window) + distance * stripDirection();
}

void KVScrollLayer::removeItem(int index, float duration, bool removeNode, Callback done) {
    const RefPtr<KVScrollItem> item = getItem(index);
    if (!item) return;
    // Must run before the item is erased, since `index + 1` is the first later item only in the
    // old list.
    shiftItems(index + 1, -1, -(along(item->getCellSize()) + m_spacing), duration, 0);
    if (removeNode) item->getContentNode()->removeFromParent();
    m_items.erase(m_items.begin() + index);
    finishEditAfter(duration, "scrollRemoveItemKey", std::move(done), {});
}

void KVScrollLayer::removeItem(KVScrollItem* item, float duration, bool removeNode, Callback done) {
    // An item that isn't listed yields an index equal to the count, which `getItem` turns down.
    const auto found = std::ranges::find(m_items, item, &RefPtr<KVScrollItem>::get);
    removeItem(static_cast<int>(found - m_items.begin()), duration, removeNode, std::move(done));
}

void KVScrollLayer::removeItem(Node* node, float duration, bool removeNode, Callback done) {
    removeItem(getItemIndex(node), duration, removeNode, std::move(done));
}

void KVScrollLayer::shiftItems(int from, int indexChange, float distance, float duration, float wait) {
    for (int i = from; i < getItemCount(); ++i) {
        Node* node = m_items[i]->getContentNode();
        // Tags change before the wait, so that `getItemIndex` agrees with the list while the nodes
        // still move.
        node->setTag(node->getTag() + indexChange);
        node->runAction(sequence(delay(wait), moveBy(duration, withAlong({}, distance * stripDirection())),
                                 call([node] { convertToKVBase(node)->saveCurrentPosition(); })));
    }
}

void KVScrollLayer::finishEditAfter(float seconds, const char* key, Callback done, std::function<void()> lastStep) {
    // The running number gives each edit its own key, so overlapping edits don't share one. The
    // node must be in place before the strip is measured, and `done` comes last so that it finds
    // the new range.
    scheduleOnce(key + std::to_string(++s_scheduleNo), seconds,
                 [this, done = std::move(done), lastStep = std::move(lastStep)] {
                     if (lastStep) lastStep();
                     refreshScrollContent();
                     if (done) done(this);
                 });
}

// Choosing

KVScrollItem* KVScrollLayer::getItem(int index) const {
    return index >= 0 && index < getItemCount() ? m_items[index].get() : nullptr;
}

void KVScrollLayer::setSelectedItem(int index) {
    m_previousSelectedItem = m_selectedItem;
    // Deselecting comes first, so that choosing the same item again leaves it selected. An index
    // without an item, such as -1, just clears the choice.
    if (KVScrollItem* item = getItem(m_selectedItem)) item->getContentBase()->setIsSelected(false);
    m_selectedItem = index;
    if (KVScrollItem* item = getItem(m_selectedItem)) item->getContentBase()->setIsSelected(true);
}

void KVScrollLayer::setSpriteItemSelectedSuffix(const std::string& suffix, const std::string& suffixFile) {
    m_itemSuffix = suffix;
    m_itemSuffixFile = suffixFile;
}

void KVScrollLayer::onItemClick(Node* node, KVTouchEvent* event) {
    if (event && !m_scrollTouchRect.contains(locationInParent(event->touch))) return;
    notify(m_onItemClick, node, event);
}

}  // namespace hollimo
