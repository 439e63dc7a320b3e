/*
 * Captures a page, a render texture or a file through KVUtils and checks the pixels, the saved
 * files and the textures kept. KVUtils holds one last capture between calls, so each save or query
 * refers to the capture made before it. Boxes are found by colour, which ties every expected
 * rectangle to the one layer that has that colour.
 */
#include "engine/io/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/ParallaxNode.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/View.h"
#include "framework/nodes/KVLayer.h"
#include "framework/platform/KVUtils.h"
#include "tests/support/Pictures.h"
#include "tests/support/Stage.h"

using namespace hollimo;
using namespace pictures;

namespace {

/// Two pixels a unit, and only x 10 to 110 of the design is visible.
class ScreenCaptureTest : public Stage {
protected:
    ScreenCaptureTest() : Stage({200, 200}) { View::instance().setDesignSize({120, 100}); }

    // Dereferences the kept image, so a capture that made one has to come first.
    static Rect capturedBoxOf(Color4B color) { return boxOf(*KVUtils::getLastScreenShotImage(), color); }
    Data bytesOf(const std::string& name) { return FileUtils::instance().getFileData(files.path(name)); }
};

TEST_F(ScreenCaptureTest, TakesAnAreaWithItsClipsAndParallaxAsTheScreenShowsThem) {
    auto* page = add<Layer>();
    auto* clipped = create<KVLayer>();
    clipped->setClipArea({30, 20, 10, 15});
    clipped->addChild(create<ColorLayer>(kRed));
    auto* parallax = create<ParallaxNode>();
    parallax->addLayer(create<ColorLayer>(kGreen, Size(5, 5)), 0, {0, 0}, {50, 40});
    page->addChild(clipped);
    page->addChild(parallax);

    // The picture starts at the visible edge, x 10, so the clip at 30 lands at 20 and the green
    // layer at 50 lands at 40.
    EXPECT_EQ(KVUtils::captureScreen(page, false)->getContentSize(), Size(100, 100));
    EXPECT_EQ(capturedBoxOf(kRed), Rect(20, 20, 10, 15));
    EXPECT_EQ(capturedBoxOf(kGreen), Rect(40, 40, 5, 5));
    // With true the picture has two pixels a unit, measured from the corner of the area: red is at
    // (30 - 25) * 2 = 10 and (20 - 10) * 2 = 20.
    EXPECT_EQ(KVUtils::captureScreen(page, {25, 10, 40, 50}, true)->getContentSize(), Size(80, 100));
    EXPECT_EQ(capturedBoxOf(kRed), Rect(10, 20, 20, 30));
    EXPECT_EQ(capturedBoxOf(kGreen), Rect(50, 60, 10, 10));
    // The screen itself must look as usual after the captures: green at (50 - 10) * 2 = 80.
    EXPECT_EQ(boxOf(*screenshot(), kGreen), Rect(80, 80, 10, 10));
    EXPECT_EQ(boxOf(*screenshot(), kRed), Rect(40, 40, 20, 30));
}

TEST_F(ScreenCaptureTest, SavesTheSamePictureEveryTimeAndSaysWhenItCant) {
    auto* render = create<RenderTexture>(8, 8);
    // The colour is premultiplied: red 51 at alpha 102 is 51 * 255 / 102 = 127 once divided, which
    // the last argument of saveLastScreenShot asks for. Saving twice shows that the kept picture
    // isn't itself divided, or the second file would be brighter.
    render->clear({0.2F, 0, 0, 0.4F});
    KVUtils::captureScreenFromRender(render);
    for (const char* name : {"first.png", "second.png"}) {
        ASSERT_TRUE(KVUtils::saveLastScreenShot(files.path(name), false, true));
        EXPECT_THAT(makeRef<Image>(name)->getPixel(0, 0), Shows(Color4B{127, 0, 0, 102}));
    }
    ASSERT_TRUE(KVUtils::saveLastScreenShot(files.path("raw.png"), false, false));
    EXPECT_THAT(makeRef<Image>("raw.png")->getPixel(0, 0), Shows(Color4B{51, 0, 0, 102}));
    EXPECT_FALSE(KVUtils::saveLastScreenShot(files.path("no/folder.png"), false, false));

    // The last capture has to survive a purge of unused textures until it is released.
    TextureCache::instance().removeUnusedTextures();
    EXPECT_TRUE(KVUtils::getLastScreenShotTexture());
    KVUtils::releaseLastScreenShot();
    EXPECT_FALSE(KVUtils::getLastScreenShotTexture());
    EXPECT_FALSE(TextureCache::instance().getTextureForKey("_K_KV_SC"));
    EXPECT_EQ(KVUtils::saveLastScreenShot(false, false), "");
}

TEST_F(ScreenCaptureTest, AFileIsCopiedOrMadeAJpeg) {
    ASSERT_TRUE(KVUtils::captureScreenFromFile(writePicture("photo.png", 8, 8, kBlue)));
    EXPECT_FALSE(KVUtils::getLastScreenShotImage());
    EXPECT_TRUE(KVUtils::saveLastScreenShot(files.path("copy.png"), false, false));
    EXPECT_EQ(bytesOf("copy.png"), bytesOf("photo.png"));
    EXPECT_TRUE(KVUtils::saveLastScreenShot(files.path("photo.jpg"), true, false));
    // The second byte of every JPEG file is 0xD8, so the picture was really encoded anew and not
    // just renamed.
    EXPECT_EQ(bytesOf("photo.jpg").at(1), 0xD8);

    // A failed capture also drops the former one, so its texture is gone and there is nothing left
    // to save.
    EXPECT_FALSE(KVUtils::captureScreenFromFile("gone.png"));
    EXPECT_FALSE(TextureCache::instance().getTextureForKey("photo.png"));
    EXPECT_FALSE(KVUtils::saveLastScreenShot(files.path("out.png"), false, false));
}

}  // namespace
