#pragma once

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/render/Batch.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Vertex.h"

namespace engine {

class Image;

/// The renderer's hand: carries out the queued commands in GL, and keeps the state that they nest.
class Painter {
public:
    /// Whether a clipping shape is being laid on the stencil or taken off it.
    enum class StencilPass { Add, Remove };

    /// Where the screen's picture lies in the window, and what it shows.
    void setScreen(const Rect& viewportPixels, const Mat4& projection);
    static void clear(Color4F color);

    void pushTarget(RenderTarget* target);
    /// The rectangle already lies within any enclosing one.
    void pushScissor(const Rect& worldRect);
    void pushMiniature();
    /// Until `pop`, drawing changes only the stencil.
    void pushStencilPass(StencilPass pass, float alphaThreshold);
    /// Until `pop`, drawing is confined to the shape that was just added.
    void pushStencilTest();
    void pop();

    void uploadGeometry(std::span<const Vertex> vertices, std::span<const uint16_t> indices);
    void draw(const Batch& batch);

    const Mat4& getProjection() const { return m_states.back().projection; }
    static void setBlendFunc(BlendFunc blend);
    void setBlendEquation(BlendEquation equation);

    void countDrawCall() { ++m_drawCalls; }
    /// The draw calls since this was last called.
    int takeDrawCalls() { return std::exchange(m_drawCalls, 0); }

    /// Each gives the bottom row first.
    void readScreen(Image& image) const;
    void readTarget(const RenderTarget& target, Image& image) const;

private:
    struct PixelBox {
        int x = 0, y = 0, width = 0, height = 0;
    };

    struct State {
        /// Null for the screen.
        RefPtr<RenderTarget> target;
        PixelBox viewport;
        Mat4 projection{1.0f};
        std::optional<PixelBox> scissor;
        /// How many shapes enclose the drawing; the stencil holds that number where all of them overlap.
        int stencilDepth = 0;
        std::optional<StencilPass> stencilPass;
        float alphaThreshold = 1;
        bool miniature = false;
    };

    void push(const State& state);
    void applyState() const;
    void applyStencil() const;
    PixelBox toPixels(const Rect& worldRect) const;
    bool useProgram(const Batch& batch) const;
    void bindGeometry(size_t firstVertex) const;
    static void unbindGeometry();
    void read(const RenderTarget* source, const PixelBox& box, Image& image) const;

    std::vector<State> m_states{1};
    unsigned m_vertexBuffer = 0;
    unsigned m_indexBuffer = 0;
    BlendEquation m_blendEquation = BlendEquation::Add;
    int m_drawCalls = 0;
};

}  // namespace engine
