#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

/// A corner of a triangle. Texture coordinates run from (0, 0), an image's top left, to (1, 1).
struct Vertex {
    Vec2 position;
    Color4B color;
    Vec2 texCoord;
};

/// Four corners: bottom left, bottom right, top left, top right.
using Quad = std::array<Vertex, 4>;

/// An upright quad over `area` that shows the texture coordinates `texArea`, whose origin is their top left.
Quad makeQuad(const Rect& area, const Rect& texArea, Color4B color);

/// A node's colour and opacity as the vertices of a texture with premultiplied or straight alpha need them.
Color4B vertexColor(Color3B color, uint8_t opacity, bool premultiplied = true);

}  // namespace engine
