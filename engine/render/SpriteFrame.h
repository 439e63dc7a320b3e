#pragma once

#include "engine/render/Texture.h"
#include "engine/render/Vertex.h"

namespace engine {

/// One picture within a texture, which a sheet may have turned and trimmed of its transparent margin.
class SpriteFrame : public Ref {
public:
    /// The whole texture.
    bool init(Texture* texture);
    /// `rect` is in pixels from the texture's top left and has the picture's upright size; a `rotated` picture lies in
    /// the texture a quarter turn clockwise.
    bool init(Texture* texture, const Rect& rect, bool rotated = false);
    /// A trimmed picture, whose centre is `offset` (y upwards) from the centre of its `originalSize`.
    bool init(Texture* texture, const Rect& rect, bool rotated, Vec2 offset, Size originalSize);

    Texture* getTexture() const { return m_texture; }
    const Rect& getRect() const { return m_rect; }
    bool isRotated() const { return m_rotated; }
    Size getOriginalSize() const { return m_originalSize; }

    /// Where the stored pixels lie in the original picture, from its bottom left.
    const Rect& getTrimmedArea() const { return m_trimmedArea; }
    /// The part of the trimmed area that is worth painting: all else is transparent.
    Rect getInkArea() const;
    /// The texture coordinates of a point of the original picture.
    Vec2 getTexCoord(Vec2 point) const;
    /// A quad over `area` that shows `part` of the original picture.
    Quad makeQuad(const Rect& area, const Rect& part, Color4B color) const;

private:
    RefPtr<Texture> m_texture;
    Rect m_rect;
    bool m_rotated = false;
    Size m_originalSize;
    Rect m_trimmedArea;
};

}  // namespace engine
