/*
 * Holds the source text of the built-in fragment shaders and hands out the programs made from
 * them. The enum's value is the index into both the table of sources and the table of programs,
 * which takes its length from the first. A program is built from its source on the first request,
 * so that request has to come once GL is there to compile it.
 */
#include "engine/render/StandardPrograms.h"

#include <array>

#include "engine/render/Program.h"

namespace engine {
namespace {

/// In the order of `StandardProgram`.
constexpr auto kSources = std::to_array<std::string_view>({
    "void main() { gl_FragColor = v_color; }",
    "void main() { gl_FragColor = texture2D(u_texture, v_texCoord); }",
    "void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * v_color; }",
    R"(uniform float u_threshold;
       void main() {
           if (v_color.a <= u_threshold) discard;
           gl_FragColor = v_color;
       })",
    R"(uniform float u_threshold;
       void main() {
           gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
           if (gl_FragColor.a <= u_threshold) discard;
       })",
    R"(void main() {
           vec4 color = texture2D(u_texture, v_texCoord) * v_color;
           gl_FragColor = vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a);
       })",
    // Mipmaps would do, but cost a third more memory and, without a GPU, a visible pause.
    R"(void main() {
       #ifdef GL_OES_standard_derivatives
           vec2 across = dFdx(v_texCoord) * 0.25, up = dFdy(v_texCoord) * 0.25;
       #else
           vec2 across = vec2(0.0), up = vec2(0.0);
       #endif
           vec4 sum = texture2D(u_texture, v_texCoord - across - up) + texture2D(u_texture, v_texCoord + across - up) +
                      texture2D(u_texture, v_texCoord - across + up) + texture2D(u_texture, v_texCoord + across + up);
           gl_FragColor = sum * 0.25 * v_color;
       })",
});

}  // namespace

Program* getStandardProgram(StandardProgram which) {
    // Never destroyed: GL may be gone by the time the process ends.
    static auto& programs = *new std::array<RefPtr<Program>, kSources.size()>;
    RefPtr<Program>& program = programs[static_cast<size_t>(which)];
    // A build that yields null leaves the slot empty, so the next call tries again instead of
    // remembering the failure.
    if (!program) program = makeRef<Program>(getStandardSource(which));
    return program;
}

std::string_view getStandardSource(StandardProgram which) {
    // The value itself is the index, so a new enumerator needs its source at the same position in
    // the table.
    return kSources[static_cast<size_t>(which)];
}

}  // namespace engine
