/*
 * Decides what a finished game gives its house and moves that item on when the gift is opened.
 * gameFinsih picks an item through getNew and stores it as a gift; openOneHouseGift later passes
 * it to the wallpaper or prop data. Progress lives in the four data singletons, and both steps end
 * with a flush.
 */
#include "game/data/progress/DataManager.h"

#include <array>

#include "engine/io/KeyValueStore.h"
#include "game/data/Umeng.h"

namespace hollimo {
namespace {

/// How many items a house must own before it gets its first and its second wallpaper.
constexpr std::array<int, DScrollUtil::kPaperCount> kPaperThresholds = {0, 9};

}  // namespace

void DataManager::gameFinsih(int house, int game, int level) {
    // A stored star count in the valid range is what marks a waiting gift.
    const bool hasUnopenedGift = GameUtil::isUsefulLevelUpNumber(getGiftData()->getGiftLevel(house));
    if (hasUnopenedGift || !GameUtil::isUsefulLevelUpNumber(level)) return;

    int item = 0;
    ItemType type = ItemType::Gift;
    if (getGameData()->getOneHouseOneGameIsUseful(house, game) && getNew(house, item, type, game)) {
        getGiftData()->addGift(house, item, scrollItemTypeToNumber(type), level, game);
    } else {
        // The play still earns a gift, with its stars but no item.
        getGiftData()->addGift(house, 0, DataUtil::kGiftTypeNone, level, game);
    }
    // Counted after getNew, so that the badge check there sees the plays before this one.
    getGameData()->addGamePlayTimes(house, game);
    flushWriteData();
}

void DataManager::openOneHouseGift(int house) {
    const int item = getGiftData()->getGiftIndex(house);
    const int type = getGiftData()->getGiftType(house);
    // Index and type must be read before this call clears them.
    getGiftData()->clearGift(house);

    if (type == DataUtil::kGiftTypePaper && getPaperData()->wirteNew(house, item)) getPaperData()->addNew(house, item);
    if (type == DataUtil::kGiftTypeProp && getPropData()->wirteNew(house, item)) getPropData()->addNew(house, item);
    flushWriteData();
    sendDecoAllForUmeng();
}

bool DataManager::getNew(int house, int& item, ItemType& type, int game) {
    if (hasAllPropAndPaper(house)) return false;
    // A due badge comes before the wallpaper rule.
    if (getGameData()->getOneHouseOneGameIsNextBadge(house, game)) return getProp(house, item, type, game, true);

    const int papers = getPaperData()->getOneHouseTotal(house);
    // With no wallpaper the threshold is 0, so one comes at once; the second needs nine items, the
    // first wallpaper included. The count is checked first to keep the index within the array.
    if (papers < DScrollUtil::kPaperCount && getPaperPlusPropNumber(house) >= kPaperThresholds[papers]) {
        return getPaper(house, item, type);
    }
    return getProp(house, item, type, game, false);
}

bool DataManager::getPaper(int house, int& item, ItemType& type) {
    type = ItemType::Paper;
    return getPaperData()->getNew(house, item);
}

bool DataManager::getProp(int house, int& item, ItemType& type, int game, bool badge) {
    type = ItemType::Prop;
    return getPropData()->getNew(house, item, game, badge);
}

int DataManager::scrollItemTypeToNumber(ItemType type) {
    switch (type) {
        case ItemType::Paper: return DataUtil::kGiftTypePaper;
        case ItemType::Prop: return DataUtil::kGiftTypeProp;
        default: return DataUtil::kGiftTypeNone;
    }
}

int DataManager::getPaperPlusPropNumber(int house) {
    return getPaperData()->getOneHouseTotal(house) + getPropData()->getOneHouseTotal(house);
}

void DataManager::sendDecoAllForUmeng() {
    for (int house = GameUtil::kHouseMin; house <= GameUtil::kHouseMax; ++house) {
        // The first incomplete house ends the loop, so later houses count only once those before
        // them are complete.
        if (!hasAllPropAndPaper(house)) return;
        if (house == GameUtil::kHouseMin) Umeng::sendDefaultDecoAll();
    }
    Umeng::sendDecoAll();
}

void DataManager::flushWriteData() {
    KeyValueStore::instance().flush();
}

}  // namespace hollimo
