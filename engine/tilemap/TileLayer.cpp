/*
 * Shows a grid of tiles as one textured quad for each occupied cell. The constructor hands the
 * layer's name, size, offset, opacity and visibility to the node, and drawing then reads the
 * tiles, looks up their pictures by id and turns them by their flags.
 */
#include "engine/tilemap/TileLayer.h"

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// Corners keep their places and exchange texture coordinates. The transposition has to come before
// the flips, which act on its result: transposed and flipped in x is a quarter turn clockwise.
void turn(Quad& quad, Tile tile) {
    auto& [bottomLeft, bottomRight, topLeft, topRight] = quad;
    const auto exchange = [](Vertex& a, Vertex& b) { std::swap(a.texCoord, b.texCoord); };
    if (tile.isTransposed()) exchange(bottomLeft, topRight);
    if (tile.isFlippedX()) {
        exchange(bottomLeft, bottomRight);
        exchange(topLeft, topRight);
    }
    if (tile.isFlippedY()) {
        exchange(bottomLeft, topLeft);
        exchange(bottomRight, topRight);
    }
}

}  // namespace

TileLayer::TileLayer(TileLayerData data, Size cellSize, std::shared_ptr<const TilePictures> pictures)
    : m_data(std::move(data)), m_cellSize(cellSize), m_pictures(std::move(pictures)) {
    setName(m_data.name);
    setContentSize({m_data.columns * cellSize.width, m_data.rows * cellSize.height});
    setPosition(m_data.offset);
    setOpacity(toByte(m_data.opacity * 255));
    setVisible(m_data.visible);
}

Tile TileLayer::getTileAt(int column, int row) const {
    if (column < 0 || column >= m_data.columns || row < 0 || row >= m_data.rows) return {};
    return m_data.tiles[row * m_data.columns + column];
}

void TileLayer::draw(Renderer& renderer, const Mat4& toWorld) {
    if (!renderer.isPainting()) return;
    for (int row = 0; row < m_data.rows; ++row) {
        for (int column = 0; column < m_data.columns; ++column) {
            const Tile tile = getTileAt(column, row);
            // Rows count from the top but heights from the bottom: of 10 rows, row 0 stands 9
            // cells up.
            const Vec2 cell{column, m_data.rows - 1 - row};
            if (tile.getId() != 0) drawTile(renderer, toWorld, tile, cell.scaled(m_cellSize.toVec2()));
        }
    }
}

void TileLayer::drawTile(Renderer& renderer, const Mat4& toWorld, Tile tile, Vec2 corner) const {
    const auto& [texture, rect] = m_pictures->at(tile.getId());
    const Size whole = texture->getContentSize();
    const Rect texArea(rect.minX() / whole.width, rect.minY() / whole.height, rect.size.width / whole.width,
                       rect.size.height / whole.height);
    // A transposed tile of 16 by 32 stands 32 wide and 16 high.
    const Size size = tile.isTransposed() ? Size{rect.size.height, rect.size.width} : rect.size;
    Quad quad = makeQuad({corner, size}, texArea,
                         vertexColor(getDisplayedColor(), getDisplayedOpacity(), texture->hasPremultipliedAlpha()));
    turn(quad, tile);
    renderer.drawQuad({texture, texture->getBlendFunc()}, quad, toWorld, getGlobalZOrder());
}

}  // namespace engine
