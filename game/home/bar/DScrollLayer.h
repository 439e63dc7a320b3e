#pragma once

#include "framework/nodes/KVLayer.h"
#include "game/home/bar/DScrollItem.h"

namespace hollimo {

class DScrollDragManager;
class DScrollProp;

/// The row of a house's item bar: a chain of items, as wide as the screen, that scrolls sideways without end. What
/// leaves on one side comes back on the other, and clones fill up what is missing.
class DScrollLayer : public KVLayer {
public:
    using ItemType = DScrollUtil::ItemType;

    static constexpr float kRowHeight = 110;
    static constexpr float m_itemSpace = 60;
    static constexpr float getSpace() { return m_itemSpace; }
    static constexpr float getItemPosY() { return kRowHeight / 2; }
    static constexpr int getItemNormalZoder() { return DScrollItem::getNormalZoder(); }

    /// With the house's invitations, wallpapers, props and star items, in this order.
    bool init(int house, void* unused = nullptr);

    int getHouseIndex() const { return m_house; }
    DScrollDragManager* doDragManager() const { return m_dragManager; }
    /// The row's left edge is at 0.
    float getRightEdge() const { return getContentSize().width; }

    // The items (DScrollLayerItems.cpp)

    /// In the order in which they were added.
    const std::vector<RefPtr<DScrollItem>>& getItems() const { return m_items; }
    /// The ends of the chain; null in a row without items.
    DScrollItem* getHeadPtr() const { return m_head; }
    DScrollItem* getEndPtr() const { return m_end; }
    void setHeadPtr(DScrollItem* item) { m_head = item; }
    void setEndPtr(DScrollItem* item) { m_end = item; }
    bool isHeadOrEndPtr(const DScrollItem* item) const { return item == m_head || item == m_end; }
    /// Another item of the same kind, or null.
    DScrollItem* hasSameItem(const DScrollItem* item) const;

    /// Makes both ends reach one item beyond the screen. Newcomers give way to the `held` item as the others do.
    void fillItem(const DScrollItem* held);
    void fillHeadItem(const DScrollItem* held);
    void fillEndItem(const DScrollItem* held);
    /// The steps of filling, an item each. False when the other end has none to spare, or nothing can be cloned.
    bool moveEndPtrToHead(const DScrollItem* held) { return extend(Side::Head, takeSpareItem(Side::End, held), held); }
    bool moveHeadPtrToEnd(const DScrollItem* held) { return extend(Side::End, takeSpareItem(Side::Head, held), held); }
    bool cloneToHead(const DScrollItem* held) { return extend(Side::Head, createFill(), held); }
    bool cloneToEnd(const DScrollItem* held) { return extend(Side::End, createFill(), held); }
    /// Fills, and removes the clones that nobody sees or needs.
    void clearUpAllItems();
    /// Removes such clones from that item inwards.
    void deleteFromHead(DScrollItem* first) { deleteFrom(Side::Head, first); }
    void deleteFromEnd(DScrollItem* first) { deleteFrom(Side::End, first); }
    /// Links its neighbours to each other. False when it isn't in the row.
    bool removeItem(DScrollItem* item, bool keepNode);

    /// Makes room for a won item, which stays hidden for now, and answers its place in the world.
    Vec2 addGiftItem(ItemType type, int index);
    /// The hidden item for a prop that is on its way back; null when it has no icon.
    DScrollItem* createPropIn(const DScrollProp* prop, DScrollItem* left, DScrollItem* right, Vec2 position);
    void setItemVisible(bool visible);

    // Fingers. The three selectors are put on every item.

    void setTouchAbleSelector(KVTouchAbleCallback selector) { m_touchAbleSelector = std::move(selector); }
    void setWillMoveToSelector(KVTouchAbleCallback selector) { m_willMoveToSelector = std::move(selector); }
    void setTouchEndSelector(KVTouchCallback selector) { m_touchEndSelector = std::move(selector); }
    /// From now on the row can be dragged and flung, and its items touched.
    void registerScrollTouch();
    /// Lets go of the finger that drags the row.
    void endScrollTouch(const Touch& touch);

    /// Whether an item or a prop of the house is under a finger.
    bool getControlTouch() const { return m_controlTouch; }
    void setControlTouch(bool held) { m_controlTouch = held; }

    // Scrolling. A paused row neither follows a finger nor rolls.

    void pauseScroll();
    void resumeScroll() { m_paused = false; }
    bool isScrollPause() const { return m_paused; }
    /// Ends a fling or a roll; `clean` also removes the surplus clones.
    void stopScroll(bool clean);

    /// Rolls to the right, or for a negative distance to the left.
    void roll(float distance, float seconds);
    void normalRoll(float distance, float seconds) { roll(distance, seconds); }
    /// The roll of a house that opens, at whose end the selector is called; and the way back.
    void prepRoll();
    void prepRollBack();
    void setPrepareReadySelector(std::function<void(DScrollLayer*)> selector) {
        m_prepareReadySelector = std::move(selector);
    }

private:
    /// The two ends are each other's mirror image, so all that is done to one is written once.
    enum class Side { Head = -1, End = 1 };

    /// What a drag has covered within one tick of the clock.
    struct SpeedSample {
        int64_t previousTime = 0, time = 0;
        float distance = 0;
        float speed = 0;
    };

    void initScrollBase();
    void initItems();
    void initGiftItem();
    void initPaperItem();
    void initPropItem();
    void initStarItem();
    void addItems(ItemType type, const std::vector<int>& indices);
    void fristSortItem();
    void addItem(DScrollItem* item);
    void link(DScrollItem* left, DScrollItem* right);
    void insertBetween(DScrollItem* item, DScrollItem* left, DScrollItem* right);

    static Side opposite(Side side) { return side == Side::Head ? Side::End : Side::Head; }
    static DScrollItem* nextTowards(Side side, const DScrollItem* item);
    DScrollItem* getOutermost(Side side) const { return side == Side::Head ? m_head : m_end; }
    /// How far the whole item lies outside that edge of the screen; negative while some of it is within.
    float getOverhang(Side side, const DScrollItem* item) const;

    bool extend(Side side, DScrollItem* item, const DScrollItem* held);
    DScrollItem* takeSpareItem(Side side, const DScrollItem* held);
    DScrollItem* createFill();
    void attach(Side side, DScrollItem* item);
    void deleteItem();
    void deleteFrom(Side side, DScrollItem* first);
    /// Closes a gap: the item and all beyond it on that side move inwards.
    static void deleteMoveOther(DScrollItem* first, Side side, float distance);
    /// Moves the item and all beyond it.
    static void shiftChain(DScrollItem* first, Side side, float distance);

    void registerTouchToItem(DScrollItem* item);
    bool onScrollTouchAble(const KVTouchEvent* event);
    bool onScrollWillMoveTo(const KVTouchEvent* event);
    void onScrollTouchEnd();
    void perScrollSpeed(const KVTouchEvent* event);
    void scrollBy(float distance);
    void ocTouchEndScrollAutoMove(bool open);
    void updateScrollAutoMove(float seconds);
    void updateRoll(float seconds);
    void stopRoll();
    void rollFinish();

    int m_house = 0;
    std::vector<RefPtr<DScrollItem>> m_items;
    DScrollItem* m_head = nullptr;
    DScrollItem* m_end = nullptr;
    RefPtr<DScrollDragManager> m_dragManager;

    RefPtr<KVSprite> m_touchArea;
    KVTouchAbleCallback m_touchAbleSelector, m_willMoveToSelector;
    KVTouchCallback m_touchEndSelector;
    bool m_controlTouch = false;

    bool m_paused = false;
    SpeedSample m_sample;
    float m_flingSpeed = 0;
    float m_rollLeft = 0, m_rollSpeed = 0;
    bool m_inEntryRoll = false;
    std::function<void(DScrollLayer*)> m_prepareReadySelector;
};

}  // namespace hollimo
