/*
 * Plays games through DataManager and checks which gifts come out, how plays are counted, what is
 * reported and what stays saved. Finishing a game puts a gift in the house's box, and opening it
 * moves the item into the house; a waiting gift keeps further plays from counting, so the two
 * calls have to alternate. The shared data objects and the KeyValueStore carry the progress
 * between calls. The last test does the same in a forked child and reads its folder after killing
 * it.
 */
#include <algorithm>
#include <csignal>
#include <random>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/io/KeyValueStore.h"
#include "game/data/progress/DataManager.h"
#include "tests/support/RecordingPlatform.h"
#include "tests/support/TemporaryFolder.h"

namespace hollimo {
namespace {

using testing::ElementsAre;

const GiftStruct& giftOf(int house) {
    return *GiftData::getInstance()->getOneHouseData(house);
}

// Six games three times each are the eighteen plays that fill a house, in an order that the seed
// fixes.
std::vector<int> shuffledPlays(unsigned seed) {
    std::vector<int> games = {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6};
    std::ranges::shuffle(games, std::mt19937(seed));
    return games;
}

void playAndOpen(int house, int game) {
    DataManager::gameFinsih(house, game, 3);
    DataManager::openOneHouseGift(house);
}

/// Checks each gift against the rules on the way.
void fillHouse(int house, const std::vector<int>& games) {
    for (const int game : games) {
        // Both totals are read before the play, because the rules below depend on what the house
        // held when the gift was chosen.
        const int owned = DataManager::getPaperPlusPropNumber(house);
        const int papers = PaperData::getInstance()->getOneHouseTotal(house);
        DataManager::gameFinsih(house, game, 2);

        const GiftStruct& gift = giftOf(house);
        // The count already includes this play, so 3 means the game's third one; game 4 then gives
        // number 14.
        if (GameData::getInstance()->getGamePlayTimes(house, game) == 3) {
            EXPECT_EQ(gift.getGiftIndex(), 10 + game);
        } else if (papers == 0 || (papers == 1 && owned >= 9)) {
            // The first paper comes while none is owned, the second once nine items are, unless
            // the play is some game's third.
            EXPECT_EQ(gift.getGiftType(), DataUtil::kGiftTypePaper);
        } else if (gift.getGiftIndex() == 10) {
            for (int prop = 1; prop < 10; ++prop) EXPECT_TRUE(PropData::getInstance()->hasData(house, prop));
        } else {
            EXPECT_EQ(gift.getGiftType(), DataUtil::kGiftTypeProp);
        }
        DataManager::openOneHouseGift(house);
        ASSERT_EQ(DataManager::getPaperPlusPropNumber(house), owned + 1);
    }
}

TEST(RewardsTest, EighteenPlaysInAnyOrderGiveEighteenItems) {
    for (unsigned seed = 0; seed < 200; ++seed) {
        SCOPED_TRACE(seed);
        // Progress lives in the store and in the shared objects, so both are reset. Otherwise seed
        // 5 would find house 1 still full from seed 0.
        for (const auto& [key, value] : KeyValueStore::instance().getValues()) KeyValueStore::instance().setInt(key, 0);
        *GameData::getInstance() = {};
        *PaperData::getInstance() = {};
        *PropData::getInstance() = {};

        const int house = 1 + seed % 5;
        fillHouse(house, shuffledPlays(seed));
        // New objects are asked instead of the shared ones that took the plays. The six third
        // plays give props 11 to 16, the other twelve give 2 papers and props 1 to 10.
        ASSERT_EQ(PaperData().getOneHouseTotal(house), 2);
        ASSERT_EQ(PropData().getOneHouseTotal(house), 16);
    }
}

TEST(RewardsTest, APlayCountsOnlyWithAScoreAndWithNoGiftWaiting) {
    DataManager::gameFinsih(1, 3, 0);
    DataManager::gameFinsih(1, 3, 4);
    EXPECT_TRUE(KeyValueStore::instance().getValues().empty());

    DataManager::gameFinsih(1, 3, 2);
    const StoredValues saved = KeyValueStore::instance().getValues();
    DataManager::gameFinsih(1, 4, 3);
    EXPECT_EQ(KeyValueStore::instance().getValues(), saved);
}

TEST(RewardsTest, AfterThreePlaysAGameIsAStarAndGivesStarsOnly) {
    for (int play = 0; play < 5; ++play) playAndOpen(1, 4);
    // The earlier plays scored 3, so a level of 2 can only come from this sixth one. The play
    // count has stopped at 4 by then.
    DataManager::gameFinsih(1, 4, 2);
    EXPECT_EQ(giftOf(1).getGiftLevel(), 2);
    EXPECT_EQ(giftOf(1).getGiftType(), DataUtil::kGiftTypeNone);
    EXPECT_EQ(DataManager::getPaperPlusPropNumber(1), 3);
    EXPECT_EQ(GameData::getInstance()->getGamePlayTimes(1, 4), 4);

    std::vector<int> games;
    GameData::getInstance()->getStar(1, games);
    EXPECT_THAT(games, ElementsAre(4));
    // The vector still holds the 4 from getStar, so getGift has to replace the contents and not
    // add to them.
    GameData::getInstance()->getGift(1, games);
    EXPECT_THAT(games, ElementsAre(1, 2, 3, 5, 6));
}

TEST(RewardsTest, ACountedPlayWithNoItemLeftStillGivesItsStars) {
    // Covers the ordinary props 1 to 9, number 10, and number 11, which is the gift for the third
    // play of game 1.
    for (int number = 1; number <= 11; ++number) {
        KeyValueStore::instance().setInt(DataUtil::getPropLocationXmlKey(1, number), 1);
        KeyValueStore::instance().setInt(DataUtil::getPaperLocationXmlKey(1, number), 1);
    }
    for (int play = 1; play <= 3; ++play) {  // Two without an ordinary prop left, and one whose badge is owned.
        DataManager::gameFinsih(1, 1, 3);
        EXPECT_EQ(GameData::getInstance()->getGamePlayTimes(1, 1), play);
        EXPECT_EQ(giftOf(1).getGiftLevel(), 3);
        EXPECT_EQ(giftOf(1).getGiftIndex(), 0);
        DataManager::openOneHouseGift(1);
    }
}

TEST(RewardsTest, FullHousesAreReportedOnce) {
    RecordingPlatform platform;
    // House 2 goes before house 1 to show that filling it alone reports nothing.
    for (const int house : {2, 1, 3, 4, 5}) {
        for (const int game : shuffledPlays(house)) playAndOpen(house, game);
        playAndOpen(house, 1);
        if (house == 1) {
            EXPECT_THAT(platform.takeTexts(), ElementsAre("defaultDecoAll"));
        }
    }
    EXPECT_THAT(platform.takeTexts(), ElementsAre("decoAll"));
}

/// Plays on in another process from where the folder stands, and kills it after a moment.
void playUntilKilled(const std::string& folder, int microseconds) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        KeyValueStore::instance().open(folder);
        // The parent's read ends when this last write end closes, so its delay starts only once
        // the store is open.
        close(ready[1]);
        for (int house = 1; house <= 5; ++house) {
            for (const int game : shuffledPlays(house)) {
                // A play beyond the third can raise the count without giving an item, which would
                // upset the tally of items against plays.
                if (GameData::getInstance()->getOneHouseOneGameIsUseful(house, game)) playAndOpen(house, game);
            }
        }
        _exit(0);
    }
    // The parent's own copy must go first, or the read below would never see the end of the pipe.
    close(ready[1]);
    char nothing = 0;
    EXPECT_EQ(read(ready[0], &nothing, 1), 0);
    close(ready[0]);
    usleep(microseconds);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

TEST(RewardsTest, AKillAtAnyMomentLeavesEachItemEitherInItsBoxOrInTheHouse) {
    const TemporaryFolder folder;
    int plays = 0;
    // Each round goes on from the folder the last one left, with delays growing from 0 to 1443
    // microseconds over the first 40 rounds. More rounds follow only while no play has been saved.
    for (int round = 0; round < 40 || (plays == 0 && round < 400); ++round) {
        playUntilKilled(folder.path(), round * 37);

        KeyValueStore saved;
        ASSERT_EQ(saved.open(folder.path()), KeyValueStore::OpenResult::Opened);
        int items = 0;
        plays = 0;
        for (const auto& [key, value] : saved.getValues()) {
            if (key.ends_with("PlayTimes")) plays += saved.getInt(key);
            // An item counts once as placed or once as waiting: 7 plays with 6 gifts opened give 6
            // + 1. One lost or held twice would break the equality.
            if (key.ends_with("Location") || key.ends_with("GiftIndex")) items += saved.getInt(key) != 0;
        }
        ASSERT_EQ(items, plays) << "in round " << round;
    }
    EXPECT_GT(plays, 0);
}

}  // namespace
}  // namespace hollimo
