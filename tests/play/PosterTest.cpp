/*
 * Makes posters step by step, as a child would: light and photograph the performer, adjust the
 * photo, pick a background, a title and ornaments, scan the result and collect stars. PosterPlayer
 * supplies the moves, and the fixture adds two ways to judge them: the stars in the stored gift
 * data and pictures cut from screenshots. The steps have to be taken in this order, with next
 * leading from one to the following. Other tests try little effort, stray touches, limits, damaged
 * files and leaving midway.
 */
#include <set>

#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/scene/View.h"
#include "framework/dialogs/ZVSnapshotLayerJson.h"
#include "framework/nodes/KVButton.h"
#include "game/data/GameUtil.h"
#include "game/data/progress/DataManager.h"
#include "game/minigames/p004/P004.h"
#include "game/shell/dialogs/GameFinishDialog.h"
#include "tests/play/players/PosterPlayer.h"
#include "tests/support/TrialPage.h"

using namespace hollimo;

namespace {

constexpr int kPosterPage = 4;

struct PosterStudio : TrialPlayThrough, PosterPlayer {
    void enter(int performer) {
        ASSERT_TRUE(openPage(kPosterPage, performer));
        arrive();
    }

    int waitForStars(int performer) {
        // The dialog is awaited first; the stars are then read from the gift data, not from the
        // dialog.
        EXPECT_TRUE(waitUntil([&] { return !findAllOf<GameFinishDialog>().empty(); }));
        return DataManager::getGiftData()->getGiftLevel(performer);
    }

    /// The poster as the screen shows it.
    RefPtr<Image> seePoster() {
        const std::string file = data.path("seen.png");
        EXPECT_TRUE(driver.saveScreenshot(file));
        const RefPtr<Image> screen = makeRef<Image>(file);
        const Rect box = find("02/haibao")->getWorldBoundingBox();
        // The screenshot begins at the visible left edge and counts rows from the top, while world
        // coordinates count upwards: a box whose maxY is 700 on an image 768 high starts at row
        // 68.
        const int left = static_cast<int>(box.minX() - View::instance().getVisibleRect().minX());
        const int top = screen->getHeight() - static_cast<int>(box.maxY());
        RefPtr<Image> seen = makeRef<Image>(static_cast<int>(box.size.width), static_cast<int>(box.size.height));
        for (int y = 0; y < seen->getHeight(); ++y) {
            for (int x = 0; x < seen->getWidth(); ++x) seen->setPixel(x, y, screen->getPixel(left + x, top + y));
        }
        return seen;
    }

    /// The mean difference of a channel, from 0 to 255.
    static double difference(const Image& a, const Image& b) {
        if (a.getData().size() != b.getData().size()) return 255;
        double sum = 0;
        for (size_t i = 0; i < a.getData().size(); ++i) sum += std::abs(a.getData()[i] - b.getData()[i]);
        return sum / static_cast<double>(a.getData().size());
    }
};

TEST_F(PosterStudio, ACarefulPosterEarnsThreeStarsAndHangsInTheLoadingScene) {
    enter(1);
    ASSERT_TRUE(tap("UILayer/02/icon"));
    wait(0.6F);
    next();
    ASSERT_TRUE(waitFor("finger"));
    look("studio");
    for (const char* lamp : {"flashlight01", "flashlight02", "flashlight03"}) press(lamp);
    EXPECT_THAT(sprite("flashlight02")->getSpriteFileName(), testing::EndsWith("flashlight02_s.png"));
    wait(3.5F);
    look("lamps");
    press("flashlight02");
    EXPECT_THAT(sprite("flashlight02")->getSpriteFileName(), testing::EndsWith("flashlight02.png"));

    takePhoto();
    takePhoto();
    press("camera");
    // The third photo is still in the air, so this tap must not count.
    tap(centerOf(find("01/camera/kuq")));
    wait(0.5F);
    look("photo");
    EXPECT_FALSE(canGoOn());
    wait(1.5F);
    look("pinned");
    EXPECT_EQ(sprite("01/camera")->getUserTag(), 3) << "no photo while one is in the air";
    EXPECT_EQ(findAll("thumbnail").size(), 1);
    next();

    KVSprite* photo = waitForPhoto();
    wait(0.4F);
    look("photo-hint");
    const Vec2 middle = centerOf(photo);
    // Points above the performer and at two opposite corners of the photo, where there is nothing
    // to take hold of.
    for (const Vec2 nothing : {Vec2{0, 240}, photo->getContentSize().center(), -photo->getContentSize().center()}) {
        drag(middle + nothing, middle + nothing + Vec2{40, 0});
    }
    EXPECT_THAT(centerOf(photo), IsAt(middle.x, middle.y)) << "only the performer can be picked up";
    drag(middle, middle + Vec2{-40, 0});
    wait(0.6F);
    look("handle-hint");
    EXPECT_NEAR(centerOf(photo).x, middle.x - 40, 1);
    // Moving the photo is not enough to go on; its handle has to be used too.
    EXPECT_FALSE(canGoOn());
    drag(centerOf(find("big")), centerOf(find("big")) + Vec2{-30, 0});
    wait(0.6F);
    look("turned");
    EXPECT_GT(photo->getScale(), 1.03);
    EXPECT_GT(photo->getRotation(), 5);
    next();

    choose(kBackgrounds, 2);
    look("backgrounds");
    pullOut(icon(kBackgrounds, 1), onPoster(240, 300));
    EXPECT_THAT(poster()->getSpriteFileName(), testing::EndsWith("posterbg_01.png"));
    EXPECT_TRUE(icon(kBackgrounds, 1)->isGrayEnabled() && !icon(kBackgrounds, 2)->isGrayEnabled());
    next();

    choose(kTitles, 2);
    choose(kTitles, 1);
    wait(1);
    look("titles");
    EXPECT_EQ(findAll("title").size(), 1);
    EXPECT_NEAR(find("title")->getWorldBoundingBox().maxY(), poster()->getWorldBoundingBox().maxY(), 1);
    next();

    choose(kOrnaments, 1);
    undo();
    EXPECT_FALSE(find("ornament"));
    const Vec2 shelf = centerOf(icon(kOrnaments, 2));
    // At x = 10 the ornament would stick out on the left, so it goes back to its place on the
    // shelf.
    pullOut(icon(kOrnaments, 2), onPoster(10, 300));
    EXPECT_FALSE(find("ornament")) << "dropped across the edge";
    EXPECT_THAT(centerOf(icon(kOrnaments, 2)), IsAt(shelf.x, shelf.y));
    pullOut(icon(kOrnaments, 3), onPoster(400, 330));
    // This drag adds no ornament: the count below is two, from icons 3 and 7.
    drag(centerOf(icon(kOrnaments, 4)), shelf + Vec2{0, 200}, 30);
    wait(0.5F);
    pullOut(icon(kOrnaments, 7), onPoster(390, 120));
    wait(1);
    look("ornaments");
    EXPECT_EQ(findAll("ornament").size(), 2);
    EXPECT_LT(centerOf(find("ornament")).distance(onPoster(400, 330)), 20);

    ASSERT_TRUE(tap("capture"));
    wait(2);
    look("snapshot");
    ASSERT_TRUE(tap("close"));
    ASSERT_TRUE(waitUntil([&] { return findAllOf<ZVSnapshotLayerJson>().empty(); }));
    // A tap beside the poster takes the dashed frame away, which would otherwise be in the picture
    // that the later comparisons rely on.
    tap(onPoster(-60, 20));
    wait(0.3F);
    EXPECT_FALSE(find("dashed01"));
    const RefPtr<Image> made = seePoster();
    next();

    wait(1.7F);
    look("scanner");
    EXPECT_FALSE(scan(5));
    EXPECT_FALSE(hears("P004_002"));
    look("scanning");
    EXPECT_GT(difference(*seePoster(), *made), 8) << "what is still to be scanned looks dull";
    EXPECT_TRUE(scan(10));
    wait(0.7F);
    look("lit");
    EXPECT_LT(find("scanner")->getWorldBoundingBox().maxY(), 0) << "the scanner has left";
    wait(1.6F);
    look("stars");
    ASSERT_TRUE(waitFor("03/haibao"));
    wait(3.4F);
    look("wall");
    EXPECT_EQ(waitForStars(1), 3);

    const RefPtr<Image> saved = makeRef<Image>(GameUtil::getLoadingAdsFile());
    ASSERT_TRUE(saved);
    // The saved file shows the finished poster, so it may differ from the earlier view only by a
    // small mean error, less than 2 of 255.
    EXPECT_LT(difference(*saved, *made), 2);
    // Going to a page shows the loading scene on the way, where the saved poster hangs.
    ASSERT_TRUE(driver.gotoPage(kPosterPage, 2));
    const Node* billboard = waitFor("poster");
    ASSERT_TRUE(billboard);
    EXPECT_NEAR(billboard->getScaleX(), billboard->getScaleY(), 0.001) << "the billboard has the poster's shape";
    wait(2);
    look("billboard");
}

struct PosterStudioForEveryone : PosterStudio, testing::WithParamInterface<int> {};

TEST_P(PosterStudioForEveryone, TheLeastEffortEarnsOneStar) {
    start(GetParam() % 2 == 0 ? kSquareScreen : kWideScreen, GetParam());
    enter(GetParam());
    hurryToOrnaments();
    // An ornament that was put on and undone leaves the way open, but the poster earns no more
    // than one star.
    choose(kOrnaments, 1);
    look("plain");
    undo();
    next();
    EXPECT_TRUE(scan(10));
    EXPECT_EQ(waitForStars(GetParam()), 1);
}

INSTANTIATE_TEST_SUITE_P(Performers, PosterStudioForEveryone, testing::Range(1, 6));

TEST_F(PosterStudio, NoPoseFollowsItself) {
    enter(5);
    next();
    ASSERT_TRUE(waitFor("finger"));
    const Role* role = findAllOf<Role>().at(0);
    std::set<std::string> struck;
    std::string pose;
    for (int change = 0; change < 40; ++change) {
        pose = role->getAnimationName();
        struck.insert(pose);
        // A pose that followed itself would keep its name beyond its own duration, and the wait
        // would fail.
        ASSERT_TRUE(
            waitUntil([&] { return role->getAnimationName() != pose; }, role->getAnimationDuration(pose) + 0.1F));
    }
    EXPECT_EQ(struck.size(), 9);
}

TEST_F(PosterStudio, ThePhotoCannotBeLostOrBlownUpAndUndoPutsItBack) {
    start(kSquareScreen);
    enter(3);
    next();
    takePhoto();
    next();
    KVSprite* photo = waitForPhoto();
    const Vec2 middle = centerOf(photo);
    tap(middle);
    wait(0.4F);
    EXPECT_LT(find("finger")->getPosition().distance(centerOf(find("big"))), 2) << "also after a quick tap";
    ASSERT_TRUE(tap("big"));

    for (int taps = 0; taps < 20; ++taps) tap(middle);
    wait(0.3F);
    EXPECT_FLOAT_EQ(photo->getScale(), 1);

    // Dragged far off, the photo returns to its origin, and its handle stays on the screen.
    drag(middle, {180, 10}, 1);
    wait(0.5F);
    EXPECT_THAT(photo->getPosition(), IsAt(0, 0));
    EXPECT_TRUE(View::instance().getVisibleRect().contains(centerOf(find("big"))));
    // The photo is changed through its handle first, as undo has to restore place, size and angle
    // together.
    drag(centerOf(find("big")), middle);

    undo();
    EXPECT_THAT(centerOf(photo), IsAt(middle.x, middle.y));
    EXPECT_EQ(photo->getScale(), 1);
    EXPECT_EQ(photo->getRotation(), 0);
}

TEST_F(PosterStudio, FiftyOrnamentsAreTheMostUntilTheyAreUndone) {
    enter(2);
    hurryToOrnaments();
    // Icons 1 to 4 take turns for 51 tries, one more than the poster holds.
    for (int count = 0; count < 51; ++count) choose(kOrnaments, 1 + count % 4);
    look("full");
    EXPECT_EQ(findAll("ornament").size(), 50);
    EXPECT_TRUE(icon(kOrnaments, 12)->isGrayEnabled());
    // One undo takes back all fifty, so the next choice leaves exactly one ornament.
    undo();
    choose(kOrnaments, 3);
    EXPECT_EQ(findAll("ornament").size(), 1);
}

TEST(PosterPlacement, WhatIsLargerThanThePosterGoesToItsMiddle) {
    // Too wide, too high, and exactly the poster's size: in both steps each case lands at half of
    // 400 by 600, which is (200, 300).
    for (const P004::Step step : {P004::Step::Title, P004::Step::Ornaments}) {
        for (const Size element : {Size{500, 50}, Size{50, 700}, Size{400, 600}}) {
            EXPECT_THAT(P004::getMoveToPosition(step, {400, 600}, element), IsAt(200, 300));
        }
    }
}

TEST_F(PosterStudio, LeavingAtAnyStepLeavesNothingBehind) {
    const std::vector<std::function<void()>> steps = {
        [&] { next(); },
        [&] { press("camera"); },
        [&] { next(), waitForPhoto(); },
        [&] { touchPhoto(), next(), tap(centerOf(icon(kBackgrounds, 1))); },
        [&] { next(), tap(centerOf(icon(kTitles, 1))); },
        [&] { next(), tap(centerOf(icon(kOrnaments, 1))); },
        [&] { next(), scan(2); },
    };
    // Round n plays the first n steps on a new page, so later steps build on earlier ones; round
    // 3, for example, leaves once the photo has appeared.
    for (size_t count = 1; count <= steps.size(); ++count) {
        SCOPED_TRACE(count);
        enter(4);
        // Weak pointers don't keep the page and the cover alive, so they show whether both are
        // really gone.
        const WeakPtr<Node> page = findAllOf<P004>().at(0);
        for (size_t step = 0; step < count; ++step) steps[step]();
        const WeakPtr<Node> cover = find("cover");
        ASSERT_TRUE(tap("back"));
        ASSERT_TRUE(waitUntil([&] { return !page && !cover; }));
    }
    // None of the rounds gets to the end of the scan, so no poster has been saved.
    EXPECT_FALSE(GameUtil::loadingAdsExist());
}

TEST_F(PosterStudio, PlayGoesOnWithDamagedFiles) {
    start();
    for (const char* file :
         {"game/P004_poster/border.png", "game/P004_poster/flashlight01_s.png", "button/camera.png",
          "game/P004_poster/scan.plist", "game/P004_poster/dashed.png", "pen/solid_brush.png", "particles/follow.plist",
          "particles/accomplish.plist", "game/P004_poster/scanlight.png", "game/P004_poster/posterbg_07.png"}) {
        damage(file);
    }
    enter(1);
    hurryToOrnaments();
    choose(kOrnaments, 1);
    next();
    EXPECT_TRUE(scan(10));
    EXPECT_EQ(waitForStars(1), 1);
}

TEST_F(PosterStudio, AToddlerGetsThroughToo) {
    enter(2);
    findAllOf<PBase>().at(0)->getBackButton()->setVisible(false);
    const auto isSharing = [&] { return !findAllOf<ZVSnapshotLayerJson>().empty(); };
    const int seed = randomBetween(1, 1000);
    // Stops as soon as the snapshot dialog opens; the next 200 touches then fall on the dialog.
    hammer(20'000, seed, false, isSharing);
    hammer(200, seed);
    // A toddler could spend all day in that dialog.
    findAll("capture").at(0)->setVisible(false);
    wait(2);
    // The hammering may have closed the dialog already, in which case there is nothing left to
    // close.
    ASSERT_TRUE(!isSharing() || tap("close"));

    // Finding the cover ends this hammering early, as the poster is then ready to be scanned.
    hammer(40'000, seed, false, [&] { return find("cover") != nullptr; });
    hammer(600, seed);
    look("toddler");
    ASSERT_TRUE(scan(10));
    hammer(600, seed);
    EXPECT_GE(waitForStars(2), 1);
}

}  // namespace
