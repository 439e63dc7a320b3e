#pragma once

#include "engine/core/Geometry.h"
#include "engine/io/Image.h"
#include "engine/render/Texture.h"
#include "tests/support/Matchers.h"

/// Colours and small pictures for the tests that read pixels back.
namespace pictures {

using engine::Color4B;

inline constexpr Color4B kRed{255, 0, 0, 255};
inline constexpr Color4B kGreen{0, 255, 0, 255};
inline constexpr Color4B kBlue{0, 0, 255, 255};
inline constexpr Color4B kYellow{255, 255, 0, 255};
inline constexpr Color4B kOpaqueWhite{255, 255, 255, 255};
inline constexpr Color4B kOpaqueBlack{0, 0, 0, 255};
inline constexpr Color4B kClear{0, 0, 0, 0};

/// `area` counts from the image's top left.
void fill(engine::Image& image, const engine::Rect& area, Color4B color);
/// Red at the top left, green at the top right, blue at the bottom left, yellow at the bottom right.
engine::RefPtr<engine::Image> quarters(int side);
/// A premultiplied texture of the image, or of one colour.
engine::Texture* textureOf(const engine::Image& image);
engine::Texture* plainTexture(int side, Color4B color);

/// The pixel of an upright image at a point that counts from its bottom left, as the world does.
Color4B at(const engine::Image& image, engine::Vec2 point);
/// The box, from the bottom left, around the pixels of about this colour; empty when there is none.
engine::Rect boxOf(const engine::Image& image, Color4B color);
/// All four channels, to three steps each.
bool isNear(Color4B a, Color4B b);

}  // namespace pictures

MATCHER_P(Shows, color, "") {
    return pictures::isNear(arg, color);
}
