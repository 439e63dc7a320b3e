/*
 * Frames are painted with plain boxes and read back, to check what the renderer draws, in which
 * order and with how many draw calls. Drawing is queued between beginFrame and endFrame, sorted by
 * global Z and joined into batches where neighbours share a material. Targets, groups, scissors
 * and miniatures are pairs of begin and end that nest inside a frame. All tests share the one
 * Renderer instance, so each must close what it opens.
 */
#include <GLES2/gl2.h>

#include "engine/render/Program.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Uniforms.h"
#include "tests/support/Pictures.h"
#include "tests/support/Stage.h"

using namespace engine;
using namespace pictures;

namespace {

constexpr Rect kScreen(0, 0, 100, 100);

class RendererTest : public Stage {
protected:
    RendererTest() : Stage(kScreen.size) {}

    // Runs the drawing as one whole frame. The screen is read after endFrame, when the queue has
    // been drawn, and a GL error fails the test that caused it.
    RefPtr<Image> paint(const std::function<void()>& draw) {
        renderer.beginFrame(kScreen, orthographic(kScreen), true);
        draw();
        renderer.endFrame();
        EXPECT_EQ(glGetError(), GL_NO_ERROR);
        return renderer.readScreen();
    }

    // The whole texture is spread over the area, and the colour multiplies it.
    void box(const Rect& area, Color4B color, float globalZ = 0, const Material& material = {}) {
        renderer.drawQuad(material, makeQuad(area, {0, 0, 1, 1}, color), kIdentity, globalZ);
    }

    Renderer& renderer = Renderer::instance();
};

TEST_F(RendererTest, AMiniatureAveragesFineDetail) {
    const auto target = makeRef<RenderTarget>(84, 84, DepthStencil::None);
    const auto screen = paint([&] {
        renderer.beginTarget(target);
        renderer.clear({0, 0, 0, 1});
        // Every fourth column is red. Shrunk from 84 to 21, each pixel stands for four columns and
        // must average them: 255 / 4 is 64. Filtering between two neighbouring columns would give
        // black or a red far too bright.
        for (int x = 0; x < 84; x += 4) box(Rect(x, 0, 1, 84), kRed);
        renderer.endTarget();
        renderer.beginMiniature();
        box({0, 0, 21, 21}, kOpaqueWhite, 0, {target->getTexture()});
        renderer.endMiniature();
    });
    EXPECT_THAT(at(*screen, {10, 10}), IsColor(64, 0, 0));
}

TEST_F(RendererTest, NeighboursOfOneMaterialShareADrawCall) {
    const Material red{plainTexture(4, kRed)}, green{plainTexture(4, kGreen)};
    const Vertex corners[] = {{{20, 0}, kOpaqueWhite, {}}, {{40, 0}, kOpaqueWhite, {}}, {{20, 20}, kOpaqueWhite, {}}};
    const uint16_t triangle[] = {0, 1, 2};
    const auto screen = paint([&] {
        // The two green boxes that follow can't be seen and are dropped, so they don't part the
        // red ones. Box, triangle and tinted box then share a call, as the colour belongs to the
        // vertices, and the last green box makes the second.
        box({0, 0, 10, 10}, kOpaqueWhite, 0, red);
        box({500, 0, 10, 10}, kOpaqueWhite, 0, green);  // Off the screen.
        box({0, 0, 10, 10}, kClear, 0, green);
        renderer.drawTriangles(red, corners, triangle, kIdentity);
        box({50, 0, 10, 10}, {128, 128, 128, 255}, 0, red);
        box({70, 0, 10, 10}, kOpaqueWhite, 0, green);
    });
    EXPECT_EQ(renderer.getDrawCalls(), 2);
    EXPECT_THAT(at(*screen, {25, 5}), Shows(kRed));
    EXPECT_THAT(at(*screen, {55, 5}), IsColor(128, 0, 0));
    EXPECT_THAT(at(*screen, {75, 5}), Shows(kGreen));
}

TEST_F(RendererTest, ABatchSplitsBeforeItsIndicesOverflow) {
    const auto screen = paint([&] {
        // With four vertices a box, 16-bit indices reach 16,384 boxes, so 20,001 need two batches.
        // An index that wrapped round would put the green box in the wrong place.
        for (int i = 0; i < 20'000; ++i) box({0, 0, 1, 1}, kRed);
        box({50, 50, 10, 10}, kGreen);
    });
    EXPECT_EQ(renderer.getDrawCalls(), 2);
    EXPECT_EQ(boxOf(*screen, kGreen), Rect(50, 50, 10, 10));
}

TEST_F(RendererTest, APictureIsFilteredUnlessItLiesPixelOnPixel) {
    const Material material{textureOf(*quarters(8))};
    const auto greenAt = [&](const Rect& area, int x) {
        // Each call paints a frame of its own. Row 6 lies in the upper half, where the left is red
        // and the right green, so the green channel tells how much of each was mixed.
        return static_cast<int>(at(*paint([&] { box(area, kOpaqueWhite, 0, material); }), {x, 6}).g);
    };
    // Pixel on pixel, column 4 is the first green one and shows it unmixed.
    EXPECT_EQ(greenAt({0, 0, 8, 8}, 4), 255);
    // Half a pixel to the right, the sample falls between the red and the green column and takes
    // half of each.
    EXPECT_NEAR(greenAt({0.5F, 0, 8, 8}, 4), 128, 3);
    // At double width the centre of pixel 8 is at 4.25 in the picture, between column centres 3.5
    // and 4.5, so green counts for three quarters: 191.
    EXPECT_NEAR(greenAt({0, 0, 16, 8}, 8), 191, 3);
}

TEST_F(RendererTest, GlobalZOrdersCommandsAndAGroupMovesAsAWhole) {
    std::string order;
    // The command runs after this function has returned, so the mark is captured by value. The
    // string outlives the frame and can be captured by reference.
    const auto note = [&](char mark, float z) { renderer.addCustomCommand([&order, mark] { order += mark; }, z); };
    const auto screen = paint([&] {
        // Queued first but higher in Z, so it covers the red box that follows.
        box(kScreen, kGreen, 1);
        box(kScreen, kRed);
        note('e', 2);
        // Inside the group the Z values order its members among themselves: c at -9 goes before d
        // at 9. Outside, the group counts as 1 and stays before e at 2. Equal values, as with a
        // and b, keep the order in which they were queued.
        renderer.beginGroup(1);
        note('d', 9);
        note('c', -9);
        renderer.endGroup();
        note('a', 0);
        note('b', 0);
    });
    EXPECT_EQ(order, "abcde");
    EXPECT_THAT(at(*screen, {5, 5}), Shows(kGreen));
}

TEST_F(RendererTest, ScissorsIntersectAndComeBack) {
    const auto screen = paint([&] {
        renderer.beginScissor({10, 10, 50, 50});
        // This area doesn't meet the outer one, so the intersection is empty and no blue may
        // appear.
        renderer.beginScissor({80, 80, 10, 10});
        box(kScreen, kBlue);
        renderer.endScissor();
        box(kScreen, kRed);
        renderer.beginScissor({40, 40, 50, 50});
        // Flushing in the middle must not lose the scissors that are open.
        renderer.flush();
        box(kScreen, kGreen);
        renderer.endScissor();
        renderer.endScissor();
        box({90, 0, 10, 10}, kYellow);
    });
    EXPECT_EQ(boxOf(*screen, kRed), Rect(10, 10, 50, 50));
    // From 10 to 60 and from 40 to 90 leave 40 to 60 in common.
    EXPECT_EQ(boxOf(*screen, kGreen), Rect(40, 40, 20, 20));
    EXPECT_EQ(boxOf(*screen, kBlue), Rect());
    EXPECT_EQ(boxOf(*screen, kYellow), Rect(90, 0, 10, 10));
}

TEST_F(RendererTest, AScissorFollowsTheViewportAndTheProjection) {
    // The projection shows 30 by 40 units on 60 by 80 pixels, a factor of 2.
    renderer.beginFrame({20, 10, 60, 80}, orthographic({100, 100, 30, 40}), true);
    renderer.beginScissor({105, 110, 10, 5});
    box({0, 0, 500, 500}, kRed);
    renderer.endScissor();
    renderer.endFrame();
    // Counted from the corner of the viewport, the scissor starts at (105 - 100) * 2 = 10 and (110
    // - 100) * 2 = 20, and its 10 by 5 units become 20 by 10 pixels.
    EXPECT_EQ(boxOf(*renderer.readScreen(), kRed), Rect(10, 20, 20, 10));
}

TEST_F(RendererTest, AnUnpaintedFrameLeavesTheScreenButFillsTargets) {
    paint([&] { box(kScreen, kRed); });
    const auto target = makeRef<RenderTarget>(8, 8, DepthStencil::None);
    // The last argument says that the screen isn't painted this time. The red of the frame before
    // must stay, while what goes into a target is drawn all the same.
    renderer.beginFrame(kScreen, orthographic(kScreen), false);
    // This scissor belongs to the screen. If it also held for the target of 8 by 8, nothing would
    // be drawn there.
    renderer.beginScissor({50, 50, 10, 10});
    box(kScreen, kBlue);
    renderer.beginTarget(target);
    box(kScreen, kGreen);
    renderer.endTarget();
    renderer.endScissor();
    renderer.endFrame();

    const auto image = makeRef<Image>();
    renderer.readTarget(*target, *image, true);
    EXPECT_EQ(boxOf(*image, kGreen), Rect(0, 0, 8, 8));
    EXPECT_EQ(boxOf(*renderer.readScreen(), kRed), kScreen);
    // The one call is the green box; the blue one for the screen isn't drawn.
    EXPECT_EQ(renderer.getDrawCalls(), 1);
}

TEST_F(RendererTest, OneProgramServesDifferentUniforms) {
    const auto program = makeRef<Program>("uniform vec3 u_tint; void main() { gl_FragColor = vec4(u_tint, 1.0); }");
    const auto red = makeRef<Uniforms>(), blue = makeRef<Uniforms>();
    red->set("u_tint", Vec3(1, 0, 0));
    blue->set("u_tint", Vec3(0, 0, 1));
    const auto screen = paint([&] {
        // Both boxes have the same program and differ in their uniforms alone, so they may not
        // share a batch.
        box({0, 0, 10, 10}, kOpaqueWhite, 0, {.program = program, .uniforms = red});
        box({10, 0, 10, 10}, kOpaqueWhite, 0, {.program = program, .uniforms = blue});
    });
    EXPECT_THAT(at(*screen, {5, 5}), Shows(kRed));
    EXPECT_THAT(at(*screen, {15, 5}), Shows(kBlue));

    const LogCapture log;
    // A shader that doesn't compile gives a null program and a log line.
    EXPECT_FALSE(makeRef<Program>("nonsense"));
    EXPECT_EQ(log.lines.size(), 1U);
}

}  // namespace
