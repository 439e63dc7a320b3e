/*
 * Checks the small helpers that the game's scenes share: the current performer, saved numbers, the
 * loading poster, item paths, page names and the banner. GameUtil and Common keep state between
 * calls, so the order of calls within a test matters. The poster and banner tests run on a Stage,
 * the others need no scene.
 */
#include <gmock/gmock.h>

#include "engine/scene/RenderTexture.h"
#include "game/data/Common.h"
#include "game/data/DScrollUtil.h"
#include "game/data/GameUtil.h"
#include "tests/support/RecordingPlatform.h"
#include "tests/support/Stage.h"

namespace hollimo {
namespace {

TEST(GameUtilTest, TheCurrentPerformerIsClampedUntilItIsCleared) {
    GameUtil* game = GameUtil::getInstance();
    // The highest performer is 5, so 9 is stored as 5. Clearing puts it and the last game back to
    // 0.
    game->setGamePersonTag(9);
    EXPECT_EQ(game->getGamePersonTag(), 5);
    game->setLastGameIndex(3);
    game->gameUnFinishClearLastAllIndex();
    EXPECT_EQ(game->getGamePersonTag(), 0);
    EXPECT_EQ(game->getLastGameIndex(), 0);
}

TEST(GameUtilTest, AnAbsentKeyIsToldFromAnyStoredValue) {
    int value = 5;
    // Presence is told by the return value alone. An absent key leaves the output as it was, here
    // 5, and no stored number may pass for absence.
    EXPECT_FALSE(GameUtil::getXmlInt("key", value));
    EXPECT_EQ(value, 5);
    for (const int stored : {0, -9876, -6789}) {
        GameUtil::saveXmlInt("key", stored, false);
        EXPECT_TRUE(GameUtil::getXmlInt("key", value));
        EXPECT_EQ(value, stored);
    }
}

using PosterTest = Stage;

TEST_F(PosterTest, IsSavedWhereTheLoadingSceneLooks) {
    // A null poster is ignored and must not leave a file behind.
    GameUtil::saveLoadingAds(nullptr);
    EXPECT_FALSE(GameUtil::loadingAdsExist());

    auto* poster = create<RenderTexture>(8, 8);
    poster->clear({1, 0, 0, 1});
    GameUtil::saveLoadingAds(poster);
    EXPECT_TRUE(GameUtil::loadingAdsExist());
    // The file is looked for by its full path, so a change of the saving folder shows up here.
    const Image* saved = create<Image>(files.path("writable/Game/Advertisement/ads.png"));
    ASSERT_NE(saved, nullptr);
    EXPECT_THAT(saved->getPixel(4, 4), IsColor(255, 0, 0));
}

TEST(DScrollUtilTest, EveryKindOfItemHasItsFiles) {
    using enum DScrollUtil::ItemType;
    const std::string items = "game/P032_main/Items/";
    // A gift's path doesn't depend on the house.
    EXPECT_EQ(DScrollUtil::getIconFilePath(Gift, 1, 4), items + "Gift/004.png");
    EXPECT_EQ(DScrollUtil::getIconFilePath(Paper, 5, 3), items + "Paper/House005/Icon/001.png");
    EXPECT_EQ(DScrollUtil::getIconFilePath(Prop, 2, 10), items + "Prop/House002/Icon/010.png");
    // Props up to 10 lie in the folder of their house. Those above are shared by all houses and
    // counted from 1 again, so 13 is 003 and 16 is 006.
    EXPECT_EQ(DScrollUtil::getIconFilePath(Prop, 2, 13), items + "Prop/Util/Icon/003.png");
    EXPECT_EQ(DScrollUtil::getNormalProp(4, 7), items + "Prop/House004/Prop/007.png");
    EXPECT_EQ(DScrollUtil::getNormalProp(1, 16), items + "Prop/Util/Prop/006.png");
    // Prop 10 is no picture but a skeleton of its own for each house, hence the path without
    // extension.
    EXPECT_EQ(DScrollUtil::getNormalProp(3, 10), "game/skeleton/p032/soundbox1-5/soundbox3");
}

TEST(CommonTest, PageNamesAndNumbersMatch) {
    // Both directions are checked with each row, since page names are turned back into numbers.
    // Pages 8 and 10 don't follow the P and three digits pattern.
    for (const auto& [number, name] : {std::pair{4, "P004"}, {7, "P007"}, {8, "Main"}, {10, "QRTTest"}, {21, "P021"}}) {
        EXPECT_EQ(Common::getGameName(static_cast<GameNumber>(number)), name);
        EXPECT_EQ(Common::getGameNumber(name), number);
    }
    EXPECT_EQ(Common::getGameNumber(""), 0);
}

using BannerTest = Stage;

TEST_F(BannerTest, ComesBackWhereItWasLast) {
    // Has to exist before the first banner call, so that it receives the texts.
    RecordingPlatform platform;
    KVUtils::start();
    KVUtils::setAdsDisabled(false);
    Common::showAds(true);
    // Without an argument the banner repeats the last place, so the four calls give top, top,
    // bottom, bottom. The places differ in the third figure of the text, -1 and -2.
    Common::showAds();
    Common::showAds(false);
    Common::showAds();
    const auto atTop = testing::StartsWith("5,-2,-1,");
    const auto atBottom = testing::StartsWith("5,-2,-2,");
    EXPECT_THAT(platform.takeTexts(), testing::ElementsAre(atTop, atTop, atBottom, atBottom));
}

}  // namespace
}  // namespace hollimo
