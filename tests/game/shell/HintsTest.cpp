/*
 * Plays hints, an edit frame, a timer and dialogs in a scene and checks where things stand after
 * given times. wait lets the scene's time pass, while drag, down, move, up and tap act as the
 * player's finger. Hints supplies a white picture of 40 x 40, and EditFrame adds a target, a frame
 * and the editor that ties them together. The edit tests call showFrame first, since the points
 * they touch are right only once the frame is in place.
 */
#include "framework/nodes/KVLayer.h"
#include "game/shell/components/KidTech.h"
#include "game/shell/components/TimerComponent.h"
#include "game/shell/dialogs/ZVModalDialogEx.h"
#include "game/shell/hints/TipArrowSprite.h"
#include "game/shell/hints/UIFrameSprite.h"
#include "tests/support/PuppetStage.h"

using namespace hollimo;

namespace {

struct Hints : PuppetStage {
    const std::string picture = writePicture("square.png", 40, 40, {255, 255, 255, 255});
};

TEST_F(Hints, AnArrowWaitsSlidesItsOwnWayAndComesBack) {
    auto* arrow = add<TipArrowSprite>(picture, Vec2{100, 100}, 90.F, 1.F);
    arrow->playTipAniRapeat(ZVAniTypeArrow::Slide, 1);
    wait(1);
    EXPECT_FALSE(arrow->isVisible());
    wait(0.5F);
    EXPECT_TRUE(arrow->isVisible());
    // Turned by 90, the arrow slides upwards: half a second later it is 25 above its place.
    EXPECT_THAT(arrow->getPosition(), IsAt(100, 125));
    // Stopping in the middle of a slide has to hide the arrow and also put it back.
    arrow->stopTipAni();
    EXPECT_FALSE(arrow->isVisible());
    EXPECT_THAT(arrow->getPosition(), IsAt(100, 100));
}

/// Once shown, the frame stands at (200, 100), its handle 100 to the right and the button "left" 100 to the left.
struct EditFrame : Hints {
    EditFrame() {
        target->setUserTag(1);
        // Children count from the frame's lower left corner and its centre is at (20, 20), so x =
        // 120 is 100 to the right and x = -80 is 100 to the left.
        handle->setPosition({120, 20});
        frame->addChild(handle, 0, "big");
        frame->addChild(create<KVSprite>(picture), 0, "left");
        frame->getChildByName("left")->setPosition({-80, 20});
        editor = add<UIFrameSprite>(frame);
        editor->setTargetSprite(target);
        editor->setRevotionCallBack([&] { ++edits; });
    }

    void showFrame() {
        editor->spShowUIFrame({200, 100}, 0.1F);
        // Longer than the 0.1 s of the showing, so that the frame has settled before a test
        // touches it.
        wait(0.4F);
    }

    KVSprite* target = add<KVSprite>(picture);
    KVSprite* frame = add<KVSprite>(picture);
    KVSprite* handle = create<KVSprite>(picture);
    UIFrameSprite* editor = nullptr;
    int edits = 0;
};

TEST_F(EditFrame, TheHandleScalesAndTurnsTheTargetAlsoThroughTheCentre) {
    showFrame();
    // The finger goes from 100 right of the centre to 150 above it: 150 / 100 gives the scale 1.5,
    // and a quarter turn anticlockwise is -90.
    drag({300, 100}, {200, 250});
    EXPECT_NEAR(target->getScale(), 1.5, 1e-3);
    EXPECT_NEAR(target->getRotation(), -90, 0.01);
    EXPECT_THAT(handle->getPositionWorld(), IsAt(200, 250));

    wait(0.5F);
    // At the centre the distance is 0 and there is no direction, so the scale stops at 0.5 and the
    // rotation stays as it was.
    drag({200, 250}, {200, 100});
    EXPECT_EQ(target->getScale(), 0.5);
    EXPECT_NEAR(target->getRotation(), -90, 0.01);
    EXPECT_EQ(edits, 2);
}

TEST_F(EditFrame, TheHandleKeepsItsPlaceWhileTheFrameShrinksToNothing) {
    target->setUserTag(2);
    target->setScale(2);
    showFrame();
    down({300, 100});
    // These points pass within 5 of the centre and jump across it, from 5 right to 5 left, before
    // the finger ends 100 left of it. The handle must be under the finger even so.
    for (const Vec2 point : {Vec2{200, 105}, Vec2{205, 100}, Vec2{195, 100}, Vec2{100, 100}}) move(point);
    up({100, 100});
    EXPECT_THAT(handle->getPositionWorld(), IsAt(100, 100));
}

TEST_F(EditFrame, ADashedButtonTurnsTheTargetWhileItIsHeld) {
    editor->registerDashedEvent("left");
    showFrame();
    down({100, 100});
    wait(1);
    up({100, 100});
    wait(1);
    // The 120 degrees come from the held second; the second after the release adds nothing, and
    // the whole hold counts as one edit.
    EXPECT_NEAR(target->getRotation(), 120, 3);
    EXPECT_EQ(edits, 1);
}

TEST_F(EditFrame, TheFingerTeachesUntilTheHandleIsFirstTouched) {
    auto* finger = add<KVSkeletonAnimation>("puppet");
    editor->setFingerTip(finger);
    editor->setCanPlay(true);
    showFrame();
    EXPECT_THAT(finger->getPosition(), IsAt(300, 100));
    EXPECT_FALSE(target->isEnabled());

    showFrame();
    // The tap on the handle ends the lesson, so the showing after it has no finger, leaves the
    // target enabled and finds the handle at its normal size.
    tap({300, 100});
    wait(0.5F);
    showFrame();
    EXPECT_TRUE(frame->isVisible() && target->isEnabled());
    EXPECT_FALSE(finger->isVisible());
    EXPECT_EQ(handle->getScale(), 1);
}

TEST_F(Hints, TheSweepingFingerGoesToBothSidesOnce) {
    auto* layer = add<KVLayer>();
    auto* finger = add<KVSkeletonAnimation>("puppet");
    KidTech* hint = add<KidTech>(layer, add<KVSprite>(picture), finger);
    hint->delayShow(1, true);
    wait(1.5F);
    // Either side may come first, so the test keeps the sign and expects the opposite a second
    // later.
    const float firstSide = finger->getPositionX();
    wait(1);
    EXPECT_NEAR(std::abs(firstSide), 20, 0.01);
    EXPECT_NEAR(finger->getPositionX(), -firstSide, 0.01);
    wait(0.5F);
    EXPECT_FALSE(layer->isVisible());
}

TEST_F(Hints, ATimerRingsOnceAndTakesNoTimeAfterwards) {
    auto* timer = create<TimerComponent>(1.F, scene);
    int rings = 0;
    timer->setTimeUpCallBack([&](Node*) { ++rings; });
    EXPECT_TRUE(timer->start());
    // The extra second moves the ring from 1 s to 2 s: none at 1.9 s, one by 2.9 s.
    timer->addRemainTime(1);
    wait(1.9F);
    EXPECT_EQ(rings, 0);
    wait(1);
    timer->addRemainTime(1);
    EXPECT_EQ(rings, 1);
    EXPECT_FALSE(timer->start());
}

TEST_F(Hints, EveryDialogAnimationEndsInPlaceAndReportsItsClose) {
    // The loop ends at Instant, so a type numbered above it would go untested.
    for (int type = 1; type <= static_cast<int>(ZVModalDialogAnimationTypeEx::Instant); ++type) {
        SCOPED_TRACE(type);
        auto* content = create<KVSprite>(picture);
        content->setPosition({200, 150});
        auto* dialog = add<ZVModalDialogEx>(content, true);
        bool closed = false;
        dialog->setOnDialogCloseDone([&](ZVModalDialog*) { closed = true; });
        dialog->show(type);
        wait(0.6F);
        EXPECT_TRUE(dialog->isShown());
        // A 40 x 40 picture centred on (200, 150) begins at (180, 130), so the animation may leave
        // no shift or scale behind.
        EXPECT_EQ(content->getWorldBoundingBox(), Rect(180, 130, 40, 40));
        EXPECT_THAT(pixelAt({200, 150}), IsColor(255, 255, 255));
        dialog->close();
        wait(0.8F);
        EXPECT_TRUE(closed);
        // The closed dialog has left the scene, so the next type starts with an empty one.
        EXPECT_EQ(scene->getChildrenCount(), 0);
    }
}

}  // namespace
