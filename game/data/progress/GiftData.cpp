/*
 * Holds the one gift box of each house as four numbers that are stored under separate keys.
 * Whatever is read passes through `dropNonsense`, which repairs the values in memory and leaves
 * the store as it is. New gifts are checked in `updateGift` before they replace the old one.
 */
#include "game/data/progress/GiftData.h"

#include "game/data/progress/DataUtil.h"

namespace hollimo {

GiftStruct::GiftStruct(int house) : m_house(house) {
    readGift();
}

void GiftStruct::readGift() {
    m_index = readInt(DataUtil::getGiftIndexXmlKey(m_house));
    m_type = readInt(DataUtil::getGiftTypeXmlKey(m_house));
    m_level = readInt(DataUtil::getGiftLevelKey(m_house));
    m_game = readInt(DataUtil::getGiftGameKey(m_house));
    dropNonsense();
}

/// Keeps as much of a damaged gift as can still be delivered and opened.
void GiftStruct::dropNonsense() {
    const bool holdsItem = (m_type == DataUtil::kGiftTypePaper && DataUtil::isUsefulPaperNumber(m_index)) ||
                           (m_type == DataUtil::kGiftTypeProp && DataUtil::isUsefulPropNumber(m_index));
    if (!holdsItem) m_index = m_type = 0;
    // An item with an impossible level is kept at the lowest one; without an item the level
    // becomes 0, which means no box.
    if (!GameUtil::isUsefulLevelUpNumber(m_level)) m_level = holdsItem ? GameUtil::kLevelUpMin : 0;
    // Needs the level settled above, since a box that doesn't exist has no game either.
    m_game = m_level == 0 ? 0 : GameUtil::getUsefulGameNumber(m_game);
}

void GiftStruct::writeGift() const {
    writeInt(DataUtil::getGiftIndexXmlKey(m_house), m_index, false);
    writeInt(DataUtil::getGiftTypeXmlKey(m_house), m_type, false);
    writeInt(DataUtil::getGiftLevelKey(m_house), m_level, false);
    writeInt(DataUtil::getGiftGameKey(m_house), m_game, false);
}

void GiftStruct::clearGift() {
    m_index = m_type = m_level = m_game = 0;
    writeGift();
}

void GiftStruct::updateGift(int index, int type, int level, int game) {
    const bool starsOnly = index == 0 && type == DataUtil::kGiftTypeNone;
    const bool holdsItem = index >= 1 && index <= DataUtil::kValidNumber && DataUtil::isUsefulGiftTypeNumber(type);
    if (!starsOnly && !holdsItem) return;
    // All checks precede the first assignment, so a refused gift leaves the waiting one whole.
    if (!GameUtil::isUsefulLevelUpNumber(level) || !GameUtil::isUsefulGameNumber(game)) return;

    m_index = index;
    m_type = type;
    m_level = level;
    m_game = game;
    writeGift();
}

}  // namespace hollimo
