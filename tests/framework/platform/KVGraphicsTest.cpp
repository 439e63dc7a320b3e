/*
 * Checks the flood fill, the pixel access and the alpha blending of KVGraphics on images of a few
 * pixels. For the fill, flood draws rows of text into an image, runs the fill and marks the
 * painted cells in its own copy of the rows, so results compare as text. The blending test
 * compares colours directly.
 */
#include "framework/platform/KVGraphics.h"
#include "tests/support/Pictures.h"

using namespace hollimo;
using namespace pictures;

namespace {

using Rows = std::vector<std::string>;

/// Floods a picture in which "#" is the boundary colour and "~" lies 30 from it; "o" is the paint.
Rows flood(Rows rows, Vec2 seed, int tolerance) {
    const auto image = makeRef<Image>(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), kOpaqueWhite);
    const auto forEachCell = [&](auto visit) {
        for (int y = 0; y < image->getHeight(); ++y) {
            for (int x = 0; x < image->getWidth(); ++x) visit(rows[y][x], x, y);
        }
    };
    forEachCell([&](char cell, int x, int y) {
        // Over its four channels "~" differs from opaque black by 10 + 10 + 5 + 5 = 30, so a
        // tolerance of 29 lets paint through and 30 makes it a boundary.
        if (cell != '.') image->setPixel(x, y, cell == '#' ? kOpaqueBlack : Color4B{10, 10, 5, 250});
    });
    KVGraphics::fillColor(*image, seed, kRed, kOpaqueBlack, tolerance);
    forEachCell([&](char& cell, int x, int y) {
        if (image->getPixel(x, y) == kRed) cell = 'o';
    });
    return rows;
}

TEST(KVGraphicsTest, AFloodGoesRoundCornersAndStopsWithinTheTolerance) {
    const Rows maze{"#########", "#.#.~.#.#", "#...###.#", "#########"};
    EXPECT_EQ(flood(maze, {1, 1}, 29), (Rows{"#########", "#o#ooo#.#", "#ooo###.#", "#########"}));
    EXPECT_EQ(flood(maze, {1, 1}, 30), (Rows{"#########", "#o#o~.#.#", "#ooo###.#", "#########"}));
}

TEST(KVGraphicsTest, AFloodStartsAtTheNearestPixelAndSparesTheRim) {
    const Rows open(4, ".....");
    EXPECT_EQ(flood(open, {99, 1}, 0), (Rows{".....", ".ooo.", ".ooo.", "....."}));
    EXPECT_EQ(flood(open, {-5, -5}, 0), (Rows{"oooo.", ".ooo.", ".ooo.", "....."}));
    EXPECT_EQ(flood({"."}, {0, 0}, 0), Rows{"."});
}

TEST(KVGraphicsTest, AlphaIsBlendedInAndOutAndNothingHappensOutside) {
    const auto image = makeRef<Image>(2, 1, Color4B{255, 99, 1, 100});
    KVGraphics::setPointColor(*image, 1, 0, {9, 9, 9, 0});
    // Counted row by row, (-1, 1) would be pixel 1 and (2, -1) pixel 0, so x and y must each be
    // checked.
    for (const auto& [x, y] : {std::pair{-1, 1}, {2, -1}, {2, 0}, {0, 1}})
        KVGraphics::setImagePointColor(*image, x, y, kRed);
    EXPECT_EQ(KVGraphics::getImagePointColor(*image, 2, 0), kClear);

    KVGraphics::blendAlpha(*image);
    // Blending rounds down: 99 * 100 / 255 gives 38, and the way back gives 38 * 255 / 100 = 96,
    // not 99.
    EXPECT_EQ(image->getPixel(0, 0), (Color4B{100, 38, 0, 100}));
    KVGraphics::unblendAlpha(*image);
    EXPECT_EQ(image->getPixel(0, 0), (Color4B{255, 96, 0, 100}));
    EXPECT_EQ(image->getPixel(1, 0), kClear);
}

}  // namespace
