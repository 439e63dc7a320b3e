#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Matrix.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Vertex.h"

namespace engine {

class CommandQueue;
class Image;
class Painter;
class RenderTarget;

/// Queues what the nodes draw, leaves out what can't be seen, and paints the rest in as few draw calls as it can.
///
/// Commands run in the order of their global z, and else in the order given. Groups, scissors, stencils and targets
/// nest; each is ordered as a whole, by the global z given at its beginning.
class Renderer {
public:
    static Renderer& instance();

    /// Starts a frame on a black screen. Without `paint` only drawing into targets takes place.
    void beginFrame(const Rect& viewportPixels, const Mat4& projection, bool paint);
    void endFrame();
    /// Paints everything that has been queued so far, at once.
    void flush();

    /// The vertices are copied. `toWorld` is taken as a 2D transform.
    void drawQuads(const Material& material, std::span<const Quad> quads, const Mat4& toWorld, float globalZ = 0);
    void drawQuad(const Material& material, const Quad& quad, const Mat4& toWorld, float globalZ = 0) {
        drawQuads(material, {&quad, 1}, toWorld, globalZ);
    }
    void drawTriangles(const Material& material, std::span<const Vertex> vertices, std::span<const uint16_t> indices,
                       const Mat4& toWorld, float globalZ = 0);
    /// Queues a step that may call GL. It may leave any program, buffer, texture, attribute and blend function behind,
    /// and must put back all other state. It holds strong handles to what it uses, and queues nothing itself.
    void addCustomCommand(std::function<void()> command, float globalZ = 0);

    /// Keeps the commands until `endGroup` together, whatever their own global z.
    void beginGroup(float globalZ = 0);
    void endGroup();

    /// Confines drawing to a rectangle of the world, within any enclosing one. Works in targets as on the screen.
    void beginScissor(const Rect& worldRect, float globalZ = 0);
    void endScissor();

    /// For what is drawn at less than half its size: its textures are averaged, so that it doesn't shimmer.
    void beginMiniature(float globalZ = 0);
    void endMiniature() { endScope(); }

    /// Runs `drawContent` confined to the pixels that `drawShape` covers with more than `alphaThreshold`. With a
    /// threshold of 1 every covered pixel counts.
    void drawClipped(const std::function<void()>& drawShape, float alphaThreshold,
                     const std::function<void()>& drawContent, float globalZ = 0);

    /// Sends drawing to a target, whose pixels are the world from (0, 0) on. May be used outside a frame.
    void beginTarget(RenderTarget* target, float globalZ = 0);
    void endTarget();
    /// Fills the target that has just begun with a colour, and resets its depth and stencil buffers.
    void clear(Color4F color);

    /// False while the screen is not being painted: a node can then spare itself the making of its vertices.
    bool isPainting() const { return m_scopes.back().painting; }
    /// Whether transparent pixels drawn with this material change nothing, so that they can be left out.
    bool ignoresTransparency(const Material& material) const;

    /// For custom commands: the projection of the screen or target that is being painted.
    const Mat4& getProjection() const;
    /// For custom commands: blend from here on with this function.
    void applyBlendFunc(BlendFunc blend);
    /// For custom commands: holds for all later drawing, until it is set back to `Add`.
    void applyBlendEquation(BlendEquation equation);
    /// For custom commands: counts their own draw call.
    void countDrawCall();

    /// Those of the last painted frame, with the drawing into targets that led up to it.
    int getDrawCalls() const { return m_frameDrawCalls; }

    /// The last frame's viewport, upright and opaque.
    RefPtr<Image> readScreen();
    /// Reads a target into an image once all queued drawing is done: upright, or bottom row first as its texture is.
    void readTarget(const RenderTarget& target, Image& image, bool upright);

private:
    /// What is known, while commands are queued, about the place where they will be painted.
    struct Scope {
        Rect visibleArea;
        bool painting = false;
        /// Set while a clipping shape is drawn, which counts for its outline and not for its colours.
        bool shaping = false;
        /// From the world to pixels.
        Vec2 pixelScale{1, 1};
        Vec2 pixelOrigin{};
    };

    Renderer();
    bool isWorthPainting(const Material& material, std::span<const Vertex> worldVertices) const;
    bool isPixelExact(const Material& material, const Quad& worldQuad) const;
    void beginScope(Scope scope, std::function<void()> enter, float globalZ = 0);
    void endScope();

    std::unique_ptr<CommandQueue> m_queue;
    std::unique_ptr<Painter> m_painter;
    std::vector<Scope> m_scopes;
    std::vector<Vertex> m_worldVertices;
    int m_frameDrawCalls = 0;
};

}  // namespace engine
