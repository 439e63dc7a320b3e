/*
 * Kills the game again and again on one data folder and checks that its progress does not shrink.
 * Each forked child compares what it loads with the counts in shared memory, then plays on and
 * updates them after every frame. The parent waits, kills and reaps it, and checks the files
 * before it forks the next. A last start in the parent checks what the final kill left.
 */
#include <csignal>
#include <filesystem>
#include <map>
#include <random>

#include <poll.h>
#include <sys/inotify.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/io/Image.h"
#include "game/data/progress/DataManager.h"
#include "game/data/progress/RoleLevelData.h"
#include "tests/play/players/Monkey.h"
#include "tests/play/players/Players.h"
#include "tests/support/PlayThrough.h"

using namespace hollimo;
namespace fs = std::filesystem;

namespace {

constexpr int kSeeds = 4, kKillsPerSeed = 50;

/// Counts that only grow, and that the game flushes in the frame in which they do.
struct Progress {
    int plays = 0, items = 0, stars = 0;

    static Progress now() {
        Progress sum;
        for (int house = GameUtil::kHouseMin; house <= GameUtil::kHouseMax; ++house) {
            sum.plays += GameData::getInstance()->getHouseValidPlayTimes(house);
            sum.items += DataManager::getPaperPlusPropNumber(house);
            sum.stars += RoleLevelData::getInstance()->getOneHouseNumber(house);
        }
        return sum;
    }
};

struct Kills : PlayThrough, testing::WithParamInterface<int> {
    /// In the process that is to be killed: checks what the last one has left, and plays on from there.
    void playUntilKilled(int seed) {
        start(kSquareScreen, seed);
        const Progress found = Progress::now();
        // At least, not equal: a kill can fall between the game's flush and the update of the
        // shared counts, which leaves more on disk than was noted.
        ASSERT_GE(found.plays, seen.plays);
        ASSERT_GE(found.items, seen.items);
        ASSERT_GE(found.stars, seen.stars);
        int wrapped = 0;
        for (int house = GameUtil::kHouseMin; house <= GameUtil::kHouseMax; ++house) {
            wrapped += GiftData::getInstance()->getGiftIndex(house) != 0;
        }
        ASSERT_EQ(found.items + wrapped, found.plays) << "every counted play has its item, in the box or in the house";
        seen = found;
        // A negative seed asks for the checks alone, as the parent does at the end.
        if (seed < 0) return;

        Monkey monkey(driver, seed);
        setFrameRunner([&] {
            driver.skipFrames(1);
            seen = Progress::now();
        });
        ASSERT_TRUE(monkey.findWayHome());
        for (int round = seed; !HasFailure(); ++round) {
            // The poster studio saves a picture, and the houses their snapshots.
            if (round % 2 == 0) monkey.maul(GameNumber::Houses, 600);
            // Round 6, for example, mauls the houses first, then earns a gift for house 2 in
            // kMiniGames[2]; round 7 goes straight to the poster studio for house 3.
            earnGift(1 + round % 5, round % 3 == 0 ? kMiniGames[round / 3 % 6] : GameNumber::PosterStudio);
        }
    }

    /// Waits until the game next writes to a file.
    void awaitWrite() const {
        pollfd watch{inotify_init(), POLLIN, 0};
        inotify_add_watch(watch.fd, data.path().c_str(), IN_MODIFY | IN_CREATE);
        std::error_code ignored;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(data.path(), ignored)) {
            // An inotify watch does not reach into subfolders, so each gets its own.
            if (entry.is_directory(ignored)) inotify_add_watch(watch.fd, entry.path().c_str(), IN_MODIFY | IN_CREATE);
        }
        // Gives up after five seconds, so the kill comes even if nothing is written.
        poll(&watch, 1, 5000);
        close(watch.fd);
    }

    int checkFiles() {
        int pictures = 0, temporaries = 0;
        std::map<fs::path, int> temporariesIn;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(data.path())) {
            const fs::path& path = entry.path();
            EXPECT_THAT(path.filename().string(), testing::Not(testing::HasSubstr("damaged")));
            if (path.extension() == ".tmp") {
                ++temporaries;
                ++temporariesIn[path.parent_path()];
            }
            if (path.extension() != ".png" && path.extension() != ".jpg") continue;
            // A picture that a kill had left half written would fail to load here.
            EXPECT_TRUE(makeRef<Image>(path.string())) << path;
            ++pictures;
        }
        // The next write in its folder removes what a kill left, so only the writes that were under way remain.
        for (const auto& [folder, count] : temporariesIn) EXPECT_LE(count, 2) << folder;
        mostTemporaries = std::max(mostTemporaries, temporaries);
        return pictures;
    }

    int mostTemporaries = 0;
    /// Shared with the processes that play.
    Progress& seen =
        *new (mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Progress;
};

TEST_P(Kills, LoseNothingThatWasFlushed) {
    std::mt19937 dice(GetParam());
    int pictures = 0;
    for (int count = 0; count < kKillsPerSeed; ++count) {
        SCOPED_TRACE(count);
        // Keeps the child from printing the parent's buffered output a second time.
        std::fflush(nullptr);
        const pid_t game = fork();
        if (game == 0) {
            // No two children share a seed: parameter 2 and count 7 give 107.
            playUntilKilled(GetParam() * kKillsPerSeed + count);
            std::fflush(nullptr);
            // Reached only when the play ends by itself, which the parent tells from a kill by the
            // missing signal.
            _exit(1);
        }
        // Up to six seconds, so kills also land during the start and its checks.
        usleep(dice() % 6'000'000);
        // Chance alone would seldom hit the moments that matter.
        if (count % 2 == 0) awaitWrite();
        kill(game, SIGKILL);
        int status = 0;
        // The child must be gone before the files are checked and the next one starts on the same
        // folder.
        waitpid(game, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "it ended by itself";
        pictures += checkFiles();
    }
    playUntilKilled(-1);
    std::printf("figure: %d kills, %d pictures read, at most %d temporaries left; kept %d plays, %d items, %d stars\n",
                kKillsPerSeed, pictures, mostTemporaries, seen.plays, seen.items, seen.stars);
}

INSTANTIATE_TEST_SUITE_P(Seed, Kills, testing::Range(0, kSeeds));

}  // namespace
