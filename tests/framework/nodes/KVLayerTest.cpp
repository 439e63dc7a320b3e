/*
 * Checks what a layer adds to its children: a touch area, clipping, a protected node among the
 * drawn children, and the unloading of pictures below it. Touches are tapped and read through
 * heard(), while drawing is judged by single pixels, chosen so that a wrong area or order changes
 * their colour.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/ColorLayer.h"
#include "framework/platform/KVUtils.h"
#include "tests/framework/nodes/NodeStage.h"

namespace hollimo {
namespace {

class KVLayerTest : public NodeStage {
protected:
    KVLayer* layer = add<KVLayer>();
};

TEST_F(KVLayerTest, IsTouchedWhereItsFrameworkChildrenAre) {
    layer->setContentSize({700, 700});
    layer->setOnClick(record("click"));
    addSquare<Sprite>({600, 600}, layer);
    EXPECT_EQ(layer->getContentRectInWorld(), Rect(0, 0, 700, 700));

    addSquare({60, 60}, layer);
    addSquare({260, 160}, layer);
    // The plain sprite doesn't count. The two squares reach from 10 to 110 and from 210 to 310
    // across, and up to 210 in height, so their union is 300 by 200. It includes (300, 20), where
    // neither square lies.
    EXPECT_EQ(layer->getContentRectInWorld(), Rect(10, 10, 300, 200));
    tap({600, 600});
    EXPECT_EQ(heard(), "");
    tap({300, 20});
    EXPECT_EQ(heard(), "click");
}

TEST_F(KVLayerTest, NestedClipsIntersectAndTheOuterOneHoldsAfterwards) {
    auto* inner = create<KVLayer>();
    inner->addChild(create<ColorLayer>(kRed));
    layer->addChild(inner);
    layer->addChild(create<ColorLayer>(kBlue, Size{1000, 120}));
    layer->setClipArea({100, 100, 200, 200});
    inner->setClipArea({200, 200, 200, 200});
    EXPECT_THAT(pixelAt({250, 250}), IsColor(255, 0, 0));
    // Drawn after the inner layer, the blue strip shows that the outer clip is back in force; at
    // (350, 110) it must still be cut off.
    EXPECT_THAT(pixelAt({110, 110}), IsColor(0, 0, 255));
    for (Vec2 outside : {Vec2{150, 150}, Vec2{350, 350}, Vec2{350, 110}}) {
        EXPECT_THAT(pixelAt(outside), IsColor(0, 0, 0));
    }

    // An area in the layer's own space travels with it; one in the parent's stays.
    inner->setPosition({150, 0});
    // The inner area moved along by 150 and now starts at 350, beyond the outer clip's right edge
    // at 300.
    EXPECT_THAT(pixelAt({250, 250}), IsColor(0, 0, 0));
    inner->setClipArea({200, 200, 200, 200}, true);
    EXPECT_THAT(pixelAt({250, 250}), IsColor(255, 0, 0));
}

TEST_F(KVLayerTest, TheClipGoesAlongIntoACapture) {
    layer->addChild(create<ColorLayer>(kRed));
    layer->setClipArea({300, 300, 50, 100});
    KVUtils::captureScreen(scene, {300, 300, 100, 100}, false);
    EXPECT_EQ(KVUtils::getLastScreenShotImage()->getPixel(45, 50), kRed);
    // Column 55 of the capture is x = 355, past the clip's edge at 350, so it stays transparent.
    EXPECT_EQ(KVUtils::getLastScreenShotImage()->getPixel(55, 50).a, 0);
}

TEST_F(KVLayerTest, TheProtectedNodeIsDrawnBetweenTheChildrenAndSharesTheLayersLife) {
    auto* backdrop = create<ColorLayer>(kGreen, Size{200, 100});
    layer->getProtectedNode()->addChild(backdrop);
    layer->addChild(create<ColorLayer>(kRed, Size{300, 100}), -1);
    layer->addChild(create<ColorLayer>(kBlue, Size{100, 100}), 0);
    EXPECT_THAT(pixelAt({50, 50}), IsColor(0, 0, 255));
    EXPECT_THAT(pixelAt({150, 50}), IsColor(0, 255, 0));
    layer->setCameraMask(2, false);
    EXPECT_THAT(pixelAt({50, 50}), IsColor(0, 0, 0));
    layer->setCameraMask(Node::kDefaultCamera);

    layer->removeAllChildren();
    layer->setOpacity(128);
    EXPECT_THAT(pixelAt({50, 50}), IsColor(0, 128, 0));
    layer->setCascadeOpacityEnabled(false);
    EXPECT_THAT(pixelAt({50, 50}), IsColor(0, 255, 0));

    backdrop->runAction(after(0.1F, record("early")));
    backdrop->runAction(after(0.3F, record("late")));
    wait(0.2F);
    // Holds the layer while it has no parent. Leaving the scene must end the backdrop's actions
    // for good: "late" was due 0.1 seconds after the removal and stays away even once the layer is
    // back.
    const RefPtr<Node> kept = layer;
    layer->removeFromParent();
    scene->addChild(layer);
    wait(0.2F);
    EXPECT_EQ(heard(), "early");
}

TEST_F(KVLayerTest, UnloadingHidesItAndEmptiesEverySpriteBelow) {
    writePicture(KVSprite::kPlaceholderFile, 2, 2, {});
    auto* inner = create<KVLayer>();
    layer->addChild(inner);
    KVSprite* sprite = addSquare({100, 100}, inner);

    layer->unloadSpriteTexture();
    EXPECT_FALSE(layer->isVisible());
    EXPECT_FALSE(sprite->isSpriteLoaded());
    layer->loadSpriteTexture(false);
    // The placeholder is 2 by 2 and couldn't reach this point, so white proves that the real
    // picture has returned.
    EXPECT_THAT(pixelAt({140, 140}), IsColor(255, 255, 255));
}

}  // namespace
}  // namespace hollimo
