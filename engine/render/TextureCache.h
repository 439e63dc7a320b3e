#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

/// Keeps one texture for each picture file, and loads files in the background.
class TextureCache {
public:
    using LoadedCallback = std::function<void(Texture*)>;
    using FailedCallback = std::function<void()>;

    static TextureCache& instance();

    /// The file's texture, loaded if need be; null, with a log line, when it can't be read. `premultiply` counts only
    /// when the file is loaded by this call.
    Texture* addImage(const std::string& file, bool premultiply = true) { return load(file, premultiply); }
    /// The same for other threads, which must hold the texture before the engine's thread can drop it as unused.
    RefPtr<Texture> load(const std::string& file, bool premultiply = true);
    /// Makes a texture of the image and keeps it under `key`, in place of any other.
    Texture* addImage(const Image& image, const std::string& key);
    /// Loads the file on the loader thread. Exactly one of the callbacks runs, on the engine's thread: at once when the
    /// texture is already here, else in a later frame.
    void addImageAsync(const std::string& file, LoadedCallback onLoaded, FailedCallback onFailed = {});

    /// The texture kept for a file or key, or null. Safe on any thread.
    Texture* getTextureForKey(const std::string& key) const;

    void removeTexture(const Texture* texture);
    void removeTextureForKey(const std::string& key);
    /// Drops the textures that nothing else holds.
    void removeUnusedTextures();

private:
    struct State;

    TextureCache();
    RefPtr<Texture> find(const std::string& key) const;
    void answerRequests(const std::string& file, Texture* texture);

    std::unique_ptr<State> m_state;
};

}  // namespace engine
