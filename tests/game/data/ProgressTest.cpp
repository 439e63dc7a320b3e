/*
 * Checks what the progress classes write to the key-value store and what they make of it when they
 * read it. Each class keeps its own data in memory and stores it under keys built from house or
 * role and item, such as House002_Prop012_PosX. A newly made object therefore reads what another
 * has saved, and the tests use this to tell stored values from remembered ones. Saved games depend
 * on the key names and value types listed here.
 */
#include <cmath>
#include <csignal>

#include <gmock/gmock.h>

#include "engine/io/KeyValueStore.h"
#include "game/data/progress/DataManager.h"
#include "game/data/progress/RoleDressData.h"
#include "game/data/progress/RoleLevelData.h"
#include "game/data/progress/RolePositionData.h"
#include "tests/support/Matchers.h"
#include "tests/support/TemporaryFolder.h"

namespace hollimo {
namespace {

using testing::ElementsAre;

KeyValueStore& store() {
    return KeyValueStore::instance();
}

// Gaining an item takes both calls, in this order. The result of wirteNew is dropped, so an item
// that is refused, being owned already or out of range, goes unnoticed here.
template <class Items>
void give(Items& items, int house, int index) {
    items.wirteNew(house, index);
    items.addNew(house, index);
}

TEST(ProgressTest, WhatOneProcessSavedTheNextReadsUnderTheAgreedKeys) {
    const TemporaryFolder folder;
    // Runs in the child process of the death test, so the singletons of the parent stay untouched
    // and have to read everything from the file.
    const auto playAndDie = [&] {
        store().open(folder.path());
        give(*PaperData::getInstance(), 2, 1);
        PaperData::getInstance()->changePaper(2, 1);
        PropData* props = PropData::getInstance();
        give(*props, 2, 12);
        props->showOneInHouse(2, 12, {10, 20}, 3);
        // The scale is saved with false as its last argument and the rotation after it with true.
        // Both must be on disk when the process dies.
        props->saveOneScale(2, 12, 1.5F, false);
        props->saveOneRotation(2, 12, -30, true);
        DataManager::gameFinsih(2, 3, 2);
        RoleDressData::getInstance()->setOneHouseCoat(2, 7);
        RoleLevelData::getInstance()->addOneHouseNumber(2, 5);
        RolePositionData::getInstance()->setOneHousePosition(2, {300, 40});
        // SIGKILL can't be caught, so no destructor or exit handler gets a chance to write. Only
        // what was saved before counts.
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(playAndDie(), testing::KilledBySignal(SIGKILL), "");

    store().open(folder.path());
    // The gift isn't fixed by the call, so its index is checked for its range and then used in the
    // expected values.
    const int gift = GiftData::getInstance()->getGiftIndex(2);
    EXPECT_THAT(gift, testing::AllOf(testing::Ge(1), testing::Le(9)));
    // The whole store is compared, so an additional or renamed key or a changed type fails as
    // well. Location 2 stands for an item that is shown in the house.
    EXPECT_EQ(store().getValues(), (StoredValues{
                                       {"House002_Paper001_Location", 2},
                                       {"House002_Prop012_Location", 2},
                                       {"House002_Prop012_PosX", 10.0F},
                                       {"House002_Prop012_PosY", 20.0F},
                                       {"House002_Prop012_Zoder", 3},
                                       {"House002_Prop012_Scale", 1.5F},
                                       {"House002_Prop012_Rotation", -30.0F},
                                       {"House002_Game003_PlayTimes", 1},
                                       {"House002_GiftIndex", gift},
                                       {"House002_GiftType", 2},
                                       {"House002_GiftLevel", 2},
                                       {"House002_GiftGame", 3},
                                       {"Role002_Dress_Coat", 7},
                                       {"Role002_LvNumber", 5},
                                       {"Role002_Dress_PosUseful", true},
                                       {"Role002_Dress_PosX", 300.0F},
                                       {"Role002_Dress_PosY", 40.0F},
                                   }));

    const PropStruct* prop = PropData::getInstance()->getOneHouseOneData(2, 12);
    ASSERT_NE(prop, nullptr);
    EXPECT_THAT((std::vector{prop->getX(), prop->getY(), prop->getS(), prop->getR()}), ElementsAre(10, 20, 1.5F, -30));
    EXPECT_EQ(prop->getZ(), 3);
    EXPECT_EQ(PaperData::getInstance()->hasPaperShow(2), 1);
    EXPECT_EQ(GameData::getInstance()->getGamePlayTimes(2, 3), 1);
    EXPECT_EQ(RoleDressData::getInstance()->getOneHouseData(2)->getCoat(), 7);
    // Five stars are level 2, as the first level takes four.
    EXPECT_EQ(RoleLevelData::getInstance()->getOneHouseLv(2), 2);
    EXPECT_TRUE(RolePositionData::getInstance()->getOneHouseUseful(2));
    EXPECT_THAT(RolePositionData::getInstance()->getOneHousePosition(2), IsAt(300, 40));
}

TEST(ProgressTest, NonsenseInTheStoreCostsNothingElse) {
    // Three bad counts: negative, far too high and of the wrong type. Together they come to 3
    // valid plays, so 99 isn't taken at its face value.
    store().setInt("House001_Game001_PlayTimes", -5);
    store().setInt("House001_Game002_PlayTimes", 99);
    store().setString("House001_Game003_PlayTimes", "three");
    store().setInt("House001_Prop001_Location", 2);
    store().setFloat("House001_Prop001_PosX", NAN);
    store().setFloat("House001_Prop001_PosY", 50);
    store().setInt("House001_Prop002_Location", 7);
    // Two wallpapers claim to be on the wall, but only one can be. The second ends up in the bar.
    store().setInt("House001_Paper001_Location", 2);
    store().setInt("House001_Paper002_Location", 2);
    store().setInt("House001_GiftIndex", 17);
    store().setInt("House001_GiftType", 2);
    store().setInt("House001_GiftLevel", 3);
    store().setInt("Role001_LvNumber", -8);
    store().setBool("Role001_Dress_PosUseful", true);
    store().setFloat("Role001_Dress_PosX", INFINITY);

    EXPECT_EQ(GameData::getInstance()->getHouseValidPlayTimes(1), 3);
    EXPECT_EQ(GiftData::getInstance()->getGiftLevel(1), 3);
    EXPECT_EQ(GiftData::getInstance()->getGiftGame(1), 1);
    // A gift with index 17 must not add a prop. The total below stays at prop 1 alone, for prop 2
    // with its unknown location 7 isn't counted either.
    DataManager::openOneHouseGift(1);

    ASSERT_EQ(PropData::getInstance()->getOneHouseTotal(1), 1);
    const PropStruct* prop = PropData::getInstance()->getOneHouseOneData(1, 1);
    // The NaN becomes 0 while the good PosY of 50 is kept, and a scale that was never stored is 1.
    EXPECT_THAT((std::vector{prop->getX(), prop->getY(), prop->getS()}), ElementsAre(0, 50, 1));
    EXPECT_EQ(store().getInt("House001_Prop001_Location"), 2);
    std::vector<int> inBar;
    PaperData::getInstance()->getPaper(1, inBar);
    EXPECT_THAT(inBar, ElementsAre(2));
    EXPECT_EQ(RoleLevelData::getInstance()->getOneHouseNumber(1), 0);
    // An infinite coordinate makes the whole position useless, although the stored flag says true.
    EXPECT_FALSE(RolePositionData::getInstance()->getOneHouseUseful(1));
}

TEST(ProgressTest, NumbersOutOfRangeWriteNothing) {
    GiftData gifts;
    // Each row breaks one bound and is valid otherwise: index 0 and 19, type 0, level 4, game 7.
    for (const auto& [index, type, level, game] :
         {std::array{0, 2, 2, 3}, {19, 2, 1, 1}, {3, 0, 1, 1}, {3, 2, 4, 1}, {3, 2, 1, 7}}) {
        gifts.addGift(1, index, type, level, game);
    }
    // The gift itself is valid here, but houses end at 5. House 0 is refused as well.
    gifts.addGift(6, 3, 2, 1, 1);
    GameData().addGamePlayTimes(0, 1);
    EXPECT_FALSE(PaperData().wirteNew(1, 3));
    RoleLevelData().addOneHouseNumber(6, 3);
    // A house out of range reads as the position -9999, -9999.
    EXPECT_THAT(RolePositionData().getOneHousePosition(7), IsAt(-9999, -9999));
    EXPECT_TRUE(store().getValues().empty());
}

// changePaper returns the wallpaper that goes back to the bar. The 0 has three causes: the new one
// isn't owned, the walls were bare, or it is shown already.
TEST(ProgressTest, AWallpaperTakesThePlaceOfTheOneShown) {
    PaperData papers;
    give(papers, 3, 2);
    EXPECT_EQ(papers.changePaper(3, 1), 0) << "not owned";
    EXPECT_EQ(papers.hasPaperShow(3), 0);
    EXPECT_EQ(papers.changePaper(3, 2), 0) << "bare walls before";
    // An item that is owned can't be gained again.
    EXPECT_FALSE(papers.wirteNew(3, 2));
    give(papers, 3, 1);
    EXPECT_EQ(papers.changePaper(3, 1), 2);
    EXPECT_EQ(papers.changePaper(3, 1), 0) << "shown already";

    std::vector<int> inBar;
    // A new object reads the store, which shows that the exchange was saved: 1 is on the wall and
    // 2 in the bar.
    PaperData().getPaper(3, inBar);
    EXPECT_THAT(inBar, ElementsAre(2));
}

TEST(ProgressTest, APropHasAPlaceOnlyWhileItStandsInTheHouse) {
    PropData props;
    give(props, 1, 9);
    give(props, 1, 4);
    // The prop is still in the bar, so the position is dropped and no key is written.
    props.saveOnePos(1, 4, {5, 5}, true);
    EXPECT_EQ(store().find<float>("House001_Prop004_PosX"), nullptr);

    EXPECT_TRUE(props.showOneInHouse(1, 4, {10, 20}, 2));
    // A prop that already stands in the house can't be placed again.
    EXPECT_FALSE(props.showOneInHouse(1, 4, {0, 0}, 1));
    props.saveOneScale(1, 4, 2, true);
    std::vector<int> inBar;
    props.getProp(1, inBar);
    EXPECT_THAT(inBar, ElementsAre(9));

    props.oneBackToBar(1, 4);
    // The list is refilled, not added to, and comes in order of index although 9 was gained before
    // 4.
    props.getProp(1, inBar);
    EXPECT_THAT(inBar, ElementsAre(4, 9));
    // Going back to the bar resets the place: the position from 10 to 0 and the scale from 2 to 1.
    EXPECT_EQ(store().getFloat("House001_Prop004_PosX"), 0);
    EXPECT_EQ(store().getFloat("House001_Prop004_Scale"), 1);
}

// Stars are a running total, and each level takes its own number of them: 4 for the first, 6 for
// the second, 15 for the eighth. `count` and `need` refer to the current level only. With 89 stars
// level 8 has 14 of its 15, having begun at 75, and the 90th star reaches level 9.
TEST(ProgressTest, StarsMakeLevels) {
    struct Case {
        int stars, level, count, need;
        float progress;
    };
    for (const Case& expected : {Case{0, 1, 0, 4, 0},
                                 {3, 1, 3, 4, 0.75F},
                                 {4, 2, 0, 6, 0},
                                 {89, 8, 14, 15, 14 / 15.0F},
                                 {90, 9, 0, 0, 0},
                                 {500, 9, 0, 0, 0}}) {
        // The total goes straight into the store, and a new RoleLevelData reads it for every row.
        store().setInt("Role004_LvNumber", expected.stars);
        Case got{};
        // The result is true just at level 9, the top, where count, need and progress are all 0
        // however many stars follow.
        EXPECT_EQ(RoleLevelData().getOneHouseLv(4, got.level, got.progress, got.count, got.need), expected.level == 9);
        EXPECT_EQ(std::tie(got.level, got.count, got.need, got.progress),
                  std::tie(expected.level, expected.count, expected.need, expected.progress));
    }
}

}  // namespace
}  // namespace hollimo
