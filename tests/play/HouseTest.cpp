/*
 * Plays the town and its houses the way a child does: opening gifts, collecting stars, hanging
 * wallpaper and moving props and performers about. The tests first write gifts or items into the
 * saved progress and then enter a house, where they move things between the bar and the room. What
 * they see is compared with the saved progress, with the stars that were counted or with the
 * picture of the room on disk. Some tests start the game a second time to see what survives.
 */
#include "engine/io/FileUtils.h"
#include "engine/scene/View.h"
#include "game/data/progress/DataManager.h"
#include "game/data/progress/RoleLevelData.h"
#include "game/home/bar/DScrollDragManager.h"
#include "game/home/bar/DScrollLayer.h"
#include "game/home/house/Room.h"
#include "game/home/house/RoomTextureHelper.h"
#include "game/home/page/MainTeachManager.h"
#include "game/home/page/P032.h"
#include "game/home/props/PropSkeleton.h"
#include "game/home/props/PropSprite.h"
#include "game/shell/role/Role.h"
#include "tests/play/players/HousePlayer.h"
#include "tests/support/TrialPage.h"

using namespace hollimo;
using namespace testing;
using ItemType = DScrollUtil::ItemType;

namespace {

constexpr int kHouses = toInt(GameNumber::Houses);

class House : public TrialPlayThrough, public HousePlayer {
protected:
    // What the child has won before

    void launch(Size screen = kWideScreen) {
        start(screen);
        MainTeachManager::setIsTeach(true);
    }
    // Leaves an unopened gift at the house. The item and its stars are still to be handed over
    // when the child comes in.
    static void sendGift(int house, ItemType type, int index, int stars = 1) {
        GiftData::getInstance()->addGift(house, index, DataManager::scrollItemTypeToNumber(type), stars, 1);
    }
    // Opens each gift right after sending it, so the items are already won when the house is
    // entered and no gift is left waiting.
    static void own(int house, ItemType type, std::initializer_list<int> indices) {
        for (const int index : indices) {
            sendGift(house, type, index);
            DataManager::openOneHouseGift(house);
        }
    }

    // The room

    PropSprite* prop(int index) const {
        // Searches just the room's prop layer, so the result is null for a prop that lies in the
        // bar.
        for (auto* picture : findAllOf<PropSprite>(room->getPropLayer())) {
            if (picture->getIndex() == index) return picture;
        }
        return nullptr;
    }
    /// Holds the prop with one finger while another goes from one offset to the next.
    void pinch(Vec2 at, Vec2 from, Vec2 to) {
        // Both offsets count from the held point. From {60, 0} to {300, -300} the fingers go from
        // 60 to about 424 apart and turn by 45 degrees.
        down(at);
        down(at + from, 1);
        // A small first move of one percent, before the long slide that does the scaling and
        // turning.
        slide(at + from, at + from * 1.01F, 2, 1);
        slide(at + from, at + to, 20, 1);
        up(at + to, 1);
        up(at);
        wait(0.25F);
    }
    Role* performer() const { return findAllOf<Role>(room).at(0); }
    std::string wallpaper() const { return dynamic_cast<KVSprite&>(*find("bg_01", room)).getSpriteFileName(); }
    static int starsOf(int house) { return RoleLevelData::getInstance()->getOneHouseNumber(house); }

    /// Every wallpaper and prop is where the saved progress has it, once, and the row is ready for more.
    void expectTidy() const {
        // Call this when nothing is moving or held: it expects every item at its resting height
        // and the row ready to scroll.
        const int house = room->getIndex();
        std::vector<int> savedPapers, savedProps, papers, props;
        PaperData::getInstance()->getPaper(house, savedPapers);
        PropData::getInstance()->getProp(house, savedProps);
        for (const DScrollItem* item = row().getHeadPtr(); item; item = item->getRight()) {
            // Wallpapers and props are the items that can be dragged out. Others in the row are
            // checked for visibility and height alone.
            if (item->canDrag()) (item->isTypePaper() ? papers : props).push_back(item->getItemIndex());
            EXPECT_TRUE(item->isVisible());
            EXPECT_NEAR(item->getPositionY(), 55, 0.01);
        }
        EXPECT_THAT(papers, UnorderedElementsAreArray(savedPapers));
        EXPECT_THAT(props, UnorderedElementsAreArray(savedProps));
        // Each prop is either in the room or in the bar. With 11 won and all pulled out, 11 + 0
        // must equal the 11 that are saved; a lost or doubled prop breaks the sum.
        EXPECT_EQ(findAllOf<PropInterface>(room).size() + props.size(),
                  PropData::getInstance()->getOneHouseData(house).size());
        // Nothing may be left hanging in the layer above the room.
        EXPECT_EQ(room->getTopLayer()->getChildrenCount(), 0);
        EXPECT_FALSE(row().isScrollPause());
        EXPECT_FALSE(row().doDragManager()->hasControlOne());
    }
    void expectEvenRow() const {
        // Measures from the right edge of one item to the left edge of the next, so items of
        // different widths still need the same gap of 60. The row must hold at least one item,
        // because the loop asks the first for its neighbour.
        for (const DScrollItem* item = row().getHeadPtr(); item->getRight(); item = item->getRight()) {
            EXPECT_NEAR(item->getRight()->getPosXLeft() - item->getPosXRight(), 60, 0.1);
        }
    }
};

TEST_F(House, GiftsFurnishTheRoomAndAfterARestartAllIsWhereItWasLeft) {
    constexpr Vec2 kTeddyPlace{880, 300}, kStep{-90, 40};
    // What happens in this block reaches the second half of the test only through the saved
    // progress.
    ASSERT_TRUE(onAnEarlierDay([&] {
        launch();
        sendGift(1, ItemType::Paper, 2, 3);
        ASSERT_TRUE(knock(1));
        wait(1.6F);
        look("gift-opens");
        wait(0.6F);
        look("item-flies");
        ASSERT_TRUE(waitFor("houseUI"));
        look("stars");
        for (Node* star : findAll("star", room)) tap(centerOf(star));
        wait(0.7F);
        look("stars-fly");
        // A star counts when it arrives and not when it is tapped, so the test waits for the
        // total.
        ASSERT_TRUE(waitUntil([&] { return starsOf(1) == 3; }));
        ASSERT_TRUE(pullOut(ItemType::Paper, 2, {700, 400}));
        look("wallpaper");
        ASSERT_TRUE(leave());

        own(1, ItemType::Prop, {1, 3});
        ASSERT_TRUE(enter(1));
        ASSERT_TRUE(pullOut(ItemType::Prop, 1, kTeddyPlace));
        // The fingers end about seven times as far apart, yet the next day's check expects a scale
        // of 1.5, together with the turn of 45 degrees.
        pinch(kTeddyPlace, {60, 0}, {300, -300});
        drag(centerOf(performer()), centerOf(performer()) + kStep);

        ASSERT_TRUE(pullOut(ItemType::Prop, 3, {600, 400}));
        look("props");
        // Carries the prop slowly down into the bar and holds it there for two frames before
        // letting go, which puts it away. The next day it must be in the row and not in the room.
        down({600, 400});
        slide({600, 400}, {640, 80});
        frames(2);
        look("putting-back");
        up({640, 80});
        wait(0.3F);
        expectTidy();
        expectEvenRow();
    }));

    start();
    ASSERT_TRUE(enter(1));
    look("next-day");
    EXPECT_EQ(starsOf(1), 3);
    EXPECT_FALSE(find("giftBox", room));
    EXPECT_THAT(wallpaper(), HasSubstr("Paper/House001/Prop/002/"));
    ASSERT_TRUE(prop(1));
    EXPECT_LT(prop(1)->getPosition().distance(kTeddyPlace), 0.1F);
    EXPECT_FLOAT_EQ(prop(1)->getScale(), 1.5F);
    EXPECT_NEAR(prop(1)->getRotation(), 45, 0.5);
    // The performer's place is saved as well: the usual spot plus the step she was dragged.
    EXPECT_LT(performer()->getPosition().distance(find("rolePos", room)->getPosition() + kStep), 0.1F);
    EXPECT_FALSE(prop(3));
    EXPECT_TRUE(scrollTo(ItemType::Prop, 3));
}

TEST_F(House, AGameThatEndsInTheMiddleOfAVisitLosesNoStarAndTheTownShowsTheRoomAsItWas) {
    // Reads the bytes of the picture of house 1 that the town shows.
    const auto snapshot = [] { return FileUtils::instance().getDataFromFile(RoomTextureHelper::getSavePath(1, {})); };
    ASSERT_TRUE(onAnEarlierDay([&] {
        launch();
        own(1, ItemType::Prop, {DScrollUtil::kSoundBoxProp});
        sendGift(1, ItemType::Paper, 1, 3);
        ASSERT_TRUE(enter(1));
        EXPECT_EQ(starsOf(1), 0) << "they count when they arrive";
        // Collects just one of the three stars. The block then ends without leaving the house, and
        // the other two must be counted by the time the town is back.
        tap(centerOf(find("star", room)));
        ASSERT_TRUE(waitUntil([&] { return starsOf(1) == 1; }));
        ASSERT_TRUE(pullOut(ItemType::Paper, 1, {680, 400}));
        ASSERT_TRUE(pullOut(ItemType::Prop, DScrollUtil::kSoundBoxProp, {900, 400}));
    }));

    start();
    ASSERT_TRUE(waitForTown());
    look("next-day");
    EXPECT_EQ(starsOf(1), 3);
    // Taken before the house is entered again. A visit that changes nothing must produce the same
    // bytes, which shows that the picture already had the wallpaper and the sound box in it.
    const auto atTheStart = snapshot();
    ASSERT_TRUE(enter(1));
    ASSERT_TRUE(leave());
    EXPECT_EQ(starsOf(1), 3);
    EXPECT_TRUE(snapshot() == atTheStart);
}

TEST_F(House, EveryRoomTakesAllThatItCanWin) {
    // One place for each of the eleven props, so that they are spread over the room.
    constexpr Vec2 kPlaces[] = {{560, 250}, {790, 250},  {1050, 280}, {270, 470},  {960, 480}, {520, 560},
                                {760, 520}, {1230, 260}, {120, 250},  {1180, 500}, {380, 640}};
    launch();
    for (int house = 1; house <= 5; ++house) {
        SCOPED_TRACE(house);
        own(house, ItemType::Paper, {1, 2});
        // Ten props are common to all houses and one belongs to the house alone: number 13 for
        // house 3.
        own(house, ItemType::Prop, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10 + house});
        ASSERT_TRUE(enter(house));
        look("bare");
        for (int index = 1; index <= 11; ++index) {
            // The eleventh round stands for the house's own prop: in house 3, index 11 pulls out
            // prop 13 and uses the last place.
            ASSERT_TRUE(pullOut(ItemType::Prop, index <= 10 ? index : 10 + house, kPlaces[index - 1]));
        }
        // The second takes the place of the first, which goes back into the bar.
        for (const int paper : {1, 2}) {
            ASSERT_TRUE(pullOut(ItemType::Paper, paper, {680, 400}));
            EXPECT_THAT(wallpaper(), HasSubstr(format("House%03d/Prop/%03d/", house, paper)));
        }
        look("furnished");
        EXPECT_EQ(findAllOf<PropInterface>(room).size(), 11U);
        expectTidy();
        expectEvenRow();
        ASSERT_TRUE(leave());
    }
    look("town");
}

TEST_F(House, TheStarsOfAGiftDependOnThePlayAndAllLandInView) {
    launch(kSquareScreen);
    int total = 0;
    // The same result is entered four times, and the gift brings 2, 3, 5 and then 1 star. The
    // running total is therefore 2, 5, 10 and 11.
    for (const size_t expected : {2, 3, 5, 1}) {
        SCOPED_TRACE(expected);
        DataManager::gameFinsih(2, 4, 1);
        ASSERT_TRUE(openPage(kHouses, 2));
        // From here the last five have no room beside the box, and then not even one has.
        if (expected == 5 || expected == 1) {
            auto& box = dynamic_cast<KVBase&>(*find("giftBox", page().getRoomWithIndex(2)));
            // The box is stopped first, or an action still running could move it away from the
            // place it is given here.
            box.nodeInstance()->stopAllActions();
            box.nodeInstance()->setPositionX(expected == 5 ? 900 : 1180);
        }
        ASSERT_TRUE(enter(2));
        const std::vector<Node*> stars = findAll("star", room);
        ASSERT_EQ(stars.size(), expected);
        // Wherever the box stands, the stars must land between 210 and 1153, where a finger
        // reaches them even on the square screen.
        for (const Node* star : stars) EXPECT_THAT(centerOf(star).x, AllOf(Gt(210), Lt(1153)));
        look("stars");

        // One sweep to the right and one back at the height of the stars, without tapping any of
        // them.
        drag({500, 180}, {1190, 180}, 30);
        drag({1190, 180}, {500, 180}, 30);
        wait(5);
        EXPECT_EQ(starsOf(2), total += static_cast<int>(expected)) << "each is swept up, and once";
        ASSERT_TRUE(leave());
    }
    ASSERT_TRUE(enter(2));
    EXPECT_TRUE(scrollTo(ItemType::Star, 4));
    EXPECT_FALSE(scrollTo(ItemType::Gift, 4));
}

TEST_F(House, AnItemLeavesTheBarWhenItIsTappedOrLiftedHighEnough) {
    launch(kSquareScreen);
    own(3, ItemType::Prop, {2, 5, 7});
    ASSERT_TRUE(enter(3));

    // Only 90 points up, which is too low to take the prop out.
    Vec2 from = centerOf(scrollTo(ItemType::Prop, 2));
    drag(from, from + Vec2{0, 90});
    wait(0.3F);
    // Looked up again, because the item may lie somewhere else after the first try.
    from = centerOf(scrollTo(ItemType::Prop, 2));
    // Higher than the first try but flat: 130 up and 400 across is a slope of about 18 degrees. It
    // goes towards the side that has more room.
    drag(from, from + Vec2{from.x < 680 ? 400 : -400, 130});
    wait(1.5F);
    EXPECT_FALSE(prop(2)) << "neither a low lift nor a flat drag takes it out";

    tap(centerOf(scrollTo(ItemType::Prop, 5)));
    wait(0.5F);
    ASSERT_TRUE(prop(5));
    // A tapped prop has no place to be dropped at, so it appears in the middle.
    EXPECT_LT(prop(5)->getPosition().distance({681.5F, 384}), 0.1F);

    // Dropped right on the back button, the prop has to move aside so that it doesn't cover the
    // way out.
    ASSERT_TRUE(pullOut(ItemType::Prop, 7, centerOf(find("backButton"))));
    ASSERT_TRUE(prop(7));
    EXPECT_FALSE(find("backButton")->getWorldBoundingBox().contains(centerOf(prop(7))));
    expectTidy();
    expectEvenRow();
}

TEST_F(House, APropKeepsItsSizeWhenTouchedStaysInsideAndFliesBackWhenThrownAtTheBar) {
    constexpr Vec2 kPlace{800, 400};
    launch();
    own(4, ItemType::Prop, {1, 2});
    ASSERT_TRUE(enter(4));
    ASSERT_TRUE(pullOut(ItemType::Prop, 1, kPlace));
    ASSERT_TRUE(pullOut(ItemType::Prop, 2, kPlace + Vec2{120, 0}));
    // Held 30 points left of its middle, on the side away from prop 2. The fingers close from 390
    // to 5 apart, and the prop must end below a scale of 0.6.
    pinch(kPlace - Vec2{30, 0}, {0, -390}, {0, -5});
    EXPECT_LT(prop(1)->getScale(), 0.6F);
    const float scale = prop(1)->getScale();

    // A short touch without any movement must leave the size as it is, but it brings prop 1 in
    // front of prop 2.
    down(kPlace - Vec2{30, 0});
    wait(0.1F);
    up(kPlace - Vec2{30, 0});
    EXPECT_EQ(prop(1)->getScale(), scale);
    EXPECT_TRUE(prop(2)->isDrawnBefore(*prop(1)));

    // The finger goes to 1360, but the prop stops when its right edge reaches 1363.
    drag(kPlace, {1360, 400});
    EXPECT_NEAR(prop(1)->getMaxWPos().x, 1363, 0.1);

    const Vec2 rest = prop(1)->getPosition();
    down(rest);
    // One jump down to the bar, unlike the slow slide that puts a prop away. The back key follows
    // at once, and the prop must still be found at its old place after the next visit.
    move({700, 40});
    up({700, 40});
    pressBack();
    ASSERT_TRUE(waitForTown());
    ASSERT_TRUE(enter(4));
    ASSERT_TRUE(prop(1));
    EXPECT_LT(prop(1)->getPosition().distance(rest), 0.1F);
}

TEST_F(House, WhatIsDraggedStaysInSightOnANarrowScreenAndThePerformerStandsAboveTheBar) {
    launch(kSquareScreen);
    // The limit comes from what this screen shows, which is not the 1363 of the wide one.
    const Rect screen = View::instance().getVisibleRect();
    own(3, ItemType::Prop, {1});
    ASSERT_TRUE(enter(3));
    ASSERT_TRUE(pullOut(ItemType::Prop, 1, {800, 400}));
    drag({800, 400}, {screen.maxX() - 2, 400});
    EXPECT_NEAR(prop(1)->getMaxWPos().x, screen.maxX(), 0.1);

    const Vec2 waist = centerOf(performer());
    drag(waist, {screen.minX() + 2, waist.y});
    look("at-the-edge");
    // She may stick out by half a point at most and must stand less than 20 points from the edge,
    // so she is neither cut off nor stopped too early.
    EXPECT_THAT(performer()->getWorldBoundingBox().minX(), AllOf(Ge(screen.minX() - 0.5), Lt(screen.minX() + 20)))
        << "even as she breathes";

    // The top edge of the bar in world coordinates, to compare with the lower edge of the
    // performer.
    const float barTop = row().convertToWorldSpace({0, row().getContentSize().height}).y;
    drag(centerOf(performer()), {640, 0});
    look("on-the-bar");
    EXPECT_THAT(performer()->getWorldBoundingBox().minY(), AllOf(Ge(barTop - 0.5), Lt(barTop + 20)));
}

TEST_F(House, TheSoundBoxPlaysUntilItIsTappedAgainOrTheHouseIsLeft) {
    constexpr Vec2 kPlace{800, 300};
    launch();
    own(5, ItemType::Prop, {DScrollUtil::kSoundBoxProp});
    ASSERT_TRUE(enter(5));
    ASSERT_TRUE(pullOut(ItemType::Prop, DScrollUtil::kSoundBoxProp, kPlace));
    const RefPtr box = findAllOf<PropSkeleton>(room).at(0);
    // Each tap switches the music. The last one leaves it on, so that leaving the house has
    // something to silence.
    for (const bool on : {true, false, true}) {
        tap(kPlace);
        wait(0.6F);
        EXPECT_EQ(hears("BGM_06"), on);
        EXPECT_EQ(box->getPlayingAnimationName(), on ? "aniRun" : "aniIdle");
    }
    look("music");
    pinch(kPlace, {60, 0}, {300, 200});
    // Two fingers must not change the size of the sound box, unlike that of the other props.
    EXPECT_EQ(box->getScale(), 1);
    ASSERT_TRUE(leave());
    EXPECT_FALSE(hears("BGM_06"));
}

TEST_F(House, AnInvitationStartsItsGameOnceTheStarsAreCounted) {
    launch();
    DataManager::gameFinsih(3, 1, 2);
    ASSERT_TRUE(enter(3));
    // The invitation is tapped while the gift's two stars are still uncollected. Both must be
    // counted even though the game's page takes over.
    tap(centerOf(scrollTo(ItemType::Gift, toInt(GameNumber::HairSalon))));
    wait(0.3F);
    look("invitation");
    ASSERT_TRUE(waitForPage(toInt(GameNumber::HairSalon)));
    EXPECT_EQ(starsOf(3), 2);
    EXPECT_EQ(GameUtil::getInstance()->getLastGameIndex(), toInt(GameNumber::HairSalon));
    // The game is played with the performer of the house that the invitation came from.
    EXPECT_EQ(GameUtil::getInstance()->getGamePersonTag(), 3);
}

TEST_F(House, TheBackKeyWaitsForAGiftThatIsOpeningAndForAnItemInTheHand) {
    launch();
    sendGift(1, ItemType::Prop, 4, 2);
    ASSERT_TRUE(knock(1));
    wait(0.8F);
    // Pressed while the gift is still opening. The way to the town stays open, and both stars
    // count although nobody collected them.
    pressBack();
    ASSERT_TRUE(waitForTown());
    EXPECT_EQ(starsOf(1), 2);

    ASSERT_TRUE(enter(1));
    const Vec2 from = centerOf(scrollTo(ItemType::Prop, 4)), to = from + Vec2{0, 300};
    down(from);
    slide(from, to);
    // With the prop in the hand the key has to wait: three seconds later the room is still open.
    // Letting go places the prop, and the visit ends without a second press.
    pressBack();
    wait(3);
    EXPECT_TRUE(room->isBigRoom());
    up(to);
    ASSERT_TRUE(waitForTown());
    EXPECT_EQ(PropData::getInstance()->getOneHouseOneData(1, 4)->getState(), ItemState::Show);
}

TEST_F(House, TheSnapshotShowsThePropsAndADamagedOneIsDrawnAnew) {
    // Reads the bytes of the picture of house 2. Equal bytes mean that the town shows the same
    // room.
    const auto snapshot = [] { return FileUtils::instance().getDataFromFile(RoomTextureHelper::getSavePath(2, {})); };
    launch();
    own(2, ItemType::Paper, {1});
    own(2, ItemType::Prop, {1});
    ASSERT_TRUE(enter(2));
    const auto bare = snapshot();
    ASSERT_TRUE(pullOut(ItemType::Paper, 1, {680, 400}));
    ASSERT_TRUE(leave());
    const auto papered = snapshot();
    EXPECT_TRUE(papered != bare);

    ASSERT_TRUE(enter(2));
    ASSERT_TRUE(pullOut(ItemType::Prop, 1, {680, 400}));
    ASSERT_TRUE(leave());
    const auto furnished = snapshot();
    EXPECT_TRUE(furnished != papered);
    // Opening the page again without a visit must leave the picture as it was.
    ASSERT_TRUE(openPage(kHouses));
    EXPECT_TRUE(snapshot() == furnished);

    // Overwrites the saved picture. The page must notice that it can't be used and draw the room
    // again from the progress, with the very same bytes.
    data.write("Game/HouseFile/House002/normal.png", "rubbish");
    ASSERT_TRUE(openPage(kHouses));
    EXPECT_TRUE(snapshot() == furnished);
}

TEST_F(House, AGiftIsHandedOverEvenWhenItsFilesAreDamaged) {
    launch();
    ASSERT_TRUE(waitForTown());
    // Damaged while the town is already open. Opening the page again further down lets it meet the
    // broken files.
    for (const char* file : {"game/skeleton/p032/giftbox1-6/giftbox.json", "game/skeleton/p032/exp/exp.json",
                             "game/P032_main/scrollBar.png", "game/P032_main/Items/Prop/House001/Icon/004.png"}) {
        damage(file);
    }
    sendGift(1, ItemType::Prop, 4, 3);
    ASSERT_TRUE(openPage(kHouses));
    ASSERT_TRUE(enter(1));
    ASSERT_TRUE(leave());
    // The stars and the prop count even though the box, the stars' animation or the icon may be
    // impossible to show.
    EXPECT_EQ(starsOf(1), 3);
    EXPECT_TRUE(PropData::getInstance()->hasData(1, 4));
}

TEST_F(House, AToddlerLosesNothingAndJamsNothing) {
    launch();
    for (int house = 1; house <= 5; ++house) {
        own(house, ItemType::Paper, {1, 2});
        // Far more than a child would have at once, to fill the row well beyond the screen.
        own(house, ItemType::Prop, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
        ASSERT_TRUE(enter(house));
        // Out of reach with the ways out, so that the whole time is spent on the things in the room.
        find("houseUI")->setVisible(false);
        // Clears the click before the room hears of it, so a tap on an item that can be cloned
        // does nothing. Dragging and all other items go through the room's own handler as usual.
        row().setTouchEndSelector([&](Node* item, KVTouchEvent* event) {
            if (dynamic_cast<DScrollItem&>(*item).canClone()) event->setIsClick(false);
            room->onScrollItemTouchEnd(item, event);
        });
        row().registerScrollTouch();

        for (int round = 0; round < 6; ++round) {
            SCOPED_TRACE(format("house %d, round %d", house, round));
            // Gives every round a number of its own: house 3 in round 2 gets 32.
            hammer(400, 10 * house + round);
            // Time for things in flight to land, since the check expects everything to be at rest.
            wait(0.5F);
            expectTidy();
        }
        look("aftermath");
        pressBack();
        // Keeps tapping while the house closes. The next house must still open afterwards, and
        // after the last one the town must come back.
        hammer(30, house);
    }
    EXPECT_TRUE(waitForTown());
}

}  // namespace
