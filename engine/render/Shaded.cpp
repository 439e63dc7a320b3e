/*
 * Keeps a node's own program and uniform values and puts them into the materials it draws with.
 */
#include "engine/render/Shaded.h"

#include "engine/render/Program.h"
#include "engine/render/Uniforms.h"

namespace engine {

Shaded::Shaded() = default;
Shaded::~Shaded() = default;

void Shaded::setProgram(Program* program) {
    m_program = program;
}

Program* Shaded::getProgram() const {
    return m_program;
}

Uniforms& Shaded::getUniforms() {
    if (!m_uniforms) m_uniforms = makeRef<Uniforms>();
    return *m_uniforms;
}

Material Shaded::makeMaterial(Texture* texture, BlendFunc blend) const {
    // Without a program the uniforms are left out; with one they may still be null, until
    // `getUniforms` first makes them.
    if (!m_program) return {texture, blend};
    return {texture, blend, m_program, m_uniforms};
}

}  // namespace engine
