/*
 * Keeps textures under names and falls back to the texture cache for a name it does not hold.
 */
#include "engine/skeleton/NamedTextures.h"

#include "engine/render/TextureCache.h"

namespace engine::skeletal {

NamedTextures& NamedTextures::instance() {
    // Never deleted, so its textures are not released during static destruction at exit.
    static auto* const registry = new NamedTextures;
    return *registry;
}

Texture* NamedTextures::find(const std::string& name) const {
    const auto entry = m_textures.find(name);
    return entry != m_textures.end() ? entry->second.get() : nullptr;
}

Texture* NamedTextures::findOrLoad(const std::string& name) const {
    Texture* texture = find(name);
    return texture ? texture : TextureCache::instance().addImage(name);
}

}  // namespace engine::skeletal
