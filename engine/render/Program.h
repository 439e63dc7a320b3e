#pragma once

#include <string>
#include <string_view>

#include "engine/core/Matrix.h"
#include "engine/core/Ref.h"

namespace engine {

/// A linked pair of shaders.
///
/// The attributes are `a_position`, `a_color` and `a_texCoord`; the standard vertex shader multiplies the position by
/// `u_projection` and passes on `v_color` and `v_texCoord`. Every fragment source is preceded by declarations of those
/// two varyings, of the sampler `u_texture` and of the best float precision.
class Program : public Ref {
public:
    static constexpr unsigned kPositionAttribute = 0;
    static constexpr unsigned kColorAttribute = 1;
    static constexpr unsigned kTexCoordAttribute = 2;

    ~Program() override;

    /// The standard vertex shader with this fragment shader. False, with the compiler's words logged, on an error.
    bool init(std::string_view fragmentSource);
    bool init(std::string_view vertexSource, std::string_view fragmentSource);

    /// -1 when the program has no such uniform.
    int getUniformLocation(const std::string& name) const;
    /// Makes this GL's current program and sets its `u_projection`.
    void use(const Mat4& projection);

private:
    unsigned m_name = 0;
    int m_projectionLocation = -1;
    Mat4 m_projection{0.0f};
};

}  // namespace engine
