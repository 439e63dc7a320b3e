#pragma once

#include <string>

#include "game/data/progress/DataXmlTool.h"

namespace hollimo {

/// Where a wallpaper or prop is. The numbers are saved.
enum class ItemState {
    NotOwned = 0,
    New = 1,   ///< In the house's item bar.
    Show = 2,  ///< In the house.
};

/// What the records of wallpapers and props share: which item of which house, and where it is.
class HouseItem : protected DataXmlTool {
public:
    int getHouse() const { return m_house; }
    int getIndex() const { return m_index; }
    ItemState getState() const { return m_state; }

    /// Neither of these flushes.
    void setNew() { writeState(ItemState::New); }
    void setShow() { writeState(ItemState::Show); }

protected:
    HouseItem(int house, int index, std::string stateKey);
    void readState();

private:
    void writeState(ItemState state);

    int m_house;
    int m_index;
    std::string m_stateKey;
    ItemState m_state = ItemState::NotOwned;
};

}  // namespace hollimo
