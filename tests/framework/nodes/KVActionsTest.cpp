/*
 * Runs the framework's own actions on real nodes and checks whom they affect. Some act on a node
 * given to them, some on the node that runs them, and one on a sound identified by its number.
 */
#include <set>

#include "engine/actions/Actions.h"
#include "framework/nodes/KVActions.h"
#include "framework/platform/KVUtils.h"
#include "tests/framework/nodes/NodeStage.h"
#include "tests/support/Sounds.h"

namespace hollimo {
namespace {

using KVActions = NodeStage;

TEST_F(KVActions, ShowAndHideActOnTheirOwnNodeWhileThatExists) {
    Node* runner = add();
    Node* other = add();
    // The last hide and show fall at 0.4 s, after other was removed at 0.3 s. They have to pass
    // over the missing node so that the sequence still reaches its end.
    runner->runAction(sequence(create<KVActionHide>(other), delay(0.2F), create<KVActionShow>(other), delay(0.2F),
                               create<KVActionHide>(other), create<KVActionShow>(other), call(record("end"))));
    wait(0.1F);
    EXPECT_TRUE(runner->isVisible());
    EXPECT_FALSE(other->isVisible());
    wait(0.2F);
    EXPECT_TRUE(other->isVisible());
    other->removeFromParent();
    wait(0.2F);
    EXPECT_EQ(heard(), "end");
}

TEST_F(KVActions, FrameworkSettingsPassOverPlainNodes) {
    KVSprite* sprite = addSquare({});
    Node* plain = add();
    KVSprite* childOfPlain = addSquare({}, plain);
    TimedAction* steps = sequence(create<KVActionSetUserTag>(2.5F), create<KVActionSetEnabled>(false, true),
                                  create<KVActionSetZOrder>(9));
    // An action belongs to the one node that runs it, so the sprite gets a copy.
    sprite->runAction(steps->clone());
    plain->runAction(steps);
    frames(2);
    EXPECT_EQ(sprite->getUserTag(), 2.5F);
    EXPECT_FALSE(sprite->isEnabled());
    EXPECT_EQ(plain->getLocalZOrder(), 9);
    // The plain node has no enabled state, and the recursive flag must not carry the setting past
    // it to its children.
    EXPECT_TRUE(childOfPlain->isEnabled());
}

TEST_F(KVActions, StopEffectStopsOnlyItsOwnSound) {
    const Sounds sounds;
    KVUtils::addEffect("hum", sounds.writeTone("hum.mp3", 2));
    // Each play returns its own number, which lets one of two equal sounds be stopped.
    const int stopped = KVUtils::playEffect("hum");
    const int spared = KVUtils::playEffect("hum");
    add()->runAction(create<KVActionStopEffect>(stopped));
    frames(2);
    EXPECT_FALSE(KVUtils::isEffectPlaying(stopped));
    EXPECT_TRUE(KVUtils::isEffectPlaying(spared));
}

TEST_F(KVActions, ARepeatedRandomDelayWaitsAnewEachTime) {
    std::set<int64_t> waits;
    int64_t last = Clock::nowMilliseconds();
    const auto measure = [&] {
        // The set merges equal waits, so its size counts different lengths. A delay drawn once and
        // reused would leave only a few.
        waits.insert(Clock::nowMilliseconds() - last);
        last = Clock::nowMilliseconds();
    };
    add()->runAction(repeatForever(sequence(create<KVActionDelayTimeRandom>(1.F, 3.F), call(measure))));
    wait(30);
    // At 3 s or less per wait, 30 s hold about ten. The limits below allow 50 ms beyond the range
    // for frame steps.
    EXPECT_GT(waits.size(), 6U);
    EXPECT_GT(*waits.begin(), 950);
    EXPECT_LT(*waits.rbegin(), 3050);
}

}  // namespace
}  // namespace hollimo
