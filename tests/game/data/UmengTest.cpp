/*
 * Checks the texts that Umeng hands to the platform for finished games and milestones, with a
 * recording platform and a simulated clock.
 */
#include <gmock/gmock.h>

#include "engine/core/Clock.h"
#include "engine/io/KeyValueStore.h"
#include "game/data/Umeng.h"
#include "tests/support/RecordingPlatform.h"

namespace hollimo {
namespace {

using testing::ElementsAre;

TEST(UmengTest, FinishedGamesAreReportedWithTheirCountAndDay) {
    RecordingPlatform platform;
    // The clock is set in milliseconds, here to noon of the day.
    Clock::simulate(Umeng::intToTime(20240228) * 1000 + 12 * 3600 * 1000);
    Umeng::gameFinish(GameNumber::MatchThree, 3);
    EXPECT_THAT(platform.takeTexts(),
                ElementsAre("gameFinish,P006_match", "gameWin,P006_match", "p006_heart,heart3", "gameTime,day0_time1"));
    EXPECT_EQ(KeyValueStore::instance().getInt("firstGameDay"), 20240228);

    // Leads over the leap day to 2 March. Subtracting the dates as numbers would give 74 instead
    // of 3 days.
    Clock::advance(3 * 86400);
    Umeng::gameIn(GameNumber::Houses);
    Umeng::gameFinish(GameNumber::MatchThree, 0);
    EXPECT_THAT(platform.takeTexts(), ElementsAre("gameFinish,P006_match", "gameTime,day3_time2"));
}

TEST(UmengTest, MilestonesAreSentOnce) {
    RecordingPlatform platform;
    // The second pass repeats the same calls and must add no text; the saved flag checked below
    // remembers what was sent.
    for (int time = 0; time < 2; ++time) {
        Umeng::sendDecoNumber(2, 5);
        Umeng::sendLevelUp(1, 1);
        Umeng::sendLevelUp(1, 3);
        Umeng::sendLevelUp(9, 4);
    }
    EXPECT_THAT(platform.takeTexts(), ElementsAre("deco,Judy_deco05", "level,Bella_level03"));
    EXPECT_TRUE(KeyValueStore::instance().getBool("Umeng_Judy_deco05"));
}

}  // namespace
}  // namespace hollimo
