/*
 * Plays a street race and a chase by paparazzi through the real page, with taps, swipes and waits,
 * then checks lanes, speeds, places and stars. Street opens the page and checks the closing
 * dialog; Race takes the page as it comes, while Chase swaps its P002Race for a P002Avoid and
 * points lead at the new racer. In each test enter or enterChase has to run before lead or page is
 * used.
 */
#include <set>

#include "engine/actions/Actions.h"
#include "engine/scene/View.h"
#include "framework/media/KVSkeletonAnimation.h"
#include "game/data/progress/GiftData.h"
#include "game/minigames/p002/P002.h"
#include "game/minigames/p002/P002Avoid.h"
#include "game/minigames/p002/P002Race.h"
#include "game/shell/dialogs/GameFinishDialog.h"
#include "tests/play/players/RacePlayer.h"
#include "tests/support/PlayThrough.h"

using namespace hollimo;

namespace {

constexpr int kRacePage = 2;
constexpr int kHousesPage = 8;

struct Street : PlayThrough, RacePlayer {
    void enter(int performer) {
        ASSERT_TRUE(openPage(kRacePage, performer));
        arrive();
    }

    // The gift level is read only once the dialog is up. By then neither of the two wheel sounds
    // may still be playing.
    void expectStars(int performer, int stars) {
        ASSERT_TRUE(waitUntil([&] { return !findAllOf<GameFinishDialog>().empty(); }));
        EXPECT_FALSE(hears("P002_001") || hears("P002_005")) << "the wheels have stopped";
        EXPECT_EQ(GiftData::getInstance()->getGiftLevel(performer), stars);
        wait(3);
        look("dialog");
    }
};

// Adds nothing to Street, but gives the race tests a suite name apart from Chase.
struct Race : Street {};

TEST_F(Race, AChildIsTaughtToJumpAndWins) {
    enter(1);
    look("riding-in");
    ASSERT_TRUE(waitFor("counter"));
    tap(kAnywhere);
    wait(0.4F);
    look("countdown");
    EXPECT_TRUE(lead->isPlayingParam(RoleBase::kIdle)) << "no false start";
    EXPECT_TRUE(find("arrow"));

    // The distance is read twice, 2.3 seconds apart, and must be exactly equal: the race stands
    // still until the child jumps.
    ASSERT_TRUE(waitFor("finger"));
    EXPECT_TRUE(hears("aside_tech01"));
    const float held = lead->getTotalMoveDistance();
    wait(2.3F);
    look("tutorial");
    EXPECT_EQ(lead->getTotalMoveDistance(), held);
    EXPECT_FALSE(find("arrow"));

    tap(kAnywhere);
    wait(0.2F);
    look("jump");
    EXPECT_FALSE(find("darkness") || find("finger"));

    jumpUntil([&] { return lead->getTotalMoveDistance() > 12'000; });
    look("racing");
    jumpUntil([&] { return lead->isBoosted(); });
    wait(1);
    look("boost");
    EXPECT_EQ(lead->getCurMoveSpeed(), 1000);
    jumpUntil([&] { return lead->getTotalMoveDistance() > 33'000; });
    look("shoes-ahead");
    jumpUntil([&] { return lead->getGameOver(); });
    EXPECT_NEAR(centerOf(find("finishLine")).x, xOf(lead), 120);
    // The sign has reached the end of the bar when its x equals the bar's width.
    EXPECT_EQ(find("sign_01")->getPositionX(), find("progreesLength")->getContentSize().width);
    wait(0.4F);
    look("finish");

    EXPECT_EQ(lead->getTotalCount(), 0) << "rough timing is good enough, and a boost smashes through";
    EXPECT_EQ(lead->getTop(), 1);
    expectStars(1, 3);
}

TEST_F(Race, AChildWhoNeverJumpsComesLast) {
    // The screen shape is chosen before the page opens, so that the page is laid out for it.
    start(kSquareScreen);
    enter(4);
    ASSERT_TRUE(waitFor("finger"));
    look("tutorial");
    EXPECT_EQ(find("darkness")->getPosition(), View::instance().getVisibleRect().center());

    // The tutorial waits for a jump, but comes only once.
    enter(4);
    ASSERT_TRUE(waitUntil([&] { return lead->getCurBuffType() == BuffType::Block; }));
    wait(0.2F);
    look("crash");
    wait(1.1F);
    look("dazed");
    EXPECT_EQ(lead->getCurMoveSpeed(), 0);
    EXPECT_GT(xOf(lead), View::instance().getVisibleRect().minX() + 60) << "the camera keeps the racer in sight";

    ASSERT_TRUE(waitUntil([&] { return lead->getCurBuffType() == BuffType::Mud; }, 60));
    wait(0.3F);
    look("mud");
    wait(1.5F);
    EXPECT_EQ(lead->getCurMoveSpeed(), 400);

    ASSERT_TRUE(waitUntil([&] { return lead->getGameOver(); }, 200));
    wait(0.4F);
    look("finish");
    EXPECT_EQ(lead->getTop(), 3);
    expectStars(4, 1);
}

TEST_F(Race, EveryPerformerCanLeaveAtAnyStep) {
    // Each step is paired with one performer: performer 1 leaves at once, performer 4 during
    // "aniStop", performer 5 while boosted.
    const Condition steps[] = {
        [] { return true; },
        [&] { return find("counter") != nullptr; },
        [&] { return find("darkness") != nullptr; },
        [&] { return lead->isPlayingParam("aniStop"); },
        [&] { return lead->isBoosted(); },
    };
    for (int performer = 1; const Condition& isThere : steps) {
        enter(performer);
        // A set merges equal names, so two racers in the same skin would bring the size below 3.
        std::set<std::string> skins;
        for (P002Role* racer : findAllOf<P002Role>()) skins.insert(racer->getRole()->getSkinName());
        EXPECT_EQ(skins.size(), 3);
        // The increment in here moves the loop on to the next performer; the macro evaluates its
        // arguments once.
        EXPECT_EQ(lead->getRole()->getSkinName(), "role0" + std::to_string(performer++));

        ASSERT_TRUE(waitUntil(isThere, 90));
        // The test lets go of the racer and the page before leaving; the next enter provides new
        // ones.
        lead = nullptr;
        page = nullptr;
        ASSERT_TRUE(tap("back"));
        ASSERT_TRUE(waitForPage(kHousesPage));
        EXPECT_FALSE(hears("P002_00"));
    }
}

TEST_F(Race, TheProgressBarGivesWayToTheBanner) {
    enter(2);
    const float before = find("barLayer")->getPositionY();
    page->getTopButtonLayer()->runAction(moveBy(0.2F, {0, -70}));
    // The move takes 0.2 seconds, so after 0.5 it is over and the bar must be 70 lower as well.
    wait(0.5F);
    EXPECT_NEAR(find("barLayer")->getPositionY(), before - 70, 0.01);
}

TEST_F(Race, WithstandsAToddler) {
    enter(5);
    // With the back button hidden, random taps can't leave the page.
    find("back")->setVisible(false);
    hammer(12'000, 1, false, [&] { return page->isFinished(); });
    ASSERT_TRUE(page->isFinished());
    // The place depends on the random taps, so the stars are worked out from it: first gives 4 - 1
    // = 3, third gives 4 - 3 = 1.
    expectStars(5, 4 - lead->getTop());
}

struct Chase : Street {
    // Goes in through the ordinary race, then replaces it. It returns only when the lead has begun
    // to move, so that a swipe that follows meets a running chase.
    void enterChase(int performer) {
        enter(performer);
        find("back")->setVisible(false);
        findAllOf<P002Race>().at(0)->removeFromParent();
        chase = create<P002Avoid>(page.get());
        ASSERT_TRUE(chase);
        page->addChild(chase);
        // The former lead belonged to the race that was just removed.
        lead = chase->getLead();
        wait(1.6F);
        look("story");
        ASSERT_TRUE(waitUntil([&] { return lead->getTotalMoveDistance() > 0; }));
    }

    void swipe(float dx, float dy) {
        drag({700, 190}, {700 + dx, 190 + dy}, 4);
        wait(0.25F);
    }

    RefPtr<P002Avoid> chase;
};

TEST_F(Chase, SteeringRoundEverythingReachesTheHelicopter) {
    enterChase(2);
    swipe(80, 0);
    EXPECT_EQ(lead->getOnTrack(), 2);
    swipe(0, 80);
    EXPECT_EQ(lead->getOnTrack(), 3);
    // Height 60 belongs to lane 1, but from lane 3 a tap moves the lead just one lane down.
    tap({700, 60});
    EXPECT_EQ(lead->getOnTrack(), 2) << "one lane at a time";
    wait(2);
    look("followed");

    // The paparazzi know their lanes' obstacles, and so does the child, by looking.
    std::vector<RoleBase*> paparazzi = findAllOf<RoleBase>();
    std::erase(paparazzi, lead.get());
    // Returns the lead's own lane if it is free, otherwise the last free one found, or 0 if there
    // is none. With the lead on 2 and lanes 1, 2 and 3 free in that order, free becomes 1, then 2,
    // and stays 2.
    const auto findFreeLane = [&] {
        const auto isInTheWay = [&](const P002Buff* buff) {
            // True from 100 behind the lead to 900 ahead: an obstacle 850 ahead gives 450 and
            // counts, one 950 ahead gives 550 and doesn't. Shoes are no obstacle.
            return buff->getBuffType() != BuffType::Shoes && std::abs(xOf(buff) - xOf(lead) - 400) < 500;
        };
        int free = 0;
        for (const RoleBase* paparazzo : paparazzi) {
            if (std::ranges::any_of(paparazzo->getBuffs(), isInTheWay)) continue;
            if (free != lead->getOnTrack()) free = paparazzo->getOnTrack();
        }
        return free;
    };
    while (!lead->getGameOver()) {
        // Stops the loop if the page ends without the lead's game being over.
        ASSERT_FALSE(page->isFinished());
        // Lanes 1, 2 and 3 are tapped at heights 60, 190 and 320.
        tap({700, 130 * findFreeLane() - 70});
    }
    EXPECT_EQ(lead->getTotalCount(), 0);

    ASSERT_TRUE(waitUntil([&] { return xOf(find("helicopter")->getChildren().at(0)) < xOf(lead) + 350; }));
    look("helicopter");
    ASSERT_TRUE(waitUntil([&] { return !lead->isVisible(); }));
    wait(0.9F);
    look("flying");
    expectStars(2, 3);
}

TEST_F(Chase, PaparazziWhoAreBeyondTheirGoalComeBackToIt) {
    enterChase(5);
    const auto xOfPaparazzo = [&] {
        const std::vector<RoleBase*> racers = findAllOf<RoleBase>();
        // Takes the first racer that isn't the lead; there must be one, as the result is
        // dereferenced unchecked.
        return (*std::ranges::find(racers, false, &RoleBase::getLead))->getPositionX();
    };
    ASSERT_EQ(xOfPaparazzo(), -460);
    chase->movePaparazziToMin();
    wait(0.3F);
    // Halfway through the 60 units from -460 to -400, which shows that they glide back and don't
    // jump.
    EXPECT_NEAR(xOfPaparazzo(), -430, 10);
    wait(0.3F);
    EXPECT_NEAR(xOfPaparazzo(), -400, 0.01);

    hammer(5000, 2, false, [&] { return page->isFinished(); });
    EXPECT_TRUE(page->isFinished()) << "nor does a toddler block the chase";
}

TEST_F(Chase, TheKerbSlowsAndABlockLetsThePaparazziCatchUp) {
    enterChase(3);
    wait(1);
    swipe(0, -80);
    // The lane number stays 1 on the kerb; the height of 48 and the speed of 400 tell it apart.
    swipe(0, -80);
    EXPECT_EQ(lead->getOnTrack(), 1);
    EXPECT_NEAR(lead->getPositionY(), 48, 0.01);
    EXPECT_EQ(lead->getCurMoveSpeed(), 400);

    ASSERT_TRUE(waitUntil([&] { return lead->isPlayingParam(RoleBase::kIdle); }, 70));
    wait(1);
    look("caught");
    expectStars(3, 0);
}

}  // namespace
