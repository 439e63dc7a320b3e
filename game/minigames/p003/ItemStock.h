#pragma once

#include <array>
#include <cstddef>
#include <set>
#include <vector>

#include "framework/Namespace.h"

namespace engine {
class Node;
}

namespace hollimo {

/// The photo show's book-keeping: which items can be offered, which have been photographed, and which go into the
/// photos of the vote. An item's tag is its group. A group that has nothing to give is passed over.
class ItemStock {
public:
    static constexpr int kGroupCount = 4;
    static constexpr size_t kItemsPerPhoto = 3;

    using Items = std::vector<Node*>;
    using ItemSet = std::set<Node*>;

    void add(Node* item);
    Items getAllItems() const;

    // The photo stage

    /// Takes an item of every group from the pool; of three groups only, once the bar has filled up with leftovers.
    Items drawTurn();
    void putBack(Node* item);
    void recordPhoto(const ItemSet& items);
    /// The same items count once, however often they are photographed.
    int getPhotoCount() const { return static_cast<int>(m_photographed.size()); }
    /// Whether every item has been in a photo.
    bool isUseAllItem() const;

    // The vote

    /// Sorts the items into photographed ones and others, for `drawMixedSet`; every group keeps one of the others.
    void sortForVote();
    /// Items of different groups, so many of them photographed ones.
    ItemSet drawMixedSet(size_t photographedCount) const;
    ItemSet drawPhotographedSet() const;
    /// A photographed set only when no other can be found.
    ItemSet drawUnphotographedSet() const;

private:
    using Groups = std::array<Items, kGroupCount>;

    bool hasPhotographed(const ItemSet& items) const;

    Groups m_groups, m_pool, m_unphotographed;
    /// In the order taken: an order by address would make equal seeds play differently.
    std::vector<ItemSet> m_photographed;
};

}  // namespace hollimo
