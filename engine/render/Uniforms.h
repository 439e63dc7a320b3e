#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Matrix.h"
#include "engine/render/Texture.h"

namespace engine {

class Program;

/// The values that one node gives to the uniforms of a program that it may share with others.
class Uniforms : public Ref {
public:
    using Setting = std::variant<float, Vec2, Vec3, RefPtr<Texture>>;

    bool init() { return true; }

    void set(const std::string& name, Setting value);
    /// Sends the values to the program, which is in use. Textures take the units from 1 on.
    void apply(const Program& program) const;

private:
    std::vector<std::pair<std::string, Setting>> m_settings;
};

}  // namespace engine
