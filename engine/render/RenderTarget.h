#pragma once

#include "engine/render/Texture.h"

namespace engine {

/// Whether an offscreen target has a 24-bit depth and an 8-bit stencil buffer, as 3D models and clipping nodes need.
enum class DepthStencil { None, Depth24Stencil8 };

/// A texture that can be drawn into. Its first row is the bottom of what was drawn.
class RenderTarget : public Ref {
public:
    ~RenderTarget() override;

    /// False, with a log line, for a size that GL can't provide.
    bool init(int width, int height, DepthStencil depthStencil);

    Texture* getTexture() const { return m_texture; }
    unsigned getFramebuffer() const { return m_framebuffer; }

private:
    bool makeFramebuffer(DepthStencil depthStencil);

    RefPtr<Texture> m_texture;
    unsigned m_framebuffer = 0;
    unsigned m_depthStencil = 0;
};

}  // namespace engine
