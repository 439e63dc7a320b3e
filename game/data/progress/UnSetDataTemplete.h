#pragma once

#include <algorithm>
#include <list>
#include <map>
#include <vector>

#include "game/data/GameUtil.h"
#include "game/data/progress/HouseItem.h"

namespace hollimo {

/// The wallpapers or props that each house owns. T is a `HouseItem` numbered from 1 to `T::kCount`. A house number out
/// of range counts as 1. A record stays at its address for good.
template <class T>
class UnSetDataTemplete {
public:
    UnSetDataTemplete() {
        for (int house = GameUtil::kHouseMin; house <= GameUtil::kHouseMax; ++house) {
            std::list<T>& items = m_houses[house];
            for (int index = 1; index <= T::kCount; ++index) {
                const T item(house, index);
                if (item.getState() != ItemState::NotOwned) items.push_back(item);
            }
        }
    }

    /// In the order of their numbers.
    std::list<T>& getOneHouseData(int house) { return m_houses.at(GameUtil::getUsefulHouseNumber(house)); }
    const std::list<T>& getOneHouseData(int house) const { return m_houses.at(GameUtil::getUsefulHouseNumber(house)); }
    int getOneHouseTotal(int house) const { return static_cast<int>(getOneHouseData(house).size()); }

    bool hasData(int house, int index) const {
        return std::ranges::count(getOneHouseData(house), index, &T::getIndex) > 0;
    }

    /// Null for an item that the house doesn't own.
    T* getOneHouseOneData(int house, int index) {
        std::list<T>& items = getOneHouseData(house);
        const auto found = std::ranges::find(items, index, &T::getIndex);
        return found == items.end() ? nullptr : &*found;
    }

    /// Winning an item, step one: writes it to the store as new, without a flush. False when it is owned already.
    bool wirteNew(int house, int index) {
        if (!canWin(house, index)) return false;
        T(house, index).setNew();
        return true;
    }

    /// Step two: reads it into the house's list.
    bool addNew(int house, int index) {
        if (!canWin(house, index)) return false;
        std::list<T>& items = getOneHouseData(house);
        items.emplace(std::ranges::upper_bound(items, index, {}, &T::getIndex), house, index);
        return true;
    }

protected:
    void listInBar(int house, std::vector<int>& indices) const {
        indices.clear();
        for (const T& item : getOneHouseData(house)) {
            if (item.getState() == ItemState::New) indices.push_back(item.getIndex());
        }
    }

    /// Those of the numbers from 1 to `last` that the house has yet to win.
    std::vector<int> listNotOwned(int house, int last) const {
        std::vector<int> indices;
        for (int index = 1; index <= last; ++index) {
            if (!hasData(house, index)) indices.push_back(index);
        }
        return indices;
    }

private:
    bool canWin(int house, int index) const { return index >= 1 && index <= T::kCount && !hasData(house, index); }

    std::map<int, std::list<T>> m_houses;
};

}  // namespace hollimo
