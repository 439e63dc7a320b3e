/*
 * Sends touches and named events through the shared dispatcher and reads from a diary who heard
 * them and in which order. Some listeners hang on a priority number, others on a node, whose place
 * in the scene then decides their turn. The tests also pause, remove and add listeners between and
 * during events.
 */
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "tests/support/Stage.h"

using namespace engine;

namespace {

struct Events : Stage {
    EventDispatcher& dispatcher = EventDispatcher::instance();
    std::string diary;

    /// Claims every finger, and notes its name when one begins, "+" when it ends and "x" when it is cancelled.
    TouchListener* listener(char name) {
        auto* listener = create<TouchListener>();
        // Adding the letter leaves the diary non-empty, so the expression is always true and
        // claims the finger.
        listener->onBegan = [=, this](const Touch&) { return !(diary += name).empty(); };
        listener->onEnded = [this](const Touch&) { diary += '+'; };
        listener->onCancelled = [this](const Touch&) { diary += 'x'; };
        return listener;
    }
};

TEST_F(Events, GoByPriorityThenTopmostFirstUntilSwallowed) {
    Node* parent = add();
    Node* behind = create<Node>();
    Node* inFront = create<Node>();
    parent->addChild(inFront);
    parent->addChild(behind, -1);
    TouchListener* middle = listener('p');
    dispatcher.addListenerWithPriority(listener('z'), 1);
    dispatcher.addListener(listener('b'), behind);
    dispatcher.addListener(middle, parent);
    dispatcher.addListener(listener('f'), inFront);
    dispatcher.addListenerWithPriority(listener('a'), -1);
    auto* all = create<MultiTouchListener>();
    all->onBegan = [this](const std::vector<Touch>&) { diary += '*'; };
    dispatcher.addListener(all, parent);

    tap({});
    // First priority -1, then the nodes from the top: the front child, the parent, and the child
    // at -1 that lies behind it. Priority 1 follows, then the listener for all fingers. The five
    // claimants each add a "+", and exchange empties the diary for the next tap.
    EXPECT_EQ(std::exchange(diary, ""), "afpbz*+++++");
    middle->swallows = true;
    inFront->pause();
    tap({});
    // The paused node is left out, and the parent's listener swallows the touch, so nobody after
    // it hears anything.
    EXPECT_EQ(diary, "ap++");
}

TEST_F(Events, FingersAreFollowedApart) {
    std::vector<Touch> moves;
    TouchListener* follower = listener('f');
    follower->onMoved = [&](const Touch& touch) { moves.push_back(touch); };
    dispatcher.addListener(follower, scene);
    // Finger 1 isn't down yet, so this move must not be reported, nor must finger 2 affect the
    // moves below.
    move({5, 5}, 1);
    down({10, 0}, 1);
    down({500, 0}, 2);
    move({20, 0}, 1);
    move({25, 0}, 1);
    ASSERT_EQ(moves.size(), 2U);
    EXPECT_EQ(moves[1].getDelta(), Vec2(5, 0));
    EXPECT_EQ(moves[1].startLocation, Vec2(10, 0));

    // Finger 1 goes down again without having been lifted, so its first touch is cancelled before
    // a new one begins.
    down({}, 1);
    Director::instance().enterBackground();
    // Going to the background has cancelled both fingers, so lifting one now adds no "+".
    up({}, 2);
    EXPECT_EQ(diary, "ffxfxx");
}

TEST_F(Events, HandlersMayAddAndRemoveListeners) {
    Node* victim = add();
    dispatcher.addCustomListener(
        "news", [this](const CustomEvent&) { diary += "victim"; }, victim);
    dispatcher.addCustomListener("other", [this](const CustomEvent&) { diary += "other"; });
    CustomListener* first = nullptr;
    const auto handler = [&](const CustomEvent& event) {
        diary += event.text;
        // The handler's node was added later and lies on top, so it runs first. It takes the
        // victim out of the scene before the victim's turn in this very event.
        victim->removeFromParent();
        dispatcher.removeListener(first);
        // A listener added during an event hears only the next one.
        dispatcher.addCustomListener("news", [this](const CustomEvent&) { diary += " late"; });
    };
    first = dispatcher.addCustomListener("news", handler, add());

    dispatcher.dispatchCustomEvent({"news", "first"});
    frames();
    dispatcher.dispatchCustomEvent({"news", "second"});
    EXPECT_EQ(diary, "first late");
}

}  // namespace
