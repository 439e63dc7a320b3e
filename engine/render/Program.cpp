/*
 * Builds GL programs from shader source and makes them current for drawing. Both sources are
 * compiled and attached to a new program, the attribute locations are fixed, and linking comes
 * last, because the link is what puts those locations into effect. After that `use` selects the
 * program and uploads the projection when it has changed. All of it needs a current GL context,
 * the destructor included.
 */
#include "engine/render/Program.h"

#include <array>

#include <GLES2/gl2.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr std::string_view kStandardVertexSource = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_projection;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
    gl_Position = u_projection * a_position;
    v_color = a_color;
    v_texCoord = a_texCoord;
})";

// Medium precision can't address every pixel of a large texture, and software rasterisers pay for converting to it.
constexpr std::string_view kFragmentPrelude = R"(
#ifdef GL_OES_standard_derivatives
#extension GL_OES_standard_derivatives : enable
#endif
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
precision highp sampler2D;
#else
precision mediump float;
#endif
varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
#line 1
)";

using InfoLog = std::array<char, 1024>;

bool attachShader(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) {
        glAttachShader(program, shader);
    } else {
        InfoLog log{};
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        logError("Can't compile a shader: %s", log.data());
    }
    // GL only marks an attached shader for deletion and frees it along with the program; one that
    // failed to compile goes at once.
    glDeleteShader(shader);
    return compiled;
}

bool link(GLuint program) {
    // Without these calls the linker would pick locations of its own, and vertex data set up by
    // the constants in `Program` would reach the wrong attributes.
    glBindAttribLocation(program, Program::kPositionAttribute, "a_position");
    glBindAttribLocation(program, Program::kColorAttribute, "a_color");
    glBindAttribLocation(program, Program::kTexCoordAttribute, "a_texCoord");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return true;
    InfoLog log{};
    glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    logError("Can't link a program: %s", log.data());
    return false;
}

}  // namespace

Program::~Program() {
    if (m_name != 0) glDeleteProgram(m_name);
}

bool Program::init(std::string_view fragmentSource) {
    return init(kStandardVertexSource, fragmentSource);
}

bool Program::init(std::string_view vertexSource, std::string_view fragmentSource) {
    m_name = glCreateProgram();
    // The first failure skips the remaining steps. The program's name stays in `m_name`, so the
    // destructor still frees it.
    if (!attachShader(m_name, GL_VERTEX_SHADER, std::string(vertexSource)) ||
        !attachShader(m_name, GL_FRAGMENT_SHADER, std::string(kFragmentPrelude).append(fragmentSource)) ||
        !link(m_name)) {
        return false;
    }
    // A vertex shader without `u_projection` gives -1 here, and GL silently ignores uploads to
    // that location.
    m_projectionLocation = getUniformLocation("u_projection");
    return true;
}

int Program::getUniformLocation(const std::string& name) const {
    return glGetUniformLocation(m_name, name.c_str());
}

void Program::use(const Mat4& projection) {
    glUseProgram(m_name);
    // Uniform values belong to the program and survive a switch to another one, so an equal matrix
    // needs no upload. The zeros that `m_projection` starts with match what GL gives a uniform on
    // linking.
    if (projection == m_projection) return;
    m_projection = projection;
    glUniformMatrix4fv(m_projectionLocation, 1, GL_FALSE, &projection[0][0]);
}

}  // namespace engine
