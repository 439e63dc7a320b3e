/*
 * Checks how sprites and image views load, swap, stretch and clone their pictures. The pictures
 * are plain colours of different sizes, so one pixel tells which picture is drawn and how far it
 * reaches. Loads in the background need a few frames before their result can be seen, while the
 * others can be judged at once.
 */
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "framework/nodes/KVSpriteImageView.h"
#include "tests/framework/nodes/NodeStage.h"

namespace hollimo {
namespace {

class KVSpriteTest : public NodeStage {
protected:
    static constexpr Vec2 kHere{300, 300};

    KVSpriteTest() {
        // Transparent, so an unloaded sprite shows as the black background, and small enough to be
        // told apart by its size.
        writePicture(KVSprite::kPlaceholderFile, 2, 2, {});
        writePicture("ok.png", 40, 40, kRed);
        writePicture("ok_s.png", 40, 40, kGreen);
        writePicture("off.png", 60, 60, kBlue);
    }

    template <class T>
    T* show(T* sprite) {
        sprite->setPosition(kHere);
        scene->addChild(sprite);
        return sprite;
    }
};

TEST_F(KVSpriteTest, ALazySpriteLoadsAndUnloadsAndKeepsItsLook) {
    KVSprite* sprite = show(KVSprite::spriteWithoutLoad("ok.png"));
    sprite->setOpacity(128);
    sprite->setAnchorPoint({0, 0});
    EXPECT_FALSE(sprite->isSpriteLoaded());
    EXPECT_EQ(sprite->getContentSize(), Size(2, 2));

    for (bool async : {true, false}) {
        sprite->loadSpriteTexture(async);
        // True straight after the call even for a background load, whose pixels are looked at
        // three frames later.
        EXPECT_TRUE(sprite->isSpriteLoaded());
        frames(3);
        EXPECT_THAT(pixelAt(kHere + Vec2{35, 35}), IsColor(128, 0, 0));
        sprite->unloadSpriteTexture();
        EXPECT_THAT(pixelAt(kHere), IsColor(0, 0, 0));
    }
}

TEST_F(KVSpriteTest, ABackgroundLoadNeitherOvertakesALaterPictureNorLeaksItsSprite) {
    KVSprite* sprite = show(create<KVSprite>());
    sprite->loadSpriteTexture("ok.png", true);
    sprite->loadSpriteTexture("off.png", false);

    // The weak pointer doesn't own the sprite, and nothing else here does. A load that held on to
    // it after failing to find the file would keep it alive past these frames.
    const WeakPtr<KVSprite> abandoned = KVSprite::spriteWithoutLoad("missing.png");
    abandoned->loadSpriteTexture(true);
    frames(4);
    EXPECT_THAT(pixelAt(kHere), IsColor(0, 0, 255));
    EXPECT_EQ(abandoned.get(), nullptr);
}

TEST_F(KVSpriteTest, AMissingFileMakesNoSpriteAndChangesNoPicture) {
    EXPECT_EQ(create<KVSprite>("missing.png"), nullptr);
    EXPECT_EQ(create<KVSpriteImageView>("missing.png"), nullptr);
    EXPECT_EQ(KVSprite::createWithSpriteFrameName("missing"), nullptr);
    show(create<KVSprite>("ok.png"))->loadSpriteTexture("missing.png", false);
    EXPECT_THAT(pixelAt(kHere), IsColor(255, 0, 0));
}

TEST_F(KVSpriteTest, ASpriteMadeFromAFrameLoadsFramesAndItsCloneShowsTheSamePart) {
    Texture* sheet = TextureCache::instance().addImage(square);
    SpriteFrameCache::instance().addSpriteFrame(create<SpriteFrame>(sheet, Rect{0, 0, 10, 10}), "dot.png");
    SpriteFrameCache::instance().addSpriteFrame(create<SpriteFrame>(sheet, Rect{10, 0, 30, 20}), "dot_s.png");
    KVSprite* sprite = KVSprite::createWithSpriteFrameName("dot.png");
    // The suffix goes before the extension, so "dot.png" becomes "dot_s.png". It is looked up
    // among the frames because the sprite was made from one.
    sprite->loadSpriteTextureAddSuffix("_s", "");
    EXPECT_EQ(sprite->clone(false, false)->getTextureRect(), Rect(10, 0, 30, 20));
}

TEST_F(KVSpriteTest, PressedAndDisabledPicturesComeAndGo) {
    for (KVSprite* sprite :
         std::vector<RefPtr<KVSprite>>{create<KVSprite>("ok.png"), create<KVSpriteImageView>("ok.png")}) {
        show(sprite)->setClickAble(true);
        sprite->noClickMoveEffect();
        sprite->setSelectedSpriteSuffix("_s");
        sprite->setNormalFileName("ok.png");
        sprite->setDisabledFileName("off.png");

        down(kHere);
        // The colour must be pure green, without a trace of the gray tint that a press can give.
        EXPECT_THAT(pixelAt(kHere), IsColor(0, 255, 0));
        up(kHere);
        EXPECT_THAT(pixelAt(kHere), IsColor(255, 0, 0));
        sprite->setEnabled(false);
        EXPECT_THAT(pixelAt(kHere), IsColor(0, 0, 255));
        sprite->setEnabled(true);
        EXPECT_THAT(pixelAt(kHere), IsColor(255, 0, 0));
        sprite->removeFromParent();
    }
}

TEST_F(KVSpriteTest, AnImageViewStretchesItsPictureAndMayHoldItsSize) {
    auto* view = show(create<KVSpriteImageView>("ok.png"));
    view->setContentSize({200, 100});
    EXPECT_THAT(pixelAt(kHere + Vec2{95, 45}), IsColor(255, 0, 0));
    view->loadSpriteTexture("off.png", false);
    EXPECT_EQ(view->getContentSize(), Size(60, 60));
    EXPECT_THAT(pixelAt(kHere + Vec2{35, 0}), IsColor(0, 0, 0));

    // Holding restores the size that was last set by hand, 200 by 100, and not the 60 by 60 taken
    // from the picture. From then on neither a new picture nor setContentSize changes it.
    view->keepContentSize(true);
    view->loadSpriteTexture("ok.png", false);
    view->setContentSize({10, 10});
    EXPECT_EQ(view->getContentSize(), Size(200, 100));
}

TEST_F(KVSpriteTest, AnImageViewKeepsItsCapsAndStaysGrayThroughAChangeOfPicture) {
    const RefPtr<Image> framed = makeRef<Image>(30, 30, kRed);
    for (int y = 10; y < 20; ++y) {
        for (int x = 10; x < 20; ++x) framed->setPixel(x, y, kGreen);
    }
    ASSERT_TRUE(framed->saveToFile(files.path("framed.png")));
    auto* view = show(create<KVSpriteImageView>("framed.png"));
    view->setContentSize({300, 300});
    // Stretched evenly, the green middle third reaches 50 to either side, so 100 is still red.
    // With the caps on, the 10 pixel border keeps its width and the green stretches beyond 100.
    EXPECT_THAT(pixelAt(kHere + Vec2{100, 0}), IsColor(255, 0, 0));
    view->setScale9Enabled(true);
    EXPECT_THAT(pixelAt(kHere + Vec2{100, 0}), IsColor(0, 255, 0));

    view->setGrayEnabled(true);
    view->loadSpriteTexture("ok.png", false);
    // Pure red has a luminance of 0.299 * 255, about 76.
    EXPECT_THAT(pixelAt(kHere), IsColor(76, 76, 76));
}

TEST_F(KVSpriteTest, TheCloneOfAnImageViewThatWasNeverSizedIsAsLargeAsItsPicture) {
    show(create<KVSpriteImageView>("ok.png")->clone(false, false));
    // A picture of 40 reaches 20 from its middle, so 18 lies just inside.
    EXPECT_THAT(pixelAt(kHere + Vec2{18, 18}), IsColor(255, 0, 0));
}

}  // namespace
}  // namespace hollimo
