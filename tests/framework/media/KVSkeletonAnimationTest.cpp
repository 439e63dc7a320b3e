/*
 * Drives a skeleton animation node by hand and reads back bone angles, screen pixels, rectangles
 * and clicks. The fixture gives each test a puppet at (100, 100), so expected stage points are
 * that position plus the skeleton's own offsets, scaled and turned with the node. Time has to pass
 * through update, wait or frames before a pose or fade is read. Where a change must stay on one
 * node or reach its siblings, a second puppet at (300, 100) is the witness.
 */
#include "engine/render/Texture.h"
#include "framework/media/KVSkeletonAnimation.h"
#include "tests/support/PuppetStage.h"

using namespace hollimo;

namespace {

constexpr Color4B kYellow{255, 255, 0, 255};
constexpr Color4B kCyan{0, 255, 255, 255};

class KVSkeletonAnimationTest : public PuppetStage {
protected:
    // The initialiser of puppet runs before this body although it is declared further down, so the
    // node already exists here.
    KVSkeletonAnimationTest() { puppet->setPosition({100, 100}); }

    float armRotation() { return puppet->findBone("arm")->local.rotation; }

    KVSkeletonAnimation* puppet = add<KVSkeletonAnimation>("puppet");
};

TEST_F(KVSkeletonAnimationTest, RemembersWhatPlayedAfterTheTrackHasEmptied) {
    std::string completed;
    // Asking for the name inside the listener requires the track to be still known at the moment
    // of completion.
    puppet->setCompleteListener([&](int track, int) { completed = puppet->getAnimationName(track); });
    puppet->playAnimation("wave", false, 1);
    EXPECT_EQ(puppet->getPlayingAnimationName(1), "wave");
    EXPECT_FALSE(puppet->isSkeletonAniCompleted(1));
    EXPECT_FALSE(puppet->isAnimationLoop(5));
    wait(1.2F);
    EXPECT_EQ(completed, "wave");
    EXPECT_EQ(puppet->getPlayingAnimationName(1), "");
    EXPECT_EQ(puppet->getAnimationName(1), "wave");
    EXPECT_TRUE(puppet->isSkeletonAniCompleted(1));
}

TEST_F(KVSkeletonAnimationTest, PlaysBackwardsFromTheEndAndThenForwardsAgain) {
    int completions = 0;
    puppet->setCompleteListener([&](int, int) { ++completions; });
    for (const bool loop : {false, true}) {
        completions = 0;
        puppet->playAnimationReverse("wave", loop);
        puppet->update(0.49F);
        EXPECT_NEAR(armRotation(), 135, 0.01);
        EXPECT_EQ(completions, 0);
        puppet->update(0.75F);
        // The angles fit an arm that swings from 90 to 180 degrees in one second. Played
        // backwards, a looped run is a quarter into its second pass, 180 - 22.5 = 157.5, while a
        // single run rests at 90. The expected angles match 0.5 and 1.25 s, though the updates add
        // up to 0.49 and 1.24.
        EXPECT_NEAR(armRotation(), loop ? 157.5 : 90, 0.01);
        EXPECT_EQ(completions, 1);
    }
    puppet->playAnimation("wave");
    puppet->update(0.5F);
    EXPECT_NEAR(armRotation(), 135, 0.01);
}

TEST_F(KVSkeletonAnimationTest, MixesAListBothWaysAndFindsEventTimes) {
    puppet->setAnimationMix({"wave", "slide", "rest"}, 1);
    puppet->playAnimation("rest", true);
    puppet->playAnimation("wave");
    puppet->update(0.5F);
    // The list names wave before rest but the change goes from rest to wave, so this needs the
    // opposite order mixed too. Halfway through the 1 s mix, wave's 135 degrees count for half.
    EXPECT_NEAR(armRotation(), 135 / 2.0, 0.01);

    EXPECT_EQ(puppet->getAnimationEventTime("wave", "step"), 0.5);
    EXPECT_EQ(puppet->getAnimationEventTime("wave", "step", "left", 1), 0.5);
    EXPECT_EQ(puppet->getAnimationEventTime("wave", "step", "right"), -1);
    // -1 means no match. Passing null and 0 finds nothing although the name alone does, so these
    // arguments are not the same as leaving them out.
    EXPECT_EQ(puppet->getAnimationEventTime("wave", "step", nullptr, 0), -1);
    EXPECT_EQ(puppet->getAnimationEventTime("dance", "step"), -1);
}

TEST_F(KVSkeletonAnimationTest, ASlotTextureTakesTheAttachmentsPlaceOnThisNodeOnly) {
    add<KVSkeletonAnimation>("puppet")->setPosition({300, 100});
    const std::string folder = std::string(200, 'a') + "/";
    // The path has 3 * 201 + 8 = 611 characters. The picture is only 3 by 7, yet it has to reach
    // 18 units from the node, so it is stretched over the attachment's area.
    puppet->setSlotTexture("body", writePicture(folder + folder + folder + "coat.png", 3, 7, kYellow));
    EXPECT_THAT(pixelAt({118, 118}), IsColor(255, 255, 0));
    EXPECT_THAT(pixelAt({122, 118}), IsColor(0, 0, 0));
    EXPECT_THAT(pixelAt({300, 110}), IsColor(255, 0, 0));

    const auto stripes = makeRef<Image>(1, 2, kYellow);
    stripes->setPixel(0, 0, kCyan);
    puppet->setSlotTexture("body", create<Texture>(*stripes));
    frames();
    EXPECT_THAT(pixelAt({100, 115}), IsColor(0, 255, 255));
    // With true as the last argument the other row of the picture shows at the same point.
    puppet->setSlotTexture("body", create<Texture>(*stripes), true);
    EXPECT_THAT(pixelAt({100, 115}), IsColor(255, 255, 0));

    puppet->clearSlotTexture("body");
    EXPECT_THAT(pixelAt({100, 115}), IsColor(0, 0, 0));
}

TEST_F(KVSkeletonAnimationTest, ASlotTextureKeepsItsPlaceWhenItsSkinIsNoLongerWorn) {
    puppet->setSkin("blond");
    puppet->setSlotTexture("hair", writePicture("first.png", 2, 2, kYellow));
    puppet->clearSkin();
    puppet->setSkin("blue");
    // The slot still holds a texture set under another skin. The new one must land on the blue
    // skin's hair and keep to that area, not spread to its own 90 by 90.
    puppet->setSlotTexture("hair", writePicture("second.png", 90, 90, kCyan));
    EXPECT_THAT(pixelAt({108, 100}), IsColor(0, 255, 255));
    EXPECT_THAT(pixelAt({112, 100}), IsColor(0, 0, 255));
}

TEST_F(KVSkeletonAnimationTest, RepaintingARegionChangesEverySkeletonButNeedsTheRightSize) {
    add<KVSkeletonAnimation>("puppet")->setPosition({300, 100});
    EXPECT_FALSE(puppet->setSlotAttachmentTexture("body", writePicture("small.png", 10, 9, kCyan)));
    // This call fails, but it also writes the coat.png that the next call but one loads by name.
    EXPECT_FALSE(puppet->setSlotAttachmentTexture("box", writePicture("coat.png", 10, 10, kYellow)));
    EXPECT_THAT(pixelAt({300, 110}), IsColor(255, 0, 0));
    EXPECT_TRUE(puppet->setSlotAttachmentTexture("body", "coat.png"));
    EXPECT_THAT(pixelAt({300, 110}), IsColor(255, 255, 0));
    EXPECT_TRUE(puppet->setSlotAttachmentTexture("body", "", static_cast<Image*>(nullptr)));
    EXPECT_THAT(pixelAt({300, 110}), IsColor(0, 0, 0));

    // The flag lies turned in the page.
    const auto flag = makeRef<Image>(20, 10, kYellow);
    // Cyan fills columns 0 to 9 and rows 0 to 4, a quarter of the flag; i = 23 gives (3, 2).
    // Probing three quarters afterwards exposes a picture that was turned or mirrored on its way
    // into the page.
    for (int i = 0; i < 50; ++i) flag->setPixel(i % 10, i / 10, kCyan);
    EXPECT_TRUE(puppet->setSlotAttachmentTexture("extra", "flag", flag.get()));
    puppet->getSkeleton().setAttachment(*puppet->findSlot("extra"), "flag");
    EXPECT_THAT(pixelAt({120, 130}), IsColor(0, 255, 255));
    EXPECT_THAT(pixelAt({120, 110}), IsColor(255, 255, 0));
    EXPECT_THAT(pixelAt({160, 130}), IsColor(255, 255, 0));
}

TEST_F(KVSkeletonAnimationTest, AFadeEndsExactlyOnItsTargetAndANewOneReplacesIt) {
    EXPECT_EQ(puppet->getSlotOpacity("none"), 255);
    puppet->slotFadeOut("body", 0);
    puppet->slotFadeOut("hand", 1);
    puppet->update(0.6F);
    EXPECT_EQ(puppet->getSlotOpacity("body"), 255);
    // The fade out has 0.4 of its second left, 255 * 0.4 = 102. The one of zero length has changed
    // nothing.
    EXPECT_EQ(puppet->getSlotOpacity("hand"), 102);

    puppet->slotFadeIn("hand", 0.5F);
    // By now 1.2 s have passed since the fade out began, so it would have pulled the slot to 0 had
    // it not been replaced.
    wait(0.6F);
    EXPECT_EQ(puppet->findSlot("hand")->color.a, 1);
    puppet->setSlotOpacity("hand", 51);
    frames();
    EXPECT_THAT(pixelAt({200, 160}), IsColor(0, 0, 51));
}

TEST_F(KVSkeletonAnimationTest, TellsWhereBonesAndSlotsAre) {
    puppet->setScale(2);
    EXPECT_THAT(puppet->getBoneWorldPosition("hand"), IsAt(300, 200));
    const KVSlotInfo hand = puppet->getSlotInfo("hand");
    EXPECT_THAT(hand.anchor, IsAt(0, 0.5));
    // Unlike the bone's position above, this leaves out the node's scale: (100, 100) + (100, 50).
    EXPECT_THAT(hand.position, IsAt(200, 150));
    EXPECT_EQ(hand.size, Size(10, 10));
    EXPECT_THAT(puppet->getSlotAnchorPoint("none"), IsAt(0, 0));
}

TEST_F(KVSkeletonAnimationTest, BoundNodesFollowFromAnyLayerUntilTheyAreGone) {
    Node* layer = add();
    layer->setPosition({30, 40});
    layer->setScale(4);
    layer->setRotation(10);
    Node* ring = create<Node>();
    Node* watch = add();
    layer->addChild(ring);
    puppet->setScale(2);
    puppet->setRotation(90);

    EXPECT_FALSE(puppet->bindNodeToBone(ring, "leg"));
    EXPECT_FALSE(puppet->bindNodeToSlotAttachment(watch, "box"));
    EXPECT_TRUE(puppet->bindNodeToBone(ring, "hand", {0, 5}, true, 7, true, 3));
    EXPECT_TRUE(puppet->bindNodeToSlotAttachment(watch, "hand"));
    frames();
    // The hand bone is at (100, 50) and the offset makes it (100, 55). Doubled and turned 90
    // degrees clockwise that is (110, -200), to which the puppet's position is added.
    EXPECT_THAT(ring->convertToWorldSpace({}), IsAt(210, -100));
    EXPECT_NEAR(ring->getRotation(), -90 + 7 + 90 - 10, 0.01);
    // The layer's scale of 4 is divided out: 3 * 2 / 4 = 1.5 for y. The double value for x leaves
    // a factor of 2 for the bone.
    EXPECT_THAT(ring->getScaleXY(), IsAt(3, 1.5));
    EXPECT_THAT(watch->getPosition(), IsAt(220, -100));

    // This takes ring away while it is still bound, so the following frames must cope with a node
    // that has gone. The unbound watch has to stay put.
    layer->removeFromParent();
    puppet->removeBindNode(watch);
    puppet->setPosition({});
    frames(3);
    EXPECT_THAT(watch->getPosition(), IsAt(220, -100));
}

TEST_F(KVSkeletonAnimationTest, BoundsAndTouchesRespectFlipsAndTurns) {
    int clicks = 0;
    puppet->setOnClick([&](Node*, KVTouchEvent*) { ++clicks; });
    puppet->setPosition({200, 150});
    puppet->setScaleX(-1);
    EXPECT_THAT(puppet->getContentRectInNode(), IsRect(-20, -20, 125, 90));
    // The flip maps x from -20..105 to 200 - 105 = 95 up to 220; y just moves by 150.
    EXPECT_THAT(puppet->getContentRectInWorld(), IsRect(95, 130, 125, 90));
    tap({300, 200});
    EXPECT_EQ(clicks, 0);
    tap({100, 200});
    EXPECT_EQ(clicks, 1);

    puppet->setScaleX(1);
    puppet->setRotation(90);
    EXPECT_THAT(puppet->getBoundingBox(), IsRect(180, 45, 90, 125));
    puppet->setTouchAbleSize({10, 10});
    // In the turned node this point is (90, 50), inside the bounds but outside the 10 by 10 touch
    // area. The next tap is at (5, 5).
    tap({250, 60});
    tap({205, 145});
    EXPECT_EQ(clicks, 2);
}

TEST_F(KVSkeletonAnimationTest, ACloneSharesTheDataButStartsAfresh) {
    puppet->setSkin("blue");
    puppet->playAnimation("wave");
    puppet->setOpacity(99);
    const KVSkeletonAnimation* copy = puppet->clone(true, true);
    EXPECT_EQ(copy->getSkeletonData(), puppet->getSkeletonData());
    EXPECT_EQ(copy->getAtlasFile(), "puppet.atlas");
    EXPECT_EQ(copy->getOpacity(), 99);
    EXPECT_THAT(copy->getPosition(), IsAt(100, 100));
    EXPECT_EQ(copy->getSkinName(), "");
    EXPECT_EQ(copy->getCurrent(), nullptr);

    auto* owner = create<KVSkeletonAnimation>("puppet.json", "puppet.atlas", 2.F);
    EXPECT_TRUE(owner->isOwnsSkeletonData());
    // The owner holds data of its own, but its clone is expected to use the shared data that
    // puppet has.
    EXPECT_EQ(owner->clone(false, false)->getSkeletonData(), puppet->getSkeletonData());
}

TEST_F(KVSkeletonAnimationTest, MissingFilesGiveAHarmlessEmptyNode) {
    KVSkeletonAnimation* ghost = KVSkeletonAnimation::createWithFile("ghost");
    ASSERT_NE(ghost, nullptr);
    scene->addChild(ghost);
    EXPECT_EQ(ghost->playAnimation("wave"), nullptr);
    frames();
    screenshot();
    EXPECT_THAT(ghost->getContentRectInWorld(), IsRect(0, 0, 0, 0));
}

}  // namespace
