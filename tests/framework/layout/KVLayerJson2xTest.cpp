/*
 * Feeds small hand-written layouts to KVLayerJson and checks the parts that come out through their
 * getters, through drawn pixels and through captured log lines. The usual path is one call of
 * showLayout, which writes the JSON to layout.json, has the reader build it and puts the result
 * into the scene; the parts are then fetched by the 'Name' they had in the JSON. Pixel tests place
 * their parts side by side, so that one screen serves several cases. Nested layouts need their
 * inner files written before the outer one is shown.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/text/Label.h"
#include "framework/media/KVSkeletonAnimation.h"
#include "framework/nodes/KVButton.h"
#include "framework/nodes/KVScrollLayer.h"
#include "tests/framework/layout/LayoutStage.h"

namespace hollimo {
namespace {

using testing::ElementsAre;
using testing::SizeIs;
using KVLayerJson2xTest = LayoutStage;

// Covers options common to the node kinds, above all the ones that are left out or only half
// given. A missing scale factor counts as 1 and a missing colour channel as 255. Part a has no
// CallBackName and is not clickable, while b has one and is.
TEST_F(KVLayerJson2xTest, ReadsTheGeneralOptions) {
    KVLayerJson* layout = showLayout({
        object("Panel", "a", R"('tag': 7, 'AnchorPoint': {'ScaleX': 0.5}, 'Position': {'X': 12.349, 'Y': -0.005},
            'Scale': {'ScaleY': 2}, 'RotationSkewX': 30, 'RotationSkewY': 30.2, 'CColor': {'G': 9}, 'Alpha': 100,
            'VisibleForFrame': 1, 'UserData': 'hello')"),
        object("Panel", "b",
               "'RotationSkewX': 30, 'RotationSkewY': 30.5, 'Size': {'X': 8, 'Y': 9}, 'CallBackName': ''"),
        object("Panel", "c", "'Rotation': 45"),
    });
    // VisibleForFrame is the number 1 in the JSON, not a boolean, and the part ends up hidden.
    const KVLayer* a = layout->getSubLayer("a");
    EXPECT_EQ(std::tuple(a->getName(), a->getTag(), a->getOpacity(), a->isVisible(), a->getUserString()),
              std::tuple("a", 7, 100, false, "hello"));
    // Positions are cut to two decimals, not rounded: 12.349 gives 12.34, where rounding would
    // give 12.35, and -0.005 gives 0.
    EXPECT_EQ(a->getPosition(), Vec2(12.34, 0));
    EXPECT_EQ(a->getSavedPosition(), a->getPosition());
    EXPECT_EQ(a->getScaleXY(), Vec2(1, 2));
    // A vertical skew close to the horizontal one is replaced by it: 30.2 against 30 is read as
    // 30. The gap of 0.5 in part b is large enough to be kept.
    EXPECT_EQ(a->getRotationSkewY(), 30);
    EXPECT_EQ(a->getColor(), (Color3B{255, 9, 255}));
    EXPECT_FALSE(a->isIgnoreAnchorPointForPosition() || a->isClickAble());

    const KVLayer* b = layout->getSubLayer("b");
    EXPECT_EQ(b->getRotationSkewY(), 30.5);
    EXPECT_TRUE(b->isClickAble());
    // The touch area of a clickable part comes from its 'Size' and starts at its own origin.
    EXPECT_EQ(b->getCustomizeTouchRect(), Rect(0, 0, 8, 9));
    EXPECT_EQ(layout->getSubNode("c")->getRotation(), 45);
}

// The same child, "inside", hangs below nearly every entry that must be dropped. Were a subtree
// kept, or moved up to the parent, its name would show up among the keys.
TEST_F(KVLayerJson2xTest, DropsWhatItCannotBuildWithItsSubtree) {
    const std::vector inside{object("Sprite", "inside")};
    const LogCapture log;
    KVLayerJson* layout = showLayout({
        object("Sprite", "first"),
        object("Sprite", "guide", "'EditorOnly': true", inside),
        object("Slider", "unknown", "", inside),
        "{'Name': 'untyped'}",
        "{'ctype': 'SpriteObjectData', 'Name': 5}",
        object("Particle", "sparks", "", inside),
        object("GameMap", "map", "", inside),
        object("TextBMFont", "score", "", inside),
        object("ZVSpine", "doll", "'JsonFile': {'Path': 'absent.json'}", inside),
        object("Sprite", "marker", "'LayoutOnly': true, 'FileData': {'Path': 'red.png'}"),
    });
    // Two of the ten entries remain: the plain sprite and the marker.
    EXPECT_THAT(keysOf(layout), ElementsAre("first", "marker"));
    // Drawing order counts the parts that were built, in steps of ten. The marker is the tenth
    // entry but the second part, hence 20 and not 100.
    EXPECT_EQ(layout->getSubNode("marker")->getLocalZOrder(), 20);
    // LayoutOnly keeps the part as a bare node, so it is found as a Node but not as a framework
    // object, in spite of its picture.
    EXPECT_FALSE(layout->getSubBase("marker"));
    // Each of these leaves a log line with its name in quotes. The entry whose 'Name' is a number
    // has no name to look for.
    for (const char* name : {"untyped", "sparks", "map", "score", "doll"}) {
        EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr('"' + std::string(name) + '"')));
    }
}

// Three panels stand at x = 0, 200 and 400, each 100 x 100, and the gaps between them stay black.
// The blue picture measures 40 x 20 and the bar is 300 wide, so sizes tell clipping, centring and
// stretching apart.
TEST_F(KVLayerJson2xTest, DrawsBackgroundsAndPicturesInsideTheClip) {
    showLayout({
        object("Panel", "clipped",
               "'Size': {'X': 100, 'Y': 100}, 'ClipAble': true, 'ComboBoxIndex': 1, 'SingleColor': {'R': 0, 'B': 0},"
               "'FileData': {'Path': 'blue.png'}",
               {object("ImageView", "bar", "'FileData': {'Path': 'red.png'}, 'Size': {'X': 300, 'Y': 10}")}),
        object("Panel", "sky", R"('Position': {'X': 200}, 'Size': {'X': 100, 'Y': 100}, 'ComboBoxIndex': 2,
            'FirstColor': {'G': 0, 'B': 0}, 'EndColor': {'R': 0, 'G': 0}, 'ColorVector': {'ScaleY': 0})"),
        object("Panel", "wall", R"('Position': {'X': 400}, 'Size': {'X': 100, 'Y': 100}, 'Scale9Enable': true,
            'FileData': {'Path': 'blue.png'})"),
    });
    EXPECT_THAT(pixelAt({10, 90}), IsColor(0, 255, 0));
    // Without Scale9Enable the picture keeps its size in the middle of the panel, about x 30 to 70
    // and y 40 to 60. That is why (10, 90) above still shows the green fill.
    EXPECT_EQ(pixelAt({50, 50}), kBlue);
    EXPECT_EQ(pixelAt({95, 5}), kRed);
    // The bar reaches far beyond x = 100, but the panel's clip ends it there.
    EXPECT_THAT(pixelAt({105, 5}), IsColor(0, 0, 0));
    // With ScaleY at 0 the gradient runs from left to right: the first column is pure red and the
    // last one pure blue.
    EXPECT_THAT(pixelAt({200, 50}), IsColor(255, 0, 0));
    EXPECT_THAT(pixelAt({299, 50}), IsColor(0, 0, 255));
    // Scale9Enable stretches the picture over the whole panel; unstretched, it would end near x =
    // 470.
    EXPECT_EQ(pixelAt({495, 95}), kBlue);
}

// Button "one" names the same file for both states. That counts as having no pressed picture, so
// it falls back to the darkening that other clickable parts show.
TEST_F(KVLayerJson2xTest, AButtonShowsItsPressedPictureInPlaceOfTheUsualFeedback) {
    const std::string normal = "'NormalFileData': {'Path': 'red.png'}, ";
    KVLayerJson* layout = showLayout({
        object("Button", "two", normal + "'PressedFileData': {'Path': 'blue.png'}"),
        object("Button", "one", normal + "'PressedFileData': {'Path': 'red.png'}, 'Position': {'X': 100}"),
        object("Button", "off", normal + R"('DisabledFileData': {'Path': 'blue.png'}, 'DisplayState': false,
            'Position': {'X': 200}, 'ButtonText': '.', 'FontSize': 9)"),
    });
    // The JSON gives these buttons no CallBackName, so they have to be made clickable before a
    // touch can reach them.
    for (const char* name : {"one", "two"}) layout->getSubButton(name)->setClickAble(true);
    down({5, 5});
    EXPECT_EQ(pixelAt({5, 5}), kBlue);
    up({5, 5});
    EXPECT_EQ(pixelAt({5, 5}), kRed);
    down({105, 5});
    // A darkened red: the channel falls below 200 from the 255 of the picture.
    EXPECT_LT(pixelAt({105, 5}).r, 200);

    // DisplayState false selects the disabled picture. The pixel lies near a corner of it, away
    // from the middle.
    EXPECT_EQ(pixelAt({202, 18}), kBlue);
    EXPECT_EQ(layout->getSubButton("off")->getTitleControl()->getString(), ".");
    EXPECT_EQ(layout->getSubButton("off")->getTitleControl()->getFontSize(), 9);
}

TEST_F(KVLayerJson2xTest, ReadsTexts) {
    KVLayerJson* layout = showLayout({
        object("Text", "text", R"('LabelText': 'Hi', 'CColor': {'R': 1}, 'IsCustomSize': true, 'FontSize': 30,
            'Size': {'X': 80, 'Y': 60}, 'HorizontalAlignmentType': 'HT_Center', 'VerticalAlignmentType': 'VT_Bottom')"),
        object("TextBMFont", "score", "'LabelBMFontFile_CNB': {'Path': 'digits.fnt'}, 'LabelText': '777'"),
    });
    const Label* text = layout->getSubLabel("text");
    EXPECT_EQ(std::tuple(text->getString(), text->getFontSize(), text->getContentSize()),
              std::tuple("Hi", 30, Size(80, 60)));
    // For a text, CColor goes into the text colour, and the colour of the node itself stays white.
    // Setting both would tint the letters twice.
    EXPECT_EQ(text->getTextColor(), (Color4B{1, 255, 255, 255}));
    EXPECT_EQ(text->getColor(), kWhite);
    EXPECT_EQ(text->getHorizontalAlignment(), TextHAlignment::Center);
    EXPECT_EQ(text->getVerticalAlignment(), TextVAlignment::Bottom);
    // The font advances 10 per digit and has a line height of 20, so three digits measure 30 x 20.
    EXPECT_EQ(layout->getSubLabel("score")->getContentSize(), Size(30, 20));
}

TEST_F(KVLayerJson2xTest, MakesSkeletonsParticlesAndTileMapsFromTheirFiles) {
    files.write("sparks.plist", R"(<plist><dict><key>maxParticles</key><integer>3</integer>
        <key>textureFileName</key><string>red.png</string></dict></plist>)");
    files.write("map.tmx", R"(<map orientation="orthogonal" width="1" height="1" tilewidth="1" tileheight="1"/>)");
    const std::string doll = "'JsonFile': {'Path': 'rig/doll.json'}, 'Animation': 'wave', ";
    KVLayerJson* layout = showLayout({
        object("ZVSpine", "dancing", doll + "'Skin': 'party'"),
        object("ZVSpine", "still", doll + "'AutoPlay': false"),
        object("Particle", "sparks", "'FileData': {'Path': 'sparks.plist'}, 'BlendFunc': {'Src': 770, 'Dst': 1}"),
        object("GameMap", "map", "'FileData': {'Path': 'map.tmx'}"),
    });
    // Stops the test if a part is missing, because the lines below use the looked-up pointers
    // directly.
    ASSERT_EQ(layout->getSubNodeCount(), 4);
    const KVSkeletonAnimation* dancing = layout->getSubSkeleton("dancing");
    EXPECT_EQ(std::tuple(dancing->getPlayingAnimationName(), dancing->isAnimationLoop(), dancing->getSkinName()),
              std::tuple("wave", true, "party"));
    // The layout names no atlas; its path is the skeleton's path with the extension exchanged.
    EXPECT_EQ(dancing->getAtlasFile(), "rig/doll.atlas");
    // AutoPlay counts as true when it is left out, as for "dancing"; when it is false, the named
    // animation is not started.
    EXPECT_EQ(layout->getSubSkeleton("still")->getPlayingAnimationName(), "");
    EXPECT_EQ(layout->getSubParticle("sparks")->getBlendFunc(), kBlendAdditive);
    EXPECT_TRUE(layout->getSubTMXTiledMap("map"));
}

TEST_F(KVLayerJson2xTest, ScrollLayersTakeTheirChildrenAsItems) {
    const auto row = [](const std::string& name, const std::string& y) {
        return object("Panel", name,
                      "'Size': {'X': 9, 'Y': 100}, 'AnchorPoint': {'ScaleY': 0.5}, 'Position': {'Y': " + y + "}");
    };
    KVLayerJson* layout = showLayout({
        object("ListView", "list", "'DirectionType': 'Vertical', 'Size': {'X': 9, 'Y': 500}",
               {row("top", "480"), row("next", "380")}),
        object("ScrollView", "strip", "'DirectionType': 'Vertical'"),
        object("PageView", "pages"),
    });
    EXPECT_THAT(layout->getSubScrollLayer("list")->getItems(), SizeIs(2));
    // The rows are moved together until the first one touches the top of the list. Its centre is
    // at 480 and its height 100, so its upper edge is at 530, 30 above the list's 500: 480 becomes
    // 450 and 380 becomes 350.
    EXPECT_EQ(layout->getSubNode("top")->getPositionY(), 450);
    // The saved position has to follow the shift, or restoring it would put the row back where the
    // JSON had it.
    EXPECT_EQ(layout->getSubBase("next")->getSavedPosition().y, 350);
    EXPECT_TRUE(layout->getSubScrollLayer("strip")->isHScrollbox());
    EXPECT_FALSE(layout->getSubScrollLayer("strip")->isPageMode());
    EXPECT_TRUE(layout->getSubScrollLayer("pages")->isPageMode());
}

// The chain is layout.json, inner.json, layout.json. The part that closes the circle is still
// created, but stays empty. Using inner.json twice side by side is no cycle, so b is built as
// fully as a, and "back" is listed by the inner layouts alone.
TEST_F(KVLayerJson2xTest, NestedLayoutsKeepTheirOwnPartsAndACycleIsCutAtTheRepeat) {
    writeLayout("inner.json", {object("ProjectNode", "back", "'FileData': {'Path': 'layout.json'}")});
    const std::string nested = "'FileData': {'Path': 'inner.json'}";
    KVLayerJson* layout = showLayout({object("ProjectNode", "a", nested), object("ProjectNode", "b", nested)});
    EXPECT_THAT(keysOf(layout), ElementsAre("a", "b"));
    EXPECT_EQ(layout->getSubLayerJson("b")->getSubLayerJson("back")->getChildrenCount(), 0);
}

// No file repeats along a branch here, so cutting cycles does not help. Six children on each of 20
// levels would make 6^20, about 3.7 * 10^15, nodes, so the total has to be limited as well.
TEST_F(KVLayerJson2xTest, NestingThatMultipliesIsBounded) {
    for (int level = 0; level < 20; ++level) {
        const std::string next = "'FileData': {'Path': '" + std::to_string(level + 1) + ".json'}";
        writeLayout(std::to_string(level) + ".json", std::vector(6, object("ProjectNode", "next", next)));
    }
    const LogCapture log;
    EXPECT_TRUE(showFile("0.json"));
    EXPECT_LT(Node::getAliveCount(), 10'000);
}

}  // namespace
}  // namespace hollimo
