/*
 * Nodes that draw are put on a stage of 100 by 100, and a screenshot shows where their colours end
 * up. Most expectations are the box around one colour, so a wrong flip, cut or stretch moves an
 * edge by whole pixels. Many tests change a node after it has been drawn, which also checks that
 * the new setting reaches the next picture. Where colours mix, a single pixel is compared with the
 * blended value.
 */
#include "engine/actions/Actions.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/GradientLayer.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/ParallaxNode.h"
#include "engine/scene/ProgressTimer.h"
#include "tests/support/Pictures.h"
#include "tests/support/Stage.h"

using namespace engine;
using namespace pictures;

namespace {

class DrawingNodesTest : public Stage {
protected:
    DrawingNodesTest() : Stage({100, 100}) {}

    // Whatever the node's constructor needs is passed on. At (50, 50), a picture of 40 covers 30
    // to 70 both ways.
    template <class T, class... Args>
    T* addInMiddle(Args&&... args) {
        T* node = add<T>(std::forward<Args>(args)...);
        node->setPosition({50, 50});
        return node;
    }

    // The layer isn't part of the scene yet: the caller hands it on as a child or as a stencil.
    static ColorLayer* makeBox(const Rect& area, Color4B color) {
        auto* layer = create<ColorLayer>(color, area.size);
        layer->setPosition(area.origin);
        return layer;
    }
};

TEST_F(DrawingNodesTest, ASpriteIsUprightAndFlipsAndTurnsAboutItsCentre) {
    const auto image = quarters(40);
    // With the right half cleared, the turns and flips must still go about the centre of the whole
    // picture, not of the half that can be seen.
    fill(*image, {20, 0, 20, 40}, kClear);
    auto* sprite = addInMiddle<Sprite>(textureOf(*image));
    EXPECT_EQ(boxOf(*screenshot(), kRed), Rect(30, 50, 20, 20));
    sprite->setRotation(90);
    // A positive angle turns clockwise, which takes the upper left quarter to the upper right.
    EXPECT_EQ(boxOf(*screenshot(), kRed), Rect(50, 50, 20, 20));
    sprite->setRotation(0);
    sprite->setFlippedX(true);
    sprite->setFlippedY(true);
    EXPECT_EQ(boxOf(*screenshot(), kRed), Rect(50, 30, 20, 20));

    // A file that can't be loaded leaves the sprite as it was.
    EXPECT_FALSE(sprite->initWithFile("none.png"));
    EXPECT_EQ(sprite->getContentSize(), Size(40, 40));
}

TEST_F(DrawingNodesTest, PremultipliedAndStraightPicturesLookAlike) {
    add<ColorLayer>(kBlue);
    for (const bool premultiply : {true, false}) {
        // The cache keeps one texture for a file, so each way of loading needs a file of its own.
        const std::string file = writePicture(premultiply ? "a.png" : "b.png", 10, 10, {255, 255, 0, 128});
        auto* sprite = addInMiddle<Sprite>(TextureCache::instance().addImage(file, premultiply));
        sprite->setColor({255, 128, 255});
        sprite->setOpacity(128);
        EXPECT_EQ(sprite->getTexture()->hasPremultipliedAlpha(), premultiply);
        // The tint halves green, and two opacities of a half leave a quarter: 255 / 4 is 64, 128 /
        // 4 is 32, and three quarters of the blue behind are 191.
        EXPECT_THAT(pixelAt({50, 50}), IsColor(64, 32, 191));
        sprite->removeFromParent();
    }
}

TEST_F(DrawingNodesTest, TransparentPixelsCountWhenTheBlendingSaysSo) {
    add<ColorLayer>(kBlue);
    // Replacing writes transparent pixels as well and turns the blue black, so they can't be
    // skipped as invisible here.
    addInMiddle<Sprite>(plainTexture(20, kClear))->setBlendFunc(kBlendReplace);
    EXPECT_EQ(boxOf(*screenshot(), kOpaqueBlack), Rect(40, 40, 20, 20));
}

TEST_F(DrawingNodesTest, AGradientRunsAlongItsVector) {
    auto* layer = add<GradientLayer>(kRed, kBlue);
    EXPECT_THAT(pixelAt({50, 99}), Shows(kRed));
    EXPECT_THAT(pixelAt({50, 0}), Shows(kBlue));
    layer->removeFromParent();
    // The vector gives a direction and its length doesn't matter: red starts at the lower left
    // corner and the end is at the upper right.
    add<GradientLayer>(kRed, Color4B{0, 0, 255, 0}, Vec2{3, 3});
    EXPECT_THAT(pixelAt({0, 0}), Shows(kRed));
    // This corner is halfway along, so both colour parts are 128 at half opacity, which gives 64
    // on black.
    EXPECT_THAT(pixelAt({0, 99}), IsColor(64, 0, 64));
}

TEST_F(DrawingNodesTest, ANineSliceSpriteKeepsItsCorners) {
    const auto image = makeRef<Image>(30, 30, kGreen);
    fill(*image, {0, 0, 6, 4}, kRed);
    auto* sprite = addInMiddle<NineSliceSprite>(textureOf(*image));
    // Without smoothing the colours don't mix at the edges of the slices, so the boxes can be
    // compared exactly.
    sprite->getTexture()->setSmooth(false);
    // The middle slice starts at (6, 4) and is 10 by 10. That leaves caps of 6 and 14 across, and
    // of 4 and 16 down.
    sprite->setCapInsets({6, 4, 10, 10});
    sprite->setContentSize({90, 60});
    EXPECT_EQ(boxOf(*screenshot(), kRed), Rect(5, 76, 6, 4));
    EXPECT_EQ(boxOf(*screenshot(), kGreen), Rect(5, 20, 90, 60));

    sprite->setContentSize({10, 60});
    // The caps need 6 + 14 = 20 across but have 10, so the red one shrinks from 6 to 3. Down there
    // is room enough, and its 4 stay.
    EXPECT_EQ(boxOf(*screenshot(), kRed), Rect(45, 76, 3, 4)) << "caps that don't fit shrink";
    sprite->setContentSize({90, 60});
    sprite->setScale9Enabled(false);
    // Now the picture is stretched as a whole, by 3 across and by 2 down, so the red of 6 by 4
    // becomes 18 by 8.
    EXPECT_EQ(boxOf(*screenshot(), kRed), Rect(5, 72, 18, 8));
    sprite->setGray(true);
    // Grey goes by brightness, in which green weighs about 0.587: 255 * 0.587 is 150.
    EXPECT_THAT(pixelAt({50, 50}), IsColor(150, 150, 150));
}

TEST_F(DrawingNodesTest, ClippingNodesNestAndLeaveNothingBehind) {
    auto* outer = add<ClippingNode>(makeBox({10, 10, 50, 50}, kYellow));
    auto* inner = create<ClippingNode>(makeBox({40, 40, 50, 50}, kYellow));
    // The green layer fills the screen and is cut to what both stencils share, 40 to 60 each way.
    inner->addChild(create<ColorLayer>(kGreen));
    outer->addChild(inner);
    // Drawn after the inner node, so the outer clipping must be in force again. It covers the
    // green below 45.
    outer->addChild(makeBox({0, 0, 100, 45}, kRed));
    // The stencil is transparent but no alpha threshold is set, so its whole rectangle lets the
    // blue through.
    add<ClippingNode>(makeBox({70, 0, 10, 10}, kClear))->addChild(create<ColorLayer>(kBlue));

    const auto screen = screenshot();
    EXPECT_EQ(boxOf(*screen, kRed), Rect(10, 10, 50, 35));
    EXPECT_EQ(boxOf(*screen, kGreen), Rect(40, 45, 20, 15));
    EXPECT_EQ(boxOf(*screen, kBlue), Rect(70, 0, 10, 10));
    EXPECT_EQ(boxOf(*screen, kYellow), Rect());
}

TEST_F(DrawingNodesTest, AnAlphaThresholdClipsToThePicturesShapeAndTheStencilActs) {
    const auto image = makeRef<Image>(40, 40);
    fill(*image, {0, 0, 20, 20}, kOpaqueWhite);
    fill(*image, {0, 20, 20, 10}, {255, 255, 255, 100});
    auto* clip = addInMiddle<ClippingNode>(create<Sprite>(textureOf(*image)));
    clip->addChild(makeBox({-50, -50, 100, 100}, kRed));
    // Without a threshold the shape doesn't matter and the full 40 by 40 of the picture are open.
    EXPECT_EQ(boxOf(*screenshot(), kRed), Rect(30, 30, 40, 40));

    // The strip with an alpha of 100 is at 0.39 and falls below the threshold, which leaves the 20
    // by 20 at the upper left.
    clip->setAlphaThreshold(0.5F);
    // The stencil isn't drawn as a child, yet its actions must run: the hole moves 10 to the
    // right.
    clip->getStencil()->runAction(moveBy(0.1F, {10, 0}));
    wait(0.2F);
    EXPECT_EQ(boxOf(*screenshot(), kRed), Rect(40, 50, 20, 20));
}

TEST_F(DrawingNodesTest, ABarGrowsFromItsMidpointWithoutStretching) {
    auto* bar = addInMiddle<ProgressTimer>(create<Sprite>(textureOf(*quarters(40))), ProgressTimer::Type::Bar);
    bar->setMidpoint({0, 0.5F});
    bar->setBarChangeRate({1, 0});
    bar->setPercentage(75);
    // Three quarters of 40 reach from 30 to 60, so 10 of the green quarter's 20 columns show. A
    // stretched picture would show 15.
    EXPECT_EQ(boxOf(*screenshot(), kGreen), Rect(50, 50, 10, 20));

    bar->setMidpoint({0.5F, 0});
    bar->setBarChangeRate({0, 1});
    bar->runAction(progressFromTo(0.5F, 0, 25));
    wait(1);
    // The bar now grows upwards from the lower edge, and a quarter of 40 is 10.
    EXPECT_EQ(boxOf(*screenshot(), kBlue), Rect(30, 30, 20, 10));
    bar->runAction(progressTo(0.5F, 400));
    wait(1);
    // The percentage stops at 100, even when an action aims beyond it.
    EXPECT_EQ(bar->getPercentage(), 100);
}

TEST_F(DrawingNodesTest, ARadialTimerSweepsClockwiseFromTheTop) {
    auto* timer = addInMiddle<ProgressTimer>(create<Sprite>(plainTexture(40, kRed)));
    // In the middle of each eighth of a turn.
    const Vec2 probes[] = {{56, 66}, {66, 56}, {66, 44}, {56, 34}, {44, 34}, {34, 44}, {34, 56}, {44, 66}};
    // Each step adds 12.5 percent, one eighth of a turn, and must turn on the next probe without
    // touching the others. Both ends, nothing and the full circle, are included.
    for (int eighths = 0; eighths <= 8; ++eighths) {
        timer->setPercentage(12.5F * eighths);
        const auto screen = screenshot();
        for (int i = 0; i < 8; ++i)
            EXPECT_THAT(at(*screen, probes[i]), Shows(i < eighths ? kRed : kOpaqueBlack)) << eighths;
    }
}

TEST_F(DrawingNodesTest, ParallaxLayersMoveByTheirShare) {
    auto* parallax = add<ParallaxNode>();
    parallax->addLayer(makeBox({0, 0, 10, 10}, kRed), 0, {0.5F, 0}, {5, 5});
    parallax->addLayer(create<Node>(), 0, {1, 1}, {});
    // A layer that removes itself must be forgotten by the parallax node before the next frames
    // move the layers.
    parallax->getChildren().back()->removeFromParent();
    frames();
    parallax->setPosition({40, 40});
    // Across, half of 40 plus the offset of 5 is 25. Down, the share is 0, so the offset of 5 is
    // all that counts.
    EXPECT_EQ(boxOf(*screenshot(), kRed), Rect(25, 5, 10, 10));
}

}  // namespace
