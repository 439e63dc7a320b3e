#pragma once

#include "framework/nodes/KVLayer.h"
#include "framework/nodes/KVScrollItem.h"

namespace engine {
class TimedAction;
}

namespace hollimo {

class KVTrackBar;

/// How `KVScrollLayer::initWithItems` lays its items out and lets them be touched.
struct KVScrollOptions {
    std::optional<Rect> touchRect = {};  ///< In the parent's space; the scroll rectangle when not given.
    bool lazy = false;                   ///< Load and show only the items of the current page and its neighbours.
    uint8_t effectOpacity = 255;         ///< With `effectColor`, the items' pressed look; opaque white is none.
    Color3B effectColor = kWhite;
    bool clickable = false;
    bool cellTouchRects = false;  ///< Items that are layers are touched anywhere in their cell.
    bool clip = false;
    float spacing = 0;
    float startOffset = 0;
};

/// A strip of items that is itself dragged along one axis behind a fixed window in its parent, the scroll rectangle.
/// It resists being pulled past its ends and, once let go, flings, bounces back or turns a page.
///
/// A "position" here is the layer's own coordinate along that axis. A horizontal strip runs to the right and moves
/// left to show more; a vertical one runs downwards and moves up.
class KVScrollLayer : public KVLayer {
public:
    using Callback = std::function<void(KVScrollLayer*)>;
    using PageChangeCallback = std::function<void(Node*, int page, int previousPage)>;

    static constexpr int kScrollActionTag = 3101;
    /// Marks the children of the protected node that `lockLayerJsonBackground` holds still.
    static constexpr int kBackgroundTag = 32020;

    virtual bool isHScrollbox() const = 0;

    // Filling

    /// Replaces all children by the items, lined up from the start of `scrollRect` (in the parent's space).
    /// Here and below, a null item, such as that of a picture that didn't load, is passed over.
    void initWithItems(const KVScrollItems& items, const Rect& scrollRect, const KVScrollOptions& options = {});
    /// Takes the framework children as items where they stand, and the layer's own box as the scroll rectangle.
    void initWithSubNodes(bool clip);

    /// After `wait` the later items make room in `duration`; then the item takes the place that is returned.
    Vec2 insertItem(int index, KVScrollItem* item, float duration, Callback done = {}, float wait = 0);
    Vec2 addItem(KVScrollItem* item, float duration, Callback done = {}, float wait = 0);
    /// The later items close the gap in `duration`.
    void removeItem(int index, float duration, bool removeNode, Callback done = {});
    void removeItem(KVScrollItem* item, float duration, bool removeNode, Callback done = {});
    void removeItem(Node* node, float duration, bool removeNode, Callback done = {});

    void setBackground(KVBase* background, float x, float y);
    /// Keeps the background that a layout gave the layer in the middle of the scroll rectangle.
    void lockLayerJsonBackground();

    // Items

    const KVScrollItems& getItems() const { return m_items; }
    int getItemCount() const { return static_cast<int>(m_items.size()); }
    /// Null when there is no such item.
    KVScrollItem* getItem(int index) const;
    KVScrollItem* getItem(Node* node) const { return getItem(getItemIndex(node)); }
    int getItemIndex(Node* node) const { return node ? node->getTag() : -1; }

    void setSelectedItem(int index);
    int getSelectedItem() const { return m_selectedItem; }
    int getPreSelectedItem() const { return m_previousSelectedItem; }
    /// For the items of the next `initWithItems`.
    void setSpriteItemSelectedSuffix(const std::string& suffix, const std::string& suffixFile = {});
    /// Hears of clicks on click-able items, but only inside the touch rectangle.
    void setOnItemClick(KVTouchCallback callback) { m_onItemClick = std::move(callback); }

    // Pages: lengths of the scroll rectangle

    /// The items on a page and where it begins. `first` is -1 for a page past the last item.
    struct PageItems {
        int first = -1;
        int last = -1;
        float position = 0;  ///< The layer's position that shows the page.
    };

    /// On: a drag ends on a whole page.
    void setPageMode(bool on) { m_pageMode = on; }
    bool isPageMode() const { return m_pageMode; }
    /// Off: the layer can't be dragged, pages change at once and wrap round at the ends.
    void setIsPageScrollAni(bool on);
    bool getIsPageScrollAni() const { return m_pageScrollAni; }

    float getPageCount() const { return m_pageCount; }
    float getCurrentPage() const;
    float getPageFromPosition(float position) const;
    virtual PageItems getPageItems(float page) const;
    KVScrollItem* getCurrentPageFirstItem() const;

    /// `async` is how a lazy layer loads the page's pictures.
    void showPage(float page, bool async, bool animate);
    void showCurrPage(bool animate);
    void showNextPage();
    void showPrevPage();
    void showLast(bool async, bool animate);
    void showPageAndHideOther(float page);
    /// Entering the scene calls this; `setFirstPageLoaded(true)` keeps the layer where it was put instead.
    void loadFirstPageOnce(bool async, bool animate);
    void setFirstPageLoaded(bool loaded) { m_firstPageLoaded = loaded; }
    /// Loads and shows the items of the page and its neighbours, and hides the rest.
    void lazyLoadPage(float page, bool async);

    void setOnPageChange(PageChangeCallback callback) { m_onPageChange = std::move(callback); }
    void setPageChangedTrackbar(KVTrackBar* trackBar);
    KVTrackBar* getPageChangedTrackbar() const { return m_trackBar; }

    // The range

    float getMinPosition() const;
    float getMaxPosition() const;
    Vec2 getFirstPagePosition() const { return m_firstPagePosition; }
    Vec2 getLastPagePosition() const;
    /// How far the strip must move for the item to have just left the window.
    virtual float getItemScrollPosition(int index) const = 0;

    const Rect& getScrollRect() const { return m_scrollRect; }
    const Rect& getTouchRect() const { return m_scrollTouchRect; }
    /// Also the clip area and the touch rectangle.
    void setScrollRect(const Rect& rect);
    void resetScrollRectWithBoundingBox();
    /// Extra range below the minimum or above the maximum, before the first and after the last item.
    void setScrollFirstLastSpace(float first, float last);
    void setScrollContentLength(float length) { m_contentLength = length; }
    /// Measures the strip again after its items have changed.
    void refreshScrollContent();
    /// On: a drag stops dead so far outside the present range, in place of the rubber band.
    void setLimitScroll(bool on, float endExtra = 0, float startExtra = 0);

    // Scrolling

    void pauseScroll();
    /// Takes effect a moment later.
    void resumeScroll();
    bool isScrollPaused() const { return m_scrollPaused; }
    /// Finishes a drag of `delta` that took `elapsed` milliseconds. Without arguments, settles into the range.
    void updateScrollPosition(float delta = 0, int64_t elapsed = 0);
    void setOnScrollStoped(Callback callback) { m_onScrollStoped = std::move(callback); }

    /// The touch rectangle stays with the parent while the layer moves.
    bool containsTouchLocation(const Touch& touch) override;
    Rect getTouchRectInWorld() override;

    void onEnter() override;
    void update(float seconds) override;

protected:
    KVScrollLayer();

    bool doEventTouchAble(Node* node, KVTouchEvent* event) override;
    bool doEventWillMoveTo(Node* node, KVTouchEvent* event) override;
    void doEventMoveEnded(Node* node, KVTouchEvent* event) override;
    virtual void doEventScrollStoped(Node* node);

    /// The scaled length of the first `count` cells, each with its spacing.
    float getLengthOfItems(int count) const;

private:
    float along(Vec2 point) const { return isHScrollbox() ? point.x : point.y; }
    float along(Size size) const { return isHScrollbox() ? size.width : size.height; }
    Vec2 withAlong(Vec2 point, float value) const;
    Size sizeWithAlong(Size size, float length) const;
    /// The sign of the direction in which the strip runs from its first item.
    float stripDirection() const { return isHScrollbox() ? 1 : -1; }
    float scaleAlong() const { return along(getScaleXY()); }
    /// The edge of the rectangle that the strip passes first, and last.
    float nearEdge(const Rect& rect) const;
    float farEdge(const Rect& rect) const;
    Vec2 positionAt(float position) const { return withAlong(getPosition(), position); }
    float endPosition() const { return isHScrollbox() ? getMinPosition() : getMaxPosition(); }

    void beginFilling(const Rect& scrollRect, const Rect& touchRect);
    void placeItem(const KVScrollItem& item, float cellStart);
    void prepareItem(const KVScrollItem& item, const KVScrollOptions& options);
    void shareTouchesWith(KVBase* content) const;
    Rect cellTouchRect(const KVScrollItem& item) const;
    void makeItemsOf(const std::vector<Node*>& nodes);
    float insertionPlace(int index) const;
    void shiftItems(int from, int indexChange, float distance, float duration, float wait);
    void finishEditAfter(float seconds, const char* key, Callback done, std::function<void()> lastStep);
    void onItemClick(Node* node, KVTouchEvent* event);

    void countPages();
    float pageInRange(float page) const;
    void reportPageChange();

    void turnPageAfterDrag(float delta);
    float fling(float delta, int64_t elapsed);
    float settle();
    float nearestInRange(float position) const;
    void runScrollAction(TimedAction* movement);

    static inline int s_scheduleNo = 0;

    KVScrollItems m_items;
    bool m_fromSubNodes = false;
    bool m_lazy = false;
    float m_spacing = 0;
    int m_selectedItem = -1, m_previousSelectedItem = -2;
    std::string m_itemSuffix, m_itemSuffixFile;
    WeakPtr<Node> m_background;

    Rect m_scrollRect, m_scrollTouchRect;
    float m_contentLength = 0;
    Vec2 m_firstPagePosition;
    float m_firstSpace = 0, m_lastSpace = 0;

    bool m_pageMode = false;
    bool m_pageScrollAni = true;
    bool m_firstPageLoaded = false;
    float m_pageCount = 0, m_currentPage = 0, m_previousPage = 0;
    WeakPtr<KVTrackBar> m_trackBar;

    bool m_limitScroll = false;
    bool m_scrollPaused = false;
    Vec2 m_lastTouchPoint;

    KVTouchCallback m_onItemClick;
    PageChangeCallback m_onPageChange;
    Callback m_onScrollStoped;
};

}  // namespace hollimo
