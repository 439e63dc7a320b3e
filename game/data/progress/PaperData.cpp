/*
 * Keeps track of each house's wallpapers and sees to it that no more than one is shown. The
 * constructor settles this for what was loaded, and `changePaper` preserves it by taking the old
 * wallpaper down before the new one goes up.
 */
#include "game/data/progress/PaperData.h"

#include "engine/core/Log.h"
#include "engine/io/KeyValueStore.h"
#include "game/data/Chance.h"
#include "game/data/progress/DataUtil.h"

namespace hollimo {

PaperStruct::PaperStruct(int house, int paper)
    : HouseItem(house, DataUtil::getUsefulPaperNumber(paper), DataUtil::getPaperLocationXmlKey(house, paper)) {
    readPaper();
}

PaperData::PaperData() {
    // Should a damaged store show two wallpapers at once, the second would be neither on the walls nor in the bar.
    for (int house = GameUtil::kHouseMin; house <= GameUtil::kHouseMax; ++house) {
        for (PaperStruct& paper : getOneHouseData(house)) {
            // The first one found stays: if 2 and 5 are both shown, 5 moves to the bar.
            if (paper.getState() == ItemState::Show && paper.getIndex() != hasPaperShow(house)) paper.setNew();
        }
    }
}

int PaperData::hasPaperShow(int house) const {
    const auto& papers = getOneHouseData(house);
    const auto shown = std::ranges::find(papers, ItemState::Show, &PaperStruct::getState);
    return shown == papers.end() ? 0 : shown->getIndex();
}

int PaperData::changePaper(int house, int paper) {
    PaperStruct* next = getOneHouseOneData(house, paper);
    const int shown = hasPaperShow(house);
    if (!next || shown == paper) return 0;

    if (PaperStruct* previous = getOneHouseOneData(house, shown)) previous->setNew();
    next->setShow();
    // One flush covers both changes, so neither is made permanent here without the other.
    KeyValueStore::instance().flush();
    return shown;
}

bool PaperData::getNew(int house, int& paper) const {
    const std::vector<int> candidates = listNotOwned(house, PaperStruct::kCount);
    if (candidates.empty()) {
        logDebug("PaperData::getNew :->  paper max <-");
        return false;
    }
    // Only names the wallpaper; the house's records stay unchanged.
    paper = pickOne(candidates);
    return true;
}

}  // namespace hollimo
