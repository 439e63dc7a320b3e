#include "engine/core/Text.h"
#include "tests/play/players/Monkey.h"
#include "tests/support/PlayThrough.h"

using namespace hollimo;

namespace {

constexpr int kSeeds = 40;

/// In a house the monkey soon hits an invitation, so frames there cost a journey every few seconds.
constexpr int shareOf(int page) {
    return page == toInt(GameNumber::Houses) ? 2400 : 6800;
}

/// Each seed hammers each of the eight pages for its share: two million frames in all.
struct LongMonkey : PlayThrough, testing::WithParamInterface<int> {};

TEST_P(LongMonkey, BreaksNothingOnAnyPage) {
    const int seed = GetParam();
    start(seed % 3 == 0 ? kSquareScreen : kWideScreen, seed);
    Monkey monkey(driver, seed);
    const auto countOn = [&](int page) {
        const auto found = monkey.getHammeredFrames().find(page);
        return found == monkey.getHammeredFrames().end() ? 0 : found->second;
    };

    std::string figures;
    for (int page = toInt(GameNumber::HairSalon); page <= toInt(GameNumber::Houses); ++page) {
        while (countOn(page) < shareOf(page)) {
            ASSERT_NO_FATAL_FAILURE(monkey.maul(GameNumber{page}, shareOf(page) - countOn(page)));
        }
        figures += engine::format(" %d", countOn(page));
    }
    std::printf("figure: seed %d hammered the loading scene and each page for frames: %d%s\n", seed, countOn(0),
                figures.c_str());
}

INSTANTIATE_TEST_SUITE_P(Seed, LongMonkey, testing::Range(0, kSeeds));

}  // namespace
