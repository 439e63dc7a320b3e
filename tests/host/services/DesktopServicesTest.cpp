/*
 * Checks what the game's platform calls do on a desktop: saving photos, temporary files, lists of
 * files, questions, notices and the user's folders. The fixture creates DesktopServices with
 * callbacks that record notices and message boxes, and then starts KVUtils, through which the
 * tests make their calls. Answers to questions come with the frames of the game, so a test lets
 * some pass before it looks at them. The GameFolders test needs no services and works through
 * environment variables.
 */
#include <filesystem>

#include "engine/scene/Director.h"
#include "framework/platform/KVUtils.h"
#include "host/services/DesktopServices.h"
#include "host/services/GameFolders.h"
#include "tests/support/Stage.h"

using namespace hollimo;
using namespace testing;
namespace fs = std::filesystem;

namespace {

class DesktopServicesTest : public Stage {
protected:
    DesktopServicesTest() {
        host::DesktopServices::Setup setup;
        setup.picturesFolder = files.path("pictures");
        setup.showNotice = [this](const std::string& text) { notices.push_back(text); };
        // The reply is always 1, which a question's callback then receives as its result.
        setup.showMessageBox = [this](const host::MessageBox& shown) {
            box = shown;
            return 1;
        };
        services.emplace(setup);
        KVUtils::start();
    }

    std::vector<std::string> notices;
    host::MessageBox box;
    // The last member, so it is destroyed first: its callbacks write to notices and box. As an
    // optional it can also be ended in the middle of a test.
    std::optional<host::DesktopServices> services;
};

TEST_F(DesktopServicesTest, PhotosGoIntoAnAlbumThatCannotLeaveThePicturesFolder) {
    KVUtils::captureScreen(scene, false);
    EXPECT_TRUE(KVUtils::saveLastScreenShotToSystemAlbum("Hollimo", true, false));
    EXPECT_TRUE(fs::exists(files.path("pictures/Hollimo/Hollimo" + KVUtils::getSystemYMDHMS() + ".jpg")));
    EXPECT_THAT(notices, SizeIs(1));

    // Steps upwards are dropped from the name, so ../../up stays inside as up, and .. alone is the
    // pictures folder itself.
    EXPECT_EQ(KVUtils::callaction_retstr(PlatformAction::AlbumFolder, "../../up"), files.path("pictures/up/"));
    EXPECT_EQ(KVUtils::callaction_retstr(PlatformAction::AlbumFolder, ".."), files.path("pictures/"));
}

TEST_F(DesktopServicesTest, TheTemporaryFolderIsPrivateAndGoesAtTheEnd) {
    const std::string folder = KVUtils::getTemporaryFolderPath();
    EXPECT_THAT(folder, EndsWith("/"));
    EXPECT_EQ(KVUtils::getTemporaryFolderPath(), folder);
    // The owner may do everything and nobody else anything; one further permission would fail
    // this.
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);

    // The folder isn't empty when the services end, so its contents have to go with it.
    EXPECT_TRUE(KVUtils::copyFile(files.write("shot", "pixels"), folder + "screenshot.png"));
    services.reset();
    EXPECT_FALSE(fs::exists(folder));
}

TEST_F(DesktopServicesTest, ListsTheFilesOfAFolder) {
    // The slash makes sub.png a folder; in spite of its ending it must not be listed, and neither
    // must the hidden file.
    for (const char* name : {"b.png", "a.png", ".hidden.png", "c.txt", "sub.png/d.png"}) {
        files.write(std::string("pen/") + name, "");
    }
    std::vector<std::string> paths;
    // Each call appends to the same list, sorted by name. The paths begin as the folder was given,
    // relative for pen and full for the second call, and a missing folder adds nothing.
    KVUtils::getFolderFiles("pen", paths, ".png");
    KVUtils::getFolderFiles(files.path("pen"), paths, ".txt");
    KVUtils::getFolderFiles("missing", paths, "");
    EXPECT_THAT(paths, ElementsAre("pen/a.png", "pen/b.png", files.path("pen/c.txt")));
}

TEST_F(DesktopServicesTest, QuestionsAndVideosAreAnsweredOnTheNextFrame) {
    std::vector<int> results;
    const auto note = [&](int result, const char*) { results.push_back(result); };
    KVUtils::showMessage3Button("", "Which?", "A", "B", "C", 0, note);
    EXPECT_THAT(box, FieldsAre("", "Which?", ElementsAre("A", "B", "C")));
    frames();
    KVUtils::showMessageYesNo("Title", "Sure?", 0, note);
    EXPECT_THAT(box, FieldsAre("Title", "Sure?", SizeIs(2)));
    frames();
    KVUtils::playVideo("movie.mp4", note, "", {}, {});
    frames();
    // Both questions pass on the 1 from the message box, while the video reports 0.
    EXPECT_THAT(results, ElementsAre(1, 1, 0));
}

TEST_F(DesktopServicesTest, OnlyWhatSomebodyAskedForGetsANotice) {
    // These four calls must stay silent, while the four further down leave one notice each, in
    // their order.
    KVUtils::showAds("id", '5', -2, -1, 0, 0, KVAlignment::Center, {});
    KVUtils::showChartboost(KVChartboostLocation::Startup);
    KVUtils::checkRatingOnStartup("", "", "url", false);
    KVUtils::umengEvent0("gameIn");
    EXPECT_THAT(notices, IsEmpty());
    EXPECT_FALSE(KVUtils::isAdsReallyVisible() || KVUtils::isMoreGameEnabled() || KVUtils::isNetworkAvailable());
    EXPECT_GT(KVUtils::getSystemUptime(), 0);
    EXPECT_THAT(KVUtils::getDeviceOSFullname(), StartsWith("Linux"));

    KVUtils::sendEMail("a", "b", "c", "d");
    KVUtils::sharePhoto("path", "", "");
    KVUtils::promptForRating("", "", "url", false);
    KVUtils::showForParentDialog("id", "url");
    EXPECT_THAT(notices,
                ElementsAre(HasSubstr("mail"), HasSubstr("sharing"), HasSubstr("rating"), HasSubstr("parents")));

    // Checked before the call as well, so that the end is known to come from Exit.
    EXPECT_FALSE(Director::instance().hasEnded());
    KVUtils::callaction_void(PlatformAction::Exit);
    EXPECT_TRUE(Director::instance().hasEnded());
}

TEST(GameFolders, TheUsersFoldersFollowTheDesktopsSettings) {
    const TemporaryFolder home;
    setenv("HOME", home.path().c_str(), 1);
    // A relative path is ignored, so the data folder falls back to .local/share below HOME. With
    // XDG_CONFIG_HOME unset, the settings are looked for in .config there.
    setenv("XDG_DATA_HOME", "relative/counts/as/unset", 1);
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(host::GameFolders::getDefaultDataFolder(), home.path(".local/share/hollimo/"));
    EXPECT_EQ(host::GameFolders::getPicturesFolder(), home.path("Pictures/"));

    setenv("XDG_DATA_HOME", "/data", 1);
    // $HOME in the file stands for the home folder, the line for music must not be taken for the
    // one for pictures, and a name outside ASCII comes through unchanged.
    home.write(".config/user-dirs.dirs", "XDG_MUSIC_DIR=\"$HOME/音乐\"\nXDG_PICTURES_DIR=\"$HOME/图片\"\n");
    EXPECT_EQ(host::GameFolders::getDefaultDataFolder(), "/data/hollimo/");
    EXPECT_EQ(host::GameFolders::getPicturesFolder(), home.path("图片/"));
}

}  // namespace
