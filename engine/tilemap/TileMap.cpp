/*
 * Builds the layers of a map as child nodes. The pictures for all tile ids in use are gathered
 * before the first child is made, so a missing one fails without leaving half a map, and the
 * layers share the finished table.
 */
#include "engine/tilemap/TileMap.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

std::optional<TilePicture> findPicture(const std::vector<TileSet>& sets, uint32_t id) {
    // The sets are sorted by first id, so the owner is the one before the first set that starts
    // after the id. With sets from 1 and 101, id 100 belongs to the first and 101 to the second.
    const auto after = std::ranges::upper_bound(sets, id, {}, &TileSet::firstId);
    if (after == sets.begin()) return std::nullopt;
    const TileSet& set = *std::prev(after);
    Texture* texture = TextureCache::instance().addImage(set.imageFile);
    const auto rect = texture ? set.findTileRect(id, texture->getContentSize()) : std::nullopt;
    if (!rect) return std::nullopt;
    // Smoothing would mix the neighbours in the picture into a tile's edges.
    texture->setSmooth(false);
    return TilePicture{texture, *rect};
}

std::shared_ptr<const TilePictures> loadPictures(const TileMapData& map, const std::string& file) {
    auto pictures = std::make_shared<TilePictures>();
    for (const TileLayerData& layer : map.layers) {
        for (const Tile tile : layer.tiles) {
            // Id 0 is an empty cell.
            if (tile.getId() == 0 || pictures->contains(tile.getId())) continue;
            const auto picture = findPicture(map.tileSets, tile.getId());
            if (!picture) {
                logWarning("%s is no usable tile map: there is no picture for tile %u", file.c_str(), tile.getId());
                return nullptr;
            }
            pictures->emplace(tile.getId(), *picture);
        }
    }
    return pictures;
}

}  // namespace

bool TileMap::init(const std::string& file) {
    auto map = TileMapData::load(file);
    const auto pictures = map ? loadPictures(*map, file) : nullptr;
    if (!pictures) return false;

    setContentSize({map->columns * map->cellSize.width, map->rows * map->cellSize.height});
    for (TileLayerData& layer : map->layers) {
        // The count of children so far rises with each layer and keeps them in file order.
        addChild(create<TileLayer>(std::move(layer), map->cellSize, pictures), getChildrenCount());
    }
    return true;
}

}  // namespace engine
