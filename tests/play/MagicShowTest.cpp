/*
 * Plays the magic show through its steps: putting windows into the tower, joining dots, catching
 * fireflies and shooting at flowers, where the number of misses sets the stars. MagicShow joins
 * the page fixture with MagicShowPlayer, whose moves must come in the order of the game; reachDots
 * and reachFlowers make them to bring a test to a later step. Results are read from the pictures
 * in the tower's slots, its animation, the sounds and the stored gift level. Two parameterised
 * suites repeat the show for each performer and for each step at which a toddler may take over.
 */
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/View.h"
#include "framework/nodes/KVButton.h"
#include "game/data/progress/GiftData.h"
#include "game/minigames/p005/ControlBoneSkeletonAnimation.h"
#include "game/shell/dialogs/GameFinishDialog.h"
#include "tests/play/players/MagicShowPlayer.h"
#include "tests/support/TrialPage.h"

using namespace hollimo;

namespace {

constexpr int kMagicShow = 5, kHouses = 8;

struct MagicShow : TrialPlayThrough, MagicShowPlayer {
    void enter(int performer) {
        // Needs no start() before it; tests call that themselves to choose a screen or to damage
        // files before the page opens.
        ASSERT_TRUE(openPage(kMagicShow, performer));
        arrive();
    }

    KVSkeletonAnimation* tower() { return dynamic_cast<KVSkeletonAnimation*>(&get("tower")); }
    Vec2 slot(const char* name) { return tower()->getSlotWorldPosition(name); }
    const Texture* pictureIn(const char* name) {
        // Follows the slot's attachment to the texture of its atlas page, so the slot must hold an
        // attachment. The pointer is for comparing: the same one as from pictureOf means that the
        // tower shows that item.
        return tower()->findSlot(name)->getAttachment()->region->page->getTexture();
    }
    const Texture* pictureOf(const std::string& item) {
        return dynamic_cast<Sprite*>(find(item + "/icon"))->getTexture();
    }
    void reachDots(int performer) {
        ASSERT_NO_FATAL_FAILURE(enter(performer));
        decorateTower();
    }

    // To be called right after the last hit, while the closing sound is still heard; it has to be
    // silent by the time the dialog shows.
    void expectFinish(int performer, int stars) {
        EXPECT_TRUE(hears("effect_004"));
        wait(1.5F);
        look("finale");
        ASSERT_TRUE(waitUntil([&] { return !findAllOf<GameFinishDialog>().empty(); }, 4));
        EXPECT_FALSE(hears("effect_004"));
        EXPECT_EQ(GiftData::getInstance()->getGiftLevel(performer), stars);
    }

    void reachFlowers(int performer) {
        ASSERT_NO_FATAL_FAILURE(reachDots(performer));
        ASSERT_NO_FATAL_FAILURE(takeOff());
        ASSERT_NO_FATAL_FAILURE(catchFireflies());
    }
};

struct MagicShowOf : MagicShow, testing::WithParamInterface<int> {};

TEST_P(MagicShowOf, SixHitsLightTheTowerAndEarnThreeStars) {
    const int performer = GetParam();
    // Performers 2 and 4 play on the square screen, 1, 3 and 5 on the wide one, so both shapes are
    // covered without doubling the runs.
    start(performer % 2 == 0 ? kSquareScreen : kWideScreen, performer);
    ASSERT_NO_FATAL_FAILURE(reachFlowers(performer));

    // The second and the fourth hit count although they open no flower.
    const Texture* darkWindow = pictureIn("chuang01");
    hit(1);
    EXPECT_EQ(pictureIn("chuang01"), darkWindow);
    hit(2);
    EXPECT_NE(pictureIn("chuang01"), darkWindow);
    look("windows-lit");
    hit(1);
    EXPECT_EQ(tower()->getAnimationName(), "aniWindow");
    hit(3);
    EXPECT_EQ(tower()->getAnimationName(), "aniLight");
    look("tower-lit");
    // With these two, each of the three flowers has been hit twice. Six hits without a miss give
    // three stars.
    hit(2);
    hit(3);
    expectFinish(performer, 3);
}

// The end of the range is left out, so the performers are 1 to 5.
INSTANTIATE_TEST_SUITE_P(Performer, MagicShowOf, testing::Range(1, 6));

TEST_F(MagicShow, FifteenMissesEarnOneStar) {
    ASSERT_NO_FATAL_FAILURE(reachFlowers(4));
    const auto* archer = findAllOf<P005::ControlBoneSkeletonAnimation>().at(0);
    // Comparing for equality works because the arm comes to exactly 18 and -37 at the ends of its
    // swing. In between it moves by 45 a second, so the way of 55 takes about 1.2 seconds, well
    // within the 3 allowed.
    const auto armReaches = [&](float aim) { return waitUntil([&] { return archer->getAim() == aim; }, 3); };
    ASSERT_TRUE(armReaches(18));
    wait(1);
    EXPECT_NEAR(archer->getAim(), 18 - 45, 1);
    EXPECT_TRUE(armReaches(-37));

    // Flowers 3 and 2 get both their hits, which leaves flower 1 for the hint to point at and for
    // the last two hits.
    for (int flower : {3, 3, 2, 2}) hit(flower);
    for (int shot = 0; shot < 15; ++shot) miss();
    // Seven seconds without a shot bring up the hint, and by then the missed shots must be gone as
    // well.
    wait(7);
    look("hint");
    EXPECT_EQ(find("f_01/tips")->getOpacity(), 255);
    EXPECT_THAT(findAll("shot"), testing::IsEmpty());

    hit(1);
    hit(1);
    expectFinish(4, 1);
}

TEST(MagicShowScore, FallsAtNineAndAtFifteenMisses) {
    // The values lie on both sides of each border: 8 and 9 misses, then 14 and 15.
    for (const auto& [misses, stars] : {std::pair{0, 3}, {8, 3}, {9, 2}, {14, 2}, {15, 1}}) {
        EXPECT_EQ(P005::starsForMisses(misses), stars) << misses;
    }
}

TEST_F(MagicShow, AWindowGoesWhereItIsDroppedAndATappedOneWhereItChangesSomething) {
    start(kSquareScreen);
    ASSERT_NO_FATAL_FAILURE(enter(1));
    look("bare");
    const Vec2 shelf = icon("windowsLayer", 2);
    const Texture* bare = pictureIn("chuang01");
    const Texture* heart = pictureOf("windowsLayer/02");
    const auto dragTo = [&](Vec2 place) {
        down(shelf);
        slide(shelf, shelf - Vec2{60, 0}, 4);
        slide(shelf - Vec2{60, 0}, place);
        wait(0.2F);
        look("dragging");
        up(place);
        // Gives the window time to settle in the tower or to return to its shelf.
        wait(0.7F);
    };

    dragTo({300, 650});
    EXPECT_EQ(pictureIn("chuang01"), bare);
    EXPECT_THAT(centerOf(find("windowsLayer/02/icon")), IsAt(shelf.x, shelf.y));
    dragTo(slot("chuang01"));
    EXPECT_EQ(pictureIn("chuang01"), heart);

    tap({240, 300});
    EXPECT_TRUE(hears("P004_009"));
    // The heart already sits in chuang01. After 1 and 3 have been placed, each tap on 2 must pick
    // a window that doesn't show the heart yet; a tap spent on one that does would leave another
    // picture standing.
    for (int number : {1, 3, 2, 2}) {
        tap(icon("windowsLayer", number));
        wait(0.9F);
    }
    look("lamps");
    for (const char* name : {"chuang01", "chuang02", "chuang03"}) EXPECT_EQ(pictureIn(name), heart) << name;

    down(shelf);
    slide(shelf, shelf - Vec2{200, 0});
    down(centerOf(find("next")), 1);
    up(centerOf(find("next")), 1);
    up(shelf - Vec2{200, 0});
    wait(0.7F);
    EXPECT_TRUE(offersNext()) << "a second finger can't end the step while a window is being carried";

    tap(icon("windowsLayer", 4));
    // Tapped while window 4 is still flying to the tower.
    ASSERT_TRUE(tap("next"));
    wait(1.5F);
    EXPECT_TRUE(offersNext()) << "the step waits for a window that is on its way";
}

TEST_F(MagicShow, TheLineWaitsAtItsDotAndFirefliesNeedAFinger) {
    ASSERT_NO_FATAL_FAILURE(reachDots(3));
    const std::vector<Vec2> places = dots();
    // A dot grows beyond its normal size once the line has reached it.
    const auto isJoined = [&](size_t dot) { return findAll("dot", find("dot")->getParent())[dot]->getScale() > 1; };
    const auto jump = [&](Vec2 from, Vec2 to) {
        // Moves in a single step, so that no dot along the way is touched.
        drag(from, to, 1);
        wait(0.2F);
    };
    ASSERT_TRUE(waitUntil([&] { return find("tipFinger")->getOpacity() == 255; }, 4));
    wait(0.5F);
    look("tracing");

    // The reach of a dot lies between 29 and 31. At 31 beside it neither the start nor the end of
    // a line counts, and jumping over a dot to the next but one doesn't either; a start at 29
    // does.
    jump(places[0] + Vec2{31, 0}, places[1]);
    jump(places[0], places[1] + Vec2{31, 0});
    jump(places[0], places[2]);
    EXPECT_FALSE(isJoined(1) || isJoined(2));
    jump(places[0] + Vec2{29, 0}, places[1]);
    EXPECT_TRUE(isJoined(1));

    down(places[1]);
    down({300, 300}, 1);
    up({300, 300}, 1);
    for (size_t next = 2; next < places.size(); ++next) move(places[next]);
    up(places.back());
    wait(2.8F);
    // Joining the last dot makes room for a new figure, so unchanged places would mean that the
    // line had broken.
    ASSERT_NE(dots(), places) << "a second finger doesn't break the line";
    ASSERT_NO_FATAL_FAILURE(joinDots());

    ASSERT_TRUE(waitFor("firefly", 4));
    auto* performer = dynamic_cast<KVSkeletonAnimation*>(find("roleLayer/role"));
    drag({600, 100}, {600, 250});
    // No finger is down during these six seconds, so no firefly may be caught.
    wait(6);
    EXPECT_EQ(progress(), 0);
    for (const Vec2 way : {Vec2{-1500, 900}, Vec2{1500, -900}}) {
        drag({600, 400}, Vec2{600, 400} + way, 100);
        const Vec2 middle = performer->getContentRectInWorld().center();
        EXPECT_TRUE(way.x < 0 ? Rect(100, 560, 150, 120).contains(middle) : Rect(1110, 60, 150, 140).contains(middle))
            << "the performer follows into the corner, and no further";
    }
}

TEST_F(MagicShow, PlaysToItsEndWithDamagedTrimmings) {
    start();
    for (const char* file : {"game/skeleton/p005/director/director.json", "game/skeleton/p005/bullet/bullet.json",
                             "game/skeleton/common/finger.json", "game/P005_movie/connecter.png",
                             "game/P005_movie/firefly.png", "game/common/teachMask.png", "particles/blink_draw.plist",
                             "particles/dash_tail.plist", "particles/gemtail.plist", "particles/tower_blink.plist"}) {
        // Damaged before the page opens. The full three stars at the end show that hits and
        // progress don't depend on these files.
        damage(file);
    }
    ASSERT_TRUE(openPage(kMagicShow, 2));
    ASSERT_NO_FATAL_FAILURE(playToTheEnd());
    expectFinish(2, 3);
}

/// The parameter is the number of steps that are played properly before a toddler takes over, and then leaves.
struct MagicShowLeftAfter : MagicShow, testing::WithParamInterface<int> {};

TEST_P(MagicShowLeftAfter, WithstandsAToddler) {
    const int steps = GetParam();
    // The steps add up: 0 stays at the bare tower, 1 goes to the dots, 2 to the fireflies and 3 to
    // the flowers.
    ASSERT_NO_FATAL_FAILURE(steps == 0 ? enter(5) : reachDots(5));
    if (steps >= 2) {
        ASSERT_NO_FATAL_FAILURE(takeOff());
    }
    if (steps >= 3) {
        ASSERT_NO_FATAL_FAILURE(catchFireflies());
    }
    KVButton* back = findAllOf<PBase>().at(0)->getBackButton();
    // Hidden so that the hammering can't leave the page early; it is shown again for the
    // deliberate tap below.
    back->setVisible(false);
    if (steps == 0) {
        // Ends as soon as the director appears, which tells that the tower has been finished.
        hammer(6000, 1, false, [&] { return find("director") != nullptr; });
        ASSERT_TRUE(find("director")) << "mere hammering decorates the tower";
    }
    hammer(300, steps);
    back->setVisible(true);
    ASSERT_TRUE(tap("back"));
    // The toddler goes on during the way out, which must not keep the houses from coming.
    hammer(60, steps);
    EXPECT_TRUE(waitForPage(kHouses));
}

INSTANTIATE_TEST_SUITE_P(Steps, MagicShowLeftAfter, testing::Range(0, 4));

}  // namespace
