#pragma once

#include <string>

#include "engine/tilemap/TileLayer.h"

namespace engine {

/// An orthogonal map of tiles from a TMX file. Its layers are its children, the first one lowest.
class TileMap : public Node {
public:
    /// Fails, with a log line, when the map or a picture can't be read, or a tile is in none of the tile sets.
    bool init(const std::string& file);

    /// Null for an unknown name.
    TileLayer* getLayer(std::string_view name) const { return getChildByName<TileLayer>(name); }
};

}  // namespace engine
