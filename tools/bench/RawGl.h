#pragma once

#include <span>
#include <vector>

#include "engine/io/Image.h"
#include "engine/render/Program.h"
#include "engine/render/Texture.h"
#include "engine/render/Vertex.h"

namespace host {

/// The yardstick: blended quads of one picture in one plain GL draw call, without scene graph or renderer.
class RawGl {
public:
    explicit RawGl(const engine::Image& picture);

    /// Clears the screen, paints the picture over each of the areas, and waits until that is done.
    void drawFrame(std::span<const engine::Rect> areas);
    /// The same with full-screen layers.
    void drawLayers(int count);

    /// A picture of which every pixel has to be blended.
    static engine::RefPtr<engine::Image> makeTranslucentPicture(engine::Size size);

private:
    engine::RefPtr<engine::Texture> m_texture;
    engine::RefPtr<engine::Program> m_program;
    std::vector<engine::Vertex> m_vertices;
};

}  // namespace host
