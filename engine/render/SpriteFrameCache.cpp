/*
 * Reads sprite sheets and keeps their frames by name. A sheet is a property list whose entries are
 * read according to the format number in its metadata; they all share one texture, got through the
 * texture cache. If the sheet or its image can't be loaded, no frame is added.
 */
#include "engine/render/SpriteFrameCache.h"

#include <array>
#include <charconv>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Missing.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PropertyList.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

/// The numbers of "{1,2}" or "{{1,2},{3,4}}"; those that are missing are 0.
std::array<float, 4> readNumbers(const Value& value) {
    const std::string text = value.asString();
    std::array<float, 4> numbers{};
    size_t at = 0;
    for (float& number : numbers) {
        // Skips braces, commas and spaces, so nesting doesn't matter: in "{{1,2},{3,4}}" the first
        // number is found at index 2 and the second at 4.
        at = text.find_first_not_of("{}, ", at);
        if (at == std::string::npos) break;
        // Goes on where the number ended. Text that is no number leaves the position unchanged, so
        // this number and those after it stay 0.
        at = std::from_chars(text.data() + at, text.data() + text.size(), number).ptr - text.data();
    }
    return numbers;
}

template <class Pair>
Pair readPair(const Value& value) {
    const auto numbers = readNumbers(value);
    return {numbers[0], numbers[1]};
}

Rect readRect(const Value& value) {
    const auto [x, y, width, height] = readNumbers(value);
    return {x, y, width, height};
}

// Format 0 spreads the numbers over separate keys and knows no turned pictures. Format 3 has key
// names of its own, and any other number is read with the last set of keys.
RefPtr<SpriteFrame> readFrame(const Value& entry, int format, Texture* texture) {
    if (format == 0) {
        const auto number = [&entry](std::string_view key) { return entry[key].asFloat(); };
        return makeRef<SpriteFrame>(texture, Rect(number("x"), number("y"), number("width"), number("height")), false,
                                    Vec2(number("offsetX"), number("offsetY")),
                                    Size(std::abs(number("originalWidth")), std::abs(number("originalHeight"))));
    }
    if (format == 3) {
        return makeRef<SpriteFrame>(texture, readRect(entry["textureRect"]), entry["textureRotated"].asBool(),
                                    readPair<Vec2>(entry["spriteOffset"]), readPair<Size>(entry["spriteSourceSize"]));
    }
    return makeRef<SpriteFrame>(texture, readRect(entry["frame"]), entry["rotated"].asBool(),
                                readPair<Vec2>(entry["offset"]), readPair<Size>(entry["sourceSize"]));
}

std::string findImageFile(const std::string& sheetFile, const Value& metadata) {
    const std::string named = metadata["textureFileName"].asString();
    if (!named.empty()) return FileUtils::getFolderOf(sheetFile) + named;
    // "ui/icons.plist" gives "ui/icons.png". A name without a dot is kept whole and gets the
    // ending added.
    return sheetFile.substr(0, sheetFile.rfind('.')) + ".png";
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::instance() {
    // Never destroyed: GL may be gone by the time the process ends.
    static auto& cache = *new SpriteFrameCache;
    return cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& sheetFile, const std::string& imageFile) {
    const Value sheet = PropertyList::load(sheetFile);
    if (sheet.isNull()) return false;
    if (!sheet["frames"].isMap()) {
        logError("Can't read the sprite sheet %s: it has no frames", sheetFile.c_str());
        return false;
    }
    const Value& metadata = sheet["metadata"];
    Texture* texture =
        TextureCache::instance().addImage(imageFile.empty() ? findImageFile(sheetFile, metadata) : imageFile);
    if (!texture) return false;
    for (const auto& [name, entry] : sheet["frames"].asMap()) {
        addSpriteFrame(readFrame(entry, metadata["format"].asInt(), texture), name);
    }
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    // A frame of the same name is replaced, so of two sheets that share a name the later one wins.
    if (frame) m_frames[name] = frame;
}

// Callers must be ready for null, which an unknown name gives after being logged and reported.
SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    if (const auto entry = m_frames.find(name); entry != m_frames.end()) return entry->second;
    logError("There is no sprite frame %s", name.c_str());
    reportMissing(name);
    return nullptr;
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    // A count of 1 means that the cache holds the last handle. A removed name can't be found again
    // until its frame is added anew.
    std::erase_if(m_frames, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

}  // namespace engine
