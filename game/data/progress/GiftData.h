#pragma once

#include "game/data/Singleton.h"
#include "game/data/progress/DataXmlTool.h"
#include "game/data/progress/HouseRecords.h"

namespace hollimo {

/// The gift box waiting at one house; there is one while its level is 1 to 3. No write here flushes.
class GiftStruct : DataXmlTool {
public:
    explicit GiftStruct(int house);

    /// The number and the gift type (see `DataUtil`) of the item inside; both 0 for a box with stars only.
    int getGiftIndex() const { return m_index; }
    int getGiftType() const { return m_type; }
    /// The score and the game that earned it.
    int getGiftLevel() const { return m_level; }
    int getGiftGame() const { return m_game; }

    void readGift();
    void writeGift() const;
    void clearGift();
    /// Values that are out of range, or an item without a type, change nothing.
    void updateGift(int index, int type, int level, int game);

private:
    void dropNonsense();

    int m_house;
    int m_index = 0;
    int m_type = 0;
    int m_level = 0;
    int m_game = 0;
};

/// The pending gift of every house.
class GiftData : public Singleton<GiftData>, public HouseRecords<GiftStruct> {
public:
    int getGiftIndex(int house) const { return ask(house, &GiftStruct::getGiftIndex); }
    int getGiftType(int house) const { return ask(house, &GiftStruct::getGiftType); }
    int getGiftLevel(int house) const { return ask(house, &GiftStruct::getGiftLevel); }
    int getGiftGame(int house) const { return ask(house, &GiftStruct::getGiftGame); }

    void clearGift(int house) { tell(house, &GiftStruct::clearGift); }
    void addGift(int house, int index, int type, int level, int game) {
        tell(house, &GiftStruct::updateGift, index, type, level, game);
    }
};

}  // namespace hollimo
