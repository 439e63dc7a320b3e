/*
 * Keeps the items of each group in three lists: all of them, those in the pool, and those that no
 * recorded photo contains. During the photo stage a turn draws from the pool, what isn't used can
 * be put back, and each recorded photo shortens the third list. For the vote, `sortForVote` gives
 * the pool a new meaning, the photographed items, so it belongs after the last turn and before
 * `drawMixedSet`.
 */
#include "game/minigames/p003/ItemStock.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "game/data/Chance.h"

namespace hollimo {
namespace {

constexpr std::array<int, ItemStock::kGroupCount> kGroupIndices{0, 1, 2, 3};

}  // namespace

void ItemStock::add(Node* item) {
    // The tag is used as an array index without a check, so it must be 0 to 3 before the item
    // comes here.
    for (Groups* groups : {&m_groups, &m_pool, &m_unphotographed}) (*groups)[item->getTag()].push_back(item);
}

ItemStock::Items ItemStock::getAllItems() const {
    Items all;
    for (const Items& group : m_groups) all.insert(all.end(), group.begin(), group.end());
    return all;
}

// The photo stage

ItemStock::Items ItemStock::drawTurn() {
    constexpr int kPhotosWithLeftover = 8;
    const bool leavesOneOver = getPhotoCount() < kPhotosWithLeftover;
    const auto order = leavesOneOver ? kGroupIndices : shuffled(kGroupIndices);

    Items turn;
    // With 0 to 7 different photos taken, all four groups give an item, one more than a photo
    // holds. From 8 on, only the first three groups of a shuffled order do.
    for (size_t i = 0; i < (leavesOneOver ? order.size() : kItemsPerPhoto); ++i) {
        if (Items& pool = m_pool[order[i]]; !pool.empty()) turn.push_back(takeOne(pool));
    }
    return turn;
}

void ItemStock::putBack(Node* item) {
    m_pool[item->getTag()].push_back(item);
}

void ItemStock::recordPhoto(const ItemSet& items) {
    // An item that is already gone from the list is passed over, so repeating a photo does no
    // harm.
    for (Node* item : items) std::erase(m_unphotographed[item->getTag()], item);
    if (!hasPhotographed(items)) m_photographed.push_back(items);
}

bool ItemStock::hasPhotographed(const ItemSet& items) const {
    return std::ranges::count(m_photographed, items) > 0;
}

bool ItemStock::isUseAllItem() const {
    return std::ranges::all_of(m_unphotographed, &Items::empty);
}

// The vote

void ItemStock::sortForVote() {
    // Starting from the full groups also brings back whatever was out of the pool when the photo
    // stage ended.
    m_pool = m_groups;
    for (const int group : kGroupIndices) {
        Items& photographed = m_pool[group];
        Items& others = m_unphotographed[group];
        for (Node* item : others) std::erase(photographed, item);
        // From here on `isUseAllItem` no longer tells whether everything was photographed, so it
        // has to be asked before the sorting.
        if (others.empty() && !photographed.empty()) others.push_back(takeOne(photographed));
    }
}

ItemStock::ItemSet ItemStock::drawMixedSet(size_t photographedCount) const {
    const auto order = shuffled(kGroupIndices);
    std::array<bool, kGroupCount> used{};
    ItemSet items;
    // Both calls share `used`, so no group gives two items. With a count of 2 and the order 2, 0,
    // 3, 1, and nothing empty, groups 2 and 0 give photographed items and group 3 one of the
    // others. If the first call falls short, the second makes up for it where it can.
    const auto fillUpTo = [&](size_t count, const Groups& from) {
        for (const int group : order) {
            if (items.size() >= count || used[group] || from[group].empty()) continue;
            items.insert(pickOne(from[group]));
            used[group] = true;
        }
    };
    fillUpTo(photographedCount, m_pool);
    fillUpTo(kItemsPerPhoto, m_unphotographed);
    return items;
}

ItemStock::ItemSet ItemStock::drawPhotographedSet() const {
    return m_photographed.empty() ? ItemSet{} : pickOne(m_photographed);
}

ItemStock::ItemSet ItemStock::drawUnphotographedSet() const {
    constexpr int kMostDraws = 200;
    ItemSet items;
    // Every combination may have been photographed, so the search has to be bounded; after 200
    // failures the last draw is returned as it is.
    for (int draw = 0; draw < kMostDraws; ++draw) {
        items.clear();
        for (const int group : shuffled(kGroupIndices)) {
            if (items.size() < kItemsPerPhoto && !m_groups[group].empty()) items.insert(pickOne(m_groups[group]));
        }
        if (!hasPhotographed(items)) break;
    }
    return items;
}

}  // namespace hollimo
