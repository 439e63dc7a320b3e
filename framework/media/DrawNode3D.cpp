/*
 * Gathers line vertices in a list on the CPU side and paints them as separate segments from a GL
 * buffer. Adding and clearing only edit the list and raise m_dirty; the upload waits for
 * bindBuffer, which skips it while nothing has changed. draw3D merely queues a command, so the
 * lines painted are those in the list when the command runs. The buffer can be dropped between
 * draws, as the list can fill a new one.
 */
#include "framework/media/DrawNode3D.h"

#include <GLES2/gl2.h>

#include "engine/input/EventDispatcher.h"
#include "engine/render/Program.h"
#include "engine/render/Renderer.h"
#include "engine/render/StandardPrograms.h"

namespace hollimo {

// The vertices are uploaded as raw memory, so position and colour must pack into 12 + 4 bytes
// without padding.
static_assert(sizeof(DrawNode3D::LineVertex) == 16);

DrawNode3D::~DrawNode3D() {
    dropBuffer();
}

bool DrawNode3D::init() {
    constexpr size_t kFirstCapacity = 512;
    ensureCapacity(kFirstCapacity);
    // The graphics card may have forgotten the buffer while the app was away.
    EventDispatcher::instance().addCustomListener(
        "event_come_to_foreground", [this](const CustomEvent&) { dropBuffer(); }, this);
    return true;
}

void DrawNode3D::drawLine(Vec3 from, Vec3 to, Color4F color) {
    ensureCapacity(2);
    m_vertices.push_back({from, toColor4B(color)});
    m_vertices.push_back({to, toColor4B(color)});
    m_dirty = true;
}

void DrawNode3D::drawCube(const std::array<Vec3, 8>& corners, Color4F color) {
    // Two rings of four edges, then the four that join them, whose corner numbers add up to 7.
    // That makes 24 vertices a cube.
    constexpr std::pair<int, int> kEdges[] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                                              {6, 7}, {7, 4}, {0, 7}, {1, 6}, {2, 5}, {3, 4}};
    for (const auto& [from, to] : kEdges) drawLine(corners[from], corners[to], color);
}

void DrawNode3D::clear() {
    m_vertices.clear();
    m_dirty = true;
}

void DrawNode3D::ensureCapacity(size_t count) {
    // Growing by at least the present capacity keeps repeated small requests from reallocating
    // each time. At a full 512, asking for 2 more reserves 1024, and asking for 2000 reserves
    // 2512.
    if (m_vertices.size() + count > getCapacity()) m_vertices.reserve(getCapacity() + std::max(getCapacity(), count));
}

void DrawNode3D::draw3D(Renderer& renderer, const Mat4& toScreen) {
    // The command runs later, so it holds a reference to the node and its own copy of the matrix.
    renderer.addCustomCommand([self = RefPtr(this), &renderer, toScreen] { self->onDraw(renderer, toScreen); },
                              getGlobalZOrder());
}

void DrawNode3D::onDraw(Renderer& renderer, const Mat4& toScreen) {
    Program* program = getStandardProgram(StandardProgram::Color);
    if (!program || m_vertices.empty()) return;
    program->use(renderer.getProjection() * toScreen);
    renderer.applyBlendFunc(m_blend);
    bindBuffer();

    const auto count = static_cast<GLsizei>(m_vertices.size());
    glEnable(GL_DEPTH_TEST);
    glDrawArrays(GL_LINES, 0, count);
    glDisable(GL_DEPTH_TEST);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    renderer.countDrawCall();
}

void DrawNode3D::bindBuffer() {
    if (m_buffer == 0) glGenBuffers(1, &m_buffer);
    glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
    if (std::exchange(m_dirty, false)) {
        glBufferData(GL_ARRAY_BUFFER, std::ssize(std::as_bytes(getVertices())), m_vertices.data(), GL_STREAM_DRAW);
    }
    glEnableVertexAttribArray(Program::kPositionAttribute);
    glEnableVertexAttribArray(Program::kColorAttribute);
    glDisableVertexAttribArray(Program::kTexCoordAttribute);
    glVertexAttribPointer(Program::kPositionAttribute, 3, GL_FLOAT, GL_FALSE, sizeof(LineVertex), nullptr);
    // With a buffer bound, the last argument is an offset into it. GL_TRUE scales the bytes from 0
    // to 255 down to 0 to 1.
    glVertexAttribPointer(Program::kColorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(LineVertex),
                          reinterpret_cast<const void*>(offsetof(LineVertex, color)));
}

void DrawNode3D::dropBuffer() {
    if (m_buffer != 0) glDeleteBuffers(1, &m_buffer);
    m_buffer = 0;
    // A new buffer starts out empty, so the next bindBuffer has to upload even if the lines are
    // unchanged.
    m_dirty = true;
}

}  // namespace hollimo
