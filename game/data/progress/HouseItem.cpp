/*
 * Loads and saves the one number that tells where an item is, under a key that the derived record
 * supplies.
 */
#include "game/data/progress/HouseItem.h"

#include <utility>

#include "game/data/GameUtil.h"

namespace hollimo {

HouseItem::HouseItem(int house, int index, std::string stateKey)
    : m_house(GameUtil::getUsefulHouseNumber(house)), m_index(index), m_stateKey(std::move(stateKey)) {}

void HouseItem::readState() {
    const auto state = static_cast<ItemState>(readInt(m_stateKey));
    // Any other stored number, such as 7, counts as not owned.
    m_state = state == ItemState::New || state == ItemState::Show ? state : ItemState::NotOwned;
}

void HouseItem::writeState(ItemState state) {
    m_state = state;
    writeInt(m_stateKey, static_cast<int>(state), false);
}

}  // namespace hollimo
