#pragma once

#include "game/home/bar/DScrollItem.h"
#include "game/home/bar/DScrollProp.h"

namespace hollimo {

class DScrollLayer;

/// The traffic between the item bar's row and the house: the row closes up behind an item that is pulled out, and
/// parts for a prop that is brought back.
class DScrollDragManager : public Node {
public:
    /// What is to become of a prop that has been let go.
    enum class PropFate { Stays = 0, FliesBack = 1, GoesIntoBar = 2 };
    using PropSelector = std::function<void(PropInterface*)>;

    bool init(DScrollLayer* row);
    DScrollLayer* doIns() const { return m_row; }
    /// Whether an item is held or a prop is touched.
    bool hasControlOne() const { return hasDragItemPtr() || hasDragProp(); }

    // An item going out. The row moves only while it is paused.

    DScrollItem* getDragItemPtr() const { return m_dragItem; }
    bool hasDragItemPtr() const { return m_dragItem != nullptr; }
    bool inDragRange(const DScrollItem* item) const;
    bool canDragItem(const DScrollItem* item) const;
    /// Takes hold of the item, when that is allowed.
    bool dragItemOut(DScrollItem* item);
    /// The held item has been let go. True when it goes back into the row, which then resumes; false when it is out.
    bool dragItemEnd();
    /// The house has used the held item. It becomes the wallpaper that it has replaced, or for 0 leaves the row;
    /// its node is then the house's to remove.
    void deleteDragItem(int paper);

    // A prop coming in

    bool hasDragProp() const { return !m_props.empty(); }
    bool propTouchAble(PropInterface* prop);
    PropFate propTouchEnd(PropInterface* prop);
    /// Called when a prop has arrived in the row; its node then removes itself.
    void setPropMoveInSelector(PropSelector selector) { m_propMoveInSelector = std::move(selector); }
    const PropSelector& getPropMoveInSelector() const { return m_propMoveInSelector; }

private:
    /// A prop as the row sees it.
    struct Approach {
        float x = 0;
        bool overRow = false;
        float gap = 0;  ///< How far the items on each side give way.
    };

    void setDragItemPtr(DScrollItem* item);
    void clearUpDragItemPtr(bool clearFrom);
    void fixAllItems();
    void returnOtherItems();
    void ocUpdateFixItems(bool open);
    void updateFixItems();
    void printItemPosDebug() const;

    DScrollProp* getScrollProp(const PropInterface* prop);
    DScrollProp* getMainProp();
    Approach getPorpForFixLength(const PropInterface* prop) const;
    void ocPropUpdateFixItem(bool open);
    void propUpdateFixItem();
    PropFate normalPropTouchEnd(DScrollProp* record);
    PropFate mainPropTouchEnd(DScrollProp* record);
    void getMainPropSideItem(float propX, DScrollItem*& left, DScrollItem*& right) const;
    PropFate mainPropBackToBar(DScrollProp* record);
    void flyIntoRow(PropInterface* prop, DScrollItem* item, Vec2 place);
    void removeScrollProp(const DScrollProp* record);
    void removeMainProp();

    DScrollLayer* m_row = nullptr;
    RefPtr<DScrollItem> m_dragItem;
    std::vector<DScrollProp> m_props;
    PropSelector m_propMoveInSelector;
};

}  // namespace hollimo
