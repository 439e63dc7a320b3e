/*
 * Plays the dialog that ends a game and the dialogs behind a page's menu, by tapping through the
 * running game. One fixture ends a trial game with a given number of stars, then checks what
 * lights up, what is recorded and where the buttons lead. The other starts on a trial page, opens
 * a menu entry and looks at the dialogs, the saved photos and the requests that went to the
 * platform. Both also damage layout files once the page is open, to see that the player can still
 * go on.
 */
#include "engine/io/Image.h"
#include "engine/text/Label.h"
#include "framework/dialogs/ZVSnapshotLayerJson.h"
#include "framework/platform/KVUtils.h"
#include "game/data/GameUtil.h"
#include "game/data/config/CommonTemplate.h"
#include "game/data/progress/GameData.h"
#include "game/home/bar/DScrollLayer.h"
#include "game/shell/components/PopDialogComponent.h"
#include "game/shell/dialogs/GameFinishDialog.h"
#include "game/shell/dialogs/TestGameMenu.h"
#include "tests/support/TrialPage.h"

namespace hollimo {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

constexpr GameNumber kGame = GameNumber::PosterStudio;

class FinishDialogTest : public TrialPlayThrough {
protected:
    void SetUp() override { start(); }

    // Ends a game and returns once its dialog is up, though its hearts and buttons may still be on
    // their way in.
    void finish(int stars, int performer) {
        TrialPage* page = openTrial(kGame, performer);
        ASSERT_TRUE(page);
        page->gameFinish(kGame, stars, 0.5F);
        // This second ending must be ignored. It asks for no delay, so if it counted, a dialog
        // could be there before the first call's half second is over, or there would be two
        // afterwards.
        page->gameFinish(kGame, 3, 0);
        EXPECT_TRUE(findAllOf<GameFinishDialog>().empty());
        wait(0.6F);
        EXPECT_EQ(findAllOf<GameFinishDialog>().size(), 1);
        EXPECT_FALSE(hears("BGM"));
    }

    // A node that is missing counts as not out, and so does one that is still growing or was
    // shrunk to 0.9 or less.
    bool isOut(const std::string& name) const { return find(name) && find(name)->getScale() > 0.9F; }
    [[nodiscard]] bool waitForButton(const char* name) {
        return waitUntil([&] { return find(name) && host::Driver::isTouchable(*find(name)); });
    }
    static int playsOf(int performer) { return GameData::getInstance()->getGamePlayTimes(performer, toInt(kGame)); }
};

// The parameter is the number of stars, from 1 to 3.
class WinTest : public FinishDialogTest, public testing::WithParamInterface<int> {};

TEST_P(WinTest, LightsAHeartAStarAndLeadsHome) {
    const int stars = GetParam();
    // The stars double as the performer's number, so each run counts in a record of its own and
    // can expect exactly one play.
    finish(stars, stars);
    EXPECT_EQ(playsOf(stars), 1);
    // Checked straight after the dialog appears: the first heart is not full-grown yet, and the
    // button must not take a tap this early.
    EXPECT_FALSE(isOut("heart_01") || tap("button_next", 1.1F));
    look("first-heart");

    ASSERT_TRUE(waitForButton("button_next"));
    look(format("stars-%d", stars));
    // With 2 stars, hearts 1 and 2 must be out and heart 3 must not.
    for (int heart = 1; heart <= 3; ++heart) EXPECT_EQ(isOut(format("heart_%02d", heart)), heart <= stars) << heart;
    EXPECT_FALSE(isOut("word_02") || isOut("brokenHeart_01") || isOut("button_ok"));

    // A finger that comes down on the button but lifts 200 points above it must not press it. The
    // plain tap afterwards shows that the button still works.
    const Vec2 button = centerOf(find("button_next"));
    drag(button, button + Vec2{0, 200});
    wait(1);
    EXPECT_FALSE(Loading::isLoading());
    tap(button);
    EXPECT_TRUE(waitForPage(8));
}

INSTANTIATE_TEST_SUITE_P(FinishDialog, WinTest, testing::Values(1, 2, 3));

TEST_F(FinishDialogTest, NoStarsOfferTheGameAgainAndOnlyTheFirstChoiceCounts) {
    finish(0, 4);
    ASSERT_TRUE(waitForButton("button_ok"));
    look("retry");
    EXPECT_TRUE(isOut("brokenHeart_03") && isOut("word_02"));
    EXPECT_FALSE(isOut("heart_01") || isOut("word_01") || isOut("button_next"));
    // A game without stars is not counted as played.
    EXPECT_EQ(playsOf(4), 0);

    ASSERT_TRUE(tap("button_ok"));
    // Taps the spot whether or not the button still accepts it. The first choice must win, so the
    // way leads through page 0 back into the game and not to page 8.
    tap(centerOf(find("button_back")));
    EXPECT_TRUE(waitForPage(0) && waitForPage(toInt(kGame)));
}

TEST_F(FinishDialogTest, AScoreOutOfRangeIsAFailureThatMayLeadHome) {
    // Three stars are the most there are. A 4 is not cut down to 3 but handled like 0: the back
    // button is offered and no play is counted.
    finish(4, 5);
    ASSERT_TRUE(tap("button_back"));
    EXPECT_TRUE(waitForPage(8));
    EXPECT_EQ(playsOf(5), 0);
}

TEST_F(FinishDialogTest, WithoutAPerformerNothingIsRecorded) {
    TrialPage* page = openTrial(kGame);
    ASSERT_TRUE(page);
    // Takes away the performer that the trial was opened with, after the page is up and before the
    // game ends. The dialog must come all the same, and performer 1 gets no play.
    GameUtil::getInstance()->gameUnFinishClearLastAllIndex();
    page->gameFinish(kGame, 2, 0);
    EXPECT_TRUE(waitForButton("button_next"));
    EXPECT_EQ(playsOf(1), 0);
}

TEST_F(FinishDialogTest, WithADamagedLayoutTheWinStillLeadsHome) {
    TrialPage* page = openTrial(kGame);
    ASSERT_TRUE(page);
    // Damaged only after the page has opened, so that it is the dialog that meets the broken
    // layout. The play is counted at once, and the game moves on to page 8 without a button being
    // tapped.
    damage("game/json/P036_finish.json");
    page->gameFinish(kGame, 2, 0);
    EXPECT_EQ(playsOf(1), 1);
    EXPECT_TRUE(waitForPage(8));
}

class PageMenuTest : public TrialPlayThrough {
protected:
    void SetUp() override {
        start();
        ASSERT_TRUE(openTrial());
    }

    // Opens the menu, lets it unfold and taps one entry, then gives the dialog behind it a second
    // to appear.
    void choose(const char* button) {
        ASSERT_TRUE(tap("menu"));
        wait(0.6F);
        look("menu");
        ASSERT_TRUE(tap(button));
        wait(1);
    }
    bool hasDialog() const { return !findAllOf<ZVModalDialog>().empty(); }
};

TEST_F(PageMenuTest, ASnapshotGoesToTheAlbumAndIntoAMail) {
    // The page is captured before the menu is used, as the picture to compare the photo with.
    ASSERT_TRUE(driver.saveScreenshot(data.path("screen.png")));
    const RefPtr<Image> screen = makeRef<Image>(data.path("screen.png"));
    choose("camera");
    look("snapshot");
    EXPECT_FALSE(find("menu"));
    // The button is tapped twice, yet the album must hold a single photo afterwards.
    ASSERT_TRUE(tap("button3"));
    wait(1);
    ASSERT_TRUE(tap("button3"));

    const std::string album = data.path("pictures/Hollimo/");
    const std::vector<std::string> photos = FileUtils::listFiles(album);
    ASSERT_EQ(photos.size(), 1);
    const RefPtr<Image> photo = makeRef<Image>(album + photos[0]);
    ASSERT_TRUE(photo);
    const auto isAsOnScreen = [&](int x, int y) {
        const Color4B a = photo->getPixel(x, y), b = screen->getPixel(x, y);
        // The differences of the three channels are added up, so 6 + 6 + 7 = 19 still passes and
        // 20 does not. That leaves room for what JPEG loses.
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 20;
    };
    const int width = screen->getWidth();
    EXPECT_EQ(photo->getWidth(), width);
    EXPECT_TRUE(isAsOnScreen(width / 2, 330) && isAsOnScreen(width / 2, 630));
    EXPECT_FALSE(isAsOnScreen(60, 58)) << "the menu is in the photo";
    EXPECT_FALSE(isAsOnScreen(width - 70, 700)) << "the app's icon is not";

    ASSERT_TRUE(tap("button1"));
    EXPECT_THAT(takeSent(PlatformAction::SharePhoto), ElementsAre(HasSubstr(".jpg")));
    ASSERT_TRUE(tap("button2"));
    const std::string link = CommonTemplate::valueOf("Google:THIS_APP_STORE_URL_LONG");
    EXPECT_THAT(takeSent(PlatformAction::SendEMail), ElementsAre(AllOf(HasSubstr(link), EndsWith(".jpg"))));

    ASSERT_TRUE(tap("close"));
    // Closing the snapshot asks for exactly one interstitial.
    EXPECT_EQ(takeSent(PlatformAction::ShowInterstitial).size(), 1);
    wait(1);
    EXPECT_TRUE(find("menu") && !hasDialog());
}

TEST_F(PageMenuTest, ASnapshotOfAPictureShowsThatInsteadOfThePage) {
    const RefPtr<Image> black = makeRef<Image>(16, 10);
    // Walks the 160 pixels row by row: pixel 37 is column 5 of row 2.
    for (int pixel = 0; pixel < 16 * 10; ++pixel) black->setPixel(pixel % 16, pixel / 16, withAlpha(kBlack, 255));
    ASSERT_TRUE(black->saveToFile(data.path("black.png")));
    TrialPage* page = findAllOf<TrialPage>().at(0);
    const int children = page->getChildrenCount();
    page->showSnapshot(data.path("black.png").c_str());
    // Whatever the snapshot needs for its picture must not stay behind among the page's children.
    EXPECT_EQ(page->getChildrenCount(), children);

    const RefPtr<Image> photo = makeRef<Image>(KVUtils::saveLastScreenShot(true, false));
    ASSERT_TRUE(photo);
    EXPECT_THAT(photo->getPixel(680, 330), IsColor(0, 0, 0));
}

TEST_F(PageMenuTest, APopUpComponentShowsOneCentredDialogAtATime) {
    PopDialogComponent component;
    // Uses the same component each time, and connects the close button anew because every dialog
    // brings its own.
    const auto popUp = [&] {
        component.newPopDialog("game/json/P037_popup.json", findAllOf<TrialPage>().at(0), 1, 150,
                               ZVModalDialogAnimationTypeEx::Overshoot);
        component.initBtnClose("button");
        wait(0.5F);
    };
    popUp();
    // Asked again while the first dialog is still open, the component must not add a second one.
    popUp();
    ASSERT_EQ(findAllOf<ZVModalDialog>().size(), 1);
    EXPECT_THAT(centerOf(findAllOf<ZVModalDialog>()[0]->getContentNode()), IsAt(681.5, 384));
    ASSERT_TRUE(tap("button"));
    wait(0.4F);
    // Once the button has closed the dialog the component no longer reports one, and the next
    // request may open another.
    EXPECT_FALSE(component.isSafeDialog());

    popUp();
    EXPECT_TRUE(component.isSafeDialog());
    pressBack();
    wait(1);
    EXPECT_FALSE(hasDialog());
}

TEST_F(PageMenuTest, DamagedDialogsLeaveTheMenuInUse) {
    damage("game/json/snapshot.json");
    damage("game/json/infoDialog.json");
    choose("camera");
    // A tap in the middle of the page would reach anything invisible that the failed dialog had
    // left there. The next choice then proves that the menu still opens.
    tap(Vec2{700, 400});
    wait(1);
    choose("rate");
    EXPECT_TRUE(find("menu") && !hasDialog());
}

TEST_F(PageMenuTest, ParentsCanWriteAndRate) {
    choose("rate");
    look("info");
    EXPECT_FALSE(find("like_us"));
    ASSERT_TRUE(tap("contact_us"));
    const std::string details = KVUtils::callaction_retstr(PlatformAction::FeedbackDetails);
    EXPECT_THAT(takeSent(PlatformAction::SendEMail), ElementsAre(EndsWith(" V" + details)));
    ASSERT_TRUE(tap("rate_us"));
    EXPECT_THAT(takeSent(PlatformAction::PromptForRating),
                ElementsAre(HasSubstr(CommonTemplate::valueOf("Google:THIS_APP_STORE_URL"))));
    pressBack();
    wait(1);
    EXPECT_FALSE(hasDialog());
}

TEST_F(PageMenuTest, TheDeveloperMenuClosesOrOpensAPage) {
    TestGameMenu::show();
    wait(1);
    look("developer");
    ASSERT_TRUE(tap("Back"));
    wait(1);
    EXPECT_FALSE(hasDialog());

    TestGameMenu::show();
    wait(1);
    ASSERT_TRUE(tap("QRTTest"));
    EXPECT_TRUE(waitForPage(10));
}

TEST_F(PageMenuTest, TheItemBarPageRollsItsBarInAndLaterBack) {
    ASSERT_TRUE(openPage(toInt(GameNumber::YVTest)));
    const DScrollLayer& bar = *findAllOf<DScrollLayer>().at(0);
    // Compares the items' places across two frames, so each call also moves the game on by two
    // frames.
    const auto rolls = [&] {
        const auto places = [&] {
            std::vector<float> x;
            for (const DScrollItem* item : bar.getItems()) x.push_back(item->getPositionX());
            return x;
        };
        const std::vector<float> before = places();
        frames(2);
        return places() != before;
    };
    EXPECT_FALSE(rolls());
    ASSERT_TRUE(waitUntil(rolls, 1.5F));
    wait(0.6F);
    EXPECT_FALSE(rolls()) << "the roll in takes half a second";
    // With the 0.6 seconds before, this makes about 8.2 seconds since the roll in began. The roll
    // back must not have started yet, and has to start within the next second.
    wait(7.6F);
    EXPECT_FALSE(rolls());
    ASSERT_TRUE(waitUntil(rolls, 1)) << "nine seconds after the roll in";
    wait(1.1F);
    EXPECT_FALSE(rolls()) << "the roll back takes a second";
}

TEST_F(PageMenuTest, OutlivesAToddler) {
    // The play may not end on any page but 20.
    hammer(3000, 1, true);
    EXPECT_EQ(driver.getPage(), 20);
}

}  // namespace
}  // namespace hollimo
