#pragma once

#include <string>

#include "engine/io/Image.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Sprite.h"

namespace engine {

/// A picture that nodes are drawn into, shown by a child sprite that is centred on this node's position.
///
///     picture->beginWithClear({0, 0, 0, 0});
///     RenderTexture::drawNode(*house);
///     picture->end();
///
/// Render textures nest. The texture is premultiplied and upside down, so any other sprite of it must be flipped.
class RenderTexture : public Node {
public:
    /// Starts out transparent. False for a size that GL can't provide.
    bool init(int width, int height, DepthStencil depthStencil = DepthStencil::None);
    /// The size is cut to whole pixels.
    bool init(Size size, DepthStencil depthStencil = DepthStencil::None);

    Sprite* getSprite() const { return m_sprite; }
    Texture* getTexture() const { return m_target->getTexture(); }

    void begin();
    void beginWithClear(Color4F color);
    /// Draws a node and its children into the render texture that has begun, with the origin of the node's parent
    /// space at the bottom left.
    static void drawNode(Node& node);
    void end();
    void clear(Color4F color);

    /// On, the default, `begin`, `clear` and `end` wait in the renderer's queue; off, they take effect at once.
    void setQueueMode(bool queued) { m_queued = queued; }

    /// Redraws the picture in every frame: the colour of the last clear, and on it every child but the sprite.
    /// Without this, the other children are not drawn.
    void setAutoDraw(bool autoDraw) { m_autoDraw = autoDraw; }

    /// The picture, premultiplied, with all queued drawing done: upright, or bottom row first as the texture is.
    RefPtr<Image> newImage(bool upright = true) const;
    void readImage(Image& image, bool upright = true) const;
    /// Puts back an image that was read bottom row first. False when its size differs.
    bool restoreImage(const Image& image);
    bool saveToFile(const std::string& path, bool withAlpha = true) const;

    void visit(Renderer& renderer, const Mat4& parentToWorld) override;

private:
    void flushUnlessQueued() const;
    void redrawChildren();

    RefPtr<RenderTarget> m_target;
    RefPtr<Sprite> m_sprite;
    Color4F m_clearColor{0, 0, 0, 0};
    bool m_queued = true;
    bool m_autoDraw = false;
};

}  // namespace engine
