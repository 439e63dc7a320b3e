/*
 * Paints small pictures in memory, turns them into textures, and looks for colours in images that
 * were read back. Image rows count from the top, whereas `at` and `boxOf` count from the bottom;
 * `boxOf` reads through `at`, so the flip stands in one place.
 */
#include "tests/support/Pictures.h"

#include <optional>

using namespace engine;

namespace pictures {

void fill(Image& image, const Rect& area, Color4B color) {
    for (int y = area.minY(); y < area.maxY(); ++y) {
        for (int x = area.minX(); x < area.maxX(); ++x) image.setPixel(x, y, color);
    }
}

RefPtr<Image> quarters(int side) {
    // An odd side rounds down: with 5, half is 2, and the last row and column stay red.
    const int half = side / 2;
    RefPtr<Image> image = makeRef<Image>(side, side, kRed);
    fill(*image, {half, 0, half, half}, kGreen);
    fill(*image, {0, half, half, half}, kBlue);
    fill(*image, {half, half, half, half}, kYellow);
    return image;
}

Texture* textureOf(const Image& image) {
    const RefPtr<Image> premultiplied = image.clone();
    premultiplied->convertAlpha(true);
    return create<Texture>(*premultiplied);
}

Texture* plainTexture(int side, Color4B color) {
    return textureOf(*makeRef<Image>(side, side, color));
}

Color4B at(const Image& image, Vec2 point) {
    return image.getPixel(static_cast<int>(point.x), image.getHeight() - 1 - static_cast<int>(point.y));
}

Rect boxOf(const Image& image, Color4B color) {
    std::optional<Rect> box;
    for (int y = 0; y < image.getHeight(); ++y) {
        for (int x = 0; x < image.getWidth(); ++x) {
            const Rect pixel(x, y, 1, 1);
            // The first match starts the box; uniting with an empty one could draw in the origin.
            if (isNear(at(image, {x, y}), color)) box = box.value_or(pixel).united(pixel);
        }
    }
    return box.value_or(Rect{});
}

bool isNear(Color4B a, Color4B b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)}) <= 3;
}

}  // namespace pictures
