#pragma once

#include <cstddef>

#include "engine/render/Program.h"
#include "engine/render/Uniforms.h"

namespace engine {

/// Triangles that one draw call paints: a material, which it keeps alive, and a stretch of the queue's geometry.
struct Batch {
    RefPtr<Texture> texture;
    RefPtr<Program> program;
    RefPtr<Uniforms> uniforms;
    BlendFunc blend;
    /// Every pixel hides what is under it, so that blending can be spared.
    bool opaque = false;
    /// Some vertex is not white.
    bool tinted = false;
    /// Each pixel of the texture lands on one pixel, so that filtering can be spared.
    bool pixelExact = true;

    size_t firstVertex = 0;
    /// The indices count from `firstVertex`.
    size_t firstIndex = 0;
    size_t indexCount = 0;
};

}  // namespace engine
