/*
 * Draws nodes into off-screen pictures and checks where the colours end up. Drawing goes between
 * begin and end, or happens by itself when auto draw is on, and the result is read from the
 * screen, from an image or from a saved file. Most checks compare the bounding box of one colour,
 * with y counted from the bottom.
 */
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/RenderTexture.h"
#include "tests/support/Pictures.h"
#include "tests/support/Stage.h"

using namespace engine;
using namespace pictures;

namespace {

class RenderTextureTest : public Stage {
protected:
    RenderTextureTest() : Stage({100, 100}) {}

    // Draws into whichever render texture is between begin and end, at its bottom left corner.
    static void drawCorner(Size size, Color4B color) { RenderTexture::drawNode(*create<ColorLayer>(color, size)); }
};

TEST_F(RenderTextureTest, ShowsReadsAndSavesWhatWasDrawnUpright) {
    auto* render = add<RenderTexture>(40, 20);
    render->setPosition({50, 50});
    render->beginWithClear({0, 0, 1, 1});
    drawCorner({10, 5}, kRed);
    render->end();

    // The 40 by 20 picture is centred on (50, 50), so its corner is at (30, 40).
    EXPECT_EQ(boxOf(*screenshot(), kRed), Rect(30, 40, 10, 5));
    // Without the flip the rows are reversed, which puts the 5 rows of red at 20 - 5 = 15.
    EXPECT_EQ(boxOf(*render->newImage(false), kRed), Rect(0, 15, 10, 5));
    ASSERT_TRUE(render->saveToFile(files.path("saved.png")));
    EXPECT_EQ(boxOf(*makeRef<Image>("saved.png"), kRed), Rect(0, 0, 10, 5));
    EXPECT_FALSE(create<RenderTexture>(0, 20));
}

TEST_F(RenderTextureTest, NestsInEitherQueueModeAndOutlivesItsOwner) {
    for (const bool queued : {true, false}) {
        auto* outer = create<RenderTexture>(40, 40);
        outer->setQueueMode(queued);
        outer->begin();
        drawCorner({40, 5}, kRed);
        {
            // This reference ends with the block, before the outer texture ends, so commands still
            // queued must not depend on it.
            const auto inner = makeRef<RenderTexture>(10, 10);
            inner->setQueueMode(queued);
            inner->clear({0, 1, 0, 1});
            inner->setPosition({25, 25});
            RenderTexture::drawNode(*inner);
        }
        drawCorner({5, 40}, kBlue);
        outer->end();

        const auto image = outer->newImage();
        // Blue was drawn later and covers the first 5 columns of the red strip.
        EXPECT_EQ(boxOf(*image, kRed), Rect(5, 0, 35, 5));
        EXPECT_EQ(boxOf(*image, kGreen), Rect(20, 20, 10, 10));
        EXPECT_EQ(boxOf(*image, kBlue), Rect(0, 0, 5, 40));
    }
}

TEST_F(RenderTextureTest, ClipsWithItsStencilAndKeepsAnOpaquePictureOpaque) {
    // The clipping node needs the stencil bits.
    auto* render = create<RenderTexture>(40, 40, DepthStencil::Depth24Stencil8);
    auto* clip = create<ClippingNode>(create<ColorLayer>(kRed, Size(10, 10)));
    clip->addChild(create<ColorLayer>(Color4B{255, 0, 0, 128}));
    render->beginWithClear({0, 0, 1, 1});
    RenderTexture::drawNode(*clip);
    render->end();
    // Half red over blue gives 128 and 127. Alpha must stay 255, whereas weighting the source
    // alpha by itself would leave about 191.
    EXPECT_EQ(boxOf(*render->newImage(), {128, 0, 127, 255}), Rect(0, 0, 10, 10));
}

TEST_F(RenderTextureTest, AutoDrawCutsMovingHolesIntoAVeil) {
    add<ColorLayer>(kOpaqueWhite);
    auto* veil = add<RenderTexture>(100, 100);
    veil->getSprite()->setAnchorPoint({0, 0});
    veil->clear({0, 0, 0, 0.6F});
    veil->setAutoDraw(true);
    auto* hole = create<Sprite>(plainTexture(10, kRed));
    hole->setBlendFunc(kBlendErase);
    veil->addChild(hole);
    for (const Vec2 place : {Vec2{20, 20}, Vec2{70, 60}}) {
        hole->setPosition(place);
        // A hole from the previous place would widen the box, so the veil has to be cleared before
        // it is redrawn.
        EXPECT_EQ(boxOf(*screenshot(), kOpaqueWhite), Rect(place - Vec2{5, 5}, {10, 10}));
    }
    // The first place is veiled again: 0.4 * 255 = 102.
    EXPECT_THAT(pixelAt({20, 20}), IsColor(102, 102, 102));
}

}  // namespace
