/*
 * Maps between a picture in its original size, measured upwards from the bottom left, and its
 * stored pixels, measured downwards from the texture's top left. The shorter `init` forms lead to
 * the longest, which works out the trimmed area that the other methods rely on.
 */
#include "engine/render/SpriteFrame.h"

namespace engine {

bool SpriteFrame::init(Texture* texture) {
    return texture && init(texture, Rect({0, 0}, texture->getContentSize()));
}

bool SpriteFrame::init(Texture* texture, const Rect& rect, bool rotated) {
    return init(texture, rect, rotated, {0, 0}, rect.size);
}

bool SpriteFrame::init(Texture* texture, const Rect& rect, bool rotated, Vec2 offset, Size originalSize) {
    m_texture = texture;
    m_rect = rect;
    m_rotated = rotated;
    m_originalSize = originalSize;
    // An original 100 wide with 80 stored has a margin of 10; an offset of 5 puts the left edge at
    // 15.
    const Vec2 margin{(originalSize.width - rect.size.width) / 2, (originalSize.height - rect.size.height) / 2};
    m_trimmedArea = Rect(margin + offset, rect.size);
    return texture != nullptr;
}

Rect SpriteFrame::getInkArea() const {
    // The ink rectangle is in the texture's axes, which a turned picture doesn't share, so the
    // whole trimmed area is returned.
    if (m_rotated) return m_trimmedArea;
    const Rect& ink = m_texture->getInkRect();
    const Vec2 corner{ink.minX() - m_rect.minX(), m_rect.maxY() - ink.maxY()};
    return m_trimmedArea.intersection(Rect(m_trimmedArea.origin + corner, ink.size));
}

Vec2 SpriteFrame::getTexCoord(Vec2 point) const {
    const Vec2 inFrame = point - m_trimmedArea.origin;
    // For a 40 x 20 picture, the bottom left corner is 20 pixels below the rectangle's origin; if
    // turned, it is the origin itself.
    const Vec2 pixel =
        m_rect.origin + (m_rotated ? Vec2{inFrame.y, inFrame.x} : Vec2{inFrame.x, m_rect.size.height - inFrame.y});
    const Size textureSize = m_texture->getContentSize();
    return {pixel.x / textureSize.width, pixel.y / textureSize.height};
}

Quad SpriteFrame::makeQuad(const Rect& area, const Rect& part, Color4B color) const {
    return {{{{area.minX(), area.minY()}, color, getTexCoord({part.minX(), part.minY()})},
             {{area.maxX(), area.minY()}, color, getTexCoord({part.maxX(), part.minY()})},
             {{area.minX(), area.maxY()}, color, getTexCoord({part.minX(), part.maxY()})},
             {{area.maxX(), area.maxY()}, color, getTexCoord({part.maxX(), part.maxY()})}}};
}

}  // namespace engine
