/*
 * Checks the traffic between KVUtils and the platform in both directions. FakePlatform records
 * what is sent as an action number and its text, with "?" after the number of a question and "#"
 * before a request's own number, and it answers questions from its answers map. Tests call a
 * KVUtils function and then compare takeSent(), which also empties the record for the next step.
 * The fixture calls K::start() first, because some actions are refused before it.
 */
#include "engine/io/FileUtils.h"
#include "engine/io/KeyValueStore.h"
#include "engine/scene/View.h"
#include "framework/platform/KVUtils.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/Stage.h"

using namespace hollimo;
using namespace testing;

namespace {

using K = KVUtils;
constexpr auto kResume = KVChartboostLocation::Resume;

/// Two pixels to a unit, with 100 pixels of the design area cut off at each side.
class PlatformActions : public Stage {
protected:
    // The scale is the larger of 400 / 300 and 300 / 150, so 2. The design area is then 600 pixels
    // wide on a screen of 400, which leaves 100 outside at each side.
    PlatformActions() : Stage({400, 300}) {
        View::instance().setDesignSize({300, 150});
        K::start();
    }

    // Members are built before the constructor's body runs, so the fake is in place when
    // K::start() is called.
    FakePlatform platform;
};

TEST_F(PlatformActions, DataTextsAreWhatTheJavaSideReads) {
    // The operations are plain function pointers, so the lambdas cannot capture anything. Empty
    // arguments keep their separators in the expected texts, since the reader finds fields by
    // position.
    const std::pair<void (*)(), const char*> cases[] = {
        {[] { K::openPromotionURL("u"); }, "1 u"},
        {[] { K::sendEMail("a", "", "c", ""); }, "2 a||c|"},
        {[] { K::showMessageYesNo("t", "x", 5, {}); }, "3#5 t|x"},
        {[] { K::sharePhoto("path", "", "app"); }, "8 app|path|"},
        {[] { K::richSharePhoto("a", "b", "c", "d"); }, "8 |a|b"},
        {[] { K::showAds("id", '5', -2, -1, 0, -1, KVAlignment::Center, {}); }, "12 5,-2,-1,0,-1,id,0,0"},
        {[] {
             // Here x becomes 0 * 2 - 100 = -100 and y becomes 10 * 2 = 20. The offset is cut to
             // whole units before it is doubled, so 1.9 gives 2 and not 3. Negative positions and
             // sizes, as in the case before, go out unscaled.
             K::showAds("id", '5', 0, 10, 30, 40, KVAlignment::Center, {1.9, -3});
         },
         "12 5,-100,20,60,80,id,2,-6"},
        {[] { K::showMoreGameButton(150, -1, 3, 4, "a", "b", KVAlignment::Far, 'c'); }, "19 100,-1,6,8,c,a,b"},
        {[] { K::updateMoreGameData("", true, "app"); }, "21 ,1,app"},
        {[] { K::firstTimeRating("", "b", "c"); }, "22 ,b,c,0"},
        {[] { K::showMoreGameDialog("a", "b"); }, "25 a,b"},
        {[] { K::showMessage3Button("", "m", "1", "2", "", 9, {}); }, "27#9 |m|1|2"},
        {[] { K::showAwardDialog("a", "b"); }, "29 a|b"},
        {[] { K::showARCamera(1, "t", true, false, true, false, {}, true, "e"); }, "30#1 t|1|0|1|0|1|e"},
        {[] { K::selectPhotoFromDeviceCamera(7, {}, true); }, "30#7 |0|0|0|0|0|OPEN_CAMERA,1"},
        {[] { K::selectPhotoFromDeviceAlbum(7, {}, false); }, "30#7 |0|0|0|0|0|OPEN_ALBUM,0"},
        {[] {
             K::umengEvent("e", {"a", "b"});
         },
         "43 e,a,b"},
        {[] { K::talkingStartRecord(1, 2, 3, true, 0.5F, 6, {}); }, "45#6 1.000000,2.000000,3.000000,1,0.500000"},
        {[] { K::talkingStartPlayLast(1.5F, 2, {}); }, "47#2 1.500000"},
        {[] { K::addLocalNotification("t", 60, false, ""); }, "50 t|60.000000|0|"},
        {[] { K::showForParentDialog("a", "b"); }, "63 a|b"},
        {[] {
             // This rectangle is only doubled: x = 10 becomes 20, without the 100 pixels that
             // showAds takes off.
             K::playVideo("f", {}, "s", {10, 20, 30, 40}, {});
         },
         "90#0 f|s|20,40,60,80|0,0,0,0"},
        {[] { K::getAdsSize('5'); }, "102? 5"},
        {[] { K::isInterstitialReady(kResume); }, "118?"},
        {[] { K::hasAndroidPermission(K::str2Permission("1,2")); }, "6000? 1,2"},
    };
    for (const auto& [operation, sent] : cases) {
        operation();
        EXPECT_THAT(platform.takeSent(), ElementsAre(sent));
    }

    // The prompt stands outside the table because it sends two texts, the request and then an
    // event.
    K::promptForRating("", "", "url", false);
    EXPECT_THAT(platform.takeSent(), ElementsAre("23 ,,url,0", "43 initiativeRate"));
}

TEST_F(PlatformActions, AnswersAreReadEachByItsOwnRule) {
    // With no answer set, each function falls back on its own default: more games count as
    // enabled, the others as false or 0.
    EXPECT_TRUE(K::isMoreGameEnabled());
    EXPECT_FALSE(K::isNetworkAvailable() || K::backPressed() || K::isOfferwallReady());
    EXPECT_EQ(K::getSystemUptime(), 0);

    // The forms differ by action: "0" switches more games off, "Y" or "1" means yes, and text
    // after the comma does not spoil a "1". The uptime is too large for 32 bits, and the ad size
    // comes in pixels, so 640 x 100 is 320 x 50 units.
    platform.answers = {{PlatformAction::IsMoreGameEnabled, "0"},     {PlatformAction::IsNetworkAvailable, "Y"},
                        {PlatformAction::BackPressed, "1,more"},      {PlatformAction::IsOfferwallReady, "1"},
                        {PlatformAction::SystemUptime, "5000000000"}, {PlatformAction::AdsSize, "{640,100}"},
                        {PlatformAction::SetNativeVersion, "Y"}};
    EXPECT_FALSE(K::isMoreGameEnabled());
    EXPECT_TRUE(K::isNetworkAvailable() && K::backPressed() && K::isOfferwallReady());
    EXPECT_EQ(K::getSystemUptime(), 5'000'000'000);
    EXPECT_EQ(K::getAdsSize('5'), Size(320, 50));
    K::setTevraNativeAndroidVersion(2);
    EXPECT_EQ(KeyValueStore::instance().getInt("IsNewTevraAndroidNativeVersion"), 1);
}

TEST_F(PlatformActions, TheDeviceTypeIsAskedUntilItIsKnown) {
    EXPECT_EQ(K::getDeviceType(), "");
    platform.answers[PlatformAction::DeviceType] = "AndroidPad";
    EXPECT_TRUE(K::isLowPerformanceDevice());
    EXPECT_FALSE(K::isSmallScreen() || K::isIosLowPerformanceDeviceIPad2Mini1());
    // The empty first answer was not kept, so the question went out again. "AndroidPad" was kept,
    // and the later checks asked nothing.
    EXPECT_THAT(platform.takeSent(), ElementsAre("33?", "33?"));
}

TEST_F(PlatformActions, InterstitialsComeEveryNthTimeAndNeverAtFirst) {
    std::vector<int> shownAt;
    for (int call = 1; call <= 7; ++call) {
        K::showChartboost(3, false, false, kResume);
        if (!platform.takeSent().empty()) shownAt.push_back(call);
    }
    EXPECT_THAT(shownAt, ElementsAre(3, 6));

    K::showChartboostOnAppStartup(false, true, true, 1);
    K::showChartboostOnPlayButton(false, true, true, 1);
    // The calls stay silent at 2.9 seconds and get through at 2.9 + 0.2 = 3.1, which puts the end
    // of the quiet time between the two.
    wait(2.9F);
    K::showChartboostOnPlayButton(false, true, true, 1);
    EXPECT_THAT(platform.takeSent(), IsEmpty());
    wait(0.2F);
    K::showChartboostOnPlayButton(false, true, true, 1);
    K::showChartboostOnAppResume(true, false, 0);
    EXPECT_THAT(platform.takeSent(), ElementsAre("31 1", "31 2"));
}

TEST_F(PlatformActions, WithAdsDisabledNoneIsAskedFor) {
    K::setAdsDisabled(true);
    K::showAds("id", '5', -2, -2, 0, 0, KVAlignment::Center, {});
    K::prepareAdsFullScreen("data");
    K::showAdsFullScreen();
    K::showChartboost(1, true, true, kResume);
    EXPECT_FALSE(K::isInterstitialReady(kResume));

    EXPECT_THAT(platform.takeSent(), IsEmpty());
    // The position given to showAds can still be read although no ad was requested.
    EXPECT_EQ(K::getAdsLastPosY(), -2);
}

TEST_F(PlatformActions, OnlyAPhotoThatWasSavedIsAnnounced) {
    // There has to be a captured screen before one can be saved.
    K::captureScreen(scene, false);
    for (const std::string& noAlbum : {std::string(), files.path("missing")}) {
        platform.answers[PlatformAction::AlbumFolder] = noAlbum;
        EXPECT_FALSE(K::saveLastScreenShotToSystemAlbum("Hollimo", true, false));
        EXPECT_THAT(platform.takeSent(), ElementsAre("5? Hollimo"));
    }

    platform.answers[PlatformAction::AlbumFolder] = files.path("writable");
    EXPECT_TRUE(K::saveLastScreenShotToSystemAlbum("a/b", true, false));
    // The slash is dropped from the file name, where it would point into a subfolder, but the
    // platform is asked with the name unchanged. The time stamp is read again here, so the test
    // needs saving and reading to fall in the same second.
    const std::string photo = files.path("writable/ab" + K::getSystemYMDHMS() + ".jpg");
    EXPECT_THAT(platform.takeSent(), ElementsAre("5? a/b", "17 " + photo, "34"));
    // JPEG data begins with these two bytes, so this shows that a picture was written and not just
    // an empty file.
    EXPECT_THAT(FileUtils::instance().getStringFromFile(photo), StartsWith("\xFF\xD8"));
}

}  // namespace
