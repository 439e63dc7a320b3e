/*
 * Draws textured, blended quads with plain GL, as the measure that engine frames are held against.
 * A frame gathers the vertices of all areas in m_vertices, sets the GL state and issues one draw
 * call. It needs a current GL context from the constructor on.
 */
#include "tools/bench/RawGl.h"

#include <GLES2/gl2.h>

#include "tools/bench/Comparison.h"

using namespace engine;

namespace host {

RawGl::RawGl(const Image& picture)
    : m_texture(makeRef<Texture>(picture)),
      m_program(makeRef<Program>("void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * v_color; }")) {}

void RawGl::drawFrame(std::span<const Rect> areas) {
    // Clearing keeps the capacity, so later frames with as many areas do not allocate.
    m_vertices.clear();
    for (const Rect& area : areas) {
        const Quad quad = makeQuad(area, {0, 0, 1, 1}, withAlpha(kWhite));
        // Two triangles, 0-1-2 and 3-2-1, share the edge between corners 1 and 2. An area takes
        // six vertices, so 2,000 areas make 12,000.
        m_vertices.insert(m_vertices.end(), {quad[0], quad[1], quad[2], quad[3], quad[2], quad[1]});
    }
    const auto feed = [](GLuint attribute, GLint count, GLenum type, const void* first) {
        glEnableVertexAttribArray(attribute);
        // Only the colour bytes are normalized, so that 255 reaches the shader as 1.0. The floats
        // pass unchanged.
        glVertexAttribPointer(attribute, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex), first);
    };

    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    // This blending expects colours that are already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    m_program->use(orthographic({{0, 0}, kBenchScreen}));
    m_texture->bind();
    // GL gets pointers into m_vertices and reads them at the draw call, so the vector must not
    // change in between. There has to be at least one area, as front() needs an element.
    feed(Program::kPositionAttribute, 2, GL_FLOAT, &m_vertices.front().position);
    feed(Program::kColorAttribute, 4, GL_UNSIGNED_BYTE, &m_vertices.front().color);
    feed(Program::kTexCoordAttribute, 2, GL_FLOAT, &m_vertices.front().texCoord);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m_vertices.size()));
    // Without this the clock would stop when the commands are queued and not when they are done.
    glFinish();
}

void RawGl::drawLayers(int count) {
    drawFrame(std::vector<Rect>(count, Rect({0, 0}, kBenchScreen)));
}

RefPtr<Image> RawGl::makeTranslucentPicture(Size size) {
    RefPtr<Image> picture =
        makeRef<Image>(static_cast<int>(size.width), static_cast<int>(size.height), Color4B{250, 160, 60, 200});
    picture->convertAlpha(true);
    return picture;
}

}  // namespace host
