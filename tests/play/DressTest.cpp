/*
 * Plays the page where a performer is dressed. The fixture opens it for one performer and waits
 * until the first icon takes touches; the tests then tap and drag icons and ask the Role what it
 * wears. They also cover locked garments, the back button during a flight, damaged files and wild
 * tapping.
 */
#include "engine/text/Label.h"
#include "framework/nodes/KVButton.h"
#include "game/data/GameUtil.h"
#include "game/data/progress/RoleLevelData.h"
#include "game/shell/dress/DressLayer.h"
#include "game/shell/pages/PBase.h"
#include "game/shell/role/Role.h"
#include "tests/support/TrialPage.h"

using namespace hollimo;

namespace {

constexpr int kDressPage = 7;

struct DressPage : TrialPlayThrough {
    void enter(int performer) {
        ASSERT_TRUE(openPage(kDressPage, performer));
        ASSERT_TRUE(waitUntil([&] { return host::Driver::isTouchable(*find("UILayer/01/icon")); }));
    }

    Vec2 icon(const std::string& number) { return centerOf(find("UILayer/" + number + "/icon")); }
    bool isLocked(const std::string& number) { return find("UILayer/" + number + "/_lock") != nullptr; }
    // 0 means that nothing of this kind is worn. The number counts within the kind, not along the
    // shelf: icon 02 gives coat 1 and icon 06 gives coat 2.
    int worn(int kind) { return findAllOf<Role>().at(0)->getDress(kind); }
};

TEST_F(DressPage, GarmentsGoOnByTapAndDragAndComeOffByTap) {
    enter(2);
    look("board");
    tap(icon("02"));
    wait(0.5F);
    EXPECT_EQ(worn(Role::kCoat), 1);

    const Vec2 hatShelf = icon("01");
    // Let go far from the performer, the hat goes back to its shelf and is not put on.
    drag(hatShelf, {300, 60});
    wait(0.5F);
    EXPECT_EQ(worn(Role::kHat), 0);
    EXPECT_THAT(icon("01"), IsAt(hatShelf.x, hatShelf.y));

    down(hatShelf);
    slide(hatShelf, {400, 620});
    wait(0.3F);
    look("dragging");
    // The second finger touches another garment while the first still holds the hat, which must
    // stay with the first.
    down(icon("03"), 1);
    up(icon("03"), 1);
    slide({400, 620}, centerOf(find("roleLayer/head")));
    up(centerOf(find("roleLayer/head")));
    wait(0.5F);
    look("dressed");
    EXPECT_EQ(worn(Role::kHat), 1);
    EXPECT_EQ(worn(Role::kPants), 0) << "a second finger dresses nobody";

    // A tap on the shelf of a garment that is worn takes it off, and its icon becomes fully opaque
    // again.
    tap(icon("02"));
    EXPECT_EQ(worn(Role::kCoat), 0);
    wait(0.6F);
    EXPECT_EQ(find("UILayer/02/icon")->getOpacity(), 255);
}

TEST_F(DressPage, ALockNamesItsLevelAndOpensWhenThatIsReached) {
    start(kSquareScreen);
    enter(4);
    // Asks twice, because closing the notice must leave the lock able to show it again.
    for (int asked = 0; asked < 2; ++asked) {
        drag(icon("06"), centerOf(find("roleLayer/body")));
        wait(0.6F);
        ASSERT_TRUE(find("Text"));
        EXPECT_EQ(dynamic_cast<Label*>(find("Text"))->getString(), "升到3级\n就能穿啦！");
        look("locked");
        ASSERT_TRUE(tap("button"));
        tap(icon("06"));
        wait(1);
    }
    EXPECT_EQ(worn(Role::kCoat), 0);

    // Adds what levels 1 and 2 take together, which brings performer 4 to the level 3 that the
    // notice named.
    RoleLevelData::getInstance()->addOneHouseNumber(
        4, RoleLevelData::getCurrentLvEach(1) + RoleLevelData::getCurrentLvEach(2));
    GameUtil::getInstance()->setLastGameIndex(1);
    ASSERT_TRUE(openPage(kDressPage, 4));
    // The lock is still there when the page opens and goes while the child watches. The next one
    // stays.
    EXPECT_TRUE(isLocked("06"));
    ASSERT_TRUE(waitUntil([&] { return !isLocked("06"); }));
    look("unlocking-backstage");
    EXPECT_TRUE(isLocked("07"));

    // Puts on coat 1 first, so that coat 2 has to replace it and send its icon back to the shelf.
    ASSERT_TRUE(tap("UILayer/02/icon"));
    wait(0.5F);
    tap(icon("06"));
    wait(1);
    EXPECT_EQ(worn(Role::kCoat), 2);
    EXPECT_EQ(find("UILayer/02/icon")->getOpacity(), 255);
}

TEST_F(DressPage, TheBackButtonWaitsForAGarmentInTheAir) {
    enter(1);
    tap(icon("01"));
    // The hat is still flying, so this press must not leave the page. The same press works once
    // the hat is on.
    ASSERT_TRUE(tap("back"));
    wait(1);
    EXPECT_FALSE(Loading::isLoading());
    EXPECT_EQ(worn(Role::kHat), 1);
    ASSERT_TRUE(tap("back"));
    EXPECT_TRUE(waitForPage(8));
}

TEST_F(DressPage, DamagedFilesLeaveAWayHome) {
    start();
    damage("game/json/P037_popup.json");
    damage("game/skeleton/p032/role/role03.json");
    damage("game/P021_dress/icon/03/cap/001.png");
    enter(3);
    tap(icon("12"));
    tap(icon("01"));
    wait(1);
    EXPECT_EQ(worn(Role::kHat), 1);

    damage("game/json/P021_dress.json");
    // With the page's own layout broken there is no icon to wait for, so the test goes there
    // directly and expects to end up on page 8.
    ASSERT_TRUE(driver.gotoPage(kDressPage, 3));
    EXPECT_TRUE(waitForPage(8));
}

TEST_F(DressPage, WithstandsAToddlerAndNoCurrentPerformer) {
    start();
    ASSERT_TRUE(driver.gotoPage(kDressPage, 1));
    // Cleared between the request and the arrival, so the page opens without a current performer.
    GameUtil::getInstance()->gameUnFinishClearLastAllIndex();
    ASSERT_TRUE(waitForPage(kDressPage));
    // Hidden so that the tapping can't leave the page.
    findAllOf<PBase>().at(0)->getBackButton()->setVisible(false);
    hammer(4000, 1);
    wait(1);
    EXPECT_TRUE(findAllOf<DressLayer>().at(0)->getTouchOn());
    // Every icon must be back in its place on the shelf, with none left hanging where a finger
    // dropped it.
    for (Node* garment : findAll("UILayer/icon")) EXPECT_THAT(garment->getPosition(), IsAt(73, 75));
}

}  // namespace
