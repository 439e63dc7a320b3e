/*
 * Runs tweens, sequences and repeats on a node of a test stage, and checks where the node ends up
 * and which callbacks ran. The fixture's note makes an action that adds a letter to the diary, so
 * the string shows both the order and the number of calls. Time passes only through wait and
 * frames, and the expectations read the node in between.
 */
#include "engine/actions/Actions.h"
#include "tests/support/Stage.h"

using namespace engine;

namespace {

struct Actions : Stage {
    Node* node = add();
    std::string diary;

    TimedAction* note(char letter) {
        return call([this, letter] { diary += letter; });
    }
};

TEST_F(Actions, TweensAreHalfwayAtHalfTimeAndEndExactly) {
    // From 350 to 10 the short way is 20 degrees forward, so halfway the node stands at 0 and not
    // at 180.
    node->setRotation(350);
    node->runAction(spawn(jumpTo(1, {100, 0.3}, 40, 1), scaleTo(1, 3), rotateTo(1, 10), fadeOut(0.5F)));
    wait(0.5F);
    // Half of the way up is 0.15, and the jump's peak adds 40.
    EXPECT_THAT(node->getPosition(), IsAt(50, 40.15));
    EXPECT_NEAR(node->getScale(), 2, 1e-4);
    EXPECT_NEAR(node->getRotation(), 0, 1e-3);
    EXPECT_EQ(node->getOpacity(), 0);
    wait(0.5F);
    // Compared without a tolerance, since a tween must land on its target and not merely near it.
    EXPECT_EQ(node->getPosition(), Vec2(100, 0.3));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(Actions, MovesAddUp) {
    node->runAction(moveBy(1, {100, 0}));
    // Both actions move the same node at once. Each must add its own share, for one that set the
    // position outright would wipe out the other's.
    node->runAction(bezierBy(0.5F, {0, 90}, {0, 90}, {0, 30}));
    wait(1);
    EXPECT_THAT(node->getPosition(), IsAt(100, 30));
}

TEST_F(Actions, EveryStepHappensOnceEvenWhenAFrameCoversSeveral) {
    // Steps of a millisecond all fit into one frame, and a negative delay counts as no time at
    // all.
    node->runAction(sequence(note('a'), repeat(sequence(moveBy(0.001F, {1, 0}), note('b')), 3), delay(-1), note('c')));
    frames(3);
    EXPECT_EQ(diary, "abbbc");
    EXPECT_THAT(node->getPosition(), IsAt(3, 0));
}

TEST_F(Actions, ForeverKeepsItsRhythmUntilStoppedByTag) {
    node->runAction(repeatForever(sequence(delay(0.11F), note('.'))), 7);
    // 11.05 / 0.11 is 100.45, hence 100 dots. If each round began only at a frame's edge, it would
    // take 7 frames and there would be about 94.
    wait(11.05F);
    EXPECT_EQ(diary.size(), 100U);
    node->stopActionByTag(7);
    wait(1);
    EXPECT_EQ(diary.size(), 100U);
}

TEST_F(Actions, AStoppedSequenceFinishesOnlyTheMoment) {
    // The note takes no time and so still belongs to the moment of the stop. The move needs time,
    // so neither it nor what follows happens.
    node->runAction(sequence(call([&] { node->stopAllActions(); }), note('a'), moveBy(0.001F, {9, 9}), note('b')));
    frames(3);
    EXPECT_EQ(diary, "a");
    EXPECT_THAT(node->getPosition(), IsAt(0, 0));
}

TEST_F(Actions, ACallbackMayStartItsOwnActionAnew) {
    RefPtr<Action> round;
    const auto again = [&] {
        // Ends the test if a restart should ever run the callback again within the same frame
        // without end.
        if (diary.size() > 10) return;
        node->stopAction(round);
        node->runAction(round);
    };
    round = spawn(sequence(moveBy(0.5F, {10, 0}), note('a'), call(again)), delay(0.5F));
    node->runAction(round);
    // 75 frames are 1.25 seconds, or two and a half rounds of half a second: two notes and 25
    // units.
    frames(75);
    EXPECT_EQ(diary, "aa");
    EXPECT_THAT(node->getPosition(), IsAt(25, 0));
}

TEST_F(Actions, AnEasingMayOvershootInsideOtherActions) {
    node->runAction(eased(Ease::BackOut, spawn(sequence(moveTo(1, {100, 0})), fadeIn(1))));
    frames(35);
    // BackOut peaks at about 1.1 near 0.58 of its time, which is frame 35. The position follows it
    // beyond the target, while the opacity stops at 255.
    EXPECT_NEAR(node->getPositionX(), 110, 0.1);
    EXPECT_EQ(node->getOpacity(), 255);
}

TEST_F(Actions, ReverseUndoesAndCloneRunsElsewhere) {
    TimedAction* there =
        sequence(eased(Ease::SineIn, moveBy(0.5F, {40, 0})), spawn(scaleBy(0.5F, 2), rotateBy(0.2F, 400)), hide());
    Node* other = add();
    other->runAction(there->clone());
    // The action takes one second, half for the move and half for the spawn, so there and back
    // fill the two seconds below.
    node->runAction(sequence(there, there->reverse()));
    wait(2);
    EXPECT_THAT(other->getPosition(), IsAt(40, 0));
    EXPECT_FALSE(other->isVisible());
    EXPECT_THAT(node->getPosition(), IsAt(0, 0));
    EXPECT_THAT(node->getScaleXY(), IsAt(1, 1));
    EXPECT_EQ(node->getRotation(), 0);
    EXPECT_TRUE(node->isVisible());
}

TEST_F(Actions, TargetedActionsOutliveTheirNode) {
    Node* other = add();
    node->runAction(sequence(targeted(other, moveBy(1, {60, 0})), note('a')));
    frames(30);
    EXPECT_THAT(other->getPosition(), IsAt(30, 0));
    // The node leaves the stage halfway through its move. The sequence must still get past that
    // move to reach the note.
    other->removeFromParent();
    frames(30);
    EXPECT_EQ(diary, "a");
}

}  // namespace
