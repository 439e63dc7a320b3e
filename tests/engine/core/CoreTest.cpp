/*
 * Checks the engine's groundwork: reference counts, the frame scheduler, easing curves, random
 * numbers and loosely typed values. The scheduler tests drive the one shared scheduler by hand
 * through runFrames, a sixtieth of a second at a time, so delays turn into frame numbers. A timer
 * is known by its owner, here the address of a local variable, together with a name.
 */
#include <set>
#include <thread>

#include "engine/core/Easing.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Value.h"
#include "tests/support/Matchers.h"

using namespace engine;
using testing::ElementsAre;

namespace {

struct Thing : Ref {
    // create calls this and gives back null when it returns false.
    bool init(bool works) { return works; }
};

void runFrames(int count) {
    for (int frame = 0; frame < count; ++frame) Scheduler::instance().update(1 / 60.F);
}

TEST(Ref, LivesUntilItsLastHolderLetsGo) {
    EXPECT_EQ(create<Thing>(false), nullptr);
    // Only the autorelease pool holds this one, so it lives until the pool is drained, whereas
    // kept adds a holder of its own.
    const WeakPtr<Thing> forgotten = create<Thing>(true);
    RefPtr<Thing> kept = create<Thing>(true);
    const WeakPtr<Thing> watcher = kept.get();
    EXPECT_TRUE(forgotten);

    AutoreleasePool::drain();
    EXPECT_FALSE(forgotten);
    EXPECT_TRUE(watcher);
    kept.reset();
    EXPECT_FALSE(watcher);
}

TEST(Scheduler, KeepsDelayIntervalAndCount) {
    std::vector<int> runs;
    int frame = 0;
    Scheduler::instance().schedule(&runs, "timer", [&](float) { runs.push_back(frame); },
                                   {.interval = 0.5F, .times = 3, .delay = 1});
    // A delay of one second ends at frame 60, and half a second is 30 frames more, hence 60, 90
    // and 120. The remaining frames show that no fourth run comes.
    for (frame = 1; frame <= 300; ++frame) runFrames(1);
    EXPECT_THAT(runs, ElementsAre(60, 90, 120));
    EXPECT_FALSE(Scheduler::instance().isScheduled(&runs, "timer"));
}

TEST(Scheduler, RunsPostedThenUpdatesByPriorityThenTimers) {
    Scheduler& scheduler = Scheduler::instance();
    std::string order;
    const int owners[2] = {};
    // The timer is scheduled first and must still run last, so the order can't come from the order
    // of these calls.
    scheduler.scheduleOnce(&order, "timer", 0, [&] { order += 't'; });
    scheduler.scheduleUpdate(
        &owners[0], [&](float) { order += '1'; }, 1);
    scheduler.scheduleUpdate(
        &owners[1], [&](float) { order += '0'; }, -1);
    // Joining makes sure that the other thread has posted before the frame runs.
    std::thread([&] { scheduler.post([&] { order += 'p'; }); }).join();
    runFrames(1);
    EXPECT_EQ(order, "p01t");

    scheduler.setPaused(&owners[0], true);
    runFrames(1);
    // The posted call and the single timer are used up, and the paused owner is passed over, which
    // leaves only '0'.
    EXPECT_EQ(order, "p01t0");
}

TEST(Scheduler, CallbacksMayScheduleAndUnschedule) {
    Scheduler& scheduler = Scheduler::instance();
    int runs = 0;
    std::function<void()> again = [&] {
        ++runs;
        scheduler.unschedule(&runs, "victim");
        // Scheduled from within its own run, even without a delay, it must wait for the next
        // frame. Otherwise one frame would never end.
        scheduler.scheduleOnce(&runs, "again", 0, again);
    };
    scheduler.scheduleOnce(&runs, "again", 0, again);
    // The same owner and name replace the first request. If both stayed, there would be more than
    // five runs.
    scheduler.scheduleOnce(&runs, "again", 0, again);
    scheduler.schedule(&runs, "victim", [](float) { ADD_FAILURE(); });
    runFrames(5);
    EXPECT_EQ(runs, 5);
}

TEST(Scheduler, ASingleRunThatTakesOverAKeyRunsOnce) {
    int runs = 0;
    Scheduler::instance().schedule(&runs, "timer", [](float) { ADD_FAILURE(); });
    // The single run must not inherit the repetition of the timer whose key it takes.
    Scheduler::instance().scheduleOnce(&runs, "timer", 0, [&] { ++runs; });
    runFrames(5);
    EXPECT_EQ(runs, 1);
}

TEST(Easing, CurvesRunFromZeroToOneWithoutALeap) {
    // Goes through the curves by number, so one placed after InOut would not be checked.
    for (int number = 0; number <= static_cast<int>(Ease::InOut); ++number) {
        const auto curve = static_cast<Ease>(number);
        EXPECT_EQ(ease(curve, 0), 0);
        EXPECT_EQ(ease(curve, 1), 1);
        for (int step = 0; step < 1000; ++step) {
            ASSERT_NEAR(ease(curve, step / 1000.F), ease(curve, (step + 1) / 1000.F), 0.05) << number << " at " << step;
        }
    }
    // A third of the way is 30 degrees, whose sine is 0.5.
    EXPECT_NEAR(ease(Ease::SineOut, 1 / 3.F), 0.5, 1e-5);
    // 4 times 0.25 cubed is 0.0625.
    EXPECT_NEAR(ease(Ease::CubicInOut, 0.25F), 0.0625, 1e-5);
    // With a rate of 3 this is the cube root of 0.125.
    EXPECT_NEAR(ease(Ease::Out, 0.125F, 3), 0.5, 1e-5);
    EXPECT_NEAR(ease(Ease::BackOut, 0.58F), 1.1, 1e-3);
    // The low point between two bounces, where the curve dips to 0.75.
    EXPECT_NEAR(ease(Ease::BounceOut, 1.5F / 2.75F), 0.75, 1e-5);
}

TEST(Random, ReachesBothEndsAndRepeatsForASeed) {
    const auto draw = [] {
        seedRandom(7);
        std::vector<int> numbers(100);
        // The bounds are given the wrong way round on purpose: both orders must cover 1 to 3.
        for (int& number : numbers) number = randomBetween(3, 1);
        return numbers;
    };
    const std::vector<int> numbers = draw();
    EXPECT_THAT(std::set(numbers.begin(), numbers.end()), ElementsAre(1, 2, 3));
    EXPECT_EQ(draw(), numbers);
}

TEST(Value, ConvertsWhatItCanAndFallsBackOtherwise) {
    const Value dictionary(ValueMap{{"text", "2.5"}, {"huge", 1e300}, {"odd", "nan"}});
    EXPECT_EQ(dictionary["text"].asFloat(), 2.5F);
    // Far too large for an int, so it is held at the largest one.
    EXPECT_EQ(dictionary["huge"].asInt(), INT_MAX);
    EXPECT_EQ(dictionary["odd"].asInt(4), 4);
    // A missing key gives a value that can itself be searched, so a chain of lookups needs no
    // checks between.
    EXPECT_EQ(dictionary["absent"]["deeper"].asString("none"), "none");
}

}  // namespace
