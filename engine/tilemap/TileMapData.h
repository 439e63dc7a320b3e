#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

/// One cell of a layer: the map-wide number of a tile, 0 for none, and in the top bits how it is turned.
struct Tile {
    uint32_t bits = 0;

    uint32_t getId() const { return bits & 0x1FFFFFFF; }
    bool isFlippedX() const { return bits & 0x80000000; }
    bool isFlippedY() const { return bits & 0x40000000; }
    /// Mirrored in the diagonal from its top left corner, before the other two flips.
    bool isTransposed() const { return bits & 0x20000000; }
};

/// A picture cut into tiles, which are numbered row by row from `firstId` on.
struct TileSet {
    uint32_t firstId = 1;
    std::string imageFile;
    int tileWidth = 0;
    int tileHeight = 0;
    int margin = 0;
    int spacing = 0;

    /// In pixels from the top left of a picture of that size; nothing for a tile that is not in it.
    std::optional<Rect> findTileRect(uint32_t id, Size imageSize) const;
};

struct TileLayerData {
    std::string name;
    int columns = 0;
    int rows = 0;
    /// Row by row, from the top left.
    std::vector<Tile> tiles;
    Vec2 offset;
    float opacity = 1;
    bool visible = true;
};

/// What an orthogonal TMX file says.
struct TileMapData {
    int columns = 0;
    int rows = 0;
    Size cellSize;
    /// By ascending first id.
    std::vector<TileSet> tileSets;
    /// The lowest first.
    std::vector<TileLayerData> layers;

    /// Both answer nothing, after one log line, for what is no such map. Other files are looked for beside `file`.
    /// Safe on any thread.
    static std::optional<TileMapData> load(const std::string& file);
    static std::optional<TileMapData> parse(std::string_view text, const std::string& file);
};

}  // namespace engine
