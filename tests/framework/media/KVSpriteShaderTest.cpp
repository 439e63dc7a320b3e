/*
 * Renders each sprite effect over a 48 by 48 screen and compares single pixels with values worked
 * out by hand. The helpers add a new opaque sprite on top of the earlier ones, so a pixel shows
 * the latest effect. Flat colours serve for the colour formulas, and a picture with one vertical
 * edge for the effects that spread neighbouring pixels. State set for one sprite must not leak
 * into the next, which several tests check.
 */
#include "engine/scene/ColorLayer.h"
#include "framework/media/KVSpriteShaderBlur.h"
#include "framework/media/KVSpriteShaderBlurQuick.h"
#include "framework/media/KVSpriteShaderColorHSL.h"
#include "framework/media/KVSpriteShaderGray.h"
#include "framework/media/KVSpriteShaderMixes.h"
#include "framework/media/KVSpriteShaderMosaic.h"
#include "tests/support/Pictures.h"
#include "tests/support/Stage.h"

using namespace hollimo;
using namespace pictures;

namespace {

class KVSpriteShaderTest : public Stage {
protected:
    KVSpriteShaderTest() : Stage({48, 48}) {}

    /// The effect over the whole screen, on a picture of one colour or on one that is white in its left half.
    template <class Effect>
    Effect* show(Color4B color) {
        // The image lives until the end of this statement, so the sprite can't rely on it later.
        return show<Effect>(*makeRef<Image>(48, 48, color));
    }

    template <class Effect>
    Effect* showEdge() {
        const auto image = makeRef<Image>(48, 48, kOpaqueBlack);
        // White covers columns 0 to 17, which makes column 18 the first black one.
        fill(*image, {0, 0, 18, 48}, kOpaqueWhite);
        return show<Effect>(*image);
    }

    template <class Effect>
    Effect* show(const Image& image) {
        auto* sprite = add<Effect>();
        sprite->initWithTexture(textureOf(image));
        sprite->setPosition({24, 24});
        return sprite;
    }

    /// The sprite has hue 30 degrees, saturation 0.6, lightness 0.5; the mask 210 degrees, 1, 0.2.
    static constexpr Color4B kSprite{204, 128, 51, 255}, kMask{0, 51, 102, 255};

    template <class Effect>
    Color4B mix(Color4B mask = kMask) {
        show<Effect>(kSprite)->setMaskTexture(plainTexture(4, mask));
        return pixelAt({24, 24});
    }
};

TEST_F(KVSpriteShaderTest, EachMixFollowsItsFormula) {
    // The first four swap parts of hue, saturation and lightness. Hue takes 210 degrees from the
    // mask and keeps 0.6 and 0.5, so the channels run from 0.2 to 0.8, or 51 to 204.
    EXPECT_THAT(mix<KVSpriteShaderHue>(), IsColor(51, 128, 204));
    EXPECT_THAT(mix<KVSpriteShaderSaturation>(), IsColor(255, 128, 0));
    EXPECT_THAT(mix<KVSpriteShaderLuminosity>(), IsColor(82, 51, 20));
    EXPECT_THAT(mix<KVSpriteShaderColor>(), IsColor(0, 128, 255));
    // Screen is expected to give the product of the channels, 128 * 51 / 255 = 26, and Multiply
    // the inverted product of the inverses, 255 - 127 * 204 / 255 = 153.
    EXPECT_THAT(mix<KVSpriteShaderScreen>(), IsColor(0, 26, 20));
    EXPECT_THAT(mix<KVSpriteShaderMultiply>(), IsColor(204, 153, 133));
    // Here the sprite's channel picks the formula: red, 0.8, is above half and gives 1 - 2 * 0.2 *
    // 1 = 0.6; blue, 0.2, gives 2 * 0.2 * 0.4 = 0.16.
    EXPECT_THAT(mix<KVSpriteShaderOverlay>(), IsColor(153, 52, 41));
    EXPECT_THAT(mix<KVSpriteShaderHue>(kClear), Shows(kSprite));

    show<KVSpriteShaderHue>(kSprite);
    EXPECT_THAT(pixelAt({24, 24}), Shows(kSprite)) << "another sprite's mask must not linger";
}

TEST_F(KVSpriteShaderTest, RecoloursAndGreys) {
    auto* sprite = show<KVSpriteShaderColorHSL>(kSprite);
    sprite->setMaskColor({0, 255, 0});
    sprite->setSaturationScale(0.5F);
    sprite->setLuminosityScale(2);
    // Green hue with saturation 0.6 * 0.5 = 0.3 and lightness 0.5 puts the channels at 0.35 and
    // 0.65.
    EXPECT_THAT(pixelAt({24, 24}), IsColor(89, 166, 89));

    show<KVSpriteShaderGray>(kSprite);
    // 0.299 * 204 + 0.587 * 128 + 0.114 * 51 = 142.
    EXPECT_THAT(pixelAt({24, 24}), IsColor(142, 142, 142));
}

TEST_F(KVSpriteShaderTest, SpritesOfOneEffectShareAProgram) {
    // Holds only as long as no blur sprite has been made, so it has to come first.
    EXPECT_EQ(KVSpriteShader::getShader("blur"), nullptr);
    Program* program = add<KVSpriteShaderBlur>(writePicture("a.png", 4, 4, kRed))->getProgram();
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(show<KVSpriteShaderBlur>(kRed)->getProgram(), program);
    EXPECT_EQ(KVSpriteShader::getShader("blur"), program);
}

TEST_F(KVSpriteShaderTest, BlursAndMosaicSpreadAnEdgeAsFarAsTheyShould) {
    const auto redAt = [this](int x) { return static_cast<int>(pixelAt({x, 24}).r); };
    showEdge<KVSpriteShaderBlurQuick>();
    // The first black column gets a third of full red, 255 / 3.
    EXPECT_NEAR(redAt(18), 85, 3);
    EXPECT_EQ(redAt(22), 0);

    auto* blur = showEdge<KVSpriteShaderBlur>();
    blur->setBlurRadius(0);
    blur->setBlurSampleNum(1);
    // Even a radius of 0 reaches the neighbouring column, as the quick blur does.
    EXPECT_NEAR(redAt(18), 85, 3);
    blur->setBlurRadius(12);
    blur->setBlurSampleNum(2);
    EXPECT_NEAR(redAt(22), 64, 3);

    showEdge<KVSpriteShaderMosaic>()->setMosaic(-2);
    // Columns 24 to 35 form one block of 12 with a single value; 23 and 36 belong to its
    // neighbours.
    EXPECT_NEAR(redAt(23), 255, 3);
    EXPECT_NEAR(redAt(24), 117, 3);
    EXPECT_NEAR(redAt(35), 117, 3);
    EXPECT_EQ(redAt(36), 0);
}

TEST_F(KVSpriteShaderTest, ABlendEquationHoldsForItsSpriteAlone) {
    add<ColorLayer>(Color4B{100, 100, 100, 255});
    auto* sprite = show<KVSpriteBlendEquation>({150, 40, 0, 255});
    sprite->setBlendFunc({BlendFactor::One, BlendFactor::One});
    add<ColorLayer>(Color4B{0, 0, 255, 128}, Size(4, 4));
    sprite->setBlendGlFuncSubtract();
    // Sprite minus background, cut off at 0: 150 - 100 = 50, while 40 - 100 and 0 - 100 give 0.
    // The reverse turns this into 0, 60 and 100.
    EXPECT_THAT(pixelAt({24, 24}), IsColor(50, 0, 0));
    sprite->setBlendGlFuncReverseSutract();
    EXPECT_THAT(pixelAt({24, 24}), IsColor(0, 60, 100));
    // The small layer is drawn after the sprite and must blend normally: half of 60 is 30, and 128
    // + 50 = 178.
    EXPECT_THAT(pixelAt({1, 1}), IsColor(0, 30, 178));
}

}  // namespace
