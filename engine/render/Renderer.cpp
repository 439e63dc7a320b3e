/*
 * Turns the nodes' drawing into queued commands, which reach GL when `flush` runs the queue on the
 * painter. Vertices are moved to the world at once, so that quads and triangles that can't be seen
 * are dropped before they are queued. Two stacks mirror each other: `m_scopes` describes the place
 * of painting while commands are queued, and the painter's states do so while they run. Each scope
 * therefore queues a step that enters it and one that pops it, and begin and end calls must pair
 * up.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <limits>

#include "engine/io/Image.h"
#include "engine/render/CommandQueue.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderTarget.h"

namespace engine {
namespace {

// The corners come in the order bottom left, bottom right, top left, top right, as
// `SpriteFrame::makeQuad` gives them. Both triangles share the edge from 1 to 2 and turn the same
// way.
constexpr std::array<uint16_t, 6> kQuadIndices{0, 1, 2, 3, 2, 1};

void moveToWorld(std::span<Vertex> vertices, const Mat4& toWorld) {
    for (Vertex& vertex : vertices) vertex.position = transformPoint(toWorld, vertex.position);
}

// Compares the bounding box, so a slanted shape may pass although it misses the area. Boxes that
// merely touch it, or have no width or height, don't pass. Needs at least one vertex.
bool reachesInto(const Rect& area, std::span<const Vertex> vertices) {
    Vec2 low = vertices.front().position, high = low;
    for (const Vertex& vertex : vertices) {
        low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
        high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
    }
    return std::max(low.x, area.minX()) < std::min(high.x, area.maxX()) &&
           std::max(low.y, area.minY()) < std::min(high.y, area.maxY());
}

// Signs are dropped so that mirrored lengths match: -64 and 64 count as the same.
bool isSameLength(float a, float b) {
    constexpr float kUnseenPixels = 1.0F / 256;
    return std::abs(std::abs(a) - std::abs(b)) < kUnseenPixels;
}

bool isWhole(Vec2 point) {
    return isSameLength(point.x, std::rint(point.x)) && isSameLength(point.y, std::rint(point.y));
}

bool isTransparent(std::span<const Vertex> vertices, BlendFunc blend) {
    // A colour without alpha still adds light unless the blending weighs it by that alpha.
    const bool colorCounts = blend.src != BlendFactor::SrcAlpha && blend.src != BlendFactor::Zero;
    // White with alpha 0 is transparent under `SrcAlpha`, but not under `One`, where its red,
    // green and blue would still be added.
    return std::ranges::all_of(vertices, [colorCounts](const Vertex& vertex) {
        return vertex.color.a == 0 && (!colorCounts || (vertex.color.r | vertex.color.g | vertex.color.b) == 0);
    });
}

}  // namespace

Renderer& Renderer::instance() {
    // Never destroyed: GL may be gone by the time the process ends.
    static auto& renderer = *new Renderer;
    return renderer;
}

// The one scope made here stands for the screen and stays at the bottom, so `m_scopes.back()` is
// valid outside a frame too. It starts out not painting.
Renderer::Renderer() : m_queue(std::make_unique<CommandQueue>()), m_painter(std::make_unique<Painter>()), m_scopes(1) {}

void Renderer::beginFrame(const Rect& viewportPixels, const Mat4& projection, bool paint) {
    // `setScreen` acts on the painter immediately, so whatever was queued before has to run first,
    // under the old screen state.
    flush();
    // GL shows the square from -1 to 1, and the inverse projection tells which part of the world
    // that is. If it is 480 units wide in a viewport of 960 pixels, the scale is 2.
    const Rect area = transformRect(inverted(projection), Rect(-1, -1, 2, 2));
    const Vec2 scale{viewportPixels.size.width / area.size.width, viewportPixels.size.height / area.size.height};
    m_scopes.front() = {.visibleArea = area, .painting = paint, .pixelScale = scale, .pixelOrigin = area.origin};
    m_painter->setScreen(viewportPixels, projection);
    if (paint) m_painter->clear({0, 0, 0, 1});
}

void Renderer::endFrame() {
    flush();
    // Taken in unpainted frames as well, which resets the count and keeps their calls out of the
    // next painted frame's number.
    const int drawCalls = m_painter->takeDrawCalls();
    if (isPainting()) m_frameDrawCalls = drawCalls;
    // From here until the next `beginFrame`, drawing is dropped unless it goes to a target.
    m_scopes.front().painting = false;
}

void Renderer::flush() {
    m_queue->run(*m_painter);
}

void Renderer::drawQuads(const Material& material, std::span<const Quad> quads, const Mat4& toWorld, float globalZ) {
    if (!isPainting()) return;
    for (Quad quad : quads) {
        moveToWorld(quad, toWorld);
        if (!isWorthPainting(material, quad)) continue;
        m_queue->addTriangles(material, quad, kQuadIndices, globalZ, isPixelExact(material, quad));
    }
}

void Renderer::drawTriangles(const Material& material, std::span<const Vertex> vertices,
                             std::span<const uint16_t> indices, const Mat4& toWorld, float globalZ) {
    // The culling below reads the first vertex, so an empty span must not get that far.
    if (!isPainting() || vertices.empty() || indices.empty()) return;
    // A member rather than a local, so that its memory is reused from call to call.
    m_worldVertices.assign(vertices.begin(), vertices.end());
    moveToWorld(m_worldVertices, toWorld);
    if (isWorthPainting(material, m_worldVertices)) m_queue->addTriangles(material, m_worldVertices, indices, globalZ);
}

bool Renderer::isWorthPainting(const Material& material, std::span<const Vertex> worldVertices) const {
    if (isTransparent(worldVertices, material.blend) && ignoresTransparency(material)) return false;
    return reachesInto(m_scopes.back().visibleArea, worldVertices);
}

/// A software rasteriser paints such a quad, typically a background, in half the time.
bool Renderer::isPixelExact(const Material& material, const Quad& worldQuad) const {
    if (!material.texture || material.program) return false;
    const Scope& scope = m_scopes.back();
    const Vec2 textureSize = material.texture->getContentSize().toVec2();
    const auto pixelOf = [&](const Vertex& v) { return (v.position - scope.pixelOrigin).scaled(scope.pixelScale); };
    const auto texelOf = [&](const Vertex& v) { return v.texCoord.scaled(textureSize); };
    const Vertex& first = worldQuad.front();
    // With a scale of 1, a 64 x 64 quad on whole pixels that shows 64 x 64 whole texels passes;
    // with a scale of 2 it covers 128 pixels and fails. Mirroring is allowed, but a quarter turn
    // swaps the axes and fails.
    return std::ranges::all_of(worldQuad, [&](const Vertex& corner) {
        const Vec2 pixels = pixelOf(corner) - pixelOf(first), texels = texelOf(corner) - texelOf(first);
        return isWhole(pixelOf(corner)) && isWhole(texelOf(corner)) && isSameLength(pixels.x, texels.x) &&
               isSameLength(pixels.y, texels.y);
    });
}

bool Renderer::ignoresTransparency(const Material& material) const {
    const auto [src, dst] = material.blend;
    // With alpha 0, `SrcAlpha` multiplies the source by 0, and a premultiplied texture has no
    // colour left to add. On the other side `OneMinusSrcAlpha` becomes 1 and leaves the
    // destination as it was. A custom program may output something else, and a clipping shape may
    // count its transparent pixels, so neither qualifies.
    const bool addsNothing = src == BlendFactor::SrcAlpha || src == BlendFactor::Zero || !material.texture ||
                             material.texture->hasPremultipliedAlpha();
    const bool keepsAll = dst == BlendFactor::OneMinusSrcAlpha || dst == BlendFactor::One;
    return addsNothing && keepsAll && !material.program && !m_scopes.back().shaping;
}

void Renderer::addCustomCommand(std::function<void()> command, float globalZ) {
    if (isPainting()) m_queue->addStep(std::move(command), globalZ);
}

void Renderer::beginGroup(float globalZ) {
    m_queue->beginGroup(globalZ);
}

void Renderer::endGroup() {
    m_queue->endGroup();
}

void Renderer::beginScissor(const Rect& worldRect, float globalZ) {
    // Starts from a copy of the enclosing scope, so painting, shaping and the pixel scale carry
    // over. The narrowed area serves both the culling and the painter's scissor.
    Scope scope = m_scopes.back();
    scope.visibleArea = scope.visibleArea.intersection(worldRect);
    beginScope(
        scope, [this, area = scope.visibleArea] { m_painter->pushScissor(area); }, globalZ);
}

void Renderer::endScissor() {
    endScope();
}

void Renderer::beginMiniature(float globalZ) {
    beginScope(
        m_scopes.back(), [this] { m_painter->pushMiniature(); }, globalZ);
}

void Renderer::drawClipped(const std::function<void()>& drawShape, float alphaThreshold,
                           const std::function<void()>& drawContent, float globalZ) {
    // Captures by reference because it runs before `drawClipped` returns; the step it queues runs
    // later and so copies `pass` and `alphaThreshold`.
    const auto changeStencil = [&](Painter::StencilPass pass) {
        Scope scope = m_scopes.back();
        scope.shaping = true;
        beginScope(scope, [=, this] { m_painter->pushStencilPass(pass, alphaThreshold); });
        drawShape();
        endScope();
    };
    // The scopes inside all have global z 0 and so keep the order given: add the shape, draw the
    // content, remove the shape. `drawShape` is called twice and must draw the same both times, or
    // the stencil won't return to its former values.
    beginGroup(globalZ);
    changeStencil(Painter::StencilPass::Add);
    beginScope(m_scopes.back(), [this] { m_painter->pushStencilTest(); });
    drawContent();
    endScope();
    // Taking the shape off again leaves the stencil as enclosing and later shapes need it.
    changeStencil(Painter::StencilPass::Remove);
    endGroup();
}

void Renderer::beginTarget(RenderTarget* target, float globalZ) {
    // Painting is on whatever the enclosing scope says, which lets targets be drawn outside a
    // frame. A unit of the world is one pixel here. The step holds its own handle, so the target
    // lives until the queue has run.
    const Scope scope{Rect({0, 0}, target->getTexture()->getContentSize()), true};
    beginScope(
        scope, [this, target = RefPtr<RenderTarget>(target)] { m_painter->pushTarget(target); }, globalZ);
}

void Renderer::endTarget() {
    endScope();
}

void Renderer::clear(Color4F color) {
    // The lowest global z puts the clearing ahead of drawing in the same target that has a
    // negative one.
    addCustomCommand([color] { Painter::clear(color); }, std::numeric_limits<float>::lowest());
}

void Renderer::beginScope(Scope scope, std::function<void()> enter, float globalZ) {
    // The group is opened even when nothing is painted, so that `endScope` finds its match.
    m_queue->beginGroup(globalZ, scope.painting ? std::move(enter) : nullptr);
    m_scopes.push_back(scope);
}

void Renderer::endScope() {
    std::function<void()> leave;
    // Asks the scope that is about to be removed, the same one that decided in `beginScope`
    // whether to enter. So each pop in the painter has its push.
    if (isPainting()) leave = [this] { m_painter->pop(); };
    m_queue->endGroup(std::move(leave));
    m_scopes.pop_back();
}

const Mat4& Renderer::getProjection() const {
    return m_painter->getProjection();
}

void Renderer::applyBlendFunc(BlendFunc blend) {
    Painter::setBlendFunc(blend);
}

void Renderer::applyBlendEquation(BlendEquation equation) {
    m_painter->setBlendEquation(equation);
}

void Renderer::countDrawCall() {
    m_painter->countDrawCall();
}

RefPtr<Image> Renderer::readScreen() {
    flush();
    RefPtr<Image> image = makeRef<Image>();
    m_painter->readScreen(*image);
    image->flipVertically();
    const std::span<uint8_t> bytes = image->getData();
    // Pixels have their alpha in the fourth byte, hence 3, 7, 11 and so on. Blending can leave any
    // alpha on the screen, which would make the picture see-through.
    for (size_t alpha = 3; alpha < bytes.size(); alpha += Image::kBytesPerPixel) bytes[alpha] = 255;
    return image;
}

void Renderer::readTarget(const RenderTarget& target, Image& image, bool upright) {
    flush();
    m_painter->readTarget(target, image);
    if (upright) image.flipVertically();
}

}  // namespace engine
