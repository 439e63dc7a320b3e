/*
 * Plays scripted fingers against a framework sprite and checks which callbacks run, in what order,
 * and where the node ends up. Callbacks are filled with record(name); heard() gives the names
 * called since it was last asked, so reading it also clears the slate for the next step. Gestures
 * are built from down, move and up at chosen points and moments, while work that a node postpones
 * shows after frames(). The points near edges rest on a square that is 100 wide.
 */
#include "framework/platform/KVUtils.h"
#include "tests/framework/nodes/NodeStage.h"

namespace hollimo {
namespace {

class KVBaseTouch : public NodeStage {
protected:
    static constexpr Vec2 kHome{300, 300};

    void recordClicks() {
        node->setOnTouchAble(record("down"));
        node->setOnClick(record("click"));
        node->setOnTouchCancelled(record("cancelled"));
        node->setOnTouchEnded(record("ended"));
    }

    void recordDrags() {
        node->setOnWillMoveTo(record("will"));
        node->setOnMoving(record("moving"));
        node->setOnMoveEnded(record("dropped"));
    }

    // Read heard() before calling this: a name left over from an earlier step would falsify the
    // answer.
    bool clicksAt(Vec2 point) {
        node->setOnClick(record("click"));
        tap(point);
        return heard() == "click";
    }

    KVSprite* node = addSquare(kHome);
};

TEST_F(KVBaseTouch, AClickStaysWithinTheSlopAndLooksPressedMeanwhile) {
    recordClicks();
    down(kHome);
    // The slop is judged on each axis alone. This point is about 21 away from the start, yet the
    // click survives because neither 14.9 reaches 15.
    move(kHome + Vec2{14.9, -14.9});
    EXPECT_EQ(node->getOpacity(), 200);
    EXPECT_EQ(node->getColor(), KVBase::kPressedGray);
    up(kHome);
    EXPECT_EQ(heard(), "down click ended");
    EXPECT_EQ(node->getColor(), kWhite);

    down(kHome);
    // At exactly 15 the click is lost and the pressed look ends at once; returning to the start
    // doesn't revive it.
    move(kHome + Vec2{0, 15});
    EXPECT_EQ(node->getOpacity(), 255);
    move(kHome);
    up(kHome);
    EXPECT_EQ(heard(), "down ended");

    down(kHome);
    cancel(kHome);
    EXPECT_EQ(heard(), "down cancelled click ended");
}

TEST_F(KVBaseTouch, QuickTapsAreDoubleClicksOnlyForANodeThatWantsThem) {
    const auto tapAfter = [&](int milliseconds) {
        passMilliseconds(milliseconds);
        down(kHome);
        up(kHome);
    };
    node->setOnClick(record("click"));
    for (int pause : {0, 10}) tapAfter(pause);
    EXPECT_EQ(heard(), "click click");

    node->setOnDoubleClick(record("double"));
    // Each pause comes before its tap. After 251 a tap is too late to pair, after 250 it is just
    // in time, and the third tap pairs with the second although that was a double click itself.
    for (int pause : {251, 250, 250, 251}) tapAfter(pause);
    EXPECT_EQ(heard(), "click double double click");

    node->setOnClick({});
    EXPECT_TRUE(node->isClickAble());
    node->setOnDoubleClick({});
    EXPECT_FALSE(node->isClickAble());
}

TEST_F(KVBaseTouch, DisabledHiddenAndUnwillingNodesLeaveTheTouchToTheNodeBelow) {
    auto* holder = add<KVLayer>();
    KVSprite* top = addSquare(kHome, holder);
    node->setOnClick(record("below"));
    top->setOnClick(record("top"));
    const auto expectTapReaches = [&](const std::string& who, bool topIsTouchable) {
        tap(kHome);
        EXPECT_EQ(heard(), who);
        EXPECT_EQ(top->isTouchableNow(), topIsTouchable);
    };

    expectTapReaches("top", true);
    holder->setEnabled(false, true);
    expectTapReaches("below", false);
    holder->setEnabled(true, true);
    holder->setVisible(false);
    expectTapReaches("below", false);
    // The hidden parent no longer matters to the child, and since the child stops swallowing
    // touches too, one tap clicks both nodes, the upper one first.
    top->setInvisibleTouchAble(true);
    top->setTouchSwallowsTouches(false);
    expectTapReaches("top below", true);
    top->setOnTouchAble([](Node*, KVTouchEvent*) { return false; });
    expectTapReaches("below", true);
}

TEST_F(KVBaseTouch, APriorityCountsOnlyWhenSetBeforeTheNodeListens) {
    node->setTouchPriority(-1);
    node->setOnClick(record("below"));
    KVSprite* top = addSquare(kHome);
    top->setOnClick(record("top"));
    // The upper square already listens without a priority, so -5 changes nothing and the lower one
    // goes first with its -1. That one began to listen with a priority, and for it the later
    // change to 1 does count.
    top->setTouchPriority(-5);
    tap(kHome);
    EXPECT_EQ(heard(), "below");

    node->setTouchPriority(1);
    tap(kHome);
    EXPECT_EQ(heard(), "top");
}

TEST_F(KVBaseTouch, ACustomRectangleAndItsHollowReplaceTheContent) {
    node->setScale(2);
    EXPECT_TRUE(clicksAt({205, 205}));
    EXPECT_FALSE(clicksAt({195, 205}));

    // With true, the rectangle is in the node's own space. Its corner is at 200 and its scale is
    // 2, so -50 becomes 200 - 100 = 100 and the side 400; the hollow likewise covers 280 to 320.
    node->setCustomizeTouchRect({-50, -50, 200, 200}, true);
    node->setCustomizeHollowTouchRect({40, 40, 20, 20});
    EXPECT_EQ(node->getTouchRectInWorld(), Rect(100, 100, 400, 400));
    EXPECT_TRUE(clicksAt({105, 105}));
    EXPECT_FALSE(clicksAt(kHome));

    node->setCustomizeTouchRect({0, 0, 100, 100}, false);
    EXPECT_TRUE(clicksAt({10, 10}));
    EXPECT_FALSE(clicksAt({50, 50}));

    node->cancelCustomizeTouchRect();
    EXPECT_TRUE(clicksAt(kHome));
}

TEST_F(KVBaseTouch, OneFingerAtATimeHoldsNodes) {
    node->setClickAble(true);
    addSquare({600, 300})->setOnClick(record("jealous"));
    KVSprite* tolerant = addSquare({900, 300});
    tolerant->setOnClick(record("tolerant"));
    tolerant->setTouchOneNodeOnce(false);

    down(kHome, 0);
    for (Vec2 point : {Vec2{600, 300}, Vec2{900, 300}}) {
        down(point, 1);
        up(point, 1);
    }
    EXPECT_EQ(heard(), "tolerant");
}

TEST_F(KVBaseTouch, ANodeThatGoesWhileHeldFreesTheFingerForOthers) {
    addSquare({600, 300})->setOnClick(record("other"));
    for (bool autoRegisters : {true, false}) {
        KVSprite* held = addSquare(kHome);
        held->setTouchPriority(-1);
        held->setOnClick(record("gone"));
        held->setAutoRegisterTouchEventListener(autoRegisters);
        down(kHome, 1);
        held->removeFromParent();
        frames();
        tap({600, 300});
        up(kHome, 1);
        EXPECT_EQ(heard(), "other");
    }
}

TEST_F(KVBaseTouch, ACallbackMayReplaceItselfAndRemoveItsNode) {
    node->setOnTouchEnded(record("ended"));
    // Clearing the callback replaces the closure that is running, and farewell lives inside it.
    // The closure must therefore outlast its own replacement; the long name forces its text onto
    // the heap, where a premature release would do damage.
    node->setOnClick([this, farewell = record("a name too long to be kept in place")](Node*, KVTouchEvent*) {
        node->setOnClick({});
        node->removeFromParent();
        farewell();
    });
    tap(kHome);
    EXPECT_EQ(heard(), "a name too long to be kept in place ended");
}

TEST_F(KVBaseTouch, ADragMovesTheNodeInItsParentsSpaceUnlessRefused) {
    // At scale 2 the node at 300 appears at 600, and a drag of (100, 40) in the world is (50, 20)
    // in its parent's space.
    scene->setAnchorPoint({0, 0});
    scene->setScale(2);
    recordClicks();
    recordDrags();
    drag({600, 600}, {700, 640}, 2);
    EXPECT_EQ(heard(), "down will moving will moving dropped ended");
    EXPECT_THAT(node->getPosition(), IsAt(350, 320));

    node->setOnWillMoveTo([](Node*, KVTouchEvent*) { return false; });
    drag({700, 640}, {900, 640}, 2);
    EXPECT_EQ(heard(), "down dropped ended");
    EXPECT_THAT(node->getPosition(), IsAt(350, 320));
}

TEST_F(KVBaseTouch, ADragObeysItsAxesItsLimitsAndItsMode) {
    // The nudge of 7 between the moves tells the modes apart. A relative drag adds steps to
    // wherever the node is, 300 + 20 + 7 + 20 = 347; otherwise the whole offset counts from the
    // start, 300 + 40 = 340.
    const auto dragWhileNudged = [&] {
        node->setPosition(kHome);
        down(kHome);
        move(kHome + Vec2{20, 20});
        node->setPositionX(node->getPositionX() + 7);
        move(kHome + Vec2{40, 200});
        up(kHome + Vec2{40, 200});
        return node->getPosition();
    };
    node->setMoveAble(true);
    EXPECT_THAT(dragWhileNudged(), IsAt(347, 500));
    node->setRelativeMove(false);
    EXPECT_THAT(dragWhileNudged(), IsAt(340, 500));
    node->setVerticalMove(false);
    EXPECT_THAT(dragWhileNudged(), IsAt(340, 300));
    node->setVerticalMove(true);
    node->setMoveAbleRect({310, 250, 0, 100});
    EXPECT_THAT(dragWhileNudged(), IsAt(310, 350));
}

TEST_F(KVBaseTouch, TheEventTellsTheStoryOfTheDrag) {
    KVTouchEvent last;
    node->setOnMoving([&](Node*, KVTouchEvent* event) { last = *event; });
    down(kHome);
    for (Vec2 offset : {Vec2{100, 5}, Vec2{70, 6}, Vec2{60, 8}}) {
        passMilliseconds(10);
        move(kHome + offset);
    }
    EXPECT_THAT(last.position, IsAt(360, 308));
    EXPECT_THAT(last.worldOffset, IsAt(60, 8));
    EXPECT_THAT(last.largestWorldOffset, IsAt(100, 8));
    EXPECT_THAT(last.worldStep, IsAt(-10, 2));
    // Counted from the last turn, at (100, 5), where x changed direction. A turn restarts both
    // axes, so y gives 8 - 5 = 3 although it kept rising.
    EXPECT_THAT(last.worldDirectionOffset, IsAt(-40, 3));
    EXPECT_EQ(last.elapsed, 30);
    EXPECT_FALSE(last.isClick());

    // The direction outlasts the touch: going on the same way in the next one is no turn.
    move(kHome + Vec2{100, 8});
    up(kHome + Vec2{100, 8});
    const Vec2 there = node->getPosition();
    down(there);
    move(there + Vec2{5, 0});
    move(there + Vec2{35, 0});
    EXPECT_THAT(last.worldDirectionOffset, IsAt(35, 0));
}

TEST(KVTouchEvent, ADragLeavesOneWayWhenLongStraightAndSteepEnough) {
    // The offset must exceed 10 in the direction asked about, so 10 itself fails, and the largest
    // offset across it must stay below 50. {12, 40} meets both for the right as well, but 12
    // sideways is too little beside 40 upwards.
    const struct {
        Vec2 offset, largest;
        std::string ways;
    } cases[] = {
        {{-11, 0}, {11, 0}, "left "},      {{-10, 0}, {10, 0}, ""},     {{30, 5}, {30, 49}, "right "},
        {{30, 5}, {30, 50}, ""},           {{12, 40}, {12, 40}, "up "}, {{0, -11}, {0, 11}, "down "},
        {{-20, 20}, {20, 20}, "left up "},
    };
    for (const auto& [offset, largest, expected] : cases) {
        KVTouchEvent event;
        event.worldOffset = offset;
        event.largestWorldOffset = largest;
        std::string ways;
        if (event.isDragOutLeft(20, 50, 10)) ways += "left ";
        if (event.isDragOutRight(20, 50, 10)) ways += "right ";
        if (event.isDragOutUp(20, 50, 10)) ways += "up ";
        if (event.isDragOutDown(20, 50, 10)) ways += "down ";
        EXPECT_EQ(ways, expected) << testing::PrintToString(offset);
        EXPECT_EQ(event.isDragOut(20, 50, 10), !expected.empty());
    }
}

TEST_F(KVBaseTouch, APinchZoomsFromItsSecondStepWithinTheLimitsAndIsNoClick) {
    const float window = 1363;
    node->setOnClick(record("click"));
    node->setZoomAble(true);
    node->setScale(-1, 1);
    down(kHome, 0);
    down({400, 300}, 1);
    move({410, 300}, 1);
    EXPECT_THAT(node->getScaleXY(), IsAt(-1, 1));
    // The first step merely fixed the starting distance. From there a quarter of the window adds
    // 0.5 to the size of both scales, and the mirrored axis keeps its sign; a whole window would
    // add 2, but the limit stops it at 2.
    move({410 + window / 4, 300}, 1);
    EXPECT_THAT(node->getScaleXY(), IsAt(-1.5, 1.5));
    move({410 + window, 300}, 1);
    EXPECT_THAT(node->getScaleXY(), IsAt(-2, 2));
    up({410 + window, 300}, 1);

    // One pinch for each touch-down.
    down({800, 300}, 1);
    move({700, 300}, 1);
    move({400, 300}, 1);
    EXPECT_THAT(node->getScaleXY(), IsAt(-2, 2));
    up(kHome, 0);
    EXPECT_EQ(heard(), "");
}

TEST_F(KVBaseTouch, APinchTurnsTheNodeAboutTheMiddleOfTheFingers) {
    node->setRotateAble(true, true);
    down(kHome, 0);
    // The middle of the fingers is (340, 300), 90 into a square that starts at 250, hence the
    // anchor 0.9. The position is corrected with it, so the box doesn't jump.
    down({380, 300}, 1);
    EXPECT_THAT(node->getAnchorPoint(), IsAt(0.9, 0.5));
    EXPECT_THAT(node->getBoundingBox().origin, IsAt(250, 250));

    // Neither of these two steps turns the node; the angle is measured from the second. The line
    // between the fingers then swings 90 degrees counterclockwise, which a clockwise rotation
    // reports as 270.
    move({390, 300}, 1);
    move({380, 220}, 1);
    EXPECT_EQ(node->getRotation(), 0);
    move({380, 380}, 1);
    EXPECT_NEAR(node->getRotation(), 270, 0.01);
}

TEST_F(KVBaseTouch, AnEarlyEndLiftsTheFingerOnceOnTheNextFrame) {
    recordClicks();
    node->setOnMoveEnded(record("dropped"));
    // An end asked for inside a callback waits for the next frame, but the move to 400 that comes
    // in between is already ignored.
    node->setOnMoving([&](Node*, KVTouchEvent* event) { node->endThisTouch(event->touch); });
    down(kHome);
    move({350, 300});
    move({400, 300});
    EXPECT_EQ(heard(), "down");
    frames();
    EXPECT_EQ(heard(), "dropped ended");
    EXPECT_THAT(node->getPosition(), IsAt(350, 300));

    // The old finger, still down, has no say in the next one's touch.
    down({350, 300}, 1);
    move({500, 300});
    up({500, 300});
    EXPECT_EQ(heard(), "down");
    up({350, 300}, 1);
    EXPECT_EQ(heard(), "click ended");
}

TEST_F(KVBaseTouch, AnEarlyEndTouchesNothingWhenTheNodeIsGoneOrTheTouchNeverBegan) {
    recordClicks();
    // The touch is ended before it has been accepted, so returning true doesn't let it begin and
    // no click or end follows.
    node->setOnTouchAble([&](Node*, KVTouchEvent* event) {
        node->endThisTouch(event->touch);
        return true;
    });
    tap(kHome);

    RefPtr<KVSprite> doomed = makeRef<KVSprite>();
    doomed->endThisTouch({});
    doomed.reset();
    frames(2);
    EXPECT_EQ(heard(), "");
}

TEST_F(KVBaseTouch, AnAdvertisementEndsTheTouchAndASilentCancelOnlyForgetsIt) {
    recordClicks();
    down(kHome);
    EventDispatcher::instance().dispatchCustomEvent({kEndTouchEvent});
    frames();
    EXPECT_EQ(heard(), "down click ended");

    down(kHome, 1);
    // The callbacks hear nothing of this, yet the pressed look and the shared moving id are put
    // back, and the later lift finds nothing to finish.
    node->cancelThisTouch();
    EXPECT_EQ(node->getOpacity(), 255);
    EXPECT_EQ(KVBase::globalMovingTouchId, -1);
    up(kHome, 1);
    EXPECT_EQ(heard(), "down");
}

}  // namespace
}  // namespace hollimo
