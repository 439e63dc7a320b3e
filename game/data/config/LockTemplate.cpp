#include "game/data/config/LockTemplate.h"

#include <array>
#include <utility>

#include "engine/core/Text.h"
#include "game/data/GameUtil.h"

namespace hollimo {
namespace {

/// The level that each of a performer's twelve clothes needs.
constexpr std::array kClothLevels = {1, 1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9};

/// The mini-games' sets of items and their sizes. All of them are open from the start.
constexpr std::pair<const char*, int> kGameItemSets[] = {
    {"P001_1", 6}, {"P001_5", 6}, {"P004_4", 6}, {"P004_5", 6}, {"P004_6", 12}, {"P005_1", 6}, {"P005_2", 6},
};

std::vector<LockTemplate> makeRows() {
    std::vector<LockTemplate> rows;
    for (int performer = GameUtil::kHouseMin; performer <= GameUtil::kHouseMax; ++performer) {
        int cloth = 0;
        for (const int level : kClothLevels) rows.push_back({format("role%02d_cloth%02d", performer, ++cloth), level});
    }
    for (const auto& [set, size] : kGameItemSets) {
        for (int item = 1; item <= size; ++item) rows.push_back({format("%s_%02d", set, item), 1});
    }
    return rows;
}

}  // namespace

void LockTemplate::InitData() {
    ConfigDataTemplate<LockTemplate>::rebuildIfStale(makeRows);
}

}  // namespace hollimo
