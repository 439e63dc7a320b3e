/*
 * Writes small tile maps to disk, loads them and checks single pixels. The fixture paints a sheet
 * of four tiles and saves it with an external tile set, while helpers assemble the map's XML
 * around the layers of a test. Tile ids in the data carry turn flags in their top bits, and rows
 * run from the top, whereas pixels are read from the bottom. Broken maps must give null and one
 * log line.
 */
#include "engine/tilemap/TileMap.h"
#include "tests/support/Stage.h"

namespace engine {
namespace {

constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kGreen{0, 255, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};

class TileMapTest : public Stage {
protected:
    // Two tiles fit a side of the sheet: 1 + 10 + 2 + 10 + 1 = 24.
    static constexpr const char* kTileSet = R"(tilewidth="10" tileheight="10" margin="1" spacing="2")";

    /// Four tiles of 10 pixels: red, green with a red top right quarter, black and blue.
    TileMapTest() : Stage({40, 40}) {
        const auto sheet = makeRef<Image>(24, 24, Color4B{0, 0, 0, 255});
        // Paints a square, with the index split into column and row, counted from the top left.
        const auto fill = [&](int left, int top, int side, Color4B color) {
            for (int i = 0; i < side * side; ++i) sheet->setPixel(left + i % side, top + i / side, color);
        };
        fill(1, 1, 10, kRed);
        fill(13, 1, 10, kGreen);
        // Has to follow the green fill, as it paints over part of it.
        fill(18, 1, 5, kRed);
        fill(13, 13, 10, kBlue);
        // The image path is relative to the tile set's own directory, whereas the map below names
        // the same image as "sets/s.png".
        files.write("maps/sets/set.tsx", std::string("<tileset ") + kTileSet + R"(><image source="s.png"/></tileset>)");
        sheet->saveToFile(files.path("maps/sets/s.png"));
    }

    // Both sets show the same four tiles, as ids 11 to 14 and 1 to 4. The higher range is listed
    // first, so the loader cannot rely on ascending order.
    static std::string map(const std::string& layers, const std::string& attributes = R"(width="2" height="2")") {
        return R"(<map orientation="orthogonal" tilewidth="10" tileheight="10" )" + attributes +
               R"(><tileset firstgid="11" source="sets/set.tsx"/><tileset firstgid="1" )" + kTileSet +
               R"(><image source="sets/s.png"/></tileset>)" + layers + "</map>";
    }
    static std::string layer(const std::string& attributes, const std::string& data) {
        return R"(<layer name="ground"><data )" + attributes + ">" + data + "</data></layer>";
    }
    static std::string csv(const std::string& data) { return layer(R"(encoding="csv")", data); }

    TileMap* load(const std::string& text) {
        files.write("maps/map.tmx", text);
        // Drops the previous map, so that it cannot show through in the pixels of the next one.
        scene->removeAllChildren();
        return add<TileMap>("maps/map.tmx");
    }
};

TEST_F(TileMapTest, EveryEncodingGivesTheSamePicture) {
    for (const std::string& ground : {
             csv("\n1,0,\n2147483650,4\n"),
             layer(R"(encoding="base64")", " AQAAAAAAAAACAACABAAAAA== "),
             layer(R"(encoding="base64" compression="zlib")", "eJxjZIAAJgaGBhYgDQACwACI"),
             layer(R"(encoding="base64" compression="gzip")", "H4sIAAAAAAACA2NkgAAmBoYGFiANAHz6cj4QAAAA"),
         }) {
        SCOPED_TRACE(ground);
        const TileMap* tiles = load(map(ground));
        ASSERT_TRUE(tiles);
        EXPECT_EQ(tiles->getContentSize(), Size(20, 20));
        // The id in the data is 2147483650, which is 2^31 + 2. The top bit means a horizontal flip
        // and is not part of the id.
        EXPECT_EQ(tiles->getLayer("ground")->getTileAt(0, 1).getId(), 2U);
        EXPECT_EQ(pixelAt({0, 19}), kRed);
        EXPECT_THAT(pixelAt({15, 15}), IsColor(0, 0, 0));
        // The flip moves the red quarter from the right half of the tile to the left.
        EXPECT_EQ(pixelAt({2, 7}), kRed);
        EXPECT_EQ(pixelAt({7, 7}), kGreen);
        EXPECT_EQ(pixelAt({19, 0}), kBlue);
    }
}

TEST_F(TileMapTest, TurnsTilesAndStacksLayers) {
    // Tile 12 is from the external set. Upside down, transposed, and turned a quarter clockwise.
    ASSERT_TRUE(load(map(csv("1073741836,536870924,2684354572,1") +
                         R"(<layer opacity="0.5" offsetx="10" offsety="10"><data encoding="csv">4,0,0,0</data></layer>)"
                         R"(<layer visible="0"><data encoding="csv">3,3,3,3</data></layer>)")));
    // 1073741836 is 2^30 + 12, a vertical flip, so the red quarter goes from top right to bottom
    // right.
    EXPECT_EQ(pixelAt({7, 12}), kRed);
    // 536870924 is 2^29 + 12. Swapping rows and columns takes the quarter to the bottom left.
    EXPECT_EQ(pixelAt({12, 12}), kRed);
    // 2684354572 is 2^31 + 2^29 + 12. Transposing and then mirroring makes the clockwise turn.
    EXPECT_EQ(pixelAt({7, 2}), kRed);
    // The half-opaque blue tile is shifted from the top left cell onto this red one. The hidden
    // layer would have painted it black.
    EXPECT_THAT(pixelAt({15, 5}), IsColor(127, 0, 128));
}

TEST_F(TileMapTest, ABadMapGivesNullAndOneLogLine) {
    // Id 5 falls in the gap between the two sets. A size of -1 by -1 multiplies to one cell and
    // would match the single id, so the sign needs its own check. The last entry labels plain
    // base64 data as compressed.
    for (const std::string& text : {
             std::string(),
             map(csv("1,1,1,1")).substr(0, 200),
             std::string(R"(<map orientation="isometric" width="1" height="1" tilewidth="1" tileheight="1"/>)"),
             map(csv("1,1,1")),
             map(csv("1,1,x,1")),
             map(csv("1,1,1,5")),
             map(csv("1"), R"(width="-1" height="-1")"),
             map(csv("1"), R"(width="8000" height="8000")"),
             map(layer(R"(encoding="base64" compression="zlib")", "AQAAAAAAAAACAACABAAAAA==")),
         }) {
        const LogCapture log;
        EXPECT_FALSE(load(text)) << text;
        EXPECT_THAT(log.lines, testing::ElementsAre(testing::HasSubstr("maps/map.tmx"))) << text;
    }
}

}  // namespace
}  // namespace engine
