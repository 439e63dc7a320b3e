/*
 * Converts pixels between straight and premultiplied alpha, and flood-fills an area bounded by
 * given colours. Both conversions share one in-place channel loop and then set the image's
 * premultiplied flag to match. A fill clamps its start into the image and works from a stack of
 * seeds: each seed popped paints a run in its row, and scanning the neighbouring rows pushes more
 * until the stack is empty.
 */
#include "framework/platform/KVGraphics.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace hollimo {
namespace {

/// Replaces the red, green and blue of every pixel by `change(channel, alpha)`.
template <class Change>
void changeChannels(Image& image, Change change) {
    const std::span<uint8_t> bytes = image.getData();
    for (size_t at = 0; at < bytes.size(); at += Image::kBytesPerPixel) {
        for (uint8_t& channel : bytes.subspan(at, 3)) channel = static_cast<uint8_t>(change(channel, bytes[at + 3]));
    }
}

/// A flood fill that paints a row's run at a time and leaves seeds in the rows above and below it.
class Flood {
public:
    Flood(Image& image, Color4B fill, std::span<const Color4B> boundaries, int tolerance)
        : m_image(image), m_fill(fill), m_boundaries(boundaries), m_tolerance(tolerance) {}

    void spreadFrom(int seedX, int seedY) {
        m_seeds.push_back({seedX, seedY});
        while (!m_seeds.empty()) {
            const auto [x, y] = m_seeds.back();
            m_seeds.pop_back();
            // The run covers left up to but not including end. The second loop begins at x, so it
            // is the one that paints the seed's own pixel.
            int left = x, end = x;
            while (left > 1 && paint(left - 1, y)) --left;
            while (end < m_image.getWidth() - 1 && paint(end, y)) ++end;
            sow(left, end, y - 1);
            sow(left, end, y + 1);
        }
    }

private:
    struct Seed {
        int x, y;
    };

    bool isBoundary(Color4B color) const { return KVGraphics::ccc4BEqual(color, m_boundaries, m_tolerance); }

    bool paint(int x, int y) {
        if (isBoundary(m_image.getPixel(x, y))) return false;
        m_image.setPixel(x, y, m_fill);
        return true;
    }

    /// Leaves a seed at the right end of every run that is still to be painted.
    void sow(int left, int end, int y) {
        if (y < 1 || y > m_image.getHeight() - 2) return;
        bool inRun = false;
        for (int x = left; x < end; ++x) {
            const Color4B color = m_image.getPixel(x, y);
            // Without the test against the fill colour, painted rows would keep seeding each other
            // and the flood would never end.
            const bool fillable = color != m_fill && !isBoundary(color);
            if (inRun && !fillable) m_seeds.push_back({x, y});
            inRun = fillable;
        }
        if (inRun) m_seeds.push_back({end - 1, y});
    }

    Image& m_image;
    Color4B m_fill;
    // A view, so the colours must outlive the flood.
    std::span<const Color4B> m_boundaries;
    int m_tolerance;
    std::vector<Seed> m_seeds;
};

int clampToPixel(float coordinate, int length) {
    // For a length of 10, 12.7 gives 9 and -3 gives 0.
    return coordinate > 0 ? static_cast<int>(std::min(coordinate, static_cast<float>(length - 1))) : 0;
}

}  // namespace

void KVGraphics::blendAlpha(Image& image) {
    changeChannels(image, [](int channel, int alpha) { return channel * alpha / 255; });
    image.setPremultiplied(true);
}

void KVGraphics::unblendAlpha(Image& image) {
    // 200 blended at alpha 128 is 100, which comes back as 199. The cap is for channels above
    // their alpha: 200 at alpha 100 would give 510.
    changeChannels(image, [](int channel, int alpha) { return alpha == 0 ? 0 : std::min(channel * 255 / alpha, 255); });
    image.setPremultiplied(false);
}

bool KVGraphics::ccc4BEqual(Color4B color, std::span<const Color4B> colors, int tolerance) {
    // The differences add up: 4, 4, 4 and 0 make 12, which fails a tolerance of 10. An empty list
    // matches nothing.
    return std::ranges::any_of(colors, [color, tolerance](Color4B other) {
        return std::abs(color.r - other.r) + std::abs(color.g - other.g) + std::abs(color.b - other.b) +
                   std::abs(color.a - other.a) <=
               tolerance;
    });
}

void KVGraphics::fillColor(Image& image, Vec2 seed, Color4B fill, std::span<const Color4B> boundaries, int tolerance) {
    Flood(image, fill, boundaries, tolerance)
        .spreadFrom(clampToPixel(seed.x, image.getWidth()), clampToPixel(seed.y, image.getHeight()));
}

void KVGraphics::fillColor(Image& image, Vec2 seed, Color4B fill, Color4B boundary, int tolerance) {
    fillColor(image, seed, fill, std::span(&boundary, 1), tolerance);
}

}  // namespace hollimo
