/*
 * Checks what the pages have in common: the ways out, the next button, the room made for an ad
 * banner, hints and the item bar. Each test starts on a square screen and opens a page, mostly a
 * TrialPage, whose counters and callbacks show what happened. Much of the behaviour is a matter of
 * time, so the tests move the clock with wait and look shortly before and after a change is due.
 */
#include "engine/scene/View.h"
#include "framework/nodes/KVButton.h"
#include "game/home/bar/DScrollLayer.h"
#include "game/shell/hints/TipArrowSprite.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/TrialPage.h"

namespace hollimo {
namespace {

class PageBaseTest : public TrialPlayThrough {
protected:
    void SetUp() override { start(kSquareScreen); }
};

TEST_F(PageBaseTest, TheBackButtonAndTheBackKeyLeaveAMiniGame) {
    ASSERT_TRUE(openTrial(GameNumber::MatchThree));
    EXPECT_TRUE(hears("BGM_03"));
    EXPECT_FALSE(find("menu"));
    EXPECT_NEAR(find("back")->getWorldBoundingBox().minX(), View::instance().getVisibleRect().minX() + 20, 0.1);
    ASSERT_TRUE(tap("back"));
    EXPECT_TRUE(waitForPage(8));

    ASSERT_TRUE(openTrial(GameNumber::ScooterRace));
    pressBack();
    EXPECT_TRUE(waitForPage(8));
}

TEST_F(PageBaseTest, OtherPagesHaveTheMenuAndNoWayBack) {
    ASSERT_TRUE(openPage(11));
    EXPECT_TRUE(find("menu") && !find("back"));
    pressBack();
    wait(2);
    EXPECT_EQ(driver.getPage(), 11);
}

TEST_F(PageBaseTest, TheItemBarOfTheFirstTestPageRollsInAndBack) {
    ASSERT_TRUE(openPage(9));
    const DScrollLayer* bar = findAllOf<DScrollLayer>().at(0);
    // Each call lets frames pass and compares the position before and after, so merely asking
    // moves time on.
    const auto isRolling = [&] {
        const RefPtr<DScrollItem> item = bar->getItems().at(0);
        const float before = item->getPositionX();
        frames();
        return item->getPositionX() != before;
    };
    EXPECT_FALSE(isRolling());
    EXPECT_TRUE(waitUntil(isRolling, 0.5F));
    wait(7);
    EXPECT_FALSE(isRolling());
    EXPECT_TRUE(waitUntil(isRolling, 1.5F));
}

TEST_F(PageBaseTest, TheNextButtonWorksOnlyWhileItIsOffered) {
    TrialPage* page = openTrial(GameNumber::HairSalon);
    ASSERT_TRUE(page);
    const KVButton* button = page->getNextButton();
    const Vec2 place = centerOf(button);
    tap(place);
    EXPECT_EQ(page->nextClicks, 0);

    // Offering the button doesn't enable it at once, hence the check before the tap.
    page->enableNextBtn(true);
    EXPECT_FALSE(button->isEnabled());
    ASSERT_TRUE(tap("next", 0.5F));
    EXPECT_TRUE(hears("common_011"));
    EXPECT_EQ(page->nextClicks, 1);
    // The finger leaves the button before it lifts, which must not count as a click.
    drag(place, place - Vec2{200, 200});
    EXPECT_EQ(page->nextClicks, 1);
    EXPECT_TRUE(waitUntil([&] { return button->getScale() > 1.1F; }, 1));

    // Taken away under the finger, and again while it is appearing.
    down(place);
    page->disableNextBtn(true, true);
    up(place);
    wait(0.2F);
    page->enableNextBtn(true);
    page->disableNextBtn(true, false);
    wait(1);
    EXPECT_EQ(page->nextClicks, 1);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(button->getOpacity(), 0);
}

TEST_F(PageBaseTest, TheButtonsGiveWayToTheBanner) {
    FakePlatform platform;
    platform.answers[PlatformAction::AdsSize] = "{320,50}";
    for (const bool atTop : {true, false}) {
        TrialPage* page = openTrial(atTop ? GameNumber::HairSalon : GameNumber::MagicShow);
        ASSERT_TRUE(page);
        const Node* strip = find("adStrip");

        platform.answers[PlatformAction::IsAdsReallyVisible] = "Y";
        wait(0.5F);
        EXPECT_NEAR(strip->getWorldBoundingBox().minY(), atTop ? 718 : 0, 0.1);
        // A banner at the top pushes only the top buttons, down by 60; one at the bottom lifts
        // only the bottom buttons, also by 60.
        EXPECT_NEAR(page->getTopButtonLayer()->getPositionY(), atTop ? -60 : 0, 0.1);
        EXPECT_NEAR(page->getBottomButtonLayer()->getPositionY(), atTop ? 0 : 60, 0.1);

        platform.answers[PlatformAction::IsAdsReallyVisible] = "N";
        // Has the new answer taken up now; the appearance above was left to the page itself, with
        // half a second to notice.
        page->refreshAdBanner(0);
        EXPECT_FALSE(strip->getWorldBoundingBox().intersects(page->getVisibleRect()));
        EXPECT_EQ(page->getTopButtonLayer()->getPositionY(), 0);
        EXPECT_EQ(page->getBottomButtonLayer()->getPositionY(), 0);
    }
}

TEST_F(PageBaseTest, AHintBeginsOnceAfterTheLastWait) {
    TrialPage* page = openTrial();
    ASSERT_TRUE(page);
    std::string story;
    page->createTipFinger();
    page->setTipSomething([&] { story += "begin "; });
    page->setStopTipSomething([&] { story += "stop "; });

    page->stopTipSomething();
    page->delayTipSomething(3);
    wait(1);
    // The second call restarts the three seconds: the hint is due 4 seconds after the first call,
    // so it is still absent at 3.9 and there at 4.1.
    page->delayTipSomething(3);
    wait(2.9F);
    EXPECT_EQ(story, "");
    wait(0.2F);
    // A second begin is ignored, and the stop also cancels the pending delay. The stop before any
    // begin left no trace either, which gives one begin and one stop.
    page->beginTipSomething();
    page->delayTipSomething(1);
    page->stopTipSomething();
    wait(2);
    page->delayTipSomething(1);
    page->stopDelayTipSomething();
    wait(2);
    EXPECT_EQ(story, "begin stop ");
}

TEST_F(PageBaseTest, ArrowsComeAndGo) {
    TrialPage* page = openTrial();
    ASSERT_TRUE(page);
    for (const float x : {400.F, 680.F, 960.F}) page->showTipArrow(Vec2{x, 400});
    wait(0.5F);
    EXPECT_EQ(findAllOf<TipArrowSprite>().size(), 3);
    look("arrows");
    const int withArrows = page->getChildrenCount();
    page->hideTipArrows();
    // Hiding twice must take away the three arrows and nothing else.
    page->hideTipArrows();
    wait(0.2F);
    EXPECT_EQ(page->getChildrenCount(), withArrows - 3);
}

}  // namespace
}  // namespace hollimo
