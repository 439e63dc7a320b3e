/*
 * Tests the game against one spoilt asset file at a time, either removed or cut to half its size
 * in a private copy of the pack. The list of harms supplies the test parameters. For a missing
 * file, a forked child first plays with the pack whole to learn whether the file gets opened; only
 * then is the copy harmed and played in another process. Both plays take their page, house and
 * luck from the file's name, which makes them comparable.
 */
#include <filesystem>
#include <random>

#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/scene/Director.h"
#include "game/data/progress/DataManager.h"
#include "game/home/page/MainTeachManager.h"
#include "tests/play/players/HousePlayer.h"
#include "tests/play/players/Monkey.h"
#include "tests/play/players/Players.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PlayThrough.h"

using namespace hollimo;
using namespace testing;
namespace fs = std::filesystem;

namespace {

struct Harm {
    std::string file;
    bool missing;
};

void PrintTo(const Harm& harm, std::ostream* out) {
    *out << harm.file << (harm.missing ? " missing" : " cut short");
}

/// Every layout, skeleton, atlas, table and font, and a fifth of the rest; in no order, so that any part of the list
/// is a fair sample.
std::vector<Harm> listHarms() {
    const std::string pack = host::GameFolders::getDefaultAssetsFolder();
    std::vector<Harm> harms;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(pack)) {
        const std::string file = entry.path().lexically_relative(pack), type = entry.path().extension();
        const size_t luck = std::hash<std::string>()(file);
        const bool isPlentiful = type == ".png" || type == ".mp3" || type == ".plist";
        // One hash decides both questions from different digits. Of the plentiful types, 10 and 15
        // are kept as multiples of 5; 10 / 5 is even, so that file goes missing, and 15 / 5 is
        // odd, so that one is cut short.
        if (entry.is_regular_file() && (!isPlentiful || luck % 5 == 0)) harms.push_back({file, luck / 5 % 2 == 0});
    }
    // Directory order is unspecified, and tests are named by their index in this list. Sorting
    // before a shuffle with the default seed gives the same index to the same file in each process
    // that runs one test.
    std::ranges::sort(harms, {}, &Harm::file);
    std::ranges::shuffle(harms, std::mt19937());
    return harms;
}

/// The digit after the first of these words in the file's name; 0 without one.
int numberAfter(std::string file, std::initializer_list<std::string_view> words) {
    std::ranges::transform(file, file.begin(), [](unsigned char letter) { return std::tolower(letter); });
    for (const std::string_view word : words) {
        const size_t at = file.rfind(word);
        // The last occurrence of a word counts, and earlier words win over later ones: "p00" finds
        // 1 in "p001/a.png". A word at the very end meets the terminating null, which is no digit.
        if (at != file.npos && std::isdigit(file[at + word.size()])) return file[at + word.size()] - '0';
    }
    return 0;
}

/// Whether a file is opened, by whichever reader, while this lives.
class OpenWatch {
public:
    explicit OpenWatch(const std::string& path) : m_watch(inotify_init1(IN_NONBLOCK)) {
        // The file must exist by now. For a missing one no watch is set, and wasOpened() stays
        // false.
        inotify_add_watch(m_watch, path.c_str(), IN_OPEN);
    }
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;
    ~OpenWatch() { close(m_watch); }

    bool wasOpened() const {
        alignas(inotify_event) char events[4096];
        // With nothing queued the non-blocking read fails at once, which means no. Reading also
        // takes the events off the queue, so ask once.
        return read(m_watch, events, sizeof events) > 0;
    }

private:
    int m_watch;
};

struct Damage : PlayThrough, WithParamInterface<Harm> {
    void copyPack() {
        // The copy has to come before assetsFolder is redirected, as that still names the source
        // here.
        fs::copy(assetsFolder, pack.path(), fs::copy_options::recursive);
        assetsFolder = pack.path();
    }

    void harm(const Harm& harm) const {
        if (harm.missing) {
            fs::remove(pack.path(harm.file));
        } else {
            fs::resize_file(pack.path(harm.file), fs::file_size(pack.path(harm.file)) / 2);
        }
    }

    /// Plays with the pack whole, and tells whether that opens the file. Up to that moment the play is the same as
    /// the one without the file, so this tells whether that one asks for it.
    bool isOpenedWhenWhole(const std::string& file) {
        // Output still buffered at the fork would be printed by both processes.
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            // A hang ends in SIGALRM after 400 seconds, which the parent counts as not opened.
            alarm(400);
            const OpenWatch watch(pack.path(file));
            sitAt(driver);
            if (driver.start({.dataFolder = data.path(), .assetsFolder = assetsFolder})) play(file);
            std::fflush(nullptr);
            // The exit code carries the answer, 0 for opened. _exit skips the fixture's
            // destructors, which belong to the parent.
            _exit(watch.wasOpened() ? 0 : 1);
        }
        int status = 1;
        const bool opened = waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        // The trial has left saved data behind; the real play must start from an empty folder, as
        // the trial did.
        fs::remove_all(data.path());
        fs::create_directories(data.path());
        return opened;
    }

    /// Goes through the page that the file's name points to, and gives the outcome in a word.
    const char* play(const std::string& file) {
        // Stands in where the name gives no house or page: a luck of 17 leads to house 1 + 17 % 5
        // = 3 and page 1 + 17 % 6 = 6.
        const int luck = static_cast<int>(std::hash<std::string>()(file) % 30);
        const int owner = numberAfter(file, {"house00", "role0", "soundbox"}), game = numberAfter(file, {"p00"});
        const int house = owner >= 1 && owner <= 5 ? owner : 1 + luck % 5;
        const bool isOfHouses = numberAfter(file, {"p03"}) == 2;

        Monkey monkey(driver, luck);
        const bool done = monkey.attempt(30'000, [&] {
            if (isOfHouses) return visitFurnishedHouse(house);
            MainTeachManager::setIsTeach(true);
            const int page = numberAfter(file, {"p02"}) == 1 ? toInt(GameNumber::Dress) : game ? game : 1 + luck % 6;
            ASSERT_TRUE(driver.gotoPage(page, house) && waitForPage(page));
            if (page != toInt(GameNumber::Dress)) winGame(GameNumber{page});
        });
        if (Director::instance().hasFailed()) return "ended";
        monkey.hammerPage(done ? 400 : 3000, false);
        if (monkey.findWayHome()) return done ? "played" : "left";
        if (Director::instance().hasFailed()) return "ended";
        ADD_FAILURE() << "a dead end on page " << currentPage();
        return "stuck";
    }

    void visitFurnishedHouse(int house) {
        for (int play = 0; play < 18; ++play) {
            // Eighteen rounds go through games 1 to 6 three times, each after opening the gift of
            // the round before.
            DataManager::openOneHouseGift(house);
            DataManager::gameFinsih(house, 1 + play % 6, 3);
        }
        HousePlayer child;
        ASSERT_TRUE(child.followHint() && child.enter(house) && child.collectStars());
        ASSERT_TRUE(child.pullOut(DScrollUtil::ItemType::Prop, DScrollUtil::kSoundBoxProp, {800, 300}));
    }

    TemporaryFolder pack;
};

TEST_P(Damage, NeitherCrashesNorHangs) {
    const std::string& file = GetParam().file;
    copyPack();
    // Only a missing file needs the trial, since one cut short still exists and can be watched
    // during the play itself.
    const bool isAskedFor = GetParam().missing && isOpenedWhenWhole(file);
    harm(GetParam());
    // In a process of its own, where it is no failure that files are missed.
    EXPECT_TRUE(onAnEarlierDay([&] {
        alarm(400);
        const LogCapture log;
        const OpenWatch watch(pack.path(file));
        const std::string name = fs::path(file).stem();
        sitAt(driver);
        const bool started = driver.start({.dataFolder = data.path(), .assetsFolder = assetsFolder});
        const std::string outcome = started ? play(file) : "refused";
        const bool named = Matches(Contains(HasSubstr(name)))(log.lines);
        const bool isRead = isAskedFor || watch.wasOpened();
        for (const std::string& line : log.lines) std::printf("log: %s\n", line.c_str());
        // A play that ended in failure must have logged the file's stem, and a refused start must
        // name it in its error. Other outcomes may pass without a word in the log.
        EXPECT_TRUE(named || outcome != "ended");
        EXPECT_TRUE(started || driver.getError().find(name) != std::string::npos) << driver.getError();
        std::printf("figure: %s, %s: %s\n", outcome.c_str(),
                    named    ? "logged"
                    : isRead ? "silent"
                             : "unread",
                    PrintToString(GetParam()).c_str());
    }));
}

INSTANTIATE_TEST_SUITE_P(File, Damage, ValuesIn(listHarms()));

}  // namespace
