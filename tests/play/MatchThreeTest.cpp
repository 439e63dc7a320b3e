/*
 * Plays the match-three page through simulated touches and checks what a child would see and hear.
 * The MatchThree fixture joins the trial harness with a player that knows the board; its helpers
 * open the page, overwrite gems to set up a known position, and read back skins, scores and
 * cheers. A test normally enters the page, lays its board, swaps, and waits for the board to
 * settle before it judges the result. Whether the lesson is shown hangs on the static
 * P006::s_bTeach, which outlives a page, so it has to be set before the page opens.
 */
#include "engine/core/Text.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/text/Label.h"
#include "framework/media/KVSkeletonAnimation.h"
#include "framework/nodes/KVButton.h"
#include "game/minigames/p006/IdeaNode.h"
#include "game/minigames/p006/P006.h"
#include "game/minigames/p006/ProgressBarNode.h"
#include "game/minigames/p006/RoleNode.h"
#include "game/shell/dialogs/GameFinishDialog.h"
#include "game/shell/role/Role.h"
#include "tests/play/players/MatchThreePlayer.h"
#include "tests/support/TrialPage.h"

using namespace hollimo;

namespace {

constexpr int kGemPage = 6;
constexpr int kHousesPage = 8;

struct MatchThree : TrialPlayThrough, MatchThreePlayer {
    // Doesn't wait for the page to settle, so a test can watch the arrival and the lesson. A
    // failed assertion leaves only this function, which is why callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    void open(int performer) {
        ASSERT_TRUE(openPage(kGemPage, performer));
        arrive();
    }
    /// Opens the page and waits until it wants a move.
    void enter(int performer = 1) {
        ASSERT_NO_FATAL_FAILURE(open(performer));
        ASSERT_TRUE(settles());
    }
    void enterTaught(int performer = 1) {
        // True means that the lesson has been given, so the page opens without it.
        P006::s_bTeach = true;
        enter(performer);
    }

    std::string skinOf(Cell cell) const { return gem(cell)->getShapeSke()->getSkinName(); }
    std::string performance() const { return findAllOf<Role>(page).at(0)->getPlayingAnimationName(); }
    ProgressBarNode* scoreBar() const { return findAllOf<ProgressBarNode>().at(0); }
    bool anyGemPulses() const {
        return std::ranges::any_of(findAllOf<ShapeSprite>(find("boardLayer")),
                                   [](Node* each) { return each->getScale() != 1; });
    }

    void makeGem(Cell cell, int type, DisplayMode mode = DisplayMode::Plain) const {
        gem(cell)->setImgIndex(type);
        gem(cell)->setDisplayMode(mode, false);
        gem(cell)->changeSkinByDisplayMode();
    }
    /// Lays diagonals of one type each, which leave no move.
    void layDeadBoard() const {
        // Neighbours in a row differ by one type and neighbours in a column by two. With five
        // types, cell {4, 8} gets (8 + 2 * 4) % 5 = 1. The default mode also turns gems plain that
        // had a power.
        for (const Gem* each : page->getBoard().getGems()) {
            makeGem(each->getCell(), (each->getCol() + 2 * each->getRow()) % Gem::kTypeCount);
        }
    }

    int countHeadsOf(int performer) const {
        const auto showsPerformer = [&](Node* head) {
            return dynamic_cast<KVSprite*>(head)->getSpriteFileName().ends_with(format("%03d.png", performer));
        };
        return static_cast<int>(std::ranges::count_if(findAll("ideaLayer/head"), showsPerformer));
    }
};

TEST_F(MatchThree, TeachesTheFirstMoveAndPlaysToTheFinishDialog) {
    ASSERT_NO_FATAL_FAILURE(open(2));
    wait(0.5F);
    look("cart-rolls-in");
    wait(1.3F);
    look("gems-pour-in");
    ASSERT_TRUE(settles());
    wait(0.7F);
    look("teaching");
    EXPECT_TRUE(find("shade") && find("finger") && hears("aside_match"));

    const GemMove taught = nextMove();
    // A swap elsewhere must start nothing while the lesson is on. The shown move is then made
    // backwards, from its end to its start, and is accepted just the same.
    swap({4, 8}, {4, 7});
    EXPECT_FALSE(page->getOnAction()) << "only the move that is shown counts";
    swap(taught.to, taught.from);
    EXPECT_FALSE(find("shade") || find("finger"));

    ASSERT_TRUE(waitUntil([&] { return hears("P006_009_2"); }));
    EXPECT_TRUE(find("idea_03/num") && page->getOnAction());
    wait(0.35F);
    look("hearts");
    ASSERT_NO_FATAL_FAILURE(playUntilAllAreContent());
    look("all-content");
    EXPECT_TRUE(find("idea_01/head") && find("idea_02/head") && find("idea_03/head"));

    ASSERT_TRUE(waitUntil([&] { return hears("common_010"); }));
    wait(0.8F);
    look("closing-show");
    EXPECT_GE(scoreBar()->getLevel(), 1);
    EXPECT_EQ(countHeadsOf(2), scoreBar()->getLevel());
    ASSERT_TRUE(waitUntil([&] { return !findAllOf<GameFinishDialog>().empty(); }));
    wait(3);
    look("finish");

    enter(2);
    EXPECT_FALSE(find("shade")) << "a second play isn't taught";
}

struct MatchThreeAs : MatchThree, testing::WithParamInterface<int> {};

TEST_P(MatchThreeAs, EndsWithTheHeadOnceForEveryStar) {
    const int performer = GetParam();
    start(kSquareScreen, 10 + performer);
    ASSERT_NO_FATAL_FAILURE(enterTaught(performer));
    ASSERT_NO_FATAL_FAILURE(playUntilAllAreContent());
    // Real games end with two stars or three; this shows the other scores too.
    const int stars = performer % 4;
    // The check itself forces the score each time it runs, so points still coming in can't change
    // the stars before the page finishes. Performers 1 to 5 give 1, 2, 3, 0 and 1 stars. The bar
    // is looked up once, before the waiting begins.
    ASSERT_TRUE(waitUntil([&, bar = scoreBar()] {
        bar->setCurScore(0);
        bar->setLevel(stars);
        return page->isFinished();
    }));
    EXPECT_EQ(countHeadsOf(performer), stars);
}

INSTANTIATE_TEST_SUITE_P(Performers, MatchThreeAs, testing::Range(1, 6));

TEST_F(MatchThree, AStuckChildIsUrgedAndShownAMoveEvenAfterAWrongSwap) {
    ASSERT_NO_FATAL_FAILURE(enterTaught());
    layDeadBoard();
    // The bomb is the single move on an otherwise dead board, so the hint has to point at it.
    makeGem({0, 0}, 0, DisplayMode::Bomb);
    const ShapeSprite* tried = gem({4, 8});
    down(placeOf({4, 8}));
    // Type 1 wears skin number 2; the m marks a gem under the finger and the g one at rest.
    EXPECT_EQ(skinOf({4, 8}), "2-m0");
    up(placeOf({4, 8}));
    EXPECT_EQ(skinOf({4, 8}), "2-g0");

    swap({4, 8}, {4, 7});
    EXPECT_TRUE(hears("P006_005"));
    ASSERT_TRUE(settles());
    // The same object is back in its cell: a swap that matches nothing is undone.
    EXPECT_EQ(gem({4, 8}), tried);
    expectQuietBoard();

    // The wait began before the bubbles and the hearts, which took five seconds.
    EXPECT_FALSE(waitUntil([&] { return anyGemPulses(); }, 8));
    EXPECT_TRUE(waitUntil([&] { return gem({0, 0})->getScale() != 1; }, 3));
    EXPECT_TRUE(waitUntil([&] { return performance() == "aniIncite"; }, 3));
    wait(0.5F);
    look("urged");

    swap({0, 0}, {0, 1});
    EXPECT_FALSE(anyGemPulses());
}

TEST_F(MatchThree, ABoardWithoutAMoveIsReplaced) {
    ASSERT_NO_FATAL_FAILURE(enterTaught());
    // Whether the three gems that fall in leave a move is luck.
    for (int tries = 0; tries < 40; ++tries) {
        layDeadBoard();
        // Row 4 now starts with type 3 in columns 0, 1 and 3. Moving the last of them one column
        // to the left completes three in a row.
        for (const Cell cell : {Cell{4, 0}, Cell{4, 1}, Cell{4, 3}}) makeGem(cell, 3);
        // The match lies far from column 8, so a gem gone from there means that the board was
        // replaced. If the new gems happen to leave a move, the corner gem lives on and the next
        // round tries again.
        const WeakPtr<Node> farCorner = gem({0, 8});
        swap({4, 3}, {4, 2});
        ASSERT_TRUE(settles());
        expectQuietBoard();
        if (!farCorner) return;
    }
    FAIL();
}

TEST_F(MatchThree, SpecialGemsGoOffAndFillTheBarAndTheBubbles) {
    ASSERT_NO_FATAL_FAILURE(enterTaught(4));
    const auto countOf = [&](const char* bubble) { return dynamic_cast<Label*>(findAll(bubble).at(0))->getString(); };
    const std::string asked = countOf("idea_01/num");
    layDeadBoard();
    for (int col = 0; col < 5; ++col) {
        // Three rows of special gems, so that one blast can set off others. The types are shifted
        // from row to row: column 4 holds types 4, 1 and 3 in rows 4, 3 and 2.
        makeGem({4, col}, col, DisplayMode::RowStripe);
        makeGem({3, col}, (col + 2) % 5, DisplayMode::ColumnStripe);
        makeGem({2, col}, (col + 4) % 5, DisplayMode::Area);
    }
    makeGem({1, 7}, 0, DisplayMode::Bomb);
    down(placeOf({2, 4}));
    look("special-gems");
    // Sliding onto the neighbour swaps without lifting the finger. The two gems have types 3 and 1
    // and complete no line of three, so it is their powers that set off the blast.
    move(placeOf({3, 4}));
    // This swap would match nothing; had it been taken, the sound for a wrong swap would be heard.
    down(placeOf({0, 0}), 1);
    move(placeOf({0, 1}), 1);
    up(placeOf({3, 4}));
    EXPECT_FALSE(hears("P006_005")) << "a second finger can't swap meanwhile";
    up(placeOf({0, 1}), 1);
    ASSERT_TRUE(waitFor("blast"));
    wait(0.3F);
    look("trails");
    ASSERT_TRUE(settles());
    // The biggest cheer, which takes at least eleven gems, is still playing.
    EXPECT_EQ(performance(), "aniCheer03");
    expectQuietBoard();

    // The most draw calls that a move can ask for.
    layDeadBoard();
    makeGem({2, 4}, 0, DisplayMode::Bomb);
    makeGem({2, 5}, 4, DisplayMode::RowStripe);
    swap({2, 4}, {2, 5});
    ASSERT_TRUE(waitFor("blast"));
    wait(0.2F);
    look("all-striped");
    ASSERT_TRUE(settles());

    layDeadBoard();
    makeGem({2, 4}, 0, DisplayMode::Bomb);
    makeGem({2, 5}, 0, DisplayMode::Bomb);
    swap({2, 4}, {2, 5});
    wait(0.3F);
    look("bomb-tails");
    wait(0.9F);
    look("collecting");
    ASSERT_TRUE(settles());
    wait(1);
    EXPECT_NE(countOf("idea_01/num"), asked);
    // A full bar stands for 640 points: 320 points must show as 50 percent.
    EXPECT_NEAR(dynamic_cast<ProgressTimer*>(find("bar"))->getPercentage(), scoreBar()->getCurScore() / 6.4F, 0.01F);
}

TEST_F(MatchThree, StarsLightAtTheirScores) {
    ASSERT_NO_FATAL_FAILURE(enterTaught());
    const auto isLit = [&](const char* star) {
        return dynamic_cast<KVSprite*>(find(star))->getSpriteFileName().ends_with("star_01.png");
    };
    // Points add up: 159 leave the first star dark, one more makes 160 and lights it, and 900 on
    // top light all three.
    scoreBar()->changePgBar(159);
    EXPECT_EQ(scoreBar()->getLevel(), 0);
    scoreBar()->changePgBar(1);
    EXPECT_TRUE(isLit("star01") && !isLit("star02"));
    scoreBar()->changePgBar(900);
    EXPECT_TRUE(isLit("star02") && isLit("star03"));
    EXPECT_EQ(scoreBar()->getLevel(), 3);
}

TEST_F(MatchThree, ThePerformerCheersAsMuchAsAMoveDeserves) {
    ASSERT_NO_FATAL_FAILURE(enterTaught());
    // The counts sit on both sides of each limit: no cheer below 3, the second cheer from 4 to 10,
    // the third from 11.
    const std::pair<int, const char*> cheers[] = {
        {2, "aniIdle"}, {3, "aniCheer01"}, {4, "aniCheer02"}, {10, "aniCheer02"}, {11, "aniCheer03"}};
    for (const auto& [removed, cheer] : cheers) {
        // The last cheer must be over, or it could be taken for the new one.
        ASSERT_TRUE(waitUntil([&] { return performance() == "aniIdle"; }));
        findAllOf<RoleNode>().at(0)->playMatchNumTipAnimation(removed);
        EXPECT_EQ(performance(), cheer) << removed;
        EXPECT_EQ(hears("incite"), removed > 3) << removed;
    }
}

struct MatchThreeNarrowAs : MatchThree, testing::WithParamInterface<int> {};

TEST_P(MatchThreeNarrowAs, EveryCheerStaysOnTheScreenAndClearOfTheGems) {
    start(kSquareScreen, GetParam());
    ASSERT_NO_FATAL_FAILURE(enter(GetParam()));
    // The pictures have transparent rims.
    constexpr float kRim = 15;
    auto* role = findAllOf<Role>(page).at(0);
    const float firstGem = get("boardLayer").getWorldBoundingBox().minX();
    for (const char* cheer : {"aniCheer01", "aniCheer02", "aniCheer03"}) {
        role->playAnimation(cheer);
        for (int frame = 0; frame < 90; frame += 3) {
            frames(3);
            const Rect seen = role->getContentRectInWorld();
            // With the screen's left edge at 0, an outline that starts at -15 still passes and one
            // at -16 doesn't.
            EXPECT_GE(seen.minX() + kRim, page->getVisibleRect().minX()) << cheer << " " << frame;
            EXPECT_LT(seen.maxX(), firstGem + 30) << cheer << " " << frame;
        }
    }
}

// The two performers whose cheers reach furthest.
INSTANTIATE_TEST_SUITE_P(Performers, MatchThreeNarrowAs, testing::Values(1, 3));

TEST_F(MatchThree, AGemWearsTheSkinOfItsTypeAndPowerAndIdlesAfterLanding) {
    ASSERT_NO_FATAL_FAILURE(enterTaught());
    const std::tuple<DisplayMode, const char*, const char*> skins[] = {
        {DisplayMode::Plain, "3-g0", "3-m0"},        {DisplayMode::RowStripe, "3-gh", "3-mh"},
        {DisplayMode::ColumnStripe, "3-gs", "3-ms"}, {DisplayMode::Area, "3-gq", "3-mq"},
        {DisplayMode::Bomb, "boomer", "boomer"},     {DisplayMode::WideArea, "3-g0", "3-g0"}};
    for (const auto& [mode, normal, pressed] : skins) {
        // Type 2 gives skins that begin with 3, as the names count from 1. The bomb's skin carries
        // no type and, like that of WideArea, stays the same when pressed.
        auto* made = create<ShapeSprite>(0, 0, 2, mode);
        EXPECT_EQ(made->getShapeSke()->getSkinName(), normal);
        made->addM();
        EXPECT_EQ(made->getShapeSke()->getSkinName(), pressed);
    }
    EXPECT_EQ(gem({0, 0})->getShapeSke()->getAnimationName(), "aniIdle");
}

TEST_F(MatchThree, LeadsHomeWhenTheGemsCannotBeShown) {
    start();
    // Damaged before the page is opened, so that loading meets the broken file.
    damage("game/skeleton/p006/gem/skeleton.json");
    ASSERT_TRUE(driver.gotoPage(kGemPage, 1));
    EXPECT_TRUE(waitForPage(kHousesPage));
}

TEST_F(MatchThree, WithstandsAToddlerAndCanStillBeFinished) {
    ASSERT_NO_FATAL_FAILURE(open(3));
    // With the back button hidden, random taps can't use it to leave the page.
    page->getBackButton()->setVisible(false);
    hammer(3000, 1);
    playUntilAllAreContent();
    hammer(1500, 2, false, [&] { return page->isFinished(); });
    EXPECT_TRUE(page->isFinished());
}

TEST_F(MatchThree, CanBeLeftAtAnyStep) {
    const std::function<void()> steps[] = {
        [&] { ASSERT_TRUE(waitFor("shade")); },
        [&] { wait(1.5F); },
        [&] { ASSERT_TRUE(waitFor("idea_01")); },
        [&] {
            ASSERT_TRUE(settles());
            makeGem({0, 0}, 0, DisplayMode::Bomb);
            swap({0, 0}, {0, 1});
        },
        [&] {
            playUntilAllAreContent();
            wait(1);
        },
    };
    // Each step starts from a newly opened page, so the steps don't build on each other.
    for (const auto& reachStep : steps) {
        ASSERT_NO_FATAL_FAILURE(open(5));
        ASSERT_NO_FATAL_FAILURE(reachStep());
        ASSERT_TRUE(tap("back"));
        ASSERT_TRUE(waitForPage(kHousesPage));
        EXPECT_FALSE(page);
    }
}

}  // namespace
