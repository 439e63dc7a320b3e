/*
 * Carries out recorded batches in GL. A stack of states holds the target, viewport, projection,
 * scissor and stencil settings; its front is the screen, and each push or pop applies the new top
 * as a whole. Geometry is uploaded once for many batches, and `draw` then picks a program, texture
 * and blending for each and points the attributes at its stretch. Blend equation and buffers lie
 * outside the stack and are not restored by `pop`.
 */
#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <GLES2/gl2.h>

#include "engine/io/Image.h"
#include "engine/render/StandardPrograms.h"

namespace engine {
namespace {

void setEnabled(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

// Null stands for the screen, which is framebuffer 0.
void bindFramebuffer(const RenderTarget* target) {
    glBindFramebuffer(GL_FRAMEBUFFER, target ? target->getFramebuffer() : 0);
}

int roundToPixel(float value) {
    return static_cast<int>(std::lround(value));
}

// While a buffer is bound, GL reads the pointer argument as a byte offset into it.
const void* bufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

// The order sets the priority: an alpha test wins over the miniature program, and that one over
// the choice by tint.
StandardProgram chooseProgram(const Batch& batch, bool testsAlpha, bool miniature) {
    if (testsAlpha) return batch.texture ? StandardProgram::TextureAlphaTest : StandardProgram::ColorAlphaTest;
    if (!batch.texture) return StandardProgram::Color;
    if (miniature) return StandardProgram::Miniature;
    return batch.tinted ? StandardProgram::TextureColor : StandardProgram::Texture;
}

}  // namespace

void Painter::setScreen(const Rect& viewportPixels, const Mat4& projection) {
    // Changes the bottom of the stack even while a target is pushed; the top is then applied
    // again, so drawing into that target goes on undisturbed.
    State& screen = m_states.front();
    screen.viewport = {roundToPixel(viewportPixels.origin.x), roundToPixel(viewportPixels.origin.y),
                       roundToPixel(viewportPixels.size.width), roundToPixel(viewportPixels.size.height)};
    screen.projection = projection;
    applyState();
}

void Painter::clear(Color4F color) {
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Painter::pushTarget(RenderTarget* target) {
    const Texture& texture = *target->getTexture();
    // Starts from a fresh state instead of a copy, so the scissor and stencil settings around it
    // do not reach into the target.
    State state;
    state.target = target;
    state.viewport = {0, 0, texture.getWidth(), texture.getHeight()};
    state.projection = orthographic({{0, 0}, texture.getContentSize()});
    push(state);
}

void Painter::pushScissor(const Rect& worldRect) {
    State state = m_states.back();
    // Measured with the viewport and projection of the current top, before the push. The box
    // replaces an outer one and is not cut down to it.
    state.scissor = toPixels(worldRect);
    push(state);
}

void Painter::pushMiniature() {
    State state = m_states.back();
    state.miniature = true;
    push(state);
}

void Painter::pushStencilPass(StencilPass pass, float alphaThreshold) {
    State state = m_states.back();
    state.stencilPass = pass;
    state.alphaThreshold = alphaThreshold;
    // `Add` at depth 0 raises the shape's pixels from 0 to 1. `Remove`, pushed from that same
    // depth, therefore has to look for 1 in order to lower them to 0 again.
    if (pass == StencilPass::Remove) ++state.stencilDepth;
    push(state);
}

void Painter::pushStencilTest() {
    State state = m_states.back();
    ++state.stencilDepth;
    push(state);
}

void Painter::push(const State& state) {
    m_states.push_back(state);
    applyState();
}

void Painter::pop() {
    m_states.pop_back();
    applyState();
}

void Painter::applyState() const {
    const State& state = m_states.back();
    bindFramebuffer(state.target);
    glViewport(state.viewport.x, state.viewport.y, state.viewport.width, state.viewport.height);
    setEnabled(GL_SCISSOR_TEST, state.scissor.has_value());
    if (const auto& box = state.scissor) glScissor(box->x, box->y, box->width, box->height);
    applyStencil();
}

void Painter::applyStencil() const {
    const State& state = m_states.back();
    const bool shaping = state.stencilPass.has_value();
    // While a shape is being laid down, only the stencil is written and no colour.
    glColorMask(!shaping, !shaping, !shaping, !shaping);
    setEnabled(GL_STENCIL_TEST, shaping || state.stencilDepth > 0);
    // Testing for equality also means that overlapping triangles of a shape count once: after the
    // first has raised a pixel, the second no longer matches it.
    glStencilFunc(GL_EQUAL, state.stencilDepth, 0xFF);
    const GLenum change = state.stencilPass == StencilPass::Add ? GL_INCR : GL_DECR;
    glStencilOp(GL_KEEP, GL_KEEP, shaping ? change : GL_KEEP);
}

Painter::PixelBox Painter::toPixels(const Rect& worldRect) const {
    const State& state = m_states.back();
    const PixelBox& viewport = state.viewport;
    // The projection yields positions from -1 to 1 across the viewport; in one 800 pixels wide, 0
    // becomes pixel 400. Edges are rounded and the size is taken from them, so rectangles that
    // share an edge leave no gap and do not overlap.
    const Rect clip = transformRect(state.projection, worldRect);
    const auto toPixel = [](float position, int length) {
        return roundToPixel((position + 1) / 2 * static_cast<float>(length));
    };
    const int left = toPixel(clip.minX(), viewport.width), right = toPixel(clip.maxX(), viewport.width);
    const int bottom = toPixel(clip.minY(), viewport.height), top = toPixel(clip.maxY(), viewport.height);
    return {viewport.x + left, viewport.y + bottom, right - left, top - bottom};
}

void Painter::uploadGeometry(std::span<const Vertex> vertices, std::span<const uint16_t> indices) {
    // The buffers are created at the first upload, which needs a current GL context, and are
    // refilled by later ones.
    if (m_vertexBuffer == 0) {
        glGenBuffers(1, &m_vertexBuffer);
        glGenBuffers(1, &m_indexBuffer);
    }
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(std::as_bytes(vertices)), vertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(indices)), indices.data(), GL_STREAM_DRAW);
    unbindGeometry();
}

void Painter::draw(const Batch& batch) {
    // Without a program the batch is skipped and not counted as a draw call.
    if (!useProgram(batch)) return;
    if (batch.texture) batch.texture->bind(batch.pixelExact);
    // Opaque pixels can replace what is there only under `Add`; the subtracting equations still
    // need the colour below.
    setBlendFunc(batch.opaque && m_blendEquation == BlendEquation::Add ? kBlendReplace : batch.blend);
    bindGeometry(batch.firstVertex);
    const auto count = static_cast<GLsizei>(batch.indexCount);
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_SHORT, bufferOffset(batch.firstIndex * sizeof(uint16_t)));
    unbindGeometry();
    countDrawCall();
}

bool Painter::useProgram(const Batch& batch) const {
    const State& state = m_states.back();
    const bool testsAlpha = state.alphaThreshold < 1;
    // An alpha test takes the place of the batch's own program, and its uniforms are then left out
    // too.
    const bool custom = batch.program && !testsAlpha;
    Program* program =
        custom ? batch.program.get() : getStandardProgram(chooseProgram(batch, testsAlpha, state.miniature));
    if (!program) return false;
    // Must come before the uniforms, since GL sets those on the program in use.
    program->use(state.projection);
    if (testsAlpha) glUniform1f(program->getUniformLocation("u_threshold"), state.alphaThreshold);
    if (custom && batch.uniforms) batch.uniforms->apply(*program);
    return true;
}

void Painter::bindGeometry(size_t firstVertex) const {
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    // GLES2 draw calls take no base vertex, so the attribute pointers are moved to the batch's
    // first vertex instead. Bytes are normalised, which turns a colour value of 255 into 1.0 in
    // the shader.
    const auto feed = [firstVertex](GLuint attribute, GLint count, GLenum type, size_t offset) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                              bufferOffset(firstVertex * sizeof(Vertex) + offset));
    };
    feed(Program::kPositionAttribute, 2, GL_FLOAT, offsetof(Vertex, position));
    feed(Program::kColorAttribute, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    feed(Program::kTexCoordAttribute, 2, GL_FLOAT, offsetof(Vertex, texCoord));
}

/// Leaves nothing behind that a custom command would have to know about.
void Painter::unbindGeometry() {
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glDisableVertexAttribArray(Program::kPositionAttribute);
    glDisableVertexAttribArray(Program::kColorAttribute);
    glDisableVertexAttribArray(Program::kTexCoordAttribute);
}

void Painter::setBlendFunc(BlendFunc blend) {
    // One and zero copy the source unchanged, so blending can be switched off altogether.
    setEnabled(GL_BLEND, blend != kBlendReplace);
    // Straight alpha must not be multiplied by itself, or what it covers in a target would turn translucent.
    const BlendFactor srcAlpha = blend == kBlendStraight ? BlendFactor::One : blend.src;
    const auto dst = static_cast<GLenum>(blend.dst);
    // Alpha 0.5 over an opaque pixel gives 0.5 + 0.5 = 1 this way; weighted by itself it would
    // give 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(static_cast<GLenum>(blend.src), dst, static_cast<GLenum>(srcAlpha), dst);
}

void Painter::setBlendEquation(BlendEquation equation) {
    // Remembered because `draw` has to know whether an opaque batch may skip blending.
    m_blendEquation = equation;
    glBlendEquation(static_cast<GLenum>(equation));
}

void Painter::readScreen(Image& image) const {
    read(nullptr, m_states.front().viewport, image);
}

void Painter::readTarget(const RenderTarget& target, Image& image) const {
    read(&target, {0, 0, target.getTexture()->getWidth(), target.getTexture()->getHeight()}, image);
}

void Painter::read(const RenderTarget* source, const PixelBox& box, Image& image) const {
    if (!image.init(box.width, box.height)) return;
    image.setPremultiplied(true);
    bindFramebuffer(source);
    // Rows arrive bottom first and are left in that order. At four bytes a pixel they need no
    // padding under GL's default pack alignment.
    glReadPixels(box.x, box.y, box.width, box.height, GL_RGBA, GL_UNSIGNED_BYTE, image.getData().data());
    // Reading had to bind its source, so the target of the current state is bound again for the
    // drawing that follows.
    bindFramebuffer(m_states.back().target);
}

}  // namespace engine
