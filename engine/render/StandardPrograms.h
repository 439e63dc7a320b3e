#pragma once

#include <string_view>

namespace engine {

class Program;

/// The programs that the engine itself draws with.
enum class StandardProgram {
    /// The vertex colour.
    Color,
    /// The texture alone, which is cheaper when the vertices are white.
    Texture,
    TextureColor,
    /// These two drop the pixels whose alpha is not above `u_threshold`.
    ColorAlphaTest,
    TextureAlphaTest,
    /// The brightness of the texture times the vertex colour.
    Gray,
    /// `TextureColor` from four samples spread over the pixel.
    Miniature,
};

/// Compiled at its first use and then kept. Null only without a GL context.
Program* getStandardProgram(StandardProgram which);

/// The fragment shader that it is made from.
std::string_view getStandardSource(StandardProgram which);

}  // namespace engine
