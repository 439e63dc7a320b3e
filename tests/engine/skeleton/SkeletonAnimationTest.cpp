/*
 * Plays the animations of one puppet and checks its bones, slots, meshes, skins, bounds, pixels
 * and listener calls. Setting an animation puts it on a track, and updating the puppet advances
 * the tracks, poses the skeleton and reports events. The first fixture holds helpers that pose the
 * puppet or read it back. The second one records listener calls in order, so that tests can
 * compare whole sequences.
 */
#include "engine/core/Missing.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonBounds.h"
#include "tests/support/PuppetStage.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class SkeletonTest : public PuppetStage {
protected:
    // The puppet is created by its member initializer, which runs before this body.
    SkeletonTest() { puppet->setPosition({100, 100}); }

    // Restarts the animation on track 0 and advances it in a single step, so the time counts from
    // the animation's start.
    void poseAt(const std::string& animation, float time) {
        puppet->setAnimation(0, animation, false);
        puppet->update(time);
    }
    // The slot must exist, since the result of the search is dereferenced unchecked.
    void attach(const char* slot, const char* name) {
        puppet->getSkeleton().setAttachment(*puppet->findSlot(slot), name);
    }
    // Gives an empty string for a slot that shows nothing.
    std::string shownOn(const char* slot) {
        const skeletal::Attachment* attachment = puppet->findSlot(slot)->getAttachment();
        return attachment ? attachment->name : "";
    }
    std::vector<Vec2> verticesOf(const char* slot) {
        std::vector<Vec2> vertices;
        puppet->getSkeleton().computeVertices(*puppet->findSlot(slot), vertices);
        return vertices;
    }
    // Refers to the placement relative to the parent bone, not to the world transform.
    skeletal::Placement& bone(const char* name) { return puppet->findBone(name)->local; }

    SkeletonAnimation* puppet = add<SkeletonAnimation>("puppet.json", "puppet.atlas");
};

class SkeletonTrackTest : public SkeletonTest {
protected:
    // The listeners drop the track number, so calls from different tracks look alike in the
    // record. Completions carry their loop count, as in "complete2".
    SkeletonTrackTest() {
        puppet->setStartListener([this](int) { heard.push_back("start"); });
        puppet->setEndListener([this](int) { heard.push_back("end"); });
        puppet->setCompleteListener([this](int, int loops) { heard.push_back("complete" + std::to_string(loops)); });
        puppet->setEventListener([this](int, const skeletal::Event& event) { heard.push_back(event.name); });
    }

    // Forgets what was heard before and then makes one single update, however long. A start
    // reported by setAnimation itself is therefore missing from the result.
    std::vector<std::string> heardDuring(float seconds) {
        heard.clear();
        puppet->update(seconds);
        return heard;
    }

    std::vector<std::string> heard;
};

TEST_F(SkeletonTest, BonesInheritTheirParentsFramesUnlessToldNotTo) {
    EXPECT_THAT(puppet->findBone("hand")->world.apply({10, 10}), IsAt(90, 70));
    EXPECT_THAT(puppet->findBone("level")->world.apply({10, 10}), IsAt(110, 80));
    // The box includes the puppet's position: without (100, 100) its corner is (-20, -20), which
    // the half-size puppet below turns into (-10, -10).
    EXPECT_THAT(puppet->getBoundingBox(), IsRect(80, 80, 125, 90));

    auto* half = create<SkeletonAnimation>("puppet.json", "puppet.atlas", 0.5F);
    EXPECT_THAT(half->getBoundingBox(), IsRect(-10, -10, 62.5, 45));
}

TEST_F(SkeletonTest, KeysAreLinearSteppedOrBezierAndRelativeToTheSetupPose) {
    // The Bezier's own midpoint lies at (0.6875, 0.3125).
    for (const auto& [time, x] : {std::pair{0.25F, 125.F}, {1.9F, 200.F}, {2.6875F, 331.25F}, {9.F, 400.F}}) {
        poseAt("slide", time);
        // At 2.6875 the curve has run 0.6875 of the second from 2 to 3 and gives 300 + 0.3125 *
        // 100 = 331.25. Time 9 is past the last key and holds its value.
        EXPECT_THAT(bone("arm").position, IsAt(x, 0)) << time;
    }
    poseAt("slide", 0.5F);
    EXPECT_THAT(bone("hand").scale, IsAt(3, 2));
    // Interpolating the plain numbers would pass through 0 instead.
    EXPECT_NEAR(bone("hand").rotation, 180, 0.01) << "from 170 to -170 is 20 degrees";
}

TEST_F(SkeletonTest, SlotKeysChangeColourAttachmentAndOrder) {
    poseAt("change", 0.25F);
    EXPECT_EQ(puppet->findSlot("hand")->color, (Color4F{0.75F, 1, 0.75F, 0.75F}));
    // Colours blend between keys, but an attachment stays until the time of its next key.
    EXPECT_EQ(shownOn("hand"), "hand");

    puppet->update(0.25F);
    EXPECT_EQ(shownOn("hand"), "");
    const auto order = puppet->getSkeleton().getDrawOrder();
    // Slot 0 has moved two places later, so slots 1 and 2 are drawn before it.
    EXPECT_THAT(std::vector(order.begin(), order.end()), ElementsAre(1, 2, 0, 3, 4, 5));

    puppet->setToSetupPose();
    EXPECT_EQ(shownOn("hand"), "hand");
    EXPECT_EQ(puppet->findSlot("hand")->color.a, 1);
    EXPECT_EQ(puppet->getSkeleton().getDrawOrder()[0], 0);
}

TEST_F(SkeletonTest, MeshesFollowWeightsAndDeformKeys) {
    attach("extra", "web");
    // The middle vertex is the one that the deform key moves, by 10 upwards at half a second.
    EXPECT_THAT(verticesOf("extra"), ElementsAre(IsAt(0, 0), IsAt(55, 5), IsAt(100, 70)));
    poseAt("ripple", 0.5F);
    EXPECT_THAT(verticesOf("extra"), ElementsAre(IsAt(0, 0), IsAt(55, 15), IsAt(100, 70)));

    for (const char* mesh : {"cape", "shawl"}) {
        attach("extra", mesh);
        // The slot was deformed under its previous mesh, and the new mesh must start without that.
        EXPECT_THAT(verticesOf("extra")[1], IsAt(100, 0)) << mesh;
        poseAt("ripple", 0.5F);
        // Both meshes answer to the same deform keys and give equal vertices.
        EXPECT_THAT(verticesOf("extra"), ElementsAre(IsAt(0, 0), IsAt(110, 20), IsAt(0, 100))) << mesh;
    }
}

TEST_F(SkeletonTest, ASecondSkinChangesOnlyTheSlotsThatItFills) {
    puppet->setSkin("blue");
    EXPECT_EQ(shownOn("hair"), "");
    puppet->clearSkin();
    puppet->setSkin("blond");
    // The body keeps its blue attachment through clearSkin and through the second skin, which
    // brings only the hair.
    EXPECT_EQ(shownOn("body"), "blueBody");
    EXPECT_EQ(shownOn("hair"), "hair");
    EXPECT_EQ(shownOn("hand"), "hand");
}

TEST_F(SkeletonTest, UnknownNamesChangeNothingAndAreReported) {
    puppet->setSkin("blue");
    const auto* playing = puppet->setAnimation(0, "wave", true);
    // Created after the valid calls, so that it captures just the two failures.
    const LogCapture log;
    EXPECT_FALSE(puppet->setSkin("pink"));
    EXPECT_EQ(puppet->setAnimation(0, "dance", true), nullptr);
    EXPECT_EQ(puppet->getSkinName(), "blue");
    EXPECT_EQ(puppet->getCurrent(), playing);
    EXPECT_THAT(log.lines, SizeIs(2));
    // The skin was asked for first but is listed second, so the list does not follow the order of
    // the requests.
    EXPECT_THAT(getMissing(), ElementsAre("puppet.json: animation dance", "puppet.json: skin pink"));
}

TEST_F(SkeletonTest, BoundsFollowThePoseAndTestSegments) {
    skeletal::SkeletonBounds bounds;
    bounds.update(puppet->getSkeleton());
    const skeletal::Polygon* box = bounds.getSlotPolygon("box");
    ASSERT_NE(box, nullptr);
    // The body slot shows something, but not a bounding box, so it has no polygon.
    EXPECT_EQ(bounds.getSlotPolygon("body"), nullptr);
    // A segment counts when it crosses an edge. The left edge at this height lies between 85 and
    // 95.
    EXPECT_TRUE(box->intersectsSegment({80, 30}, {95, 30}));
    EXPECT_FALSE(box->intersectsSegment({70, 30}, {85, 30}));
    EXPECT_FALSE(box->intersectsSegment({95, 30}, {105, 30})) << "wholly inside";

    poseAt("rest", 0);
    // The bounds are computed from the pose on update, so a new pose needs another one before the
    // polygon is fetched.
    bounds.update(puppet->getSkeleton());
    box = bounds.getSlotPolygon("box");
    EXPECT_FALSE(box->intersectsSegment({80, 30}, {95, 30}));
    EXPECT_TRUE(box->intersectsSegment({130, 0}, {150, 0}));
}

TEST_F(SkeletonTest, DrawsRegionsMeshesTintsAndBlendModes) {
    EXPECT_THAT(pixelAt({100, 110}), IsColor(255, 0, 0));
    EXPECT_THAT(pixelAt({100, 90}), IsColor(0, 255, 0));
    EXPECT_THAT(pixelAt({200, 160}), IsColor(0, 0, 255));

    // The flag is packed turned, and only the top right quarter of its picture has ink.
    attach("extra", "flag");
    EXPECT_THAT(pixelAt({125, 130}), IsColor(255, 255, 0));
    EXPECT_THAT(pixelAt({165, 130}), IsColor(255, 0, 255));
    EXPECT_THAT(pixelAt({165, 90}), IsColor(0, 0, 0));

    attach("extra", "cape");
    attach("glow", "glow");
    puppet->findSlot("extra")->color = {1, 1, 0, 1};
    EXPECT_THAT(pixelAt({90, 110}), IsColor(255, 0, 255));
    puppet->setOpacity(128);
    // The yellow tint at opacity 128 over black gives 128. The point lies under the slope of the
    // cape's triangle, while (170, 170) lies beyond it.
    EXPECT_THAT(pixelAt({130, 130}), IsColor(128, 128, 0));
    EXPECT_THAT(pixelAt({170, 170}), IsColor(0, 0, 0));
}

TEST_F(SkeletonTest, ABoardOfSkeletonsAndASpriteOfOneAtlasIsOneDrawCall) {
    for (int i = 0; i < 45; ++i) {
        auto* gem = add<SkeletonAnimation>(puppet->getSkeletonData());
        // Nine columns and five rows, 40 apart: the last gem, 44, stands at (20 + 8 * 40, 20 + 4 *
        // 40) = (340, 180).
        gem->setPosition({20 + i % 9 * 40, 20 + i / 9 * 40});
        gem->setAnimation(0, "wave", true);
    }
    add<Sprite>("puppet.png");
    frames(10);
    screenshot();
    // The gems, the puppet and the sprite draw from the same texture, which lets them share one
    // batch.
    EXPECT_EQ(Renderer::instance().getDrawCalls(), 1);
}

TEST_F(SkeletonTrackTest, ASinglePassReportsEverythingOnceAndLeavesItsLastPose) {
    puppet->setAnimation(0, "wave", false);
    wait(2);
    EXPECT_THAT(heard, ElementsAre("start", "begin", "step", "finish", "complete1", "end"));
    EXPECT_EQ(puppet->getCurrent(), nullptr);
    // The track is empty by now, yet the arm keeps the rotation of the last key.
    EXPECT_EQ(bone("arm").rotation, 180);
}

TEST_F(SkeletonTrackTest, ALoopReportsEachPassInEitherDirection) {
    puppet->setAnimation(0, "wave", true);
    EXPECT_THAT(heardDuring(0.75F), ElementsAre("begin", "step"));
    // The pass lasts one second, so this update ends exactly on the seam. The end of one pass and
    // the beginning of the next are both reported here, and the empty update that follows must not
    // repeat them.
    EXPECT_THAT(heardDuring(0.25F), ElementsAre("finish", "begin", "complete1"));
    EXPECT_THAT(heardDuring(0), IsEmpty());
    EXPECT_THAT(heardDuring(1.25F), ElementsAre("step", "finish", "begin", "complete2"));

    puppet->setTimeScale(-2);
    // Time runs from 2.25 back to 1.25, so the seam at 2 is crossed in reverse and begin comes
    // before finish.
    EXPECT_THAT(heardDuring(0.5F), ElementsAre("begin", "finish", "step", "complete1"));
    // A quarter into the pass: 90 + 0.25 * 90 = 112.5.
    EXPECT_NEAR(bone("arm").rotation, 112.5, 0.01);
}

TEST_F(SkeletonTrackTest, AQueuedAnimationFollowsTheCompletionOrItsDelay) {
    puppet->setAnimation(0, "rest", false);
    puppet->addAnimation(0, "wave", false);
    puppet->addAnimation(0, "rest", true, 0.25F);
    wait(1.5F);
    // The wave waits for the first animation to complete. The delay of 0.25 then cuts it short
    // before its step event, so it ends without completing.
    EXPECT_THAT(heard, ElementsAre("start", "complete1", "end", "start", "begin", "end", "start"));
    EXPECT_TRUE(puppet->getCurrent()->isLooping());

    puppet->addAnimation(0, "slide", true);
    puppet->setAnimation(0, "rest", false);
    wait(1.5F);
    EXPECT_EQ(puppet->getCurrent(), nullptr) << "setting an animation drops the queue";
}

TEST_F(SkeletonTrackTest, MixingFadesOverWhatStillPlaysAndHigherTracksWin) {
    puppet->setMix("wave", "rest", 0.5F);
    poseAt("wave", 0.25F);
    poseAt("rest", 0.25F);
    // The wave plays on while it fades, reaching 135 degrees at half a second. Half of the mix has
    // passed, and rest holds 0, so half of 135 remains.
    EXPECT_NEAR(bone("arm").rotation, 135 / 2.0, 0.01);
    puppet->update(0.3F);
    // 0.55 seconds exceed the mix time, so nothing of the wave is left.
    EXPECT_EQ(bone("arm").rotation, 0);

    puppet->setAnimation(1, "wave", false)->setTimeScale(2);
    puppet->update(0.25F);
    // At double speed 0.25 seconds reach the wave's middle, and track 1 overrides the 0 of track
    // 0.
    EXPECT_NEAR(bone("arm").rotation, 135, 0.01);
}

TEST_F(SkeletonTrackTest, ListenersMayReplaceTheAnimationThemselvesAndTheNode) {
    puppet->setAnimation(0, "wave", false)->listeners.onEvent = [this](int, const skeletal::Event& event) {
        if (event.stringValue == "left" && event.intValue == 7) puppet->setAnimation(0, "rest", false);
    };
    // The entry's own listener runs before the puppet's, so the replacement's end and start
    // precede the step that caused them. The new animation gets none of the time left over from
    // the 5 seconds.
    EXPECT_THAT(heardDuring(5), ElementsAre("begin", "end", "start", "step"));

    const WeakPtr<Node> watched = puppet;
    // The 40 characters are too long for the usual in-place string storage, so they live on the
    // heap and go away with the closure.
    puppet->setCompleteListener([this, words = std::string(40, 'x')](int, int) {
        // Replaces the very function that is running. Its captures are still read below, so they
        // must survive until it returns.
        puppet->setCompleteListener({});
        puppet->clearTracks();
        puppet->removeFromParent();
        // The puppet may be gone by now, so only the fixture and the captured words are used.
        heard = {words};
    });
    wait(1.1F);
    EXPECT_THAT(heard, ElementsAre(SizeIs(40)));
    EXPECT_EQ(watched.get(), nullptr);
}

}  // namespace
