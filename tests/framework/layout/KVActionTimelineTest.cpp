/*
 * Writes small layout files with timelines, plays them frame by frame and compares where the nodes
 * end up. Most tests use slide, whose keys have x equal to their frame index, so a position
 * directly tells which frame was applied. The play methods run as actions on the layout, which is
 * why the count of running actions shows whether a play has ended.
 */
#include "engine/actions/Actions.h"
#include "engine/core/Missing.h"
#include "tests/framework/layout/LayoutStage.h"

namespace hollimo {
namespace {

using testing::ElementsAre;

class KVActionTimelineTest : public LayoutStage {
protected:
    /// Moves along x, one unit a frame.
    static std::string slide(int actionTag, std::initializer_list<int> indexes) {
        std::string keys;
        for (const int index : indexes) {
            const std::string number = std::to_string(index);
            // The comma goes in front of each key but the first, which keeps the list valid JSON.
            keys += (keys.empty() ? "{'FrameIndex': " : ", {'FrameIndex': ") + number + ", 'X': " + number + "}";
        }
        return timeline(actionTag, "Position", keys);
    }

    /// "early" has keys before the range "middle" only, "wide" on both sides of it and within.
    void showSliders() {
        layout = showLayout({object("Sprite", "early", "'ActionTag': 1"), object("Text", "wide", "'ActionTag': 2")},
                            {30, {slide(1, {0, 5}), slide(2, {5, 15, 25})}, {range("middle", 10, 20)}});
    }

    float xOf(const char* name) const { return layout->getSubNode(name)->getPositionX(); }

    KVLayerJson* layout = nullptr;
};

TEST_F(KVActionTimelineTest, ReadsEveryKindOfKeyAndShowsFrameZeroAtOnce) {
    // The last key always has text after a comma, so kinds that need no value there pass the
    // filler 'a'.
    const auto keys = [](const std::string& first, const std::string& last) {
        return "{" + first + "}, {'FrameIndex': 10, " + last + "}";
    };
    layout = showLayout(
        {object("Sprite", "shadowed", "'ActionTag': 5"), object("Sprite", "star", "'ActionTag': 5")},
        {10,
         {timeline(5, "Position", keys("'X': 100, 'EasingData': {'Type': 4}", "'X': 200")),
          timeline(5, "Scale", keys("'X': 1, 'Y': 1, 'Tween': false", "'X': 2, 'Y': 3")),
          timeline(5, "RotationSkew",
                   keys("'EasingData': {'Type': -1}, 'Points': [{'X': 0.3333}, {'X': 0.6667}]", "'X': 360, 'Y': 360")),
          timeline(5, "AnchorPoint", keys("", "'X': 0.5, 'Y': 0.5")),
          timeline(5, "Alpha", keys("'Value': 55", "'a': 0")), timeline(5, "CColor", keys("", "'Color': {'R': 55}")),
          timeline(5, "ZOrder", keys("", "'Value': 3")),
          timeline(5, "VisibleForFrame", keys("'Value': false", "'a': 0")),
          timeline(5, "FileData", keys("", "'TextureFile': {'Type': 'Normal', 'Path': 'blue.png'}")),
          timeline(5, "Unheard", keys("", "'a': 0")), "{'ActionTag': 5, 'Property': 'Position'}"},
         {}});
    const Node* star = layout->getSubNode("star");
    // Nothing has been played yet. Both sprites have tag 5, and the later one gets the timelines,
    // so "shadowed" stays at 0.
    EXPECT_EQ(std::tuple(xOf("star"), xOf("shadowed"), star->isVisible()), std::tuple(100, 0, false));

    layout->playAllAnimation();
    frames(5);
    // Frame 5 is halfway. Easing type 4 gives a quarter, 100 + 25; the untweened scale still holds
    // 1. Opacity and red each run between 55 and a missing value that counts as 255, which makes
    // 155.
    EXPECT_EQ(std::tuple(xOf("star"), star->getScaleY(), star->getOpacity(), star->getColor().r),
              std::tuple(125, 1, 155, 155));
    // The two points have height 0, so the custom curve is t cubed: 0.125 x 360 = 45.
    EXPECT_NEAR(star->getRotation(), 45, 0.1);
    EXPECT_THAT(star->getAnchorPoint(), IsAt(0.25, 0.25));
    frames(5);
    EXPECT_EQ(std::tuple(star->getScaleY(), star->getLocalZOrder()), std::tuple(3, 3));
    EXPECT_EQ(pixelAt({200, 10}), kBlue);
    EXPECT_EQ(layout->getNumberOfRunningActions(), 0);
}

TEST_F(KVActionTimelineTest, ATextureKeyFillsAnImageViewWithoutResizingIt) {
    const std::string options = "'ActionTag': 1, 'FileData': {'Path': 'red.png'}, 'Size': {'X': 80, 'Y': 60}";
    layout = showLayout({object("ImageView", "view", options)},
                        {1, {timeline(1, "FileData", "{'TextureFile': {'Type': 'Normal', 'Path': 'blue.png'}}")}, {}});
    EXPECT_EQ(layout->getSubNode("view")->getContentSize(), Size(80, 60));
    // The picture must be stretched over the view, as this point is close to its far corner.
    EXPECT_EQ(pixelAt({70, 50}), kBlue);
}

TEST_F(KVActionTimelineTest, TheThreePlaysDifferInWhatTheyLeaveOut) {
    showSliders();
    const auto placesAfter = [&](const std::function<void()>& play) {
        for (const char* name : {"early", "wide"}) layout->getSubNode(name)->setPositionX(-1);
        play();
        // Longer than the 10 frames of "middle", so the play has ended and its final state is
        // compared.
        frames(15);
        return std::pair(xOf("early"), xOf("wide"));
    };
    // A plain play puts "early" on its last key, 5, although that lies before the range. The
    // second leaves such a node alone at -1 but still blends "wide" towards its key at 25,
    // reaching 20 at frame 20. The third ignores keys outside the range as well, so "wide" stays
    // on its key at 15.
    EXPECT_EQ(placesAfter([&] { layout->playAnimation("middle"); }), std::pair(5.F, 20.F));
    EXPECT_EQ(placesAfter([&] { layout->playAnimationOnly("middle"); }), std::pair(-1.F, 20.F));
    EXPECT_EQ(placesAfter([&] { layout->playAnimationFramesOnly("middle"); }), std::pair(-1.F, 15.F));
}

TEST_F(KVActionTimelineTest, StopOthersEndsLoopsAndTheActionsOfAnimatedNodes) {
    showSliders();
    layout->playAllAnimation(false, true);
    layout->playAnimation("middle", false, true);
    layout->getSubNode("early")->runAction(delay(9));
    frames(100);
    // Both loops are still running, since neither play was told to stop the others. The next one
    // is, and it also ends the delay on "early", a node that the timelines animate.
    EXPECT_EQ(layout->getNumberOfRunningActions(), 2);

    layout->playAnimation("", true, false, nullptr, [](KVActionTimeline*) { ADD_FAILURE(); });
    EXPECT_EQ(layout->getNumberOfRunningActions(), 1);
    EXPECT_EQ(layout->getSubNode("early")->getNumberOfRunningActions(), 0);
}

TEST_F(KVActionTimelineTest, PositionKeysCanBeMovedForOnePlay) {
    showSliders();
    layout->playAllAnimation()->setPositionFrameOffset("wide", {100, 0});
    // At frame 0 "wide" is placed on its first key, 5, plus the offset of 100.
    EXPECT_EQ(std::pair(xOf("early"), xOf("wide")), std::pair(0.F, 105.F));

    layout->playAllAnimation(true, false, nullptr, [](KVActionTimeline* play) {
        // Without an argument the first key takes the node's present place, 105 for "wide". Its
        // keys become 105, 55 and -45, and frame 10 is halfway between the first two: 80. For
        // "early" key 1 is also the last key, so the order of these calls matters: -45 replaces
        // 55.
        play->setFirstKeyframePosition();
        play->setKeyframePosition(1, {55, 0});
        play->setLastKeyframePosition({-45, 0});
    });
    frames(10);
    EXPECT_EQ(std::pair(xOf("early"), xOf("wide")), std::pair(-45.F, 80.F));

    Node* stranger = add();
    stranger->setPositionX(1000);
    layout->playAnimationRelative(stranger, "middle");
    frames(10);
    // 1015 is 1000 plus the 15 units from the first key of "wide", at 5, to its place at frame 20.
    EXPECT_EQ(std::pair(stranger->getPositionX(), xOf("wide")), std::pair(1015.F, 5.F));
}

TEST_F(KVActionTimelineTest, KnowsDurationsAndReportsUnknownNames) {
    showSliders();
    layout->getActionTimeline()->setTimeSpeed(2);
    // Thirty frames at 60 a second take half a second, and double speed halves that.
    EXPECT_FLOAT_EQ(layout->getAnimationDuration(""), 0.25);
    EXPECT_FLOAT_EQ(layout->getAnimationDuration("middle"), 10 / 120.F);
    EXPECT_EQ(layout->getAnimationDuration("dance"), 0);

    layout->playAnimationOnly("dance");
    frames();
    EXPECT_EQ(layout->getNumberOfRunningActions(), 0);
    EXPECT_FALSE(showFile(writeLayout("still.json", {}))->playAnimation("sing"));
    // "dance" was asked for twice, once for its duration and once to play, but is listed once.
    EXPECT_THAT(getMissing(), ElementsAre("layout.json: timeline dance", "still.json: timeline sing"));
}

TEST_F(KVActionTimelineTest, AnEventMayStartTheNextPlayOrRemoveTheLayout) {
    const WeakPtr<KVLayerJson> chain = showLayout(
        {},
        {9,
         {timeline(7, "FrameEvent", "{'FrameIndex': 4, 'Value': 'Aniend'}, {'FrameIndex': 5, 'Value': 'Common:go'}")},
         {range("in", 0, 4), range("out", 5, 9)}});
    std::vector<std::string> heard;
    chain->playAnimationOnly("in")->setFrameEventCallback([&](const std::string& name) {
        heard.push_back(name);
        // Starts a new play from inside a callback of the old one, on the old one's last frame.
        // The new play gets callbacks of its own, and its last one removes the layout while the
        // action is still being stepped.
        KVActionTimeline* next = chain->playAnimationOnly("out", true);
        next->setFrameEventCallback([&](const std::string& later) { heard.push_back(later); });
        next->setLastFrameCallback([&] { chain->removeFromParent(); });
    });
    frames(10);
    EXPECT_THAT(heard, ElementsAre("Aniend", "Common:go"));
    EXPECT_FALSE(chain);
}

TEST_F(KVActionTimelineTest, InnerActionsPlayTheNestedLayoutForTheTimeThatIsLeft) {
    writeLayout("inner.json", {object("Sprite", "dot", "'ActionTag': 1")},
                {40, {slide(1, {0, 40})}, {range("walk", 0, 30)}});
    KVLayerJson* outer = showLayout(
        {object("ProjectNode", "inner", "'ActionTag': 1, 'FileData': {'Path': 'inner.json'}")},
        {60,
         {timeline(1, "ActionValue", R"({'SingleFrameIndex': 33}, {'FrameIndex': 10, 'InnerActionType': 'LoopAction'},
            {'FrameIndex': 50, 'InnerActionType': 'NoLoopAction', 'CurrentAniamtionName': 'walk'})")},
         {range("between", 20, 30)}});
    // xOf looks nodes up through this pointer, so from here on it reads the inner layout.
    layout = outer->getSubLayerJson("inner");
    outer->playAnimation("between");
    frames(15);
    // Frames 20 to 30 hold none of the three keys. The loop from key 10 is not started, and the
    // dot stays on the still frame 33 set by key 0.
    EXPECT_EQ(xOf("dot"), 33);

    outer->playAllAnimation();
    frames(45);
    layout->stopAllAnimation();
    frames(2);
    // The loop began at outer frame 10, so outer frame 47 means inner frame 37. The outer play
    // sets the inner frame itself, and stopping the inner layout doesn't hold it back.
    EXPECT_EQ(xOf("dot"), 37);
    frames(60);
    // "walk" starts at outer frame 50 and has just 10 frames before the outer play ends at 60, so
    // it stops there and not at its own end, 30.
    EXPECT_EQ(xOf("dot"), 10);
    EXPECT_EQ(layout->getNumberOfRunningActions(), 0);
}

}  // namespace
}  // namespace hollimo
