/*
 * Checks the endless row of items in DScrollLayer: how it fills, follows drags and flings, rolls
 * in and out, and takes in a won item. The fixture saves progress and writes the icons first, then
 * builds the row from them. The items form a chain from head to end through their right
 * neighbours, which the tests walk to compare positions after touches and frames.
 */
#include "game/data/GameUtil.h"
#include "game/data/progress/GameData.h"
#include "game/home/bar/DScrollLayer.h"
#include "tests/support/Stage.h"

using namespace hollimo;
using namespace testing;

namespace {

constexpr float kScreenWidth = 1363;

/// A row of star items, which need no skeleton, each of another width.
class ItemRow : public Stage {
protected:
    void makeRow(int gamesWithIcon = GameUtil::kGameCount) {
        for (int game = 1; game <= GameUtil::kGameCount; ++game) {
            // Three plays make each game a star, so that the row shows star items.
            for (int play = 0; play < 3; ++play) GameData::getInstance()->addGamePlayTimes(1, game);
            // Widths run from 70 to 120 for games 1 to 6. Games beyond gamesWithIcon have no
            // picture and so get no item.
            if (game <= gamesWithIcon) writePicture(DScrollUtil::getIconStar(game), 60 + 10 * game, 90, kRed);
        }
        row = add<DScrollLayer>(1);
        row->registerScrollTouch();
    }

    std::vector<DScrollItem*> chain() const {
        std::vector<DScrollItem*> items;
        for (DScrollItem* item = row->getHeadPtr(); item; item = item->getRight()) items.push_back(item);
        return items;
    }

    // The row has to reach past both screen edges with even gaps of 60 and no two like neighbours.
    // Each game has one original, and the items that fill up the rest are clones.
    void expectEndlessRow() const {
        const std::vector<DScrollItem*> items = chain();
        ASSERT_EQ(items.size(), row->getItems().size());
        ASSERT_EQ(items.back(), row->getEndPtr());
        EXPECT_LE(items.front()->getPosXRight(), 0);
        EXPECT_GT(items.back()->getPosXLeft(), kScreenWidth);
        for (size_t index = 1; index < items.size(); ++index) {
            EXPECT_EQ(items[index]->getLeft(), items[index - 1]);
            EXPECT_NEAR(items[index]->getPosXLeft() - items[index - 1]->getPosXRight(), 60, 0.1);
            EXPECT_FALSE(items[index]->isSame(items[index - 1]));
        }
        EXPECT_EQ(std::ranges::count(items, false, &DScrollItem::isClone), GameUtil::kGameCount);
    }

    /// Adds up how far the row moves, by the items that stay on the screen from one frame to the next.
    float travelDuring(int frameCount) {
        float way = 0;
        for (int frame = 0; frame < frameCount; ++frame) {
            // The middle item is chosen anew for each frame, since items near the edges may be
            // taken away or moved to the other end. The reference keeps it alive until it has been
            // measured.
            const RefPtr<DScrollItem> middle = chain()[chain().size() / 2];
            const float before = middle->getPositionX();
            frames();
            way += middle->getPositionX() - before;
        }
        return way;
    }

    static constexpr Color4B kRed{255, 0, 0, 255};
    DScrollLayer* row = nullptr;
};

TEST_F(ItemRow, StaysFullAndEvenAndDoesNotGrowHoweverItIsFlung) {
    makeRow();
    expectEndlessRow();
    for (const float way : {900.F, -300.F, 1200.F, -1200.F, 40.F, -1100.F, 700.F}) {
        SCOPED_TRACE(way);
        drag({680 - way / 2, 55}, {680 + way / 2, 55});
        expectEndlessRow();
        // Longer than the fastest fling lasts, which is 2000 / 1500 or about 1.33 s, so the row
        // has come to rest.
        wait(1.5F);
        expectEndlessRow();
        EXPECT_LE(chain().size(), 13U);
    }
}

TEST_F(ItemRow, AFlingIsLimitedAndSlowsDownWhileASlowDragJustStops) {
    makeRow();
    drag({1300, 55}, {100, 55}, 4);
    // The fling starts at no more than 2000 a second and loses 1500 a second each second. That
    // carries it 2000 x 2000 / 3000, or about 1333, to the left.
    EXPECT_NEAR(travelDuring(84), -2000.F * 2000 / (2 * 1500), 60);
    EXPECT_EQ(travelDuring(10), 0);

    // Thirty units in thirty frames are too slow for a fling.
    drag({600, 55}, {630, 55}, 30);
    EXPECT_EQ(travelDuring(10), 0);

    // Down, across and up within one tick of the clock.
    down({600, 55});
    move({700, 55});
    up({700, 55});
    EXPECT_EQ(travelDuring(10), 0);
    expectEndlessRow();
}

TEST_F(ItemRow, OnlyTheEntryRollReportsItsEndAndAPausedRowStandsStill) {
    makeRow();
    int reports = 0;
    row->setPrepareReadySelector([&](DScrollLayer*) { ++reports; });
    row->prepRoll();
    EXPECT_NEAR(travelDuring(33), kScreenWidth, 0.1);
    row->prepRollBack();
    EXPECT_NEAR(travelDuring(63), -kScreenWidth, 0.1);
    // Both rolls have ended by now, each after one screen width, but only prepRoll calls the
    // selector.
    EXPECT_EQ(reports, 1);

    row->pauseScroll();
    row->roll(300, 1);
    const float before = row->getHeadPtr()->getPositionX();
    // The drag also lets frames pass, in which the roll started above would show if the pause did
    // not hold it.
    drag({300, 55}, {900, 55});
    EXPECT_EQ(row->getHeadPtr()->getPositionX(), before);
}

TEST_F(ItemRow, AWonItemGoesInAfterTheFirstThatIsWhollyInView) {
    makeRow();
    // Shifts the row slowly, so that it stands still when the item goes in.
    drag({600, 55}, {570, 55}, 30);
    writePicture(DScrollUtil::getIconProp(1, 4), 100, 90, kRed);
    const Vec2 place = row->addGiftItem(DScrollUtil::ItemType::Prop, 4);

    // The newest item is last in this list, although its place in the chain is further left.
    const DScrollItem* won = row->getItems().back();
    EXPECT_EQ(place, won->getPositionWorld());
    EXPECT_GE(won->getLeft()->getPosXLeft(), 0);
    EXPECT_LT(won->getLeft()->getLeft()->getPosXLeft(), 0);
    // The gap widens to hold the 100 wide item with the usual 60 on either side, 220 in all.
    EXPECT_NEAR(won->getRight()->getPosXLeft() - won->getLeft()->getPosXRight(), 60 + 100 + 60, 0.1);
}

class ItemRowWithFewIcons : public ItemRow, public WithParamInterface<int> {};

TEST_P(ItemRowWithFewIcons, StopsFillingAndStillScrolls) {
    makeRow(GetParam());
    // With up to two icons the row makes no clones and stays as short as the number of icons, even
    // empty.
    EXPECT_EQ(chain().size(), static_cast<size_t>(GetParam()));
    bool ready = false;
    row->setPrepareReadySelector([&](DScrollLayer*) { ready = true; });
    row->prepRoll();
    wait(0.6F);
    EXPECT_TRUE(ready);
    drag({1200, 55}, {100, 55});
    wait(1.5F);
    EXPECT_EQ(chain().size(), row->getItems().size());
}

INSTANTIATE_TEST_SUITE_P(Icons, ItemRowWithFewIcons, Values(0, 1, 2));

}  // namespace
