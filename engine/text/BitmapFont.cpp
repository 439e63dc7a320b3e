#include "engine/text/BitmapFont.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Split.h"
#include "engine/io/FileUtils.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

/// The rest of the line after " key="; empty when there is no such key.
std::string_view findField(std::string_view line, const std::string& key) {
    const std::string mark = ' ' + key + '=';
    const size_t at = line.find(mark);
    return at == std::string_view::npos ? std::string_view{} : line.substr(at + mark.size());
}

int readNumber(std::string_view line, const std::string& key) {
    const std::string_view field = findField(line, key);
    int number = 0;
    std::from_chars(field.data(), field.data() + field.size(), number);
    return number;
}

std::string_view readQuoted(std::string_view line, const std::string& key) {
    const std::string_view field = findField(line, key);
    return field.starts_with('"') ? field.substr(1, field.find('"', 1) - 1) : std::string_view{};
}

bool isPage(std::string_view line) {
    return line.starts_with("page ");
}

std::string readPageFile(std::string_view line, const std::string& folder) {
    return folder + std::string(readQuoted(line, "file"));
}

}  // namespace

std::unique_ptr<BitmapFont> BitmapFont::load(const std::string& file) {
    const Data bytes = FileUtils::instance().getDataFromFile(file);
    if (bytes.empty() && !FileUtils::instance().isFileExist(file)) return nullptr;
    auto font = std::make_unique<BitmapFont>();
    for (const std::string_view line : splitAt(asText(bytes), '\n')) {
        if (!font->readLine(line, FileUtils::getFolderOf(file))) return nullptr;
    }
    if (font->isComplete()) return font;
    logError("Can't read the bitmap font %s: it lacks a line height, characters or their page", file.c_str());
    return nullptr;
}

std::vector<std::string> BitmapFont::listPageFiles(const std::string& file) {
    const Data bytes = FileUtils::instance().getDataFromFile(file);
    std::vector<std::string> pages;
    for (const std::string_view line : splitAt(asText(bytes), '\n')) {
        if (isPage(line)) pages.push_back(readPageFile(line, FileUtils::getFolderOf(file)));
    }
    return pages;
}

bool BitmapFont::readLine(std::string_view line, const std::string& folder) {
    const auto number = [line](const char* key) { return readNumber(line, key); };
    if (line.starts_with("common ")) {
        m_lineHeight = static_cast<float>(number("lineHeight"));
    } else if (line.starts_with("char ")) {
        m_glyphs[number("id")] = {number("page"),
                                  {number("x"), number("y"), number("width"), number("height")},
                                  {number("xoffset"), number("yoffset")},
                                  static_cast<float>(number("xadvance"))};
    } else if (line.starts_with("kerning ")) {
        m_kernings[{number("first"), number("second")}] = static_cast<float>(number("amount"));
    } else if (isPage(line)) {
        Texture* page = TextureCache::instance().addImage(readPageFile(line, folder));
        m_pages[number("id")] = page;
        return page != nullptr;
    }
    return true;
}

bool BitmapFont::isComplete() const {
    const auto hasPage = [this](const auto& entry) { return m_pages.contains(entry.second.page); };
    return m_lineHeight > 0 && !m_glyphs.empty() && std::ranges::all_of(m_glyphs, hasPage);
}

float BitmapFont::getAdvance(char32_t code) const {
    const auto glyph = m_glyphs.find(code);
    return glyph == m_glyphs.end() ? 0 : glyph->second.advance;
}

float BitmapFont::getKerning(char32_t first, char32_t second) const {
    const auto kerning = m_kernings.find({first, second});
    return kerning == m_kernings.end() ? 0 : kerning->second;
}

TextPicture BitmapFont::render(const TextLayout& layout, const TextStyle& /*style*/) const {
    TextPicture picture;
    for (const auto& [code, pen] : layout.letters) {
        const auto found = m_glyphs.find(code);
        if (found == m_glyphs.end()) continue;
        const Glyph& glyph = found->second;
        Texture* page = m_pages.at(glyph.page);
        const Vec2 corner{pen.x + glyph.offset.x, pen.y - glyph.offset.y - glyph.rect.size.height};
        const auto [width, height] = page->getContentSize();
        const Rect texArea(glyph.rect.minX() / width, glyph.rect.minY() / height, glyph.rect.size.width / width,
                           glyph.rect.size.height / height);
        picture.patches.push_back({page, {corner, glyph.rect.size}, texArea});
    }
    return picture;
}

}  // namespace engine
