/*
 * Textures are loaded through the shared cache, at once or in the background, and checked by
 * identity, by the bytes they take and by what sprites show of them. The cache keeps one texture
 * for a file, and dropping the unused ones spares those that a sprite still holds. Sprite sheets
 * build on this: their frames tell which part of a texture to draw, and how it was turned and
 * trimmed when it was packed.
 */
#include "engine/core/Missing.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "tests/support/Pictures.h"
#include "tests/support/Stage.h"

using namespace engine;
using namespace pictures;

namespace {

class TextureCacheTest : public Stage {
protected:
    TextureCacheTest() : Stage({100, 100}) {}

    TextureCache& cache = TextureCache::instance();
};

TEST_F(TextureCacheTest, KeepsOneTextureAFileUntilNobodyUsesIt) {
    const auto* sprite = add<Sprite>(writePicture("used.png", 10, 10, kRed));
    cache.addImage(writePicture("unused.png", 20, 10, kRed));
    // The full path must lead to the texture that the sprite already uses, not to a second copy.
    EXPECT_EQ(cache.addImage(files.path("used.png")), sprite->getTexture());
    // At four bytes a pixel, 10 by 10 makes 400 and 20 by 10 makes 800.
    EXPECT_EQ(Texture::getBytesInUse(), 1200U);

    // The sprite keeps "used.png" alive, while nothing but the cache holds the other.
    cache.removeUnusedTextures();
    EXPECT_EQ(cache.getTextureForKey("used.png"), sprite->getTexture());
    EXPECT_EQ(cache.getTextureForKey("unused.png"), nullptr);
    EXPECT_EQ(Texture::getBytesInUse(), 400U);
}

TEST_F(TextureCacheTest, EachBackgroundRequestGetsOneAnswerInALaterFrame) {
    writePicture("good.png", 10, 10, kRed);
    files.write("bad.png", "rubbish");
    std::vector<std::string> answers;
    // The callbacks run after this function has returned, so each keeps its own copy of the file
    // name. The list of answers is captured by reference and has to outlive the requests.
    const auto request = [&](const std::string& file) {
        cache.addImageAsync(
            file, [&, file](Texture* texture) { answers.push_back(file + std::to_string(texture->getWidth())); },
            [&, file] { answers.push_back(file + " failed"); });
    };
    for (const char* file : {"good.png", "bad.png", "none.png"}) request(file);
    // Asks again while the first request for the file is still open: both must be answered.
    request("good.png");
    // Even a file that doesn't exist must not be reported from within the call.
    EXPECT_THAT(answers, testing::IsEmpty());
    frames();
    // The order in which background work ends isn't fixed, so the answers are compared without it.
    EXPECT_THAT(answers,
                testing::UnorderedElementsAre("good.png10", "good.png10", "bad.png failed", "none.png failed"));

    request("good.png");
    EXPECT_EQ(answers.size(), 5U) << "what is loaded answers at once";
}

TEST_F(TextureCacheTest, ReplacedPixelsShowWhereverTheyLie) {
    // The sprite leaves out a transparent margin and doesn't blend an opaque picture; both must be undone.
    const auto image = makeRef<Image>(40, 40);
    // Just the lower right corner is red, so the sprite has a wide margin that it can leave out.
    fill(*image, {30, 30, 10, 10}, kRed);
    auto* sparse = add<Sprite>(textureOf(*image));
    sparse->setPosition({20, 20});
    add<Sprite>(plainTexture(40, kBlue))->setPosition({70, 20});
    auto* opaque = add<Sprite>(plainTexture(40, kRed));
    opaque->setPosition({70, 20});
    // Draws both sprites once with their first pixels, so the replacement meets sprites that have
    // already been on the screen.
    screenshot();

    EXPECT_TRUE(sparse->getTexture()->replacePixels(*makeRef<Image>(10, 5, kGreen), 2, 3));
    EXPECT_TRUE(opaque->getTexture()->replacePixels(*makeRef<Image>(40, 40, Color4B{255, 0, 0, 128})));
    // 31 + 10 goes past the width of 40, so this is refused and no pixel changes.
    EXPECT_FALSE(sparse->getTexture()->replacePixels(*makeRef<Image>(10, 5, kGreen), 31, 0));
    // The sprite covers 0 to 40. Image rows count from the top, so row 3 with a height of 5 starts
    // at 40 - 3 - 5 = 32 on the screen.
    EXPECT_EQ(boxOf(*screenshot(), kGreen), Rect(2, 32, 10, 5));
    // Half of the new red lies over half of the blue sprite behind it, so blending must be on
    // again.
    EXPECT_THAT(pixelAt({70, 20}), IsColor(128, 0, 127));
}

TEST_F(TextureCacheTest, SheetsGiveTurnedAndTrimmedFrames) {
    quarters(40)->saveToFile(files.path("sheet.png"));
    // The two formats tell the same frame under different keys, and both must give the same
    // picture.
    const std::pair<int, std::string> formats[] = {
        {2,
         "<key>frame</key><string>{{0,0},{40,20}}</string><key>rotated</key><true/>"
         "<key>offset</key><string>{5,-10}</string><key>sourceSize</key><string>{60,60}</string>"},
        {3,
         "<key>textureRect</key><string>{{0, 0}, {40, 20}}</string><key>textureRotated</key><true/>"
         "<key>spriteOffset</key><string>{5, -10}</string><key>spriteSourceSize</key><string>{60, 60}</string>"}};
    for (const auto& [format, entry] : formats) {
        files.write("sheet.plist", "<plist><dict><key>frames</key><dict><key>strip</key><dict>" + entry +
                                       "</dict></dict><key>metadata</key><dict><key>format</key><integer>" +
                                       std::to_string(format) + "</integer></dict></dict></plist>");
        ASSERT_TRUE(SpriteFrameCache::instance().addSpriteFramesWithFile("sheet.plist"));
        // Takes away the sprite of the format before, which would show the same picture in the
        // same place.
        scene->removeAllChildren();
        auto* sprite = add<Sprite>(SpriteFrameCache::instance().getSpriteFrameByName("strip"));
        sprite->setPosition({30, 30});
        // The size is that of the picture before trimming, not the 40 by 20 that are drawn.
        EXPECT_EQ(sprite->getContentSize(), Size(60, 60));
        // The sheet's left half, turned back: its top becomes the left.
        EXPECT_EQ(boxOf(*screenshot(), kRed), Rect(15, 10, 20, 20)) << format;
        // The untrimmed picture is centred at (30, 30), and the offset (5, -10) moves the drawn
        // part to (35, 20). Its 40 by 20 pixels thus span 15 to 55 and 10 to 30, with blue in the
        // right half.
        EXPECT_EQ(boxOf(*screenshot(), kBlue), Rect(35, 10, 20, 20)) << format;
    }
    // An unknown name gives null and is noted among the missing ones.
    EXPECT_EQ(SpriteFrameCache::instance().getSpriteFrameByName("other"), nullptr);
    EXPECT_THAT(getMissing(), testing::ElementsAre("other"));
}

}  // namespace
