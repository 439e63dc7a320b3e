/*
 * Covers the behaviour that framework nodes share: pressed and grey looks, saved properties,
 * ready-made movements and fades, following and cloning. Tests mix framework sprites with plain
 * engine ones, because many calls treat the two differently when they walk down the tree. Timed
 * calls are checked part of the way and again after their end, with some spare time in each wait.
 * Callbacks leave words that are read back as one string.
 */
#include "engine/scene/GradientLayer.h"
#include "engine/scene/NineSliceSprite.h"
#include "tests/framework/nodes/NodeStage.h"

namespace hollimo {
namespace {

using KVBaseTest = NodeStage;

TEST_F(KVBaseTest, ASelectedNodeKeepsItsPressedLookAndLooksReachChildrenWithoutCascading) {
    KVSprite* node = addSquare({300, 300});
    auto* plain = addSquare<Sprite>({}, node);
    node->setCascadeOpacityEnabled(false);
    node->setClickAble(true);
    node->defaultClickMoveEffect();
    node->setOnSelected(record("selected"));

    node->setIsSelected(true);
    tap({300, 300});
    EXPECT_EQ(heard(), "selected");
    // With cascading off, the opacity has to be written into the child itself. The colour still
    // cascades, so the child's own one stays white and only the displayed one changes.
    EXPECT_EQ(plain->getOpacity(), 180);
    EXPECT_EQ(plain->getColor(), kWhite);
    EXPECT_EQ(plain->getDisplayedColor(), KVBase::kPressedGray);

    node->setIsSelected(false);
    node->noClickMoveEffect();
    node->setOpacity(90);
    tap({300, 300});
    EXPECT_EQ(node->getOpacity(), 90);
}

TEST_F(KVBaseTest, GrayReachesFrameworkChildrenAndPlainSprites) {
    // The red picture must be in place before the squares that load it are made.
    writePicture(square, 100, 100, kRed);
    auto* layer = add<KVLayer>();
    addSquare({100, 100}, layer);
    addSquare<Sprite>({300, 100}, layer);

    layer->setGrayEnabled(true, false);
    EXPECT_THAT(pixelAt({100, 100}), IsColor(255, 0, 0));
    layer->setGrayEnabled(true, true);
    // Red turns into 0.299 * 255 = 76.
    for (int x : {100, 300}) EXPECT_THAT(pixelAt({x, 100}), IsColor(76, 76, 76));
    layer->setGrayEnabled(false, true);
    for (int x : {100, 300}) EXPECT_THAT(pixelAt({x, 100}), IsColor(255, 0, 0));
}

TEST_F(KVBaseTest, SavedPropertiesComeBackAtOnceOrOverTime) {
    KVSprite* node = addSquare({10, 20});
    node->setScale(2, 3);
    node->setRotation(30);
    node->setOpacity(120);
    node->setLocalZOrder(4);
    node->saveCurrentProperties();

    for (float duration : {0.F, 0.3F}) {
        node->setPosition({});
        node->setScale(1);
        node->setRotation(0);
        node->setOpacity(255);
        node->setLocalZOrder(0);
        node->restoreSavedPosition(duration);
        node->restoreSavedScale(duration);
        node->restoreSavedRotation(duration);
        node->restoreSavedOpacity(duration);
        node->restoreSavedZOrder();
        // Position, scale, rotation and opacity run one action each; the z-order is set at once. A
        // duration of 0 must apply the values directly, without any action.
        EXPECT_EQ(node->getNumberOfRunningActions(), duration > 0 ? 4 : 0);
        wait(duration * 1.2F);
        EXPECT_THAT(node->getPosition(), IsAt(10, 20));
        EXPECT_THAT(node->getScaleXY(), IsAt(2, 3));
        EXPECT_FLOAT_EQ(node->getRotation(), 30);
        EXPECT_EQ(node->getOpacity(), 120);
        EXPECT_EQ(node->getLocalZOrder(), 4);
    }
}

TEST_F(KVBaseTest, EnabledStatesAreSavedNodeByNodeAndHeldOffOnTheWayHome) {
    KVSprite* node = addSquare({});
    KVSprite* child = addSquare({}, node);
    KVSprite* grandchild = addSquare({}, child);
    node->saveCurrentEnabled(true);
    // This reaches the children but not the grandchildren, whose saved state stays as it was.
    node->setSavedEnabled(false, true);
    node->restoreSavedEnabled(true);
    EXPECT_FALSE(child->isEnabled());
    EXPECT_TRUE(grandchild->isEnabled());

    node->setSavedPosition({50, 0});
    node->restoreSavedPosition(0.2F, false, true, true, 0.1F, record("home"));
    // The move starts after 0.1 s and ends at 0.3 s. The whole tree is held off meanwhile, and
    // afterwards even the child that was disabled before comes back enabled.
    wait(0.2F);
    EXPECT_FALSE(grandchild->isEnabled());
    wait(0.2F);
    EXPECT_TRUE(child->isEnabled());
    EXPECT_THAT(node->getPosition(), IsAt(50, 0));
    EXPECT_EQ(heard(), "home");
}

TEST_F(KVBaseTest, MovingInAndOutEndsWhereTheNodeStood) {
    KVSprite* node = addSquare({100, 100});
    node->runActionMoveIn(0.2F, {-50, 0}, 0.2F);
    wait(0.1F);
    EXPECT_FALSE(node->isVisible());
    // During the delay the node already waits, hidden, at its starting point, 100 - 50 = 50.
    EXPECT_THAT(node->getPosition(), IsAt(50, 100));
    wait(0.4F);
    EXPECT_TRUE(node->isVisible());

    node->runActionMoveOut(0.2F, {0, 80});
    node->runActionRepeat(0.1F, 2, record("tick"));
    wait(0.5F);
    EXPECT_FALSE(node->isVisible());
    // The node goes back to its place once it is hidden, ready to be shown again. This also proves
    // that the move in had ended at (100, 100).
    EXPECT_THAT(node->getPosition(), IsAt(100, 100));
    EXPECT_EQ(heard(), "tick tick");
}

TEST_F(KVBaseTest, FadesWalkDownWhereOpacityDoesNotCascade) {
    auto* layer = add<KVLayer>();
    KVSprite* child = addSquare({}, layer);
    KVSprite* grandchild = addSquare({}, child);
    auto* plain = addSquare<Sprite>({}, child);
    layer->setCascadeOpacityEnabled(false);
    child->setCascadeOpacityEnabled(false);
    child->setSavedOpacity(120);

    layer->runActionFadeOut(0.2F, 0, true, 1);
    wait(0.3F);
    // The layer is hidden without having its own opacity changed. Below it the two nodes at equal
    // depth differ: the framework grandchild is faded but stays visible, while the plain sprite is
    // hidden.
    EXPECT_EQ(layer->getOpacity(), 255);
    EXPECT_EQ(grandchild->getOpacity(), 0);
    EXPECT_FALSE(layer->isVisible() || child->isVisible() || plain->isVisible());
    EXPECT_TRUE(grandchild->isVisible());

    layer->runActionFadeInSavedOpacity(0.2F, 0, true, 1);
    wait(0.3F);
    EXPECT_EQ(child->getOpacity(), 120);
    EXPECT_EQ(plain->getOpacity(), 255);
    EXPECT_TRUE(layer->isVisible() && child->isVisible());
    // Fading in shows the framework nodes again but not the plain sprite, although its opacity is
    // full.
    EXPECT_FALSE(plain->isVisible());
}

TEST_F(KVBaseTest, AFollowerMirrorsItsLeaderAcrossSpacesUntilThatIsGone) {
    KVSprite* holder = addSquare({500, 500});
    // With this anchor the holder's inner origin lies exactly on its position, which keeps the
    // sums below simple.
    holder->setAnchorPoint({0, 0});
    holder->setScale(2);
    holder->setRotation(90);
    KVSprite* leader = addSquare({10, 0}, holder);
    KVSprite* follower = addSquare({});

    follower->followNode(leader, {1, 2}, true, true);
    frames();
    // (10, 0) is doubled and turned clockwise to (0, -20), which gives (500, 480). The offset (1,
    // 2) is added after that, neither scaled nor turned.
    EXPECT_THAT(follower->getPosition(), IsAt(501, 482));
    EXPECT_THAT(follower->getScaleXY(), IsAt(2, 2));
    EXPECT_FLOAT_EQ(follower->getRotation(), 90);

    leader->removeFromParent();
    frames(2);
    EXPECT_EQ(follower->getFollowingNode(), nullptr);

    follower->followNode(holder);
    frames();
    EXPECT_THAT(follower->getPosition(), IsAt(500, 500));
    // Here the follower goes first, and the frames after it must run without it.
    follower->removeFromParent();
    frames(2);
}

TEST_F(KVBaseTest, ACloneCoversItsOriginalAndTakesBehaviourOnlyWhenAsked) {
    KVSprite* holder = addSquare({500, 400});
    holder->setScale(2);
    holder->setRotation(30);
    KVSprite* original = addSquare({20, 30}, holder);
    original->setLocalZOrder(7);
    original->setUserTag(3);
    original->setOnClick(record("click"));
    original->setOnSelected(record("selected"));
    // Has to be read while the holder still stands, since removing it takes the original along.
    const Vec2 where = original->getPositionWorld();

    KVBase* mute = original->cloneToNode(scene, KVBase::kOwnZOrder, false, false);
    EXPECT_THAT(mute->nodeInstance()->convertToWorldSpace({}) - original->convertToWorldSpace({}), IsAt(0, 0));
    EXPECT_EQ(mute->nodeInstance()->getLocalZOrder(), 7);
    EXPECT_EQ(mute->getUserTag(), 3);
    EXPECT_FALSE(mute->isClickAble());

    original->cloneToNode(scene, 1, true, false);
    holder->removeFromParent();
    // The mute clone lies higher, at 7 against 1, but isn't clickable and so must let the tap
    // through.
    tap(where);
    EXPECT_EQ(heard(), "click");
}

TEST_F(KVBaseTest, ACloneWithItsPlainChildrenPaintsTheSamePicture) {
    auto* original = add<KVLayer>();
    KVSprite* tinted = addSquare({100, 100}, original);
    tinted->setColor(kGreen.rgb());
    addSquare<Sprite>({250, 100}, original)->setRotation(45);
    addSquare<NineSliceSprite>({450, 100}, original)->setContentSize({150, 40});
    auto* gradient = create<GradientLayer>(kRed, kBlue, Vec2{1, 0});
    gradient->setContentSize({50, 50});
    original->addChild(gradient, 1);
    auto* backdrop = create<ColorLayer>(kBlue, Size{600, 200});
    // Makes the position mean the centre, so the backdrop fills 0 to 600 by 0 to 200.
    backdrop->setIgnoreAnchorPointForPosition(false);
    backdrop->setPosition({300, 100});
    original->getProtectedNode()->addChild(backdrop);
    const RefPtr<Image> before = screenshot();

    // Without the last flag just the framework sprite is copied; the plain sprite, the nine-slice
    // and the gradient are left out.
    EXPECT_EQ(original->clone(false, false)->getChildrenCount(), 1);
    original->cloneToNode(scene, 0, false, true);
    // The clone covers the original, so that has to go or it would paint the picture itself.
    original->removeFromParent();
    const RefPtr<Image> after = screenshot();
    // Image rows count from the top of the 768 high screen, so the backdrop's 200 units are rows
    // 568 to 767. Every seventh pixel each way is compared.
    for (int y = 568; y < 768; y += 7) {
        for (int x = 0; x < 600; x += 7) ASSERT_EQ(after->getPixel(x, y), before->getPixel(x, y)) << x << ", " << y;
    }
}

}  // namespace
}  // namespace hollimo
