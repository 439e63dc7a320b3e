#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/text/Font.h"

namespace engine {

/// Letters that are pictures on one or more pages, described by a text file (".fnt"). It skips those that it lacks.
class BitmapFont : public Font {
public:
    /// Null, with a log line, when the description or a page can't be read.
    static std::unique_ptr<BitmapFont> load(const std::string& file);
    /// The pictures that `load` will ask for. Safe on any thread.
    static std::vector<std::string> listPageFiles(const std::string& file);

    float getLineHeight() const override { return m_lineHeight; }
    float getAdvance(char32_t code) const override;
    float getKerning(char32_t first, char32_t second) const override;
    TextPicture render(const TextLayout& layout, const TextStyle& style) const override;

private:
    struct Glyph {
        int page;
        /// In pixels from the page's top left.
        Rect rect;
        /// From the pen to the picture's top left, y downwards.
        Vec2 offset;
        float advance;
    };

    bool readLine(std::string_view line, const std::string& folder);
    bool isComplete() const;

    float m_lineHeight = 0;
    std::map<int, RefPtr<Texture>> m_pages;
    std::map<char32_t, Glyph> m_glyphs;
    std::map<std::pair<char32_t, char32_t>, float> m_kernings;
};

}  // namespace engine
