#pragma once

#include "game/home/bar/DScrollItem.h"

namespace hollimo {

/// How many further copies of one kind of item the row holds; the kind with the fewest fills the next gap.
class FillItemUseTime {
public:
    using ItemType = DScrollUtil::ItemType;

    explicit FillItemUseTime(const DScrollItem* item) : m_type(item->getItemType()), m_index(item->getItemIndex()) {}

    ItemType getType() const { return m_type; }
    void setType(ItemType type) { m_type = type; }
    int getIndex() const { return m_index; }
    void setIndex(int index) { m_index = index; }
    int getTimes() const { return m_times; }
    void setTimes(int times) { m_times = times; }

    bool isSame(const DScrollItem* item) const {
        return item->getItemType() == m_type && item->getItemIndex() == m_index;
    }
    void addTimes(int times) { m_times += times; }
    /// Counts the item if it is of this kind, and answers whether it was.
    bool addTimes(const DScrollItem* item) {
        if (!isSame(item)) return false;
        addTimes(1);
        return true;
    }

    bool operator<(const FillItemUseTime& other) const { return m_times < other.m_times; }

private:
    ItemType m_type;
    int m_index;
    int m_times = 0;
};

}  // namespace hollimo
