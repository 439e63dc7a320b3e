/*
 * Keeps a node's uniform values in a list by name and replays them into a program before drawing.
 * Each entry is a variant, and visiting it picks the GL call that fits its type. Textures are
 * numbered afresh on every replay, in the order in which their names were first set.
 */
#include "engine/render/Uniforms.h"

#include <algorithm>

#include <GLES2/gl2.h>

#include "engine/render/Program.h"

namespace engine {
namespace {

/// Sends one setting to one location.
struct Sender {
    void operator()(float value) const { glUniform1f(location, value); }
    void operator()(Vec2 value) const { glUniform2f(location, value.x, value.y); }
    void operator()(const Vec3& value) const { glUniform3f(location, value.x, value.y, value.z); }

    void operator()(const RefPtr<Texture>& texture) const {
        // Incremented before use, so the first texture gets unit 1 and unit 0 stays free.
        glUniform1i(location, ++lastTextureUnit);
        glActiveTexture(GL_TEXTURE0 + lastTextureUnit);
        if (texture) {
            texture->bind();
        } else {
            glBindTexture(GL_TEXTURE_2D, 0);
        }
        // Later binds go to the active unit, so it is set back to 0.
        glActiveTexture(GL_TEXTURE0);
    }

    GLint location;
    // A reference, because a new sender is made for each setting while the count must run on.
    GLint& lastTextureUnit;
};

}  // namespace

void Uniforms::set(const std::string& name, Setting value) {
    const auto known = std::ranges::find(m_settings, name, &std::pair<std::string, Setting>::first);
    if (known != m_settings.end()) {
        known->second = std::move(value);
    } else {
        m_settings.emplace_back(name, std::move(value));
    }
}

void Uniforms::apply(const Program& program) const {
    GLint lastTextureUnit = 0;
    for (const auto& [name, value] : m_settings) {
        std::visit(Sender{program.getUniformLocation(name), lastTextureUnit}, value);
    }
}

}  // namespace engine
