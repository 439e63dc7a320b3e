/*
 * Plays keyframes on one shared node by stepping an ActionTimeline by hand, then checks the node's
 * properties and the callbacks heard. Keys go in through addKeys, time through step, and both
 * callbacks append to one list, so the order of events and the end of a play can be compared.
 */
#include "engine/core/Easing.h"
#include "engine/scene/Node.h"
#include "engine/timeline/ActionTimeline.h"
#include "engine/timeline/Frames.h"
#include "engine/timeline/Timeline.h"
#include "tests/support/Matchers.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ActionTimelineTest : public testing::Test {
protected:
    ActionTimelineTest() {
        action->setFrameEventCallback([this](const std::string& name) { heard.push_back(name); });
        action->setLastFrameCallback([this] { heard.emplace_back("last"); });
    }

    // The timeline is complete before the action takes it over. The returned reference survives
    // that move because moving a unique_ptr hands over the pointer and leaves the Timeline where
    // it is.
    template <class Kind, class Value>
    Timeline& addKeys(std::initializer_list<std::pair<int, Value>> keys) {
        auto timeline = std::make_unique<Timeline>(1);
        timeline->setNode(node);
        for (const auto& [index, value] : keys) {
            auto frame = std::make_unique<Kind>(value);
            frame->setFrameIndex(index);
            timeline->addFrame(std::move(frame));
        }
        Timeline& added = *timeline;
        action->addTimeline(std::move(timeline));
        return added;
    }

    // One frame is 1/60 second, so step(4, 3) makes four calls of 0.05 seconds each.
    void step(int times, float framesEach = 1) {
        for (int i = 0; i < times; ++i) action->step(framesEach / 60);
    }

    RefPtr<Node> node = makeRef<Node>();
    RefPtr<ActionTimeline> action = makeRef<ActionTimeline>();
    std::vector<std::string> heard;
};

TEST_F(ActionTimelineTest, TweensWhatCanGlideAndHoldsTheRest) {
    addKeys<PositionFrame, Vec2>({{20, {100, -40}}, {0, {0, 0}}});
    addKeys<ScaleFrame, Vec2>({{0, {1, 1}}, {20, {3, 5}}});
    addKeys<RotationSkewFrame, Vec2>({{0, {0, 0}}, {20, {720, 40}}});
    addKeys<AnchorPointFrame, Vec2>({{0, {0, 0}}, {20, {1, 2}}});
    addKeys<ColorFrame, Color3B>({{0, {0, 200, 40}}, {20, {200, 0, 40}}});
    addKeys<AlphaFrame, uint8_t>({{0, 200}, {20, 0}});
    addKeys<VisibleFrame, bool>({{0, false}, {20, true}});
    addKeys<ZOrderFrame, int>({{0, 4}, {20, 8}});

    action->gotoFrameAndPlay(0, 20, false);
    // Five of twenty frames is a quarter of the way: x reaches 25 of 100 and the opacity falls
    // from 200 to 150. Visibility and z-order have no values in between and keep the first key
    // until frame 20.
    step(5);
    EXPECT_THAT(node->getPosition(), IsAt(25, -10));
    EXPECT_THAT(node->getScaleXY(), IsAt(1.5, 2));
    EXPECT_THAT(Vec2(node->getRotationSkewX(), node->getRotationSkewY()), IsAt(180, 10));
    EXPECT_THAT(node->getAnchorPoint(), IsAt(0.25, 0.5));
    EXPECT_EQ(node->getColor(), (Color3B{50, 150, 40}));
    EXPECT_EQ(node->getOpacity(), 150);
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->getLocalZOrder(), 4);

    step(15);
    EXPECT_EQ(node->getPosition(), Vec2(100, -40));
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->getLocalZOrder(), 8);
    EXPECT_FALSE(action->isPlaying());
}

TEST_F(ActionTimelineTest, TheEarlierKeyChoosesTheCurve) {
    // Places at frame 5 of 10. Type 31 and a custom tween without points run linearly. Four
    // numbers are the inner points of a cubic Bezier from (0, 0) to (1, 1); with both heights 0 it
    // is t cubed, and 0.125 gives 12.5. Eight numbers give all four points; heights 0, 1, 1, 1 add
    // up to 0.375 + 0.375 + 0.125 = 0.875.
    const struct {
        int type;
        std::vector<float> parameters;
        float halfway;
    } kCurves[] = {
        {static_cast<int>(Ease::QuadIn), {}, 25},
        {31, {}, 50},
        {Frame::kCustomTween, {}, 50},
        {Frame::kCustomTween, {1 / 3.F, 0, 2 / 3.F, 0}, 12.5},
        {Frame::kCustomTween, {0, 0, 1 / 3.F, 1, 2 / 3.F, 1, 1, 1}, 87.5},
    };
    Frame& first = *addKeys<PositionFrame, Vec2>({{0, {0, 0}}, {10, {100, 0}}}).getFrames().front();
    for (const auto& curve : kCurves) {
        first.setTweenType(curve.type);
        first.setEasingParameters(curve.parameters);
        action->gotoFrameAndPause(5);
        EXPECT_THAT(node->getPosition(), IsAt(curve.halfway, 0)) << curve.type;
    }
    first.setTween(false);
    action->gotoFrameAndPause(9);
    EXPECT_THAT(node->getPosition(), IsAt(0, 0));
}

TEST_F(ActionTimelineTest, OutsideItsKeysATimelinePlacesTheNodeOnceAndThenLetsGo) {
    addKeys<PositionFrame, Vec2>({{10, {1, 1}}, {20, {2, 2}}});
    for (const auto& [start, place] : {std::pair{0, 1}, {30, 2}}) {
        action->gotoFrameAndPlay(start, start + 5, false);
        EXPECT_THAT(node->getPosition(), IsAt(place, place));
        // The start has put the node on the nearest key. If later steps wrote the position again,
        // this move would be lost.
        node->setPosition({7, 7});
        step(5);
        EXPECT_THAT(node->getPosition(), IsAt(7, 7));
    }
}

TEST_F(ActionTimelineTest, EveryEventOfTheRangeFiresOnceAndInOrderAtAnyFrameRate) {
    addKeys<EventFrame, std::string>({{9, "before"}, {10, "first"}, {16, "c"}, {21, "after"}});
    addKeys<EventFrame, std::string>({{15, "b"}, {20, "Aniend"}});
    action->addRange("walk", {10, 20});
    // At 0.3 a frame takes several steps, at 500 one step leaps over the whole range. The events
    // at 15 and 16 sit on different timelines, so they must be merged by index.
    for (const float framesEach : {0.3F, 1.F, 7.F, 500.F}) {
        heard.clear();
        EXPECT_TRUE(action->play("walk", false));
        EXPECT_THAT(heard, IsEmpty());
        step(40, framesEach);
        EXPECT_THAT(heard, ElementsAre("first", "b", "c", "Aniend", "last")) << framesEach;
    }
}

TEST_F(ActionTimelineTest, ALoopCarriesItsSpareTimeIntoTheNextPass) {
    addKeys<EventFrame, std::string>({{0, "first"}, {10, "end"}});
    action->setTimeSpeed(2);
    action->gotoFrameAndPlay(0, 10, true);
    // Four steps of 3 frames at double speed make 24 frames: two passes of 10, with 4 left over in
    // the third.
    step(4, 3);
    EXPECT_THAT(heard, ElementsAre("first", "end", "last", "first", "end", "last", "first"));
    EXPECT_EQ(action->getCurrentFrame(), 4);
    EXPECT_TRUE(action->isPlaying());
}

TEST_F(ActionTimelineTest, ACallbackMayRestartOrStopTheAction) {
    addKeys<EventFrame, std::string>({{1, "restart"}, {2, "skipped"}, {11, "stop"}, {12, "skipped"}});
    action->setFrameEventCallback([this](const std::string& name) {
        heard.push_back(name);
        name == "restart" ? action->gotoFrameAndPlay(10, 15, true) : action->stop();
    });
    action->gotoFrameAndPlay(0, 5, false);
    // Each step is longer than either range, yet a callback that restarts or stops the action ends
    // the walk through the old one: neither the event behind it nor "last" is heard.
    step(3, 100);
    EXPECT_THAT(heard, ElementsAre("restart", "stop"));
}

TEST_F(ActionTimelineTest, OutlivesItsNode) {
    addKeys<PositionFrame, Vec2>({{0, {0, 0}}, {10, {1, 1}}});
    action->gotoFrameAndPlay(0, 10, false);
    // Drops the fixture's reference; the play must still run to its end without a node to write
    // to.
    node.reset();
    step(10);
    EXPECT_THAT(heard, ElementsAre("last"));
}

}  // namespace
}  // namespace engine
