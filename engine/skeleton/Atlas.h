#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {
class Texture;
}

namespace engine::skeletal {

/// One picture file of an atlas.
class AtlasPage {
public:
    explicit AtlasPage(std::string file);
    ~AtlasPage();

    const std::string& getFile() const { return m_file; }

    /// The named texture of the page's file, else the cached picture; null when there is neither.
    /// Fetched on first use, which must be on the engine's thread: that is what keeps parsing free of GL.
    Texture* getTexture() const;

    /// The size that the regions' coordinates refer to: the declared one, else the texture's.
    Size getSize() const;
    void declareSize(Size size) { m_declaredSize = size; }

private:
    std::string m_file;
    Size m_declaredSize;
    mutable RefPtr<Texture> m_texture;
    mutable bool m_fetched = false;
};

/// A picture packed into a page, in pixels.
struct AtlasRegion {
    const AtlasPage* page = nullptr;
    Vec2 position;         ///< Of the top left corner in the page, y downwards.
    Size size;             ///< Upright and trimmed.
    Size originalSize;     ///< Before the transparent border was trimmed.
    Vec2 offset;           ///< Of the trimmed picture's bottom left corner in the original.
    bool rotated = false;  ///< Lies in the page turned a quarter anticlockwise.
};

/// The text file that says where each picture of a skeleton lies.
class Atlas : public Ref {
public:
    /// Null, with the reason in `error`, when the file is missing or malformed. Safe on any thread.
    static RefPtr<Atlas> load(const std::string& file, std::string& error);
    /// The same from text; `folder` is put in front of the page names.
    static RefPtr<Atlas> parse(std::string_view text, const std::string& folder, std::string& error);

    const AtlasRegion* findRegion(std::string_view name) const;

    /// Takes hold of every page's texture now rather than at the first drawing.
    void fetchTextures() const;

private:
    class Parser;

    std::deque<AtlasPage> m_pages;
    std::multimap<std::string, AtlasRegion, std::less<>> m_regions;
};

}  // namespace engine::skeletal
