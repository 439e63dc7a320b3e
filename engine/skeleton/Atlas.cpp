/*
 * Turns the text of an atlas into pages and regions, and finds regions by name. `load` reads the
 * file and hands the text to `parse`, which feeds it line by line to the parser. That remembers
 * the page and the region it is in, so the order of the lines carries the meaning. Textures stay
 * out of parsing: a page looks its own up when first asked and keeps the answer.
 */
#include "engine/skeleton/Atlas.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "engine/core/Missing.h"
#include "engine/io/FileUtils.h"
#include "engine/skeleton/NamedTextures.h"

namespace engine::skeletal {
namespace {

std::string_view trimmed(std::string_view text) {
    // The carriage return is there for files with Windows line endings.
    constexpr std::string_view kSpace = " \t\r";
    const size_t first = text.find_first_not_of(kSpace);
    return first == text.npos ? std::string_view{} : text.substr(first, text.find_last_not_of(kSpace) + 1 - first);
}

/// Takes what comes before the separator, and the separator, off the text.
std::string_view takeUntil(std::string_view& text, char separator) {
    const std::string_view taken = text.substr(0, text.find(separator));
    // With no separator left the whole text is taken, and the `min` keeps the cut from running
    // past its end.
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return trimmed(taken);
}

std::optional<float> parsePixels(std::string_view text) {
    constexpr float kMaxPixels = 65536;
    float value = 0;
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text, so "12px" fails, as does an empty text; NaN fails the
    // comparison.
    const bool valid = status == std::errc{} && end == text.data() + text.size() && std::abs(value) <= kMaxPixels;
    return valid ? std::optional(value) : std::nullopt;
}

/// Reads "1, 2" into a point or a size.
template <class Pair>
bool parsePair(std::string_view text, Pair& pair) {
    const auto first = parsePixels(takeUntil(text, ','));
    // A third number stays in this part and makes it fail: "1, 2, 3" leaves "2, 3".
    const auto second = parsePixels(trimmed(text));
    if (first && second) {
        pair = {*first, *second};
    }
    return first && second;
}

// Tells properties from region names that hold a colon: "ui:button" is a name, as "ui" is not in
// the list.
bool isProperty(std::string_view key) {
    constexpr std::string_view kKeys[] = {"size", "format", "filter", "repeat", "rotate", "xy",
                                          "orig", "offset", "index",  "split",  "pad"};
    return std::ranges::find(kKeys, key) != std::end(kKeys);
}

}  // namespace

AtlasPage::AtlasPage(std::string file) : m_file(std::move(file)) {}

// Defined here because the header only declares `Texture`, which the `RefPtr` needs in full to
// release it.
AtlasPage::~AtlasPage() = default;

Texture* AtlasPage::getTexture() const {
    // The flag is kept apart from the pointer so that a picture that was not found is not looked
    // for again.
    if (!m_fetched) {
        m_texture = NamedTextures::instance().findOrLoad(m_file);
        m_fetched = true;
    }
    return m_texture;
}

Size AtlasPage::getSize() const {
    return m_declaredSize.isEmpty() && getTexture() ? getTexture()->getContentSize() : m_declaredSize;
}

/// A page is its file name and its properties, then each region's name and properties; an empty line ends it.
class Atlas::Parser {
public:
    Parser(Atlas& atlas, const std::string& folder) : m_atlas(atlas), m_folder(folder) {}

    bool readLine(std::string_view line) {
        std::string_view value = line;
        const std::string_view key = takeUntil(value, ':');
        if (line.empty()) {
            m_page = nullptr;
            m_region = nullptr;
        } else if (!m_page) {
            // The deque keeps earlier pages in place as it grows, which the regions' page pointers
            // rely on.
            m_page = &m_atlas.m_pages.emplace_back(m_folder + std::string(line));
        } else if (key == line || !isProperty(key)) {
            beginRegion(line);
        } else {
            return m_region ? readRegionProperty(key, trimmed(value)) : readPageProperty(key, value);
        }
        return true;
    }

private:
    void beginRegion(std::string_view name) {
        m_region = &m_atlas.m_regions.emplace(name, AtlasRegion{})->second;
        m_region->page = m_page;
    }

    bool readPageProperty(std::string_view key, std::string_view value) {
        Size size;
        if (key != "size") {
            return true;
        }
        const bool valid = parsePair(value, size);
        m_page->declareSize(size);
        return valid;
    }

    bool readRegionProperty(std::string_view key, std::string_view value) {
        if (key == "rotate") {
            m_region->rotated = value == "true";
        } else if (key == "xy") {
            return parsePair(value, m_region->position);
        } else if (key == "size") {
            // Zero passes, but a negative width or height fails the whole atlas.
            return parsePair(value, m_region->size) && m_region->size.width >= 0 && m_region->size.height >= 0;
        } else if (key == "orig") {
            return parsePair(value, m_region->originalSize);
        } else if (key == "offset") {
            return parsePair(value, m_region->offset);
        }
        return true;
    }

    Atlas& m_atlas;
    const std::string& m_folder;
    AtlasPage* m_page = nullptr;
    AtlasRegion* m_region = nullptr;
};

RefPtr<Atlas> Atlas::load(const std::string& file, std::string& error) {
    if (!FileUtils::instance().isFileExist(file)) {
        reportMissing(file);
        error = "no such atlas";
        return nullptr;
    }
    return parse(asText(FileUtils::instance().getDataFromFile(file)), FileUtils::getFolderOf(file), error);
}

RefPtr<Atlas> Atlas::parse(std::string_view text, const std::string& folder, std::string& error) {
    auto atlas = makeRef<Atlas>();
    Parser parser(*atlas, folder);
    for (int line = 1; !text.empty(); ++line) {
        if (!parser.readLine(takeUntil(text, '\n'))) {
            error = "bad numbers in line " + std::to_string(line) + " of the atlas";
            return nullptr;
        }
    }
    // Waits for the last line, since a region's "orig" may come after its "size"; without one the
    // picture counts as untrimmed.
    for (auto& [name, region] : atlas->m_regions) {
        if (region.originalSize == Size{}) {
            region.originalSize = region.size;
        }
    }
    return atlas;
}

const AtlasRegion* Atlas::findRegion(std::string_view name) const {
    // Names may repeat. `lower_bound` gives the first in the file, where `find` could give any of
    // them.
    const auto entry = m_regions.lower_bound(name);
    return entry != m_regions.end() && entry->first == name ? &entry->second : nullptr;
}

void Atlas::fetchTextures() const {
    for (const AtlasPage& page : m_pages) {
        // Called for its effect: the page keeps what it fetched.
        page.getTexture();
    }
}

}  // namespace engine::skeletal
