/*
 * Reads a TMX map into plain data and refuses it as a whole when a part is damaged or beyond the
 * limits. Sizes are read first, because layers fall back on them, then the tile sets, inline or
 * from files of their own, and last the layers, whose cells come as CSV or base64. The first step
 * that fails logs the reason and ends the reading. Later, findTileRect turns a tile id into a
 * place in its set's picture.
 */
#include "engine/tilemap/TileMapData.h"

#include <algorithm>
#include <charconv>

#include <tinyxml2.h>

#include "engine/core/Log.h"
#include "engine/io/Decoding.h"
#include "engine/io/FileUtils.h"

namespace engine {
namespace {

using tinyxml2::XMLDocument;
using tinyxml2::XMLElement;

/// For every count of cells or pixels.
constexpr int kMaxLength = 8192;
/// In all layers together.
constexpr size_t kMaxCells = 1 << 22;
// Each entry may name another file to read and parse, so this also bounds those.
constexpr size_t kMaxTileSets = 256;

// TinyXML-2 gives null for a missing attribute or text, which a std::string can't be made from.
std::string textOf(const char* text) {
    return text ? text : "";
}

bool isLength(int value, int least = 1) {
    return value >= least && value <= kMaxLength;
}

float finiteAttribute(const XMLElement& element, const char* name, float fallback) {
    const float value = element.FloatAttribute(name, fallback);
    return std::isfinite(value) ? value : fallback;
}

const XMLElement* parseRoot(XMLDocument& document, std::string_view text, const char* name) {
    return document.Parse(text.data(), text.size()) == tinyxml2::XML_SUCCESS ? document.FirstChildElement(name)
                                                                             : nullptr;
}

// Each of these three gives no tiles at all for damaged data.

std::vector<Tile> decodeCsv(std::string_view text) {
    constexpr std::string_view kSeparators = ", \t\r\n";
    std::vector<Tile> tiles;
    // At the end the search gives npos, which is larger than the size and ends the loop as well.
    for (size_t at = text.find_first_not_of(kSeparators); at < text.size();) {
        const auto [end, error] = std::from_chars(&text[at], text.data() + text.size(), tiles.emplace_back().bits);
        if (error != std::errc()) return {};
        // Goes on right behind the number, so in "5x" the next round starts at "x", fails and
        // discards everything.
        at = text.find_first_not_of(kSeparators, end - text.data());
    }
    return tiles;
}

std::vector<Tile> decodeBinary(std::string_view text, bool compressed, size_t count) {
    constexpr size_t kTileBytes = 4;
    std::optional<Data> bytes = decodeBase64(text);
    if (bytes && compressed) bytes = decompress(*bytes, count * kTileBytes);
    if (!bytes || bytes->size() != count * kTileBytes) return {};
    std::vector<Tile> tiles(count);
    // The lowest byte comes first, whatever the machine's own order: bytes 2, 1, 0, 0 make 258.
    for (size_t i = 0; i < bytes->size(); ++i)
        tiles[i / kTileBytes].bits |= uint32_t{(*bytes)[i]} << (i % kTileBytes * 8);
    return tiles;
}

std::vector<Tile> decodeTiles(const XMLElement& data, size_t count) {
    const std::string encoding = textOf(data.Attribute("encoding"));
    if (encoding == "csv") return decodeCsv(textOf(data.GetText()));
    // The empty result never matches a layer's count, which is at least 1, so readLayer reports
    // it.
    if (encoding != "base64") return {};
    return decodeBinary(textOf(data.GetText()), !textOf(data.Attribute("compression")).empty(), count);
}

/// Reads one map. Each step answers false after `fail` has logged why.
class TmxReader {
public:
    // Keeps references, so the file name and the map must outlive the reader.
    TmxReader(const std::string& file, TileMapData& map) : m_file(file), m_map(map) {}

    bool readMap(std::string_view text) {
        XMLDocument document;
        const XMLElement* root = parseRoot(document, text, "map");
        if (!root) return fail("it is no XML with a <map>");
        // Null for another value and for a missing attribute alike.
        if (!root->Attribute("orientation", "orthogonal")) return fail("it is not orthogonal");
        if (!readSizes(*root)) return false;

        for (auto* set = root->FirstChildElement("tileset"); set; set = set->NextSiblingElement("tileset")) {
            if (!readTileSetEntry(*set)) return false;
        }
        // The search for a tile's set relies on this order. Of sets with the same first id, the
        // last in the file wins there.
        std::ranges::stable_sort(m_map.tileSets, {}, &TileSet::firstId);
        for (auto* layer = root->FirstChildElement("layer"); layer; layer = layer->NextSiblingElement("layer")) {
            if (!readLayer(*layer)) return false;
        }
        return true;
    }

private:
    bool readSizes(const XMLElement& root) {
        // A missing number reads as 0, which isLength refuses.
        m_map.columns = root.IntAttribute("width");
        m_map.rows = root.IntAttribute("height");
        const int cellWidth = root.IntAttribute("tilewidth");
        const int cellHeight = root.IntAttribute("tileheight");
        m_map.cellSize = {cellWidth, cellHeight};
        return (isLength(m_map.columns) && isLength(m_map.rows) && isLength(cellWidth) && isLength(cellHeight)) ||
               fail("its size is out of range");
    }

    bool readTileSetEntry(const XMLElement& entry) {
        if (m_map.tileSets.size() == kMaxTileSets) return fail("it has too many tile sets");
        const uint32_t firstId = entry.UnsignedAttribute("firstgid", 1);
        const char* source = entry.Attribute("source");
        // The first id comes from the map's entry even for an external set. The file passed along
        // is the one that holds the set, since its picture's path is relative to that.
        if (!source) return readTileSet(entry, firstId, m_file);

        const std::string file = FileUtils::getFolderOf(m_file) + source;
        XMLDocument document;
        const XMLElement* external =
            parseRoot(document, asText(FileUtils::instance().getDataFromFile(file)), "tileset");
        return external ? readTileSet(*external, firstId, file) : fail("an external tile set can't be read");
    }

    bool readTileSet(const XMLElement& element, uint32_t firstId, const std::string& file) {
        const XMLElement* image = element.FirstChildElement("image");
        if (!image || !image->Attribute("source")) return fail("a tile set has no picture");
        const TileSet& set = m_map.tileSets.emplace_back(TileSet{
            .firstId = firstId,
            .imageFile = FileUtils::getFolderOf(file) + image->Attribute("source"),
            .tileWidth = element.IntAttribute("tilewidth"),
            .tileHeight = element.IntAttribute("tileheight"),
            .margin = element.IntAttribute("margin"),
            .spacing = element.IntAttribute("spacing"),
        });
        // Margin and spacing may be 0 but the sides of a tile may not, which keeps the divisors in
        // findTileRect above 0.
        return (isLength(set.tileWidth) && isLength(set.tileHeight) && isLength(set.margin, 0) &&
                isLength(set.spacing, 0)) ||
               fail("the size of a tile is out of range");
    }

    bool readLayer(const XMLElement& element) {
        TileLayerData& layer = m_map.layers.emplace_back();
        layer.name = textOf(element.Attribute("name"));
        layer.columns = element.IntAttribute("width", m_map.columns);
        layer.rows = element.IntAttribute("height", m_map.rows);
        // The file counts downwards and the node upwards: an offsety of 16 becomes -16.
        layer.offset = {finiteAttribute(element, "offsetx", 0), -finiteAttribute(element, "offsety", 0)};
        layer.opacity = finiteAttribute(element, "opacity", 1);
        layer.visible = element.BoolAttribute("visible", true);
        if (!isLength(layer.columns) || !isLength(layer.rows)) return fail("the size of a layer is out of range");

        const size_t count = static_cast<size_t>(layer.columns) * layer.rows;
        // Checked before decoding, so that the limit bounds the memory too. One layer of 2048 by
        // 2048 uses it up exactly, and any further layer fails.
        if ((m_cellCount += count) > kMaxCells) return fail("it has too many cells");
        // Without a data element the tiles stay empty and the count below doesn't match.
        if (const XMLElement* data = element.FirstChildElement("data")) layer.tiles = decodeTiles(*data, count);
        return layer.tiles.size() == count || fail("the data of a layer is damaged or does not fit its size");
    }

    bool fail(const char* reason) const {
        logWarning("%s is no usable tile map: %s", m_file.c_str(), reason);
        return false;
    }

    const std::string& m_file;
    TileMapData& m_map;
    size_t m_cellCount = 0;
};

}  // namespace

std::optional<TileMapData> TileMapData::load(const std::string& file) {
    const Data text = FileUtils::instance().getDataFromFile(file);
    // A file that exists but is empty goes on to the parser, which logs why it is refused.
    if (text.empty() && !FileUtils::instance().isFileExist(file)) return std::nullopt;
    return parse(asText(text), file);
}

std::optional<TileMapData> TileMapData::parse(std::string_view text, const std::string& file) {
    TileMapData map;
    if (!TmxReader(file, map).readMap(text)) return std::nullopt;
    return map;
}

std::optional<Rect> TileSet::findTileRect(uint32_t id, Size imageSize) const {
    const auto countAlong = [this](float imageLength, int tileLength) {
        // The last tile needs no spacing after it, so one spacing is added before dividing. For
        // 256 pixels, tiles of 32, margin 1 and spacing 2, that is (256 - 2 + 2) / 34 = 7 tiles. A
        // picture smaller than its margins gives 0.
        return int64_t{std::max(static_cast<int>(imageLength) - 2 * margin + spacing, 0) / (tileLength + spacing)};
    };
    const int64_t columns = countAlong(imageSize.width, tileWidth);
    // In 64 bits an id below the first one turns negative instead of wrapping round.
    const int64_t index = int64_t{id} - firstId;
    // With no columns the product is 0 and this returns, so the divisions below never meet a zero.
    if (index < 0 || index >= columns * countAlong(imageSize.height, tileHeight)) return std::nullopt;
    // With the same 7 columns, index 9 is column 2 of row 1, at x = 1 + 2 * 34 = 69 and y = 1 + 34
    // = 35.
    return Rect(margin + index % columns * (tileWidth + spacing), margin + index / columns * (tileHeight + spacing),
                tileWidth, tileHeight);
}

}  // namespace engine
