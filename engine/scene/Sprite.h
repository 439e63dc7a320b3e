#pragma once

#include <optional>
#include <string>

#include "engine/render/Shaded.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture, anchored at its centre. It is drawn at its own size, whatever content size it is given later.
class Sprite : public Node, public Shaded {
public:
    Sprite();

    /// A sprite that shows nothing yet.
    bool init() { return true; }
    bool init(const std::string& file) { return initWithFile(file); }
    bool init(const std::string& file, const Rect& rect) { return initWithFile(file, rect); }
    bool init(Texture* texture) { return initWithTexture(texture); }
    bool init(Texture* texture, const Rect& rect, bool rotated = false) {
        return initWithTexture(texture, rect, rotated);
    }
    bool init(SpriteFrame* frame) { return initWithSpriteFrame(frame); }

    /// Each of these shows another picture and takes its size, and may be called again at any time: anchor, colour,
    /// opacity, flips, program and a chosen blend function stay. On failure nothing changes.
    bool initWithFile(const std::string& file);
    bool initWithFile(const std::string& file, const Rect& rect);
    bool initWithTexture(Texture* texture);
    /// `rect` is in pixels from the texture's top left. Every other way of setting the picture comes through here.
    virtual bool initWithTexture(Texture* texture, const Rect& rect, bool rotated);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);

    /// Null while the sprite shows nothing.
    SpriteFrame* getSpriteFrame() const { return m_frame; }
    Texture* getTexture() const { return m_frame ? m_frame->getTexture() : nullptr; }
    Rect getTextureRect() const { return m_frame ? m_frame->getRect() : Rect{}; }

    /// Mirrors the picture, but not the children.
    void setFlippedX(bool flipped) { m_flippedX = flipped; }
    void setFlippedY(bool flipped) { m_flippedY = flipped; }
    bool isFlippedX() const { return m_flippedX; }
    bool isFlippedY() const { return m_flippedY; }
    /// Where the flips put a point of the picture, which the sprite must have.
    Vec2 flip(Vec2 point) const;

    /// Until one is set, the blend function is the one that suits the texture.
    virtual void setBlendFunc(BlendFunc blend) { m_blend = blend; }
    BlendFunc getBlendFunc() const;

    /// Whether opacity also darkens the colour, as premultiplied blending needs. Until set, it follows the texture.
    void setOpacityModifyRGB(bool modify) { m_opacityModifiesColor = modify; }
    bool isOpacityModifyRGB() const;

    void draw(Renderer& renderer, const Mat4& toWorld) override;

private:
    RefPtr<SpriteFrame> m_frame;
    std::optional<BlendFunc> m_blend;
    std::optional<bool> m_opacityModifiesColor;
    bool m_flippedX = false;
    bool m_flippedY = false;
};

}  // namespace engine
