/*
 * Draws a rectangle the size of the layer, with a colour for each corner. The corner colours come
 * from a virtual method, so a subclass can vary them without drawing anything itself.
 */
#include "engine/scene/ColorLayer.h"

#include "engine/render/Renderer.h"

namespace engine {

bool ColorLayer::init(Color4B color) {
    setColor(color.rgb());
    setOpacity(color.a);
    return true;
}

bool ColorLayer::init(Color4B color, Size size) {
    setContentSize(size);
    return init(color);
}

std::array<Color4B, 4> ColorLayer::getCornerColors() const {
    const Color4B color = withAlpha(getDisplayedColor(), getDisplayedOpacity());
    return {color, color, color, color};
}

void ColorLayer::draw(Renderer& renderer, const Mat4& toWorld) {
    // Texture area and colour stay empty: no texture is used, and the loop below fills in the
    // colours, in the quad's own corner order.
    Quad quad = makeQuad(Rect({0, 0}, getContentSize()), {}, {});
    const std::array<Color4B, 4> colors = getCornerColors();
    for (size_t corner = 0; corner < quad.size(); ++corner) quad[corner].color = colors[corner];
    renderer.drawQuad({.blend = m_blend}, quad, toWorld, getGlobalZOrder());
}

}  // namespace engine
