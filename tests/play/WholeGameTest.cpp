/*
 * Plays the six mini-games for one house, pulls a wallpaper and a prop into its room, then starts
 * anew and checks that the house is as it was left. The two starts meet in the text of
 * describeHouse: the earlier day writes it to the file "diary", the next day compares its own with
 * it. The room must therefore be open whenever the house is described.
 */
#include <map>
#include <set>

#include "engine/core/Missing.h"
#include "engine/core/Text.h"
#include "engine/io/FileUtils.h"
#include "engine/text/Label.h"
#include "game/data/GameUtil.h"
#include "game/data/progress/DataManager.h"
#include "game/data/progress/RoleLevelData.h"
#include "game/home/props/PropInterface.h"
#include "tests/play/players/HousePlayer.h"
#include "tests/play/players/Players.h"
#include "tests/support/PlayThrough.h"

using namespace hollimo;

namespace {

constexpr int kHouse = 1;

struct WholeGame : PlayThrough, HousePlayer {
    DScrollItem* scrollToOwned(ItemType type) {
        return scrollUntil([&](const DScrollItem& item) { return item.getItemType() == type; });
    }

    /// What the child finds in the open house, in words.
    std::string describeHouse() const {
        // The casts to a reference throw std::bad_cast when a node is of another type, so a
        // changed scene can't slip through as an empty text.
        std::string text = "level " + dynamic_cast<Label&>(*find("levelButton/num")).getString();
        text += format(", %d stars", RoleLevelData::getInstance()->getOneHouseNumber(kHouse));
        text += ", wallpaper " + dynamic_cast<KVSprite&>(*find("bg_01", room)).getSpriteFileName();
        for (const Node* thing : room->getPropLayer()->getChildren()) {
            if (!dynamic_cast<const PropInterface*>(thing)) continue;
            text += format(", a prop at %.0f %.0f", thing->getPositionX(), thing->getPositionY());
        }
        // The sorted map and sets make the text independent of the order of items in the row, and
        // an item met twice counts once.
        std::map<ItemType, std::set<int>> inBar;
        for (const DScrollItem* item : findAllOf<DScrollItem>(&row()))
            inBar[item->getItemType()].insert(item->getItemIndex());
        return text + ", in the bar " + testing::PrintToString(inBar);
    }
};

TEST_F(WholeGame, SixGamesWinSixGiftsAndAllIsThereTheNextDay) {
    ASSERT_TRUE(onAnEarlierDay([&] {
        start();
        ASSERT_TRUE(followHint());
        for (int won = 0; const GameNumber game : kMiniGames) {
            SCOPED_TRACE(toInt(game));
            ASSERT_NO_FATAL_FAILURE(earnGift(kHouse, game));
            EXPECT_EQ(DataManager::getPaperPlusPropNumber(kHouse), ++won);
        }
        ASSERT_TRUE(enter(kHouse));
        for (const ItemType type : {ItemType::Paper, ItemType::Prop}) {
            // The index is read here because pullOut looks the item up again by type and index.
            const DScrollItem* item = scrollToOwned(type);
            ASSERT_TRUE(item && pullOut(type, item->getItemIndex(), {900, 350}));
        }
        look("evening");
        data.write("diary", describeHouse());
        EXPECT_THAT(getMissing(), testing::IsEmpty());
    }));

    start();
    ASSERT_TRUE(enter(kHouse));
    look("next-day");
    const Data diary = FileUtils::instance().getDataFromFile(data.path("diary"));
    EXPECT_EQ(describeHouse(), std::string(diary.begin(), diary.end()));
    EXPECT_THAT(describeHouse(), testing::HasSubstr("level 3, 12 stars"));
    // The place is the target given to pullOut the evening before.
    EXPECT_THAT(describeHouse(), testing::HasSubstr("a prop at 900 350"));
    EXPECT_EQ(DataManager::getPaperPlusPropNumber(kHouse), 6);
    EXPECT_TRUE(GameUtil::loadingAdsExist()) << "the poster";
}

}  // namespace
