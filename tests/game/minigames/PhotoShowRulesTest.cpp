/*
 * Checks how photo items are dealt out in turns, how photographed sets are remembered and drawn
 * again, and where the score's lamp limits lie. The fixture fills a stock with tagged nodes in
 * groups, and setOf picks chosen ones again, so that a test can record a photo and compare it with
 * what the stock draws. Tests of drawn sets repeat the draw and check what must hold each time.
 */
#include <gtest/gtest.h>

#include "game/minigames/p003/P003.h"

using namespace hollimo;

namespace {

struct PhotoItems : testing::Test {
    using ItemSet = ItemStock::ItemSet;

    void fill(std::array<int, ItemStock::kGroupCount> counts) {
        for (int group = 0; group < ItemStock::kGroupCount; ++group) {
            for (int i = 0; i < counts[group]; ++i) {
                items[group].push_back(makeRef<Node>());
                // The tag keeps the group number, which countGroups reads back from a drawn set.
                items[group].back()->setTag(group);
                stock.add(items[group].back());
            }
        }
    }
    /// The item at each index of its group; none for -1.
    ItemSet setOf(std::array<int, ItemStock::kGroupCount> indices) {
        ItemSet set;
        for (int group = 0; group < ItemStock::kGroupCount; ++group) {
            if (indices[group] >= 0) set.insert(items[group][indices[group]]);
        }
        return set;
    }
    static size_t countGroups(const ItemSet& set) {
        std::set<int> groups;
        for (const Node* item : set) groups.insert(item->getTag());
        return groups.size();
    }

    std::array<std::vector<RefPtr<Node>>, ItemStock::kGroupCount> items;
    ItemStock stock;
};

TEST_F(PhotoItems, AGroupWithNothingLeftIsPassedOver) {
    fill({2, 1, 0, 2});
    // The group of 0 gives nothing, so this turn has 3 items; the next has 2, since the group of 1
    // is used up by then.
    const ItemStock::Items first = stock.drawTurn();
    EXPECT_EQ(first.size(), 3U);
    EXPECT_EQ(stock.drawTurn().size(), 2U);
    EXPECT_TRUE(stock.drawTurn().empty());
    stock.putBack(first[1]);
    EXPECT_EQ(stock.drawTurn(), ItemStock::Items{first[1]});
}

TEST_F(PhotoItems, TurnsShrinkWithTheEighthDifferentPhoto) {
    fill({8, 8, 8, 8});
    // i / 2 records each set twice, so 14 calls give 7 different photos. The one at index 7 is the
    // eighth and cuts a turn from 4 items to 3.
    for (int i = 0; i < 14; ++i) stock.recordPhoto(setOf({i / 2, 0, 0, -1}));
    EXPECT_EQ(stock.getPhotoCount(), 7);
    EXPECT_EQ(stock.drawTurn().size(), 4U);
    stock.recordPhoto(setOf({7, 0, 0, -1}));
    EXPECT_EQ(stock.drawTurn().size(), 3U);
}

TEST_F(PhotoItems, AMixedSetHasAsManyPhotographedItemsAsAskedFor) {
    fill({3, 3, 3, 3});
    const ItemSet photo = setOf({0, 1, -1, 2});
    stock.recordPhoto(photo);
    stock.sortForVote();
    for (size_t draw = 0; draw < 80; ++draw) {
        // draw % 4 asks for 0 to 3 photographed items, 20 times each.
        const ItemSet set = stock.drawMixedSet(draw % 4);
        EXPECT_EQ(countGroups(set), 3U);
        EXPECT_EQ(std::ranges::count_if(set, [&](Node* item) { return photo.contains(item); }), draw % 4);
    }
}

TEST_F(PhotoItems, DrawingANewSetEndsEvenWhenThereIsNone) {
    fill({1, 1, 1, 1});
    // With one item in each group just four sets of three groups exist. These three use all four
    // items between them and leave only the set without group 0.
    for (const ItemSet& set : {setOf({0, 0, 0, -1}), setOf({0, 0, -1, 0}), setOf({0, -1, 0, 0})})
        stock.recordPhoto(set);
    ASSERT_TRUE(stock.isUseAllItem());
    const ItemSet last = setOf({-1, 0, 0, 0});
    for (int draw = 0; draw < 20; ++draw) {
        EXPECT_EQ(stock.drawUnphotographedSet(), last);
        EXPECT_NE(stock.drawPhotographedSet(), last);
    }
    // Now all four sets are photographed, and the draw must still end with three groups instead of
    // searching on.
    stock.recordPhoto(last);
    EXPECT_EQ(countGroups(stock.drawUnphotographedSet()), 3U);
}

TEST(PhotoJudges, LampsFollowTheScore) {
    // The scores lie on both sides of each limit: 59 and 60, 83 and 84.
    for (const auto& [score, lamps] : {std::pair{59, 1}, {60, 2}, {83, 2}, {84, 3}}) {
        EXPECT_EQ(P003::lampsFor(score), lamps) << score;
    }
}

}  // namespace
