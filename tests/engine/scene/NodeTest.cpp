/*
 * Checks how nodes transform points, cascade opacity, order their drawing, run callbacks and
 * change scenes, and how the view fits a design to a window. Tests build a few nodes on the stage,
 * let frames pass, then compare points, counters or pixels. The order of lifecycle calls is read
 * from one string to which the nodes append.
 */
#include "engine/actions/Actions.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/FadeTransition.h"
#include "engine/scene/View.h"
#include "tests/support/Stage.h"

using namespace engine;

namespace {

using Nodes = Stage;

/// Writes what happens to it into a diary.
struct Diarist : Node {
    Diarist(std::string& diary, std::string name) : diary(diary) { setName(std::move(name)); }

    void onEnter() override {
        Node::onEnter();
        note("enter");
    }
    void onEnterTransitionDidFinish() override {
        Node::onEnterTransitionDidFinish();
        note("ready");
    }
    void onExit() override {
        Node::onExit();
        note("exit");
    }
    void note(const char* news) { diary += getName() + ":" + news + " "; }

    std::string& diary;
};

TEST_F(Nodes, TurnClockwiseAndScaleAboutTheirAnchor) {
    Node* node = add();
    node->setContentSize({100, 50});
    node->setAnchorPoint(kAnchorMiddle);
    node->setPosition({300, 200});
    node->setScale(2);
    node->setRotation(90);
    // The point lies 50 right of the anchor (50, 25). Doubled that is 100, and a clockwise quarter
    // turn points it down, from (300, 200) to (300, 100).
    EXPECT_THAT(node->convertToWorldSpace({100, 25}), IsAt(300, 100));
    EXPECT_THAT(node->convertToNodeSpace({350, 200}), IsAt(50, 50));
    EXPECT_THAT(node->getBoundingBox().origin, IsAt(250, 100));

    node->setIgnoreAnchorPointForPosition(true);
    // The position now places the corner, so the anchor lands at (300 + 50, 200 + 25).
    EXPECT_THAT(node->convertToWorldSpaceAR({}), IsAt(350, 225));

    node->setScale(0);
    // Scale 0 has no inverse, yet the answer must not count as a hit inside the node.
    EXPECT_FALSE(Rect(0, 0, 100, 50).contains(node->convertToNodeSpace({350, 225})));
}

TEST_F(Nodes, CascadeOpacityOnlyWhenAsked) {
    Node* parent = add();
    Node* child = create<Node>();
    parent->setOpacity(51);
    parent->addChild(child);
    child->setOpacity(100);
    EXPECT_EQ(child->getDisplayedOpacity(), 100);
    parent->setCascadeOpacityEnabled(true);
    // 100 * 51 / 255 = 20.
    EXPECT_EQ(child->getDisplayedOpacity(), 20);
    parent->setCascadeOpacityEnabled(false);
    EXPECT_EQ(child->getDisplayedOpacity(), 100);
}

TEST_F(Nodes, AreDrawnByLocalZThenArrivalUnlessAGlobalZLiftsThem) {
    Node* red = add<ColorLayer>(Color4B{255, 0, 0, 255});
    Node* green = add<ColorLayer>(Color4B{0, 255, 0, 255});
    Node* blue = create<ColorLayer>(Color4B{0, 0, 255, 255});
    red->addChild(blue, -1);
    EXPECT_THAT(pixelAt({9, 9}), IsColor(0, 255, 0));
    green->setLocalZOrder(-1);
    EXPECT_THAT(pixelAt({9, 9}), IsColor(255, 0, 0));
    blue->setGlobalZOrder(1);
    EXPECT_THAT(pixelAt({9, 9}), IsColor(0, 0, 255));
}

TEST_F(Nodes, MayRemoveThemselvesFromTheirOwnCallbacks) {
    const int before = Node::getAliveCount();
    Node* timed = add();
    timed->schedule("leave", [timed](float) {
        timed->removeFromParent();
        // Touches the node after its removal, so it has to stay alive until the callback returns.
        timed->setName("still here");
    });
    add()->runAction(sequence(removeSelf(), moveBy(1, {1, 1})));
    frames();
    EXPECT_EQ(Node::getAliveCount(), before);
}

TEST_F(Nodes, KeepActionsAndTimersWhenMovedWithoutCleanup) {
    // The reference keeps the node alive while it has no parent.
    const RefPtr<Node> node = add();
    int ticks = 0;
    node->schedule("tick", [&](float) { ++ticks; });
    node->runAction(moveBy(1, {60, 0}));
    frames(10);
    node->removeFromParent(false);
    frames(10);
    scene->addChild(node);
    frames(10);
    // The ten frames outside the scene do not count. The other 20 are a third of a second, hence a
    // third of the 60 units.
    EXPECT_EQ(ticks, 20);
    EXPECT_THAT(node->getPosition(), IsAt(20, 0));
}

TEST_F(Nodes, AFadeGoesThroughBlackAndKeepsFingersOut) {
    // Static because the diarists hold a reference to it and belong to scenes that may outlive
    // this function.
    static std::string diary;
    add<Diarist>(diary, "old");
    add<ColorLayer>(Color4B{200, 0, 0, 255});
    auto* next = create<Scene>();
    next->addChild(create<Diarist>(diary, "new"));
    next->addChild(create<ColorLayer>(Color4B{0, 200, 0, 255}));
    auto* listener = create<TouchListener>();
    // The string cannot be empty after the append, so this notes the touch and returns false.
    listener->onBegan = [](const Touch&) { return (diary += "touch ").empty(); };
    EventDispatcher::instance().addListener(listener, next);

    Director::instance().replaceScene(create<FadeTransition>(1.F, next));
    frames(16);
    // About a quarter of the second has passed, so the old scene is halfway to black and 200
    // becomes 100.
    EXPECT_THAT(pixelAt({9, 9}), IsColor(100, 0, 0));
    frames(30);
    EXPECT_THAT(pixelAt({9, 9}), IsColor(0, 100, 0));
    tap({9, 9});
    frames(15);
    tap({9, 9});
    // The new scene enters before the old one exits, and the tap made during the fade leaves no
    // entry.
    EXPECT_EQ(diary, "old:enter old:ready new:enter old:exit new:ready touch ");
}

TEST(View, CropsTheDesignAndPutsBarsBesideOddShapes) {
    View& view = View::instance();
    view.setDesignSize({1363, 768});
    view.setAspectRange(4 / 3.F, 1363 / 768.F);

    view.setFrameSize({2048, 1536});
    // At scale 2 the frame shows 1024 of the 1363 units, which crops (1363 - 1024) / 2 = 169.5
    // from the left.
    EXPECT_EQ(view.getVisibleRect(), Rect(169.5, 0, 1024, 768));
    EXPECT_THAT(view.pixelToWorld({0, 200}), IsAt(169.5, 100));

    view.setFrameSize({2000, 768});
    // Too wide for the range, so bars stand at the sides: (2000 - 1363) / 2, rounded down.
    EXPECT_EQ(view.getViewport(), Rect(318, 0, 1363, 768));
    view.setFrameSize({1024, 1000});
    EXPECT_EQ(view.getViewport(), Rect(0, 116, 1024, 768));
}

}  // namespace
