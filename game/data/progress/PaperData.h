#pragma once

#include <vector>

#include "game/data/DScrollUtil.h"
#include "game/data/Singleton.h"
#include "game/data/progress/UnSetDataTemplete.h"

namespace hollimo {

/// One wallpaper of one house.
class PaperStruct : public HouseItem {
public:
    static constexpr int kCount = DScrollUtil::kPaperCount;

    PaperStruct(int house, int paper);
    void readPaper() { readState(); }
};

/// The wallpapers that the houses own; each house shows at most one.
class PaperData : public Singleton<PaperData>, public UnSetDataTemplete<PaperStruct> {
public:
    PaperData();

    /// The wallpaper on the house's walls; 0 for none.
    int hasPaperShow(int house) const;
    /// Puts up an owned wallpaper and flushes. Answers the one that goes back to the item bar, or 0.
    int changePaper(int house, int paper);
    /// The wallpapers in the item bar.
    void getPaper(int house, std::vector<int>& papers) const { listInBar(house, papers); }
    /// Draws one that the house doesn't own; false when it owns all.
    bool getNew(int house, int& paper) const;
};

}  // namespace hollimo
