/*
 * Follows the way from one page to the next: the loading screen, its sounds, the interstitials,
 * the wait for a preload, and where the game ends up when something is missing. The fixture starts
 * the game before each test, which then asks for a page through the driver, openPage or
 * Loading::gotoScene and waits for a node of the loading screen or for the page itself. TrialPage
 * serves as a destination whose preload, layout and number of builds can be set or read through
 * static members. The interstitial count carries over from trip to trip, so the order of the trips
 * within a test matters.
 */
#include "engine/core/Clock.h"
#include "engine/input/EventDispatcher.h"
#include "engine/io/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "framework/layout/KVLayerJsonPreload.h"
#include "framework/media/KVSkeletonAnimation.h"
#include "framework/nodes/KVSprite.h"
#include "framework/platform/KVUtils.h"
#include "game/data/GameUtil.h"
#include "game/shell/pages/CGMovie.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TrialPage.h"

namespace hollimo {
namespace {

using testing::Contains;
using testing::HasSubstr;

class LoadingTest : public TrialPlayThrough {
protected:
    void SetUp() override { start(); }

    void writePoster(std::string_view content) { data.write("Game/Advertisement/ads.png", content); }
    static int getGameCount() { return GameUtil::getInstance()->getInterstitialGameCount(); }
};

TEST_F(LoadingTest, TheFirstRegistrationOfANumberStays) {
    // Constructing a loader is what registers it. The number is already taken, so the lookup must
    // not return this local object, which ends with the test.
    const PLoader second(TrialPage::kNumber, nullptr, nullptr);
    EXPECT_NE(PLoader::getLoader(TrialPage::kNumber), &second);
    EXPECT_EQ(PLoader::getLoader(GameNumber{12}), nullptr);
}

TEST_F(LoadingTest, ASecondGameInTheSameProcessIsRefusedInSoManyWords) {
    host::Driver second;
    // The second game gets a data folder of its own, so the refusal can't come from sharing files
    // with the first.
    EXPECT_FALSE(second.start({.dataFolder = data.path("second/"), .assetsFolder = assetsFolder}));
    EXPECT_THAT(second.getError(), HasSubstr("once a process"));
    EXPECT_TRUE(driver.gotoPage(7, 1) && waitForPage(7)) << "the first game goes on";
}

TEST_F(LoadingTest, ThePerformerDrivesToAMiniGame) {
    ASSERT_TRUE(driver.gotoPage(4, 3));
    // The cast gives null for a missing node as well as for one of another type, so the one
    // assertion covers both.
    const auto* sign = dynamic_cast<KVSprite*>(waitFor("sign"));
    ASSERT_TRUE(sign);
    // Both arguments of gotoPage show up on the screen: page 4 in the sign's file name, performer
    // 3 in the skin pifu03.
    EXPECT_EQ(sign->getSpriteFileName(), "game/loading/sign/loading_sign004.png");
    EXPECT_EQ(findAllOf<KVSkeletonAnimation>().at(0)->getSkinName(), "pifu03");
    EXPECT_TRUE(find("pic") && !find("poster") && !find("HealthNotice"));
    EXPECT_TRUE(hears("aside_P004In") && hears("common_007"));
    look("setting-out");
    wait(2.2F);
    look("arriving");

    // The end of this sound marks the end of the animation. Loading has to last half a second
    // longer, and 0.499 allows for rounding.
    ASSERT_TRUE(waitUntil([] { return !hears("common_007"); }));
    const double animationEnd = Clock::seconds();
    ASSERT_TRUE(waitUntil([] { return !Loading::isLoading(); }));
    EXPECT_GE(Clock::seconds() - animationEnd, 0.499);
    EXPECT_TRUE(waitForPage(4));
}

TEST_F(LoadingTest, TheBillboardShowsThePosterUnlessThatIsDamaged) {
    writePoster(asText(FileUtils::instance().getDataFromFile("host/title.png")));
    ASSERT_TRUE(driver.gotoPage(4, 5));
    const Node* poster = waitFor("poster");
    ASSERT_TRUE(poster);
    EXPECT_FALSE(find("pic"));
    // Kept as a copy, because the poster's node is not to be used after the change of page that
    // follows.
    const Rect posterBox = poster->getWorldBoundingBox();
    ASSERT_TRUE(openTrial());
    wait(0.2F);

    writePoster("rubbish");
    ASSERT_TRUE(driver.gotoPage(4, 2));
    const Node* picture = waitFor("pic");
    ASSERT_TRUE(picture);
    // The picture that stands in for a damaged poster has to take its origin and height; the width
    // may differ.
    EXPECT_LT((picture->getWorldBoundingBox().origin - posterBox.origin).length(), 0.1);
    EXPECT_NEAR(picture->getWorldBoundingBox().size.height, posterBox.size.height, 0.1);
}

TEST_F(LoadingTest, TheCurtainClosesAndTheStarComesBeforeOtherPages) {
    // The address is all that matters: the page has to receive the same pointer that was handed to
    // gotoScene.
    int token = 0;
    ASSERT_TRUE(openPage(10));
    Loading::gotoScene(TrialPage::kNumber, &token);
    ASSERT_TRUE(waitFor("loadboard"));
    EXPECT_FALSE(find("goldstar"));
    look("open");
    wait(0.4F);
    EXPECT_TRUE(hears("common_008"));
    look("closing");
    ASSERT_TRUE(waitFor("goldstar"));
    wait(0.9F);
    look("star");
    ASSERT_TRUE(waitForPage(20));
    EXPECT_EQ(findAllOf<TrialPage>().at(0)->getUserData(), &token);
}

TEST_F(LoadingTest, TheDressNarrationIsHeardToItsEnd) {
    ASSERT_TRUE(driver.gotoPage(7, 1));
    ASSERT_TRUE(waitUntil([] { return hears("aside_dress"); }));
    wait(2);
    EXPECT_TRUE(hears("aside_dress"));
    EXPECT_TRUE(waitForPage(7));
    EXPECT_EQ(getGameCount(), 0);
}

TEST_F(LoadingTest, InterstitialsFollowTheGamesPlayed) {
    const auto sentOnTheWayTo = [&](int page, PlatformAction action) {
        // Drops what earlier trips have sent, so that the result belongs to this trip alone.
        driver.takeSentActions();
        EXPECT_TRUE(openPage(page));
        return takeSent(action).size();
    };
    // The first trip after the installation shows no interstitial, but it is recorded in the
    // store.
    EXPECT_EQ(sentOnTheWayTo(10, PlatformAction::ShowCrossInterstitial), 0);
    EXPECT_EQ(KeyValueStore::instance().getInt("loading_after_install", 0), 1);
    EXPECT_EQ(sentOnTheWayTo(8, PlatformAction::ShowCrossInterstitial), 1);
    EXPECT_EQ(getGameCount(), 1);
    for (int game = 0; game < 3; ++game) EXPECT_EQ(sentOnTheWayTo(11, PlatformAction::ShowCrossInterstitial), 1);
    // Three trips raise the count from 1 to 3: the first sets out from the houses, and just the
    // other two leave a game behind.
    EXPECT_EQ(getGameCount(), 3);
    // The next return to the houses brings the other kind of interstitial and sets the count back
    // to 0.
    EXPECT_EQ(sentOnTheWayTo(8, PlatformAction::ShowInterstitial), 1);
    EXPECT_EQ(getGameCount(), 0);
}

TEST_F(LoadingTest, TheAuditStoreShowsTheHealthNoticeOnce) {
    FakePlatform platform;
    // The answer must be in place before the trip, since the store's name decides whether the
    // notice is shown.
    platform.answers[PlatformAction::StoreName] = "AUDIT";
    ASSERT_TRUE(driver.gotoPage(10, 1));
    ASSERT_TRUE(waitFor("HealthNotice"));
    look("notice");
    ASSERT_TRUE(waitForPage(10));
    EXPECT_TRUE(findAll("rate").empty());

    ASSERT_TRUE(driver.gotoPage(11, 1));
    ASSERT_TRUE(waitFor("loadboard"));
    EXPECT_FALSE(find("HealthNotice"));
}

TEST_F(LoadingTest, AStuckPreloadIsGivenUpAndThePageBuiltOnce) {
    const auto announce = [](const char* event) { EventDispatcher::instance().dispatchCustomEvent({.name = event}); };
    TrialPage::s_preload = [&] {
        // This extra start has no completion to match it, so loading goes on waiting although the
        // file itself is being preloaded.
        announce(KVLayerJsonPreload::kStartEvent);
        KVLayerJsonPreload::getInstance()->asyncPreload("game/json/infoDialog.json");
    };
    const LogCapture log;
    ASSERT_TRUE(driver.gotoPage(20, 1));
    // Nothing may be built after 11 seconds, but the page must be there within 3 more, so the
    // timeout lies between 11 and 14 seconds.
    wait(11);
    EXPECT_EQ(TrialPage::s_builds, 0);
    ASSERT_TRUE(waitUntil([] { return TrialPage::s_builds > 0; }, 3));
    EXPECT_THAT(log.lines, Contains(HasSubstr("wait async callback timeout")));

    // The completion arrives after the page has been built without it, and must not build it a
    // second time.
    announce(KVLayerJsonPreload::kCompleteEvent);
    EXPECT_TRUE(waitForPage(20));
    EXPECT_EQ(TrialPage::s_builds, 1);
}

TEST_F(LoadingTest, TheLaterOfTwoChangesWins) {
    // The gaps let the second request fall into different stages of the first change, from the
    // same moment to 2.4 seconds in.
    for (const float gap : {0.F, 0.3F, 1.5F, 2.4F}) {
        Loading::gotoScene(TrialPage::kNumber);
        wait(gap);
        Loading::gotoScene(GameNumber::QRTTest);
        ASSERT_TRUE(waitForPage(10)) << gap;
        // Gives the first change time to turn up late, should it still be alive.
        wait(3);
        EXPECT_EQ(driver.getPage(), 10) << gap;
    }
}

TEST_F(LoadingTest, ANumberWithoutAPageChangesNothing) {
    ASSERT_TRUE(openPage(10));
    const LogCapture log;
    Loading::gotoScene(GameNumber{12});
    wait(1);
    EXPECT_EQ(driver.getPage(), 10);
    // The music still plays, so the refused change has not begun to take the old page down.
    EXPECT_TRUE(hears("BGM_01"));
    EXPECT_THAT(log.lines, Contains(HasSubstr("12")));
}

TEST_F(LoadingTest, DamagedLoadingScreensDoNotBlockTheWay) {
    for (const char* file : {"game/skeleton/loading/goldstar/goldstar.json",
                             "game/skeleton/loading/loadboard/loadboard.json", "game/json/p034_loading02.json"}) {
        damage(file);
        ASSERT_TRUE(openPage(10)) << file;
        wait(0.2F);
    }
}

TEST_F(LoadingTest, APageThatCannotBeBuiltLeadsToTheHouses) {
    TrialPage::s_layout = "game/json/trial.json";
    // The layout is damaged before the trip, so the page can't be built on arrival and the houses
    // take its place.
    damage(TrialPage::s_layout);
    ASSERT_TRUE(driver.gotoPage(20, 1));
    EXPECT_TRUE(waitForPage(8));
}

TEST_F(LoadingTest, WithoutTheHousesTheGameEndsAndNamesTheFile) {
    ASSERT_TRUE(openPage(10));
    // The houses are where a page that can't be built leads to, so without them there is nowhere
    // left to go. The game ends, and its message has to name the file.
    damage("game/json/P032_main.json");
    ASSERT_TRUE(driver.gotoPage(8, 1));
    ASSERT_TRUE(waitUntil([] { return Director::instance().hasEnded(); }));
    EXPECT_TRUE(Director::instance().hasFailed());
    EXPECT_THAT(takeSent(PlatformAction::Message), Contains(HasSubstr("P032_main.json is missing or damaged")));
}

TEST_F(LoadingTest, TheIntroMovieLeadsToTheHouses) {
    Director::instance().replaceScene(CGMovie::createScene());
    // The predicate is passed as it is; the scene has one second to hand over to the loading
    // screen.
    ASSERT_TRUE(waitUntil(Loading::isLoading, 1));
    EXPECT_EQ(takeSent(PlatformAction::PlayVideo).size(), 1);
    EXPECT_TRUE(waitForPage(8));
}

}  // namespace
}  // namespace hollimo
