#pragma once

#include <map>
#include <string>

#include "engine/render/Texture.h"

namespace engine::skeletal {

/// Textures that an atlas may name as its pages in place of a file. For the engine's thread only.
class NamedTextures {
public:
    static NamedTextures& instance();

    void add(const std::string& name, Texture* texture) { m_textures[name] = texture; }
    void remove(const std::string& name) { m_textures.erase(name); }
    Texture* find(const std::string& name) const;
    /// The texture registered under the name, else that of the picture file; null when there is neither.
    Texture* findOrLoad(const std::string& name) const;

private:
    std::map<std::string, RefPtr<Texture>> m_textures;
};

}  // namespace engine::skeletal
