/*
 * Lets a Monkey loose on the pages from HairSalon to Houses, one fresh start per page, with the
 * page number also given to Monkey itself.
 */
#include "tests/play/players/Monkey.h"
#include "tests/support/PlayThrough.h"

using namespace hollimo;

namespace {

/// The short run; tests/soak/run has the long one.
struct MonkeyOnPage : PlayThrough, testing::WithParamInterface<int> {};

TEST_P(MonkeyOnPage, BreaksNothingAndFindsTheWayHome) {
    start();
    Monkey(driver, GetParam()).maul(GameNumber{GetParam()}, 2000);
}

// The + 1 takes in Houses, as Range leaves out its end.
INSTANTIATE_TEST_SUITE_P(Every, MonkeyOnPage,
                         testing::Range(toInt(GameNumber::HairSalon), toInt(GameNumber::Houses) + 1));

}  // namespace
