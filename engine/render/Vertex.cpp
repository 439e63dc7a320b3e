/*
 * Builds the corners and colours of textured quads.
 */
#include "engine/render/Vertex.h"

namespace engine {

Quad makeQuad(const Rect& area, const Rect& texArea, Color4B color) {
    // Positions grow upwards but texture coordinates downwards, so the bottom corners take the
    // largest texture y.
    return {{{{area.minX(), area.minY()}, color, {texArea.minX(), texArea.maxY()}},
             {{area.maxX(), area.minY()}, color, {texArea.maxX(), texArea.maxY()}},
             {{area.minX(), area.maxY()}, color, {texArea.minX(), texArea.minY()}},
             {{area.maxX(), area.maxY()}, color, {texArea.maxX(), texArea.minY()}}}};
}

Color4B vertexColor(Color3B color, uint8_t opacity, bool premultiplied) {
    const int weight = premultiplied ? opacity : 255;
    // Adding 127 rounds to the nearest: channel 201 at opacity 128 gives (25728 + 127) / 255 =
    // 101, where plain division would give 100.
    const auto weigh = [weight](uint8_t channel) { return static_cast<uint8_t>((channel * weight + 127) / 255); };
    return {weigh(color.r), weigh(color.g), weigh(color.b), opacity};
}

}  // namespace engine
