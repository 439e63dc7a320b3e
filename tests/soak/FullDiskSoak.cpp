/*
 * Checks that a gift won while the disk has no room is saved once there is room again. The play
 * happens in an earlier process, where a ballast file fills the disk and its removal frees it; a
 * new launch in the test's own process then counts what was kept.
 */
#include <filesystem>
#include <fstream>

#include "game/data/progress/DataManager.h"
#include "tests/play/players/Monkey.h"
#include "tests/play/players/Players.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PlayThrough.h"

using namespace hollimo;
using namespace testing;

namespace {

/// Needs TMPDIR to be a small disk of its own, which tests/soak/run makes.
struct FullDisk : PlayThrough {
    // At most 64 MiB is accepted, because fillDisk() writes until a write fails.
    void SetUp() override { ASSERT_LE(std::filesystem::space(data.path()).capacity, 64U << 20); }

    void fillDisk() const {
        // Appending lets a second call top up a ballast that is already there, as when the disk
        // was full at launch.
        for (std::ofstream ballast(data.path("ballast"), std::ios::app); ballast;) ballast << std::string(4096, 'x');
    }
    void makeRoom() const { std::filesystem::remove(data.path("ballast")); }

    void launch() {
        ASSERT_NO_FATAL_FAILURE(start());
        ASSERT_TRUE(Monkey(driver, 1).findWayHome());
    }
    void winPoster() { earnGift(1, GameNumber::PosterStudio); }

    /// Wins a gift on the full disk and another when there is room again, after which both are saved.
    void playOnFullDisk(bool fullAtLaunch, int itemsBefore) {
        ASSERT_TRUE(onAnEarlierDay([&] {
            const LogCapture log;
            if (fullAtLaunch) fillDisk();
            ASSERT_NO_FATAL_FAILURE(launch());
            EXPECT_EQ(DataManager::getPaperPlusPropNumber(1), itemsBefore);
            fillDisk();
            ASSERT_NO_FATAL_FAILURE(winPoster());
            EXPECT_THAT(log.lines, Contains(HasSubstr("disk is full")));
            EXPECT_THAT(log.lines, Contains(HasSubstr("No space left")));
            makeRoom();
            winPoster();
        }));
        launch();
        // Both gifts must have survived the restart: a start with 1 item ends with 3.
        EXPECT_EQ(DataManager::getPaperPlusPropNumber(1), itemsBefore + 2);
    }
};

TEST_F(FullDisk, InTheMiddleOfPlay) {
    playOnFullDisk(false, 0);
}

TEST_F(FullDisk, AtTheVeryFirstStart) {
    playOnFullDisk(true, 0);
}

TEST_F(FullDisk, AtALaterStart) {
    ASSERT_TRUE(onAnEarlierDay([&] {
        launch();
        winPoster();
    }));
    playOnFullDisk(true, 1);
}

}  // namespace
