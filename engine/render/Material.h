#pragma once

#include "engine/render/BlendFunc.h"

namespace engine {

class Program;
class Texture;
class Uniforms;

/// What triangles are painted with. Neighbours of equal material share a draw call.
struct Material {
    /// Null paints the vertex colours alone.
    Texture* texture = nullptr;
    BlendFunc blend = kBlendPremultiplied;
    /// Null is the standard program: the texture times the vertex colour.
    Program* program = nullptr;
    Uniforms* uniforms = nullptr;

    bool operator==(const Material&) const = default;
};

}  // namespace engine
