#include "engine/render/TextureCache.h"

#include <mutex>
#include <unordered_map>

#include "engine/io/FileUtils.h"
#include "engine/io/Image.h"
#include "engine/render/ImageLoader.h"

namespace engine {
namespace {

/// A file is kept under its full path, whatever name it is asked for by.
std::string keyFor(const std::string& name) {
    const std::string path = FileUtils::instance().fullPathForFilename(name);
    return path.empty() ? name : path;
}

}  // namespace

struct TextureCache::State {
    struct Request {
        LoadedCallback onLoaded;
        FailedCallback onFailed;
    };

    std::mutex mutex;
    std::unordered_map<std::string, RefPtr<Texture>> textures;
    /// By file name. Only the engine's thread touches these, so that what the callbacks hold is released there.
    std::unordered_map<std::string, std::vector<Request>> requests;
};

TextureCache& TextureCache::instance() {
    // Never destroyed: GL may be gone by the time the process ends.
    static auto& cache = *new TextureCache;
    return cache;
}

TextureCache::TextureCache() : m_state(std::make_unique<State>()) {}

RefPtr<Texture> TextureCache::load(const std::string& file, bool premultiply) {
    const std::string key = keyFor(file);
    if (RefPtr<Texture> known = find(key)) return known;
    const RefPtr<Image> image = makeRef<Image>(file);
    if (!image) return nullptr;
    image->convertAlpha(premultiply);
    const RefPtr<Texture> texture = makeRef<Texture>(std::move(*image));
    // Another thread may have loaded the same file meanwhile; the first one counts.
    const std::scoped_lock lock(m_state->mutex);
    return m_state->textures.try_emplace(key, texture).first->second;
}

Texture* TextureCache::addImage(const Image& image, const std::string& key) {
    const RefPtr<Texture> texture = makeRef<Texture>(image);
    if (!texture) return nullptr;
    const std::scoped_lock lock(m_state->mutex);
    return m_state->textures[key] = texture;
}

void TextureCache::addImageAsync(const std::string& file, LoadedCallback onLoaded, FailedCallback onFailed) {
    // A file that is on its way is answered in its turn, however fast the loader has been.
    if (Texture* known = m_state->requests.contains(file) ? nullptr : getTextureForKey(file)) {
        if (onLoaded) onLoaded(known);
        return;
    }
    auto& waiting = m_state->requests[file];
    waiting.push_back({std::move(onLoaded), std::move(onFailed)});
    if (waiting.size() > 1) return;
    ImageLoader::instance().enqueue(
        [this, file] { return [this, file, texture = load(file, true)] { answerRequests(file, texture); }; });
}

void TextureCache::answerRequests(const std::string& file, Texture* texture) {
    if (texture) texture->bind();  // Sends the pixels now, rather than in the first frame that shows them.
    const auto answered = m_state->requests.extract(file);
    for (const auto& [onLoaded, onFailed] : answered.mapped()) {
        if (texture && onLoaded) onLoaded(texture);
        if (!texture && onFailed) onFailed();
    }
}

Texture* TextureCache::getTextureForKey(const std::string& key) const {
    return find(keyFor(key));
}

RefPtr<Texture> TextureCache::find(const std::string& key) const {
    const std::scoped_lock lock(m_state->mutex);
    const auto entry = m_state->textures.find(key);
    return entry == m_state->textures.end() ? nullptr : entry->second;
}

void TextureCache::removeTexture(const Texture* texture) {
    const std::scoped_lock lock(m_state->mutex);
    std::erase_if(m_state->textures, [texture](const auto& entry) { return entry.second == texture; });
}

void TextureCache::removeTextureForKey(const std::string& key) {
    removeTexture(getTextureForKey(key));
}

void TextureCache::removeUnusedTextures() {
    const std::scoped_lock lock(m_state->mutex);
    std::erase_if(m_state->textures, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

}  // namespace engine
