/*
 * Plays the town of five houses by taps, key presses and waiting, and checks what is then shown,
 * heard, stored and sent to the platform. A test reaches the page by startInTown, which marks the
 * first hint as given, by comeBackWithGift, which stores a finished game so that the page opens
 * with a delivery, or by start() alone. From there enter and leave work as a pair, both resting on
 * waitForTown. Progress lives in singletons such as RoleLevelData and MainTeachManager, so a test
 * sets it after start() and before the step that depends on it.
 */
#include "engine/core/Clock.h"
#include "engine/io/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/text/Label.h"
#include "framework/media/KVSkeletonAnimation.h"
#include "framework/nodes/KVButton.h"
#include "framework/platform/PlatformAction.h"
#include "game/data/Umeng.h"
#include "game/data/progress/DataManager.h"
#include "game/data/progress/RoleDressData.h"
#include "game/data/progress/RoleLevelData.h"
#include "game/home/house/Room.h"
#include "game/home/page/MainAnimationManager.h"
#include "game/home/page/MainTeachManager.h"
#include "game/home/page/P032.h"
#include "tests/support/TrialPage.h"

using namespace hollimo;
using namespace testing;

namespace {

constexpr int kHouses = toInt(GameNumber::Houses);
// With this many stars a house shows level 9. Tests store one fewer, 89, so that a single star
// tips it over.
constexpr int kStarsToTheTop = 90;
// The sound that takes the place of the town's music once a bugle has been tapped.
constexpr char kBirds[] = "common_006";

class HousesPage : public TrialPlayThrough {
protected:
    /// A start on any day but the first.
    void startInTown(Size screen = kWideScreen) {
        start(screen);
        // Has to be set before the splash gives way to the houses, or the page would open with the
        // hint, as in the first test.
        MainTeachManager::setIsTeach(true);
        // A failure here ends this helper but not the test that called it; a test that can't go on
        // without the page wraps the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(waitForPage(kHouses));
    }

    /// As after a mini-game that has been won.
    void comeBackWithGift(int house, int game, int stars) {
        // The result and the index of the last game are stored before the page opens, because the
        // delivery starts on opening. Game 2 brings the box with the skin giftbox2.
        DataManager::gameFinsih(house, game, stars);
        GameUtil::getInstance()->setLastGameIndex(game);
        ASSERT_TRUE(openPage(kHouses, house));
    }

    /// Every garment costs draw calls.
    static void dressUp(int performer) {
        // The list holds pointers to member functions, so the four setters must share one
        // signature for the loop variable to have a type.
        for (const auto wear : {&RoleDressData::setOneHouseHat, &RoleDressData::setOneHouseCoat,
                                &RoleDressData::setOneHousePants, &RoleDressData::setOneHouseShoes})
            (RoleDressData::getInstance()->*wear)(performer, 3);
    }

    // Looked up anew on each call, so that no pointer is kept across a change of page.
    P032& page() const { return *findAllOf<P032>().at(0); }
    Room* house(int number) const { return page().getRoomWithIndex(number); }
    // Houses count from 1, so 0 means that none is open.
    int openHouseNumber() const { return page().getRoomIndexWithStatus(RoomScaleStatus::Big); }

    [[nodiscard]] bool waitForTown() {
        // Closed houses alone don't make the town ready: touch stays off while the car is still
        // there, and enter() would tap too early.
        return waitUntil([&] { return openHouseNumber() == 0 && page().getTouchOn(); });
    }
    [[nodiscard]] bool enter(int number) {
        if (!waitForTown()) return false;
        tap(centerOf(house(number)));
        // The house counts as open while it is still zooming, so the wait for houseUI is what
        // tells that the zoom is over.
        return waitFor("houseUI") && openHouseNumber() == number;
    }
    [[nodiscard]] bool leave() { return tap("backButton") && waitForTown(); }

    /// The gift box that is shown below that node, or null.
    KVSkeletonAnimation* giftBoxIn(Node* parent) const {
        for (auto* skeleton : findAllOf<KVSkeletonAnimation>(parent)) {
            // Other skeletons may hang below the node too, so the skin's name decides.
            if (skeleton->getSkinName().starts_with("giftbox")) return skeleton;
        }
        return nullptr;
    }
    // The cast to a reference throws if the node isn't a label, so a changed layout fails the test
    // at this spot.
    std::string shownLevel() const { return dynamic_cast<Label&>(*findAll("levelButton/num").at(0)).getString(); }
    float ringPercentage() const { return findAllOf<ProgressTimer>().at(0)->getPercentage(); }

    // Counting uses up what it counts: in the session test the refresh at launch gives 1, and the
    // next count starts from 0 again.
    size_t countSent(PlatformAction action) { return takeSent(action).size(); }
};

TEST_F(HousesPage, TheFirstStartLeadsByTheHintIntoAHouseAndOnToTheDressPage) {
    start();
    // Brackets the length of the splash: page 0 is still there after 2.9 seconds, and the houses
    // must follow within the next 0.2.
    wait(2.9F);
    EXPECT_EQ(driver.getPage(), 0);
    EXPECT_EQ(countSent(PlatformAction::SplashFinished), 0);
    ASSERT_TRUE(waitForPage(kHouses, 0.2F));
    EXPECT_EQ(countSent(PlatformAction::SplashFinished), 1);

    tap(centerOf(house(1)));  // The spot is still closing.
    wait(1.5F);
    // The hint leads to house 1, so a tap on house 3 has to open nothing.
    tap(centerOf(house(3)));
    wait(2);
    look("hint");
    EXPECT_EQ(openHouseNumber(), 0);
    EXPECT_FALSE(MainTeachManager::getIsTeach());

    // The comma makes each poll tap house 1 first and then check whether it has opened.
    ASSERT_TRUE(waitUntil([&] { return tap(centerOf(house(1))), openHouseNumber() == 1; }, 0.25F));
    wait(0.2F);
    look("zooming");
    ASSERT_TRUE(waitFor("houseUI"));
    look("first-house");
    EXPECT_TRUE(KeyValueStore::instance().getBool("Main_First_Teach", false));
    ASSERT_TRUE(leave());
    look("town");

    ASSERT_TRUE(enter(4));
    ASSERT_TRUE(tap("levelButton"));
    ASSERT_TRUE(waitForPage(toInt(GameNumber::Dress)));
    // The dress page has to know which house it was entered from.
    EXPECT_EQ(GameUtil::getInstance()->getGamePersonTag(), 4);
    wait(2);
    look("dress-page");
    pressBack();
    ASSERT_TRUE(waitForPage(kHouses));
    EXPECT_TRUE(page().getTouchOn()) << "neither the hint nor the car comes";
}

TEST_F(HousesPage, EveryHouseOpensToFillTheDesignAndClosesToItsPlace) {
    startInTown(kSquareScreen);
    look("town");
    for (int number = 1; number <= 5; ++number) {
        SCOPED_TRACE(number);
        const Vec2 place = centerOf(house(number));
        // The neighbour wraps around: for house 3 it is 3 % 5 + 1 = 4, for house 5 it is 5 % 5 + 1
        // = 1.
        const Vec2 neighbour = centerOf(house(number % 5 + 1));
        tap(place);
        // Comes while the first house is already opening, and must neither stop it nor open a
        // second one.
        tap(neighbour);
        ASSERT_TRUE(waitFor("houseUI"));
        EXPECT_EQ(openHouseNumber(), number);
        // The corners of the open house must meet those of the design, (0, 0) and (1363, 768),
        // even on the square screen; 0.1 allows for rounding.
        EXPECT_LT(house(number)->getLBPos(false).distance({0, 0}), 0.1F);
        EXPECT_LT(house(number)->getRTPos(false).distance({1363, 768}), 0.1F);
        EXPECT_FALSE(isShown(page().getForParentsButton()));
        look("house");

        ASSERT_TRUE(leave());
        EXPECT_LT(centerOf(house(number)).distance(place), 0.1F);
        EXPECT_TRUE(find("town"));
    }
    tap(centerOf(page().getForParentsButton()));
    EXPECT_EQ(countSent(PlatformAction::ShowForParentDialog), 1);
}

TEST_F(HousesPage, TheBackKeyClosesAnOpenHouseAndEndsTheGameOnlyFromTheTown) {
    startInTown();
    tap(centerOf(house(2)));
    pressBack();  // During the zoom.
    ASSERT_TRUE(waitFor("houseUI"));
    wait(1);
    pressBack();
    ASSERT_TRUE(waitForTown());
    // Two presses so far, and neither may end the game: one fell into the zoom, the other closed
    // the house.
    EXPECT_EQ(countSent(PlatformAction::Exit), 0);
    wait(1);
    pressBack();
    EXPECT_EQ(countSent(PlatformAction::Exit), 1);
}

TEST_F(HousesPage, TheCarDeliversToEachHouseOnce) {
    start();
    MainTeachManager::setIsTeach(true);
    for (int number = 1; number <= 5; ++number) {
        SCOPED_TRACE(number);
        dressUp(number);
        comeBackWithGift(number, number + 1, 2);
        // The box isn't in the house when the page opens, since the car has yet to bring it.
        EXPECT_FALSE(giftBoxIn(house(number)));
        // Tapped while the delivery is under way. If this opened the house, waitForTown() below
        // would not come true.
        tap(centerOf(house(number)));
        wait(1.7F);
        look("car");

        ASSERT_TRUE(waitUntil([&] { return giftBoxIn(find("actionLayer")); }));
        // The counted reference keeps the flying box alive after it has left the layer, so that
        // its visibility can still be asked.
        const RefPtr flying = giftBoxIn(find("actionLayer"));
        EXPECT_EQ(flying->getSkinName(), format("giftbox%d", number + 1));
        wait(0.5F);
        look("flight");
        ASSERT_TRUE(waitUntil([&] { return giftBoxIn(house(number)); }, 0.6F));
        EXPECT_FALSE(flying->isVisible());
        EXPECT_FALSE(page().getTouchOn()) << "the car is still there";
        ASSERT_TRUE(waitForTown());
        EXPECT_FALSE(hears("car_run"));
    }
    look("five-gifts");
    // No new result was stored since the last delivery, so the page opens without a car and with
    // touch on at once.
    ASSERT_TRUE(openPage(kHouses, 5));
    EXPECT_TRUE(page().getTouchOn());
}

TEST_F(HousesPage, AGiftFliesToWhereItThenStands) {
    start(kSquareScreen);
    MainTeachManager::setIsTeach(true);
    comeBackWithGift(2, 1, 1);
    Rect lastSeen;
    ASSERT_TRUE(waitUntil([&] {
        // Overwritten at each poll until the box stands in the house, so it ends up with the last
        // place seen in flight. That is a moment before the landing, hence the tolerance of 25
        // below.
        if (auto* flying = giftBoxIn(find("actionLayer"))) lastSeen = flying->getContentRectInWorld();
        return giftBoxIn(house(2));
    }));
    const Rect standing = giftBoxIn(house(2))->getContentRectInWorld();
    EXPECT_LT(lastSeen.center().distance(standing.center()), 25);
    EXPECT_NEAR(lastSeen.size.width, standing.size.width, 5);

    // It floats up and down over its shadow, which stays on the floor beneath.
    const Node* shadow = find("giftShadow", house(2));
    ASSERT_TRUE(shadow && shadow->isVisible());
    const Vec2 ground = centerOf(shadow);
    float lowest = standing.minY(), highest = standing.minY();
    // Samples the box 16 times, 10 frames apart. The range of its lower edge has to exceed 10,
    // while the shadow must not move at all.
    for (int step = 0; step < 16; ++step) {
        frames(10);
        const float bottom = giftBoxIn(house(2))->getContentRectInWorld().minY();
        lowest = std::min(lowest, bottom);
        highest = std::max(highest, bottom);
        EXPECT_THAT(centerOf(shadow), IsAt(ground.x, ground.y));
    }
    EXPECT_GT(highest - lowest, 10);
    EXPECT_NEAR(ground.x, standing.midX(), 3);
    EXPECT_NEAR(ground.y, lowest, 6);
}

TEST_F(HousesPage, StarsCountOnIntoTheNextLevelAndTheHouseWaitsForThem) {
    start();
    MainTeachManager::setIsTeach(true);
    RoleLevelData::getInstance()->addOneHouseNumber(3, 3);
    comeBackWithGift(3, 1, 3);  // A first play gives two stars.
    ASSERT_TRUE(enter(3));
    EXPECT_EQ(shownLevel(), "1");
    // Three stars fill the ring to 75, so level 1 takes four. The two new stars make 5: the first
    // completes the level and the second counts towards level 2.
    EXPECT_FLOAT_EQ(ringPercentage(), 75);
    look("stars");

    // leave() won't do here, as the level has to be watched while the open house still waits for
    // its stars.
    ASSERT_TRUE(tap("backButton"));
    ASSERT_TRUE(waitUntil([&] { return shownLevel() == "2"; }));
    wait(0.3F);
    look("level-up");
    // The ring has started on level 2 and is caught before a sixth of it, about 16.7, is filled.
    EXPECT_THAT(ringPercentage(), AllOf(Gt(0), Lt(100.F / 6)));
    ASSERT_TRUE(waitForTown());
    EXPECT_EQ(RoleLevelData::getInstance()->getOneHouseNumber(3), 5);
    EXPECT_TRUE(GameUtil::getXmlBool(Umeng::getXmlKey(Umeng::getLevelUpUmengKey(3, 2))));
}

TEST_F(HousesPage, AtTheTopLevelTheRingStopsCounting) {
    startInTown();
    RoleLevelData::getInstance()->addOneHouseNumber(1, kStarsToTheTop - 1);
    ASSERT_TRUE(enter(1));
    // Three arrivals with room for one: 89 + 3 would be 92, yet the stored number must end at 90.
    for (int star = 0; star < 3; ++star) house(1)->sendMessageToIns(MainUtilEvent::StarArrived);
    ASSERT_TRUE(waitUntil([&] { return shownLevel() == "9"; }));
    EXPECT_TRUE(GameUtil::getXmlBool(Umeng::getXmlKey("defaultLevelAll")));
    EXPECT_FALSE(GameUtil::getXmlBool(Umeng::getXmlKey("levelAll")));

    const Node* head = find("levelButton/role");
    // The old effects have to be gone first, so that a child found after the extra star could only
    // be a new one.
    EXPECT_TRUE(waitUntil([&] { return head->getChildrenCount() == 0; })) << "the effects end";
    house(1)->sendMessageToIns(MainUtilEvent::StarArrived);
    EXPECT_EQ(head->getChildrenCount(), 0);
    EXPECT_EQ(ringPercentage(), 0);
    ASSERT_TRUE(leave());
    EXPECT_EQ(RoleLevelData::getInstance()->getOneHouseNumber(1), kStarsToTheTop);
}

TEST_F(HousesPage, TheHouseWaitsForTheVeryLastStarAndSavesNoneBeyondIt) {
    start();
    MainTeachManager::setIsTeach(true);
    RoleLevelData::getInstance()->addOneHouseNumber(1, kStarsToTheTop - 1);
    // A first play adds two stars, which would make 89 + 2 = 91; the saved number has to stop at
    // 90.
    comeBackWithGift(1, 1, 3);
    ASSERT_TRUE(enter(1));
    ASSERT_TRUE(leave());
    EXPECT_EQ(shownLevel(), "9");
    // Read from the store itself, so that what has really been saved is checked and not just what
    // RoleLevelData holds.
    EXPECT_EQ(KeyValueStore::instance().getInt("Role001_LvNumber"), kStarsToTheTop);
}

TEST_F(HousesPage, TheBuglesSwapTheMusicForBirdsInTheTownOnly) {
    startInTown();
    const auto tapBugle = [&](const char* name) {
        tap(dynamic_cast<KVBase&>(*find(name)).getContentRectInWorld().center());
        wait(0.5F);
    };
    // Compares all three sounds at once, so a sound that fails to stop counts as much as one that
    // fails to start.
    const auto hearsOnly = [](bool music, bool birds, bool soundBox) {
        return hears("BGM_01") == music && hears(kBirds) == birds && hears("BGM_06") == soundBox;
    };
    EXPECT_PRED3(hearsOnly, true, false, false);
    tapBugle("bugle_L");
    EXPECT_PRED3(hearsOnly, false, true, false);
    look("quiet");

    // The music is back inside the house although the town was left quiet. The sound box then
    // replaces it, and the birds return with the town.
    ASSERT_TRUE(enter(2));
    EXPECT_PRED3(hearsOnly, true, false, false);
    EXPECT_TRUE(page().doAnimationManager()->setSoundBoxOpen(2));
    EXPECT_PRED3(hearsOnly, false, false, true);
    ASSERT_TRUE(leave());
    EXPECT_PRED3(hearsOnly, false, true, false);

    tapBugle("bugle_R");
    EXPECT_PRED3(hearsOnly, true, false, false);
}

TEST_F(HousesPage, ACloudThatHasCrossedTheSkyComesBackOnTheLeft) {
    // The cloud is looked up next, so the test must not go on if the helper has failed.
    ASSERT_NO_FATAL_FAILURE(startInTown());
    const Node* cloud = find("skyLayer/04");
    ASSERT_TRUE(cloud);
    const auto skip = [&](const Condition& until) {
        return waitUntil(
            [&] {
                Clock::advance(0.1);  // Long frames, since the trip takes minutes.
                return until();
            },
            45);
    };
    ASSERT_TRUE(skip([&] { return !cloud->isVisible(); }));
    // The cloud hides once its left edge has reached the right edge of the design, and returns
    // with its right edge near 0, just outside on the left. The second tolerance is wider because
    // a long frame may already have moved it.
    EXPECT_NEAR(cloud->getBoundingBox().minX(), 1363, 1);
    ASSERT_TRUE(skip([&] { return cloud->isVisible(); }));
    EXPECT_NEAR(cloud->getBoundingBox().maxX(), 0, 10);
}

TEST_F(HousesPage, ASessionBeginsAtLaunchAndAfterNinetySecondsAway) {
    start();
    const auto refreshesAfter = [&](int millisecondsAway) {
        Director::instance().enterBackground();
        driver.enterForeground(millisecondsAway);
        // The refresh comes with a delay, at launch as after a return, and 2.1 seconds are enough
        // for it.
        wait(2.1F);
        return countSent(PlatformAction::UpdateMoreGameData);
    };
    wait(2.1F);
    EXPECT_EQ(countSent(PlatformAction::UpdateMoreGameData), 1);
    // The border is exact: one millisecond short of 90 seconds continues the old session, and 90
    // seconds begin a new one.
    EXPECT_EQ(refreshesAfter(89'999), 0);
    EXPECT_EQ(driver.getPage(), kHouses);
    EXPECT_EQ(refreshesAfter(90'000), 1);
}

TEST_F(HousesPage, WithDamagedFilesTheGiftStillArrivesAndTheHouseOpens) {
    start();
    for (const char* file :
         {"game/P032_main/giftLine/giftline02.plist", "game/P032_main/car/body.png", "game/P032_main/cloud1.png",
          "game/P032_main/level/002.png", "game/common/teachMask.png", "button/forParents.png",
          "game/skeleton/p032/bugle/left.json", "particles/blink_gift.plist", "particles/heart_boom.plist"})
        damage(file);
    // The files are damaged by now, so the houses open and the car sets out without them.
    comeBackWithGift(2, 1, 3);
    ASSERT_TRUE(waitUntil([&] { return giftBoxIn(house(2)); }));
    ASSERT_TRUE(enter(2));
    ASSERT_TRUE(leave());
    EXPECT_EQ(RoleLevelData::getInstance()->getOneHouseNumber(2), 2);
}

TEST_F(HousesPage, WithoutItsLayoutTheGameEndsAfterTheSplash) {
    start();
    damage("game/json/P032_main.json");
    // Four seconds leave room for the splash, which takes about three.
    ASSERT_TRUE(waitUntil([] { return Director::instance().hasEnded(); }, 4));
    EXPECT_TRUE(Director::instance().hasFailed());
}

TEST_F(HousesPage, AToddlerLosesNoStar) {
    start();
    for (int round = 1; round <= 5; ++round) {
        SCOPED_TRACE(round);
        comeBackWithGift(round, round, 3);
        // Hammering stops early once the toddler has found a way off the page.
        hammer(1200, round, false, [&] { return driver.getPage() != kHouses; });
        wait(10);
        // A house that was left open is closed properly, because leaving it waits for stars still
        // on their way.
        if (driver.getPage() == kHouses && find("houseUI")) {
            ASSERT_TRUE(leave());
        }
        // A gift that still has a level hasn't been opened, so its stars can't be in the house yet
        // and 0 is right. Once opened, it must have given both stars; 1 would mean that one got
        // lost.
        const bool unopened = GiftData::getInstance()->getGiftLevel(round) != 0;
        EXPECT_EQ(RoleLevelData::getInstance()->getOneHouseNumber(round), unopened ? 0 : 2);
    }
}

}  // namespace
