/*
 * Parses the input as a tile map and looks up the last tile of each layer in every tile set.
 */
#include "engine/io/Data.h"
#include "engine/tilemap/TileMapData.h"

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    const auto map = TileMapData::parse(asText({bytes, size}), HOLLIMO_FIXTURES "/tilemap/input.tmx");
    if (!map) return 0;
    for (const TileLayerData& layer : map->layers) {
        for (const TileSet& set : map->tileSets) set.findTileRect(layer.tiles.back().getId(), {64, 64});
    }
    return 0;
}
