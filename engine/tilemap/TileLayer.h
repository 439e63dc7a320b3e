#pragma once

#include <map>
#include <memory>

#include "engine/scene/Node.h"
#include "engine/tilemap/TileMapData.h"

namespace engine {

class Texture;

/// The picture of one tile.
struct TilePicture {
    RefPtr<Texture> texture;
    /// In pixels from the texture's top left.
    Rect rect;
};

/// By tile id.
using TilePictures = std::map<uint32_t, TilePicture>;

/// One layer of a tile map. A tile stands on the lower left corner of its cell, and may be larger than that.
class TileLayer : public Node {
public:
    /// There must be a picture for every tile of the layer.
    TileLayer(TileLayerData data, Size cellSize, std::shared_ptr<const TilePictures> pictures);

    /// Rows count from the top. Outside the layer there is no tile.
    Tile getTileAt(int column, int row) const;

    void draw(Renderer& renderer, const Mat4& toWorld) override;

private:
    void drawTile(Renderer& renderer, const Mat4& toWorld, Tile tile, Vec2 corner) const;

    TileLayerData m_data;
    Size m_cellSize;
    std::shared_ptr<const TilePictures> m_pictures;
};

}  // namespace engine
