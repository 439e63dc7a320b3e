#pragma once

#include "game/data/DScrollUtil.h"
#include "game/data/Singleton.h"
#include "game/data/progress/DataUtil.h"
#include "game/data/progress/GameData.h"
#include "game/data/progress/GiftData.h"
#include "game/data/progress/PaperData.h"
#include "game/data/progress/PropData.h"

namespace hollimo {

/// The reward rules: what a finished game earns its house, and what opening the gift does. Each of the two is saved
/// by a single flush, so an item is always either in its box or in the house's hands.
class DataManager : public Singleton<DataManager> {
public:
    using ItemType = DScrollUtil::ItemType;

    static GameData* getGameData() { return GameData::getInstance(); }
    static GiftData* getGiftData() { return GiftData::getInstance(); }
    static PaperData* getPaperData() { return PaperData::getInstance(); }
    static PropData* getPropData() { return PropData::getInstance(); }

    /// Counts a play of 1 to 3 stars and packs its gift. Nothing happens while the house has an unopened one.
    static void gameFinsih(int house, int game, int level);
    /// Moves the gift's item into the house's item bar and removes the gift; read its stars first.
    static void openOneHouseGift(int house);

    /// Chooses the item of a counted play; false when there is none to give.
    static bool getNew(int house, int& item, ItemType& type, int game);
    static bool getPaper(int house, int& item, ItemType& type);
    static bool getProp(int house, int& item, ItemType& type, int game, bool badge);
    /// The gift type under which an item of this kind is saved.
    static int scrollItemTypeToNumber(ItemType type);

    /// How many items a house can own, and how many it does.
    static constexpr int getValidNumber() { return DataUtil::kValidNumber; }
    static int getPaperPlusPropNumber(int house);
    static bool hasAllPropAndPaper(int house) { return getPaperPlusPropNumber(house) == getValidNumber(); }

    /// Reports the milestones of the first house, and of all houses, being complete.
    static void sendDecoAllForUmeng();
    static void flushWriteData();
};

}  // namespace hollimo
