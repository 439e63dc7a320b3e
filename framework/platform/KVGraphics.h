#pragma once

#include <span>

#include "engine/core/Geometry.h"
#include "engine/io/Image.h"
#include "framework/Namespace.h"

namespace hollimo {

/// Pixel helpers on images. Rows count from the image's first; outside it, reads give transparent black and writes
/// do nothing.
class KVGraphics {
public:
    KVGraphics() = delete;

    static void getPointColor(const Image& image, int x, int y, Color4B& out) { out = image.getPixel(x, y); }
    static void setPointColor(Image& image, int x, int y, Color4B color) { image.setPixel(x, y, color); }
    static Color4B getImagePointColor(const Image& image, int x, int y) { return image.getPixel(x, y); }
    static void getImagePointColor(const Image& image, int x, int y, Color4B& out) { out = image.getPixel(x, y); }
    static void setImagePointColor(Image& image, int x, int y, Color4B color) { image.setPixel(x, y, color); }

    /// Multiplies every colour by its alpha, truncating.
    static void blendAlpha(Image& image);
    /// Divides every colour by its alpha, truncating. A pixel of alpha 0 becomes transparent black.
    static void unblendAlpha(Image& image);

    /// Whether the four channels of one of `colors` differ from `color` by no more than `tolerance` in sum.
    static bool ccc4BEqual(Color4B color, std::span<const Color4B> colors, int tolerance);

    /// Floods the area around `seed` up to the pixels within `tolerance` of a boundary colour. The flood does not
    /// spread into the image's outermost rows and columns.
    static void fillColor(Image& image, Vec2 seed, Color4B fill, std::span<const Color4B> boundaries, int tolerance);
    static void fillColor(Image& image, Vec2 seed, Color4B fill, Color4B boundary, int tolerance);
};

}  // namespace hollimo
