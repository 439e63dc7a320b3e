/*
 * Plays the salon page from the shampoo to the closing dialog, and checks each step by its nodes,
 * slot opacities, sounds and stars. A test calls enter for one performer, then usually play to get
 * through the steps before the one it is about, and drives the rest by hand. Three parameterised
 * suites repeat this for each performer, for leaving at different steps and for random tapping.
 */
#include "engine/io/FileUtils.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/View.h"
#include "engine/text/Label.h"
#include "framework/nodes/KVButton.h"
#include "framework/nodes/KVScrollLayer.h"
#include "game/data/progress/GiftData.h"
#include "game/minigames/p001/P001.h"
#include "game/shell/dialogs/GameFinishDialog.h"
#include "game/shell/role/Role.h"
#include "tests/play/players/SalonPlayer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PlayThrough.h"

using namespace hollimo;

namespace {

constexpr int kSalonPage = 1, kHousesPage = 8;

struct Salon : PlayThrough, SalonPlayer {
    // A failed ASSERT ends only the function it stands in, so tests wrap this call in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    void enter(int number) {
        ASSERT_TRUE(openPage(kSalonPage, number));
        arrive();
    }

    bool isOver() const { return !findAllOf<GameFinishDialog>().empty(); }
    // The cast is unchecked, so the node must be a Sprite. In the same way, textOf needs a path
    // that leads to a Label.
    static Texture* textureOf(const Node* sprite) { return static_cast<const Sprite*>(sprite)->getTexture(); }
    std::string textOf(std::string_view path) const { return static_cast<Label*>(find(path))->getString(); }
    int stars() const { return GiftData::getInstance()->getGiftLevel(role->getPerformer()); }

    /// How many pixels of a photo are of exactly that colour.
    static int countPixels(const Node* photo, Color3B color) {
        // A fresh sprite with its anchor in the corner fills the film exactly, wherever the photo
        // itself stands and however it is turned or scaled.
        auto* copy = create<Sprite>(textureOf(photo));
        copy->setAnchorPoint({});
        auto* film = create<RenderTexture>(copy->getContentSize());
        film->begin();
        RenderTexture::drawNode(*copy);
        film->end();
        const RefPtr<Image> image = film->newImage();
        int count = 0;
        // Only the upper half is counted, and only exact matches, so blended edges are left out.
        for (int y = 0; y < image->getHeight() / 2; ++y) {
            for (int x = 0; x < image->getWidth(); ++x) count += image->getPixel(x, y) == withAlpha(color);
        }
        return count;
    }
};

TEST_F(Salon, ShampooIsDraggedOrTappedAndRubbedIntoFoam) {
    ASSERT_NO_FATAL_FAILURE(enter(1));
    look("salon");
    const Vec2 shelf = placeOf(find("item01/ico01"));
    // A drop beside the head must send the bottle back to its place on the shelf.
    drag(shelf, {800, shelf.y - 30});
    wait(0.5F);
    EXPECT_THAT(placeOf(find("item01/ico01")), IsAt(shelf.x, shelf.y));
    EXPECT_FALSE(canGoOn()) << "dropped beside the head";

    down(shelf);
    slide(shelf, {850, shelf.y});
    wait(0.4F);
    look("dragging");
    slide({850, shelf.y}, crown());
    lift();
    wait(1.4F);
    look("squeezing");
    wait(1.2F);
    ASSERT_TRUE(tap("item04/ico01"));
    // Next is tapped straight after choosing another bottle, and even so just one "m_smp" may be
    // left afterwards.
    tap(centerOf(page->getNextButton()));
    wait(3);
    EXPECT_EQ(findAll("m_smp").size(), 1U) << "the second shampoo replaces the first";

    goOn();
    wait(1);
    look("hint");
    // The finger goes down away from the head and stays down while it slides there, so the rubbing
    // counts from the head onwards without a new touch.
    down({300, 100});
    wiggle({300, 100}, 3);
    EXPECT_TRUE(findAll("soap bubble").empty()) << "only the head counts";
    slide({300, 100}, crown());
    wiggle(crown(), 5.6F);
    look("rubbing");
    // Foam takes between 7 and 9 seconds of rubbing: 5.6 + 1.4 isn't enough, 2 more is.
    wiggle(crown(), 1.4F);
    EXPECT_FALSE(canGoOn());
    wiggle(crown(), 2);
    lift();
    look("foam");
    ASSERT_TRUE(canGoOn());

    // The last bubble starts the shower, and a finger that was resting on the next button doesn't skip it.
    down(centerOf(page->getNextButton()));
    ASSERT_TRUE(waitUntil([&] { return isTouchable("water"); }));
    up(centerOf(page->getNextButton()));
    // Leaves time for a wrongly skipped step to show itself.
    wait(4);
    EXPECT_EQ(find("dressLayer"), nullptr);
    EXPECT_EQ(page->getNextButton()->getOpacity(), 0);
}

TEST_F(Salon, WithoutABottleOfShampooToTakeItLeadsToTheHouses) {
    start();
    data.write("damaged/game/skeleton/P001/shampoo/shampoo.json", "rubbish");
    // The damaged folder is searched ahead of the others, so the rubbish file is found in place of
    // the real one.
    engine::FileUtils::instance().addSearchPath(data.path("damaged/"), true);
    const LogCapture log;
    // Goes to the page directly and not through enter, because the salon is expected to give way
    // to the houses.
    ASSERT_TRUE(driver.gotoPage(kSalonPage, 1));
    EXPECT_TRUE(waitForPage(kHousesPage));
    EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("shampoo.json")));
}

TEST_F(Salon, RinsingAndDryingAddUpTheTimeSpentOnTheHead) {
    ASSERT_NO_FATAL_FAILURE(enter(3));
    ASSERT_NO_FATAL_FAILURE(play(kUpToRinsing));
    useTool("water", 2);
    look("rinsing");
    EXPECT_TRUE(hears("P001_003"));
    // Off the head, the water must neither sound nor take away foam, while the hose still reaches
    // the right edge of the screen.
    slide(crown(), {200, 100});
    EXPECT_GE(find("water")->getWorldBoundingBox().maxX(), page->getVisibleRect().maxX() - 1) << "the hose's end";
    lift();
    const int foam = role->getSlotOpacity("paomo");
    // Two seconds take away about 115 of 255. At that pace the 3 seconds below are more than
    // enough for the rest, but only if the first 2 were kept.
    EXPECT_NEAR(foam, 140, 20);
    wait(2);
    EXPECT_FALSE(hears("P001_003"));
    EXPECT_EQ(role->getSlotOpacity("paomo"), foam);

    useTool("water", 3);
    lift();
    EXPECT_EQ(role->getSlotOpacity("paomo"), 0);
    EXPECT_EQ(role->getSlotOpacity("fahoushi"), 255);
    useTool("blower", 1);
    look("drying");
    // Beside the crown the blower still dries, and its time adds to the second before. The sound
    // has to end with the drying, although the finger isn't lifted.
    wiggle(crown() + Vec2{250, -60}, 4.2F);
    EXPECT_EQ(role->getSlotOpacity("fashi"), 0);
    EXPECT_FALSE(hears("P001_004"));
}

TEST_F(Salon, TheHoodMakesOneHairstyleAtATimeAndUndoTakesItOff) {
    ASSERT_NO_FATAL_FAILURE(enter(4));
    ASSERT_NO_FATAL_FAILURE(play(kUpToHairstyle));
    look("hairstyles");
    EXPECT_FALSE(isTouchable("revocation"));
    ASSERT_TRUE(tap("style02/hairstyle"));
    wait(1.6F);
    // Tapped while the hood is busy with style02, so it gets a wait sign and the hair still
    // becomes that of style02.
    ASSERT_TRUE(tap("style03/hairstyle"));
    EXPECT_TRUE(find("style03/wait sign"));
    look("hood");
    wait(2.4F);
    look("styled");
    EXPECT_EQ(role->getSkinName(), "fa006");

    wait(2);
    ASSERT_TRUE(tap("style03/hairstyle"));
    EXPECT_FALSE(canGoOn());
    // Equal lists mean that no clip is left on another hairstyle.
    EXPECT_EQ(findAll("clip"), findAll("style03/clip"));
    ASSERT_TRUE(tap("revocation"));
    EXPECT_EQ(role->getSkinName(), "fa001");
    EXPECT_TRUE(findAll("clip").empty());
    wait(0.3F);
    EXPECT_TRUE(canGoOn());
}

TEST_F(Salon, AHairstyleWhoseWaitSignOutlastsTheStepStartsNothing) {
    ASSERT_NO_FATAL_FAILURE(enter(4));
    ASSERT_NO_FATAL_FAILURE(play(kUpToHairstyle));
    ASSERT_TRUE(tap("style02/hairstyle"));
    ASSERT_TRUE(waitUntil([&] { return role->getPlayingAnimationName() == "aniHappy01"; }));
    // Stops 0.2 seconds before the happy animation ends, so that the next tap is still refused and
    // its wait sign is there when the step ends.
    wait(role->getAnimationDuration("aniHappy01") - 0.2F);
    // The place is kept, not the node, as it is tapped again after the step is over.
    const Vec2 another = centerOf(find("style03/hairstyle"));
    tap(another);
    wait(0.2F);
    ASSERT_NO_FATAL_FAILURE(goOn());
    wait(0.6F);
    tap(another);
    // Longer than the 4 seconds in which the hood finishes a hairstyle in the test above, so one
    // started by mistake would show.
    wait(8);
    EXPECT_EQ(role->getSkinName(), "fa006");
}

TEST_F(Salon, ManyGoodPhotosFillTheAlbumAndWinThreeStars) {
    ASSERT_NO_FATAL_FAILURE(enter(2));
    ASSERT_NO_FATAL_FAILURE(play(kUpToCatwalk));
    // Ten seconds without a photo must leave the clock at 45.
    wait(10);
    look("catwalk");
    EXPECT_EQ(textOf("time01_1"), "45") << "the clock waits for the first photo";
    tap({1020, 300});
    wait(2);
    look("poses");
    ASSERT_TRUE(pose(readyPhotographer(), 2));
    wait(1.4F);
    look("photo");

    ASSERT_TRUE(waitUntil([&] { return readyPhotographer(); }));
    poseForEverybody();
    look("album");
    EXPECT_GE(findAll("album/snapshot").size(), 8U);
    EXPECT_TRUE(find("slide/board")->isDrawnBefore(*find("album")));
    EXPECT_FALSE(find("slide/left"));
    const Node* second = findAll("album/snapshot").at(1);
    const Vec2 firstPlace = centerOf(find("album/snapshot"));
    ASSERT_TRUE(tap("slide/right"));
    wait(0.5F);
    // One slide moves the album by one photo, so the second arrives where the first was.
    EXPECT_THAT(centerOf(second), IsAt(firstPlace.x, firstPlace.y));
    EXPECT_TRUE(find("slide/left"));

    // Holding the texture keeps it alive after the album, so the comparison by pointer below stays
    // meaningful.
    const RefPtr<Texture> chosen = textureOf(second);
    tap(centerOf(second));
    wait(2.4F);
    look("stage");
    EXPECT_EQ(textureOf(find("show/photo")), chosen);
    ASSERT_TRUE(waitUntil([&] { return isOver(); }));
    wait(3);
    look("finish");
    EXPECT_EQ(stars(), 3);
}

TEST_F(Salon, AWrongPoseBreaksAHeartAndAPoorPhotoGetsAnotherFace) {
    ASSERT_NO_FATAL_FAILURE(enter(5));
    ASSERT_NO_FATAL_FAILURE(play(kUpToCatwalk + 1));
    Node* next = nullptr;
    // The condition also stores the photographer it found, so the one used below is the one that
    // was ready.
    ASSERT_TRUE(waitUntil([&] { return (next = readyPhotographer()); }));
    // Without a request requestOf gives 0, which becomes pose 1. The offset of 130 spoils the
    // photo: a photographer at x 900 gets -130, one at 400 gets +130.
    ASSERT_TRUE(pose(next, std::max(requestOf(next), 1), next->getPositionX() > 680 ? -130 : 130));
    wait(1.8F);

    Node* asking = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (asking = readyPhotographer(true)); }, 40));
    look("request");
    // Picks a pose other than the requested one: 1 becomes 2, 2 becomes 3 and 3 becomes 1.
    ASSERT_TRUE(pose(asking, requestOf(asking) % 3 + 1));
    wait(1.6F);
    look("heartbreak");
    EXPECT_TRUE(find("heartbreak", asking));

    ASSERT_TRUE(waitFor("album", 45));
    wait(1.2F);
    look("small album");
    const std::vector<Node*> faces = findAll("album/snapshot/face");
    // One photo comes from the extra step played above and one from the offset pose; the wrong
    // pose adds none.
    ASSERT_EQ(faces.size(), 2U);
    EXPECT_NE(textureOf(faces[0]), textureOf(faces[1]));
    EXPECT_TRUE(findAll("slide/right").empty());
}

struct SalonPerformer : Salon, testing::WithParamInterface<int> {};

TEST_P(SalonPerformer, ASinglePhotoShowsThePerformerAndWinsOneStar) {
    // Skin colours in the order of the performers, so performer 1 is at index 0.
    constexpr Color3B kSkins[] = {{255, 220, 196}, {255, 217, 174}, {176, 113, 74}, {255, 210, 179}, {224, 160, 108}};
    // Performers 2 and 4 play on the square screen, 1, 3 and 5 on the wide one.
    start(GetParam() % 2 == 0 ? kSquareScreen : kWideScreen);
    ASSERT_NO_FATAL_FAILURE(enter(GetParam()));
    ASSERT_NO_FATAL_FAILURE(play(kUpToCatwalk + 1));
    // Nothing is tapped in between: a single photo gets to the stage without a choice in the
    // album.
    ASSERT_TRUE(waitFor("show", 50));
    wait(1.6F);
    look("stage");
    EXPECT_GT(countPixels(find("show/photo"), kSkins[GetParam() - 1]), 1500) << "a face in the upper half";
    ASSERT_TRUE(waitUntil([&] { return isOver(); }));
    EXPECT_EQ(stars(), 1);
}

// The end of the range is exclusive, so this runs performers 1 to 5.
INSTANTIATE_TEST_SUITE_P(All, SalonPerformer, testing::Range(1, 6));

struct SalonStep : Salon, testing::WithParamInterface<int> {};

TEST_P(SalonStep, TheBackButtonLeavesInTheMiddleOfThings) {
    // The parameter is the step to leave at, from 0 to 9, and also picks the performer: 0 and 5
    // give 1, 4 and 9 give 5.
    ASSERT_NO_FATAL_FAILURE(enter(GetParam() % 5 + 1));
    ASSERT_NO_FATAL_FAILURE(play(GetParam()));
    wait(1);
    const Vec2 back = centerOf(page->getBackButton());
    // A weak pointer watches the page without keeping it alive. The test's own references have to
    // go first, or the page could not be freed, and the button's place is read while the page is
    // still at hand.
    const WeakPtr<Node> left = page.get();
    page = nullptr;
    role = nullptr;
    hammer(30, GetParam());
    tap(back);
    ASSERT_TRUE(waitForPage(kHousesPage));
    EXPECT_FALSE(left) << "the page has been freed";
    EXPECT_FALSE(hears("P001_"));
}

INSTANTIATE_TEST_SUITE_P(All, SalonStep, testing::Range(0, 10));

struct SalonToddler : Salon, testing::WithParamInterface<int> {};

/// Between bouts of hammering a parent does the next thing that the screen offers.
TEST_P(SalonToddler, HammeringNeverBlocksTheGame) {
    ASSERT_NO_FATAL_FAILURE(enter(GetParam()));
    page->getBackButton()->setVisible(false);
    // Sixty bouts are the limit, so a blocked game ends in a failed check and not in an endless
    // loop.
    for (int bout = 0; bout < 60 && !page->isFinished(); ++bout) {
        // The second number differs in every bout and for both performers: bout 7 gives 107 for
        // performer 1 and 407 for performer 4.
        hammer(200, 100 * GetParam() + bout, false, [&] { return page->isFinished(); });
        wait(0.5F);
        if (isTouchable("water")) {
            rinse();
        } else if (isTouchable("blower")) {
            dry();
        } else if (canGoOn()) {
            goOn();
        } else if (Node* photographer = readyPhotographer()) {
            pose(photographer, 2);
        } else if (!find("02")) {
            down(crown());
            wiggle(crown(), 4);
            lift();
        }
    }
    EXPECT_TRUE(page->isFinished());
}

INSTANTIATE_TEST_SUITE_P(All, SalonToddler, testing::Values(1, 4));

}  // namespace
