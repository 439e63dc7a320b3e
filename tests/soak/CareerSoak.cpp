/*
 * Plays the mini games in turn for one house until its level reaches nine, checking after each
 * gift that the house's item count and full flag agree with the number of plays.
 */
#include "game/data/progress/DataManager.h"
#include "game/data/progress/RoleLevelData.h"
#include "tests/play/players/HousePlayer.h"
#include "tests/play/players/Players.h"
#include "tests/support/PlayThrough.h"

using namespace hollimo;

namespace {

struct Career : PlayThrough, HousePlayer {};

TEST_F(Career, EighteenPlaysFillAHouseAndMoreLeadToLevelNine) {
    constexpr int kHouse = 2, kPlaysToFill = 18, kTopLevel = 9;
    start();
    ASSERT_TRUE(followHint());

    int plays = 0;
    while (RoleLevelData::getInstance()->getOneHouseLv(kHouse) < kTopLevel) {
        SCOPED_TRACE(plays);
        ASSERT_LT(plays, 100);
        ASSERT_NO_FATAL_FAILURE(earnGift(kHouse, kMiniGames[plays++ % std::size(kMiniGames)]));
        // Each play adds one item until the 18th; from then on the count stays, so it is 18 after
        // 20 plays too.
        ASSERT_EQ(DataManager::getPaperPlusPropNumber(kHouse), std::min(plays, kPlaysToFill));
        ASSERT_EQ(DataManager::hasAllPropAndPaper(kHouse), plays >= kPlaysToFill);
    }
    EXPECT_GE(plays, kPlaysToFill);
    std::printf("figure: level 9 after %d plays\n", plays);
}

}  // namespace
