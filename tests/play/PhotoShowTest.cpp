/*
 * Plays the photo game from the guided turn through the timed photos and the five votes to the
 * lamps and the finish dialog. The fixture joins the trial harness with PhotoShowPlayer, which
 * places items and keeps their names in placed; the tests compare these names with the items they
 * recognise in the vote photos by their pixels. Photos must be taken before the votes, since the
 * better choice follows from what they show. The static P003::sm_firstPlay decides whether a
 * guided turn comes first, so it has to be set before the page opens.
 */
#include <set>

#include "engine/core/Text.h"
#include "engine/scene/RenderTexture.h"
#include "engine/text/Label.h"
#include "framework/nodes/KVButton.h"
#include "framework/nodes/KVSprite.h"
#include "game/minigames/p003/P003.h"
#include "game/shell/dialogs/GameFinishDialog.h"
#include "tests/play/players/PhotoShowPlayer.h"
#include "tests/support/TrialPage.h"

using namespace hollimo;

namespace {

constexpr int kPhotoShow = 3, kHouses = 8;

struct PhotoShow : TrialPlayThrough, PhotoShowPlayer {
    using Names = std::set<std::string>;

    bool shows(std::string_view path, std::string_view picture) {
        // The path must lead to a sprite, as the result of find is used unchecked.
        return dynamic_cast<KVSprite&>(*find(path)).getSpriteFileName().find(picture) != std::string::npos;
    }
    bool hasFinished() { return !findAllOf<GameFinishDialog>().empty(); }

    int countLamps() {
        int lamps = 0;
        for (int seat = 1; seat <= 3; ++seat) lamps += shows(format("showbg/light_%02d", seat), "_on");
        return lamps;
    }

    /// The items whose picture a vote photo has, the right way up, where it belongs.
    Names findItemsIn(const std::string& side) {
        // Draws the vote layer alone onto black, so that nothing else on the screen gets into the
        // comparison.
        auto* screen = create<RenderTexture>(kWideScreen);
        screen->beginWithClear({0, 0, 0, 1});
        RenderTexture::drawNode(*find("voteLayer"));
        screen->end();
        const RefPtr<Image> seen = screen->newImage();
        const Node* frame = find(side + "/frame");

        Names found;
        for (const char* group : {"head", "mouth", "eyes", "prop"}) {
            const auto likeness = [&](Node* item) { return likenessOf(dynamic_cast<KVSprite&>(*item), *frame, *seen); };
            Node* likest = std::ranges::max(find(std::string("giraffePhoto/") + group)->getChildren(), {}, likeness);
            // Some item of a group is always the most alike, even when the photo has none from
            // that group. The limit of one half drops it, which is how four groups can yield three
            // names.
            if (likeness(likest) > 0.5F) found.insert(likest->getName());
        }
        return found;
    }
    /// The share of the item's plain areas that show in their colour; its edges blur in the smaller photo.
    static float likenessOf(const KVSprite& item, const Node& frame, const Image& seen) {
        const RefPtr<Image> picture = makeRef<Image>(item.getSpriteFileName());
        const Vec2 corner{item.getBoundingBox().minX(), item.getBoundingBox().maxY()};
        float plain = 0, alike = 0;
        for (int y = 0; y < picture->getHeight(); y += 3) {
            for (int x = 0; x < picture->getWidth(); x += 3) {
                const Color4B own = picture->getPixel(x, y);
                // Keeps solid pixels whose neighbours two steps off on the diagonal, both ways,
                // have the same colour, which leaves out edges and fine patterns.
                if (own.a < 255 || own != picture->getPixel(x + 2, y + 2) || own != picture->getPixel(x - 2, y - 2))
                    continue;
                // The item's place in the giraffe photo serves as its place in the frame, whose
                // transform brings in the smaller size.
                const Vec2 spot = frame.convertToWorldSpace(corner + Vec2{x, -y});
                const Color4B there =
                    seen.getPixel(static_cast<int>(spot.x), seen.getHeight() - static_cast<int>(spot.y));
                ++plain;
                // The three channel differences are added: 3 off in each makes 9 and counts as
                // alike, 4 off in each makes 12 and doesn't.
                alike += std::abs(own.r - there.r) + std::abs(own.g - there.g) + std::abs(own.b - there.b) < 12;
            }
        }
        return alike / plain;
    }
    auto countPlaced(const Names& items) {
        return std::ranges::count_if(items, [&](const std::string& name) { return placed.contains(name); });
    }
};

TEST_F(PhotoShow, FromTheGuidedTurnToThreeLamps) {
    ASSERT_TRUE(openPage(kPhotoShow, 1));
    ASSERT_TRUE(waitForCopy(true));
    wait(1.6F);
    look("guided");
    EXPECT_EQ(copies().size(), 4U);
    EXPECT_EQ(find("tipFinger")->getOpacity(), 255);
    ASSERT_NO_FATAL_FAILURE(takePhoto());
    wait(0.2F);
    look("photo-flies");
    wait(0.8F);
    look("countdown");
    EXPECT_EQ(textOf("Numbers"), "45") << "the guided turn is not timed";
    EXPECT_FALSE(find("tipFinger"));
    EXPECT_FALSE(findCopy(false)) << "nothing can be touched before the go";

    for (int photo = 2; photo <= 9; ++photo) {
        ASSERT_NO_FATAL_FAILURE(takePhoto());
        // Ten points a photo, capped at 70: photo 7 reaches the cap, and photos 8 and 9 leave it
        // there.
        EXPECT_EQ(page().getScore(), std::min(10 * photo, 70));
    }
    wait(0.9F);
    look("bonus");
    ASSERT_NO_FATAL_FAILURE(placeItem());
    ASSERT_TRUE(waitUntil([&] { return textOf("Numbers") == "9"; }, 60));
    look("hurry");
    EXPECT_LE(copies().size(), 11U) << "the bar stops filling up";

    int score = 70;
    for (int vote = 1; vote <= 5; ++vote) {
        ASSERT_TRUE(waitForPair());
        look("pair");
        std::string choice = "voteLayerL", other = "voteLayerR";
        const Names left = findItemsIn(choice), right = findItemsIn(other);
        EXPECT_EQ(left.size(), 3U);
        EXPECT_EQ(right.size(), 3U);
        // The audience likes what the child has photographed; the first vote goes against it.
        if ((countPlaced(left) > countPlaced(right)) == (vote == 1)) std::swap(choice, other);
        // Odd votes tap the picture and even ones the button, as both must work. The tap on the
        // other side afterwards comes too late to change the choice.
        ASSERT_TRUE(tap(choice + (vote % 2 ? "/frame" : "/button")));
        tap(centerOf(find(other + "/button")));
        wait(0.6F);
        if (vote == 3) look("verdict");
        const int percent = std::stoi(textOf(choice + "/persent"));
        EXPECT_EQ(percent + std::stoi(textOf(other + "/persent")), 100);
        // A vote won brings 6 points and a lost one 2; the expected total is carried on inside the
        // check.
        EXPECT_EQ(page().getScore(), score += percent > 50 ? 6 : 2);
        EXPECT_TRUE(shows(format("progressLayer/light_%02d", vote), "vote_finish_s"));
    }
    // Five lost votes would end at 70 + 5 * 2 = 80, so 84 takes at least one that was won.
    ASSERT_GE(score, 84);

    ASSERT_TRUE(waitFor("textLayer"));
    wait(1.5F);
    look("judges");
    ASSERT_TRUE(waitUntil([&] { return countLamps() == 1; }));
    wait(1.4F);
    look("thinking");
    ASSERT_TRUE(waitUntil([&] { return page().isFinished(); }));
    wait(0.2F);
    look("lamps");
    EXPECT_EQ(countLamps(), 3);
    EXPECT_TRUE(hears("emcee_congratulate_01"));
    ASSERT_TRUE(tap("button_next"));
    EXPECT_TRUE(waitForPage(kHouses));
}

TEST_F(PhotoShow, WithoutAPhotoTheGameEndsAndCanBeRepeated) {
    P003::sm_firstPlay = false;
    start(kSquareScreen);
    ASSERT_TRUE(openPage(kPhotoShow, 3));
    KVSprite* stray = waitForCopy(false);
    ASSERT_TRUE(stray);
    wait(0.3F);
    const Vec2 photoCorner = find("giraffePhoto")->convertToWorldSpace({20, 560});
    for (KVSprite* copy : {findCopy(true), stray}) {
        // Neither item belongs at this corner: both must return to where they were, but only the
        // stray one earns the sound.
        const Vec2 home = grab(copy);
        move(photoCorner);
        up(photoCorner);
        EXPECT_EQ(hears("P003_003"), copy == stray);
        wait(0.3F);
        EXPECT_THAT(centerOf(copy), IsAt(home.x, home.y));
    }

    KVSprite* held = findCopy(true);
    const Vec2 place = centerOf(markOf(held));
    grab(held);
    // The clock runs out with the finger still down; the item is then dropped on its mark.
    ASSERT_TRUE(waitUntil([&] { return hasFinished(); }, 46));
    move(place);
    up(place);
    wait(2);
    look("no-photo");
    EXPECT_EQ(copies().size(), 4U) << "an item that is still held comes too late";

    // The repeated page has the same number, so the end of the first is awaited before the new one
    // is looked for.
    const WeakPtr<Node> first(&page());
    ASSERT_TRUE(tap("button_ok"));
    ASSERT_TRUE(waitUntil([&] { return !first; }));
    ASSERT_TRUE(waitForPage(kPhotoShow));
    EXPECT_TRUE(waitForCopy(true));
}

TEST_F(PhotoShow, WhenEveryItemHasBeenPhotographedTheVoteShowsOneOfThosePhotos) {
    ASSERT_TRUE(openPage(kPhotoShow, 4));
    std::set<Names> photos;
    Names photographed;
    while (photographed.size() < 32) {
        ASSERT_NO_FATAL_FAILURE(takePhoto());
        // The names go into the total first; then exchange hands them over as one photo and leaves
        // placed empty for the next.
        photographed.insert(placed.begin(), placed.end());
        photos.insert(std::exchange(placed, {}));
    }
    EXPECT_EQ(countPhotos(), 9U) << "the piles stop growing";
    wait(1);
    look("late-bar");

    ASSERT_TRUE(waitForPair());
    const bool isLeftKnown = photos.contains(findItemsIn("voteLayerL"));
    // Exactly one side must be a photo that was taken, item for item. Choosing it wins the vote:
    // 70 + 6 = 76.
    EXPECT_NE(photos.contains(findItemsIn("voteLayerR")), isLeftKnown);
    ASSERT_TRUE(tap(isLeftKnown ? "voteLayerL/button" : "voteLayerR/button"));
    EXPECT_EQ(page().getScore(), 76);
}

TEST_F(PhotoShow, EveryItemInTheBarIsAFingerWideToGrabAndThePictureUnderTheFingerWins) {
    P003::sm_firstPlay = false;
    start(kWideScreen);
    ASSERT_TRUE(openPage(kPhotoShow, 2));
    ASSERT_TRUE(waitForCopy(true));
    wait(0.8F);
    // A point this far from the picture's middle in the bar, along the picture's own sides.
    const auto beside = [](const KVSprite* copy, Vec2 way, float distance) {
        // Dividing by the scale turns a distance in the bar into the picture's own units: 39 at
        // scale 0.5 is 78.
        const Vec2 middle = Vec2{copy->getContentSize().width, copy->getContentSize().height} * 0.5F;
        return copy->convertToWorldSpace(middle + way * (distance / copy->getScale()));
    };
    const auto reaches = [](KVSprite* copy, Vec2 world) {
        Touch touch;
        touch.location = world;
        return copy->containsTouchLocation(touch);
    };
    const Vec2 ways[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (KVSprite* copy : copies()) {
        for (const Vec2 way : ways) {
            EXPECT_TRUE(reaches(copy, beside(copy, way, 39)))
                << copy->getName() << " towards " << way.x << "," << way.y;
        }
    }

    // The thinnest item lies on top; another's picture just beside it, in its grip, is still the other's.
    const auto shortSide = [](const KVSprite* copy) {
        return std::min(copy->getContentSize().width, copy->getContentSize().height) * copy->getScale();
    };
    KVSprite* thin = std::ranges::min(copies(), {}, shortSide);
    KVSprite* other = copies().front() == thin ? copies().back() : copies().front();
    // Half the thin side is then under 35, so a point 35 from the middle is off the picture but
    // still within the grip of 39.
    ASSERT_LT(shortSide(thin), 70);
    // Stopped and straightened, the items keep still for the geometry below. Going to 11 and back
    // to 10 renews the order among equals, and thin comes last to lie on top.
    for (KVSprite* copy : {other, thin}) {
        copy->stopAllActions();
        copy->setRotation(0);
        copy->setLocalZOrder(11);
        copy->setLocalZOrder(10);
    }
    const Size thinSize = thin->getContentSize(), otherSize = other->getContentSize();
    const Vec2 across = thinSize.width < thinSize.height ? Vec2{1, 0} : Vec2{0, 1};
    const float otherReach = (across.x ? otherSize.width : otherSize.height) * other->getScale();
    const Vec2 between = beside(thin, across, 35);
    Node& bar = *other->getParent();
    // Puts the other's near edge 4 past the point: with a reach of 100 its middle is 46 away, so
    // the picture covers the point.
    other->setPosition(bar.convertToNodeSpace(between) + across * (otherReach / 2 - 4));
    ASSERT_TRUE(reaches(thin, between));
    down(between);
    // Level 11 marks the item in hand.
    EXPECT_EQ(other->getLocalZOrder(), 11) << "the picture under the finger is taken";
    EXPECT_EQ(thin->getLocalZOrder(), 10);
    up(between);
    wait(0.3F);
    const Vec2 aside = beside(thin, -across, 35);
    down(aside);
    EXPECT_EQ(thin->getLocalZOrder(), 11) << "beside its thin picture, on nothing else, the thin item is taken";
    up(aside);
}

struct PhotoShowAs : PhotoShow, testing::WithParamInterface<int> {};

TEST_P(PhotoShowAs, APhotoFinishedAsTheTimeRunsOutCountsAndAToddlerGetsALamp) {
    const int performer = GetParam();
    P003::sm_firstPlay = false;
    start(performer % 2 ? kWideScreen : kSquareScreen, performer);
    ASSERT_TRUE(openPage(kPhotoShow, performer));
    for (int other = 1; other <= 5; ++other) EXPECT_EQ(find(format("role_%02d", other)) != nullptr, other == performer);

    ASSERT_NO_FATAL_FAILURE(placeItem());
    ASSERT_NO_FATAL_FAILURE(placeItem());
    // Two items are in place and the third follows 0.7 seconds after the clock shows 1, just
    // before the end; it completes the photo.
    ASSERT_TRUE(waitUntil([&] { return textOf("Numbers") == "1"; }, 46));
    look("last-second");
    wait(0.7F);
    ASSERT_NO_FATAL_FAILURE(placeItem());
    ASSERT_TRUE(waitUntil([&] { return countPhotos() == 1; }, 1));
    wait(2);
    EXPECT_EQ(copies().size(), 1U) << "no new turn is offered";

    page().getBackButton()->setVisible(false);
    hammer(6000, performer, false, [&] { return page().isFinished(); });
    ASSERT_TRUE(page().isFinished());
    look("one-lamp");
    EXPECT_EQ(countLamps(), 1);
    // The single lamp goes with a single bubble that shows this performer's own face.
    int ownFaces = 0;
    for (int seat = 1; seat <= 3; ++seat)
        ownFaces += shows(format("bubble_%02d/head", seat), format("%03d.png", performer));
    EXPECT_EQ(ownFaces, 1);
}

INSTANTIATE_TEST_SUITE_P(Performer, PhotoShowAs, testing::Range(1, 6));

TEST_F(PhotoShow, TheBackButtonLeavesEveryStep) {
    start();
    const std::function<void()> steps[] = {
        [&] { wait(0.3F); },
        [&] { placeItem(); },
        [&] {
            takePhoto();
            wait(1);
        },
        [&] {
            takePhoto();
            ASSERT_TRUE(waitForPair() && tap("voteLayerL/button"));
        },
        [&] {
            takePhoto();
            hammer(6000, 1, false, [&] { return find("ideaBubble/head") != nullptr; });
        },
    };
    for (const auto& reach : steps) {
        ASSERT_TRUE(openPage(kPhotoShow, 2));
        // Hidden while the step is played, since hammering could hit it, and shown again for the
        // tap that leaves.
        page().getBackButton()->setVisible(false);
        reach();
        page().getBackButton()->setVisible(true);
        ASSERT_TRUE(tap("back"));
        ASSERT_TRUE(waitForPage(kHouses));
    }
}

TEST_F(PhotoShow, AToddlerCannotBlockTheGuidedTurnOrTheClock) {
    ASSERT_TRUE(openPage(kPhotoShow, 5));
    page().getBackButton()->setVisible(false);
    hammer(1500, 7);
    // The guided turn clears the flag when it is done. Up to ten rounds help it along after the
    // hammering, whenever a fitting item is at hand.
    for (int second = 0; second < 10 && P003::sm_firstPlay; ++second) {
        if (findCopy(true)) placeItem();
        wait(1);
    }
    hammer(12000, 8, false, [&] { return page().isFinished(); });
    EXPECT_TRUE(page().isFinished());
}

TEST_F(PhotoShow, PlaysToItsEndWithDamagedPictures) {
    start();
    for (const char* picture : {"giraffe_photo", "vote/photo_frame", "head/001", "showbg/key001"}) {
        damage(format("game/P003_photo/%s.png", picture));
    }
    for (int hat = 1; hat <= 7; ++hat) damage(format("game/P003_photo/items/head%02d.png", hat));
    damage("game/P002_scooter/counter/3.png");
    damage("game/skeleton/common/finger.json");
    ASSERT_TRUE(openPage(kPhotoShow, 1));
    // Three items complete a photo, so the game can go on to the votes in spite of the damaged
    // files.
    for (int item = 0; item < 3; ++item) ASSERT_NO_FATAL_FAILURE(placeItem());
    page().getBackButton()->setVisible(false);
    hammer(12000, 2, false, [&] { return page().isFinished(); });
    EXPECT_TRUE(page().isFinished());
}

}  // namespace
