#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Material.h"

namespace engine {

/// Mix-in of the nodes whose program can be replaced, for instance by one that draws them grey.
class Shaded {
public:
    Shaded();
    virtual ~Shaded();

    /// Null brings the standard program back.
    void setProgram(Program* program);
    Program* getProgram() const;
    /// This node's values for the program's uniforms.
    Uniforms& getUniforms();

protected:
    /// The material for drawing a texture through this node's program.
    Material makeMaterial(Texture* texture, BlendFunc blend) const;

private:
    RefPtr<Program> m_program;
    RefPtr<Uniforms> m_uniforms;
};

}  // namespace engine
