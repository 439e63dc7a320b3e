/*
 * Generates layout files in the older widget format and checks what the loader builds from them
 * and how their animations run. A file combines a widget tree, a list of sprite sheets and a list
 * of actions, all put together by showWidgets. Defaults matter here as much as values: many keys
 * are left out on purpose, and the expected numbers depend on what the loader puts in their place.
 */
#include "engine/core/Easing.h"
#include "engine/text/Label.h"
#include "framework/layout/KVLayerJson1x.h"
#include "framework/media/KVSkeletonAnimation.h"
#include "framework/nodes/KVButton.h"
#include "framework/nodes/KVScrollLayer.h"
#include "tests/framework/layout/LayoutStage.h"

namespace hollimo {
namespace {

using testing::ElementsAre;

class KVLayerJson1xTest : public LayoutStage {
protected:
    KVLayerJson1x* showWidgets(const std::vector<std::string>& children, const std::string& actions = {},
                               const std::string& sheets = "'textures': [], 'texturesPng': []") {
        writeJson("ui/old.json", "{" + sheets + ", 'widgetTree': " + widget("Panel", "root", "", children) +
                                     ", 'animation': {'actionlist': [" + actions + "]}}");
        // The loader picks the class from the file's content; the cast gives null if it picked a
        // different one.
        return dynamic_cast<KVLayerJson1x*>(showFile("ui/old.json"));
    }

    static std::string action(const std::string& name, const std::string& options, const std::string& node,
                              const std::string& keys) {
        // Puts a node that doesn't exist in front of the real one, so each animation also checks
        // that such an entry is skipped.
        return "{'name': '" + name + "', " + options + "'actionnodelist': [{'name': 'absent'}, {'name': '" + node +
               "', 'ActionTag': 3, 'actionframelist': [" + keys + "]}]}";
    }
};

TEST_F(KVLayerJson1xTest, BuildsEveryKindOfWidget) {
    // A JSON text inside a JSON string, hence the escaped quotes that the raw literal keeps. It is
    // left open so that each use can add fields before closing it.
    const std::string doll = R"('customProperty': '{\'JsonFile\': \'rig/doll.json\')";
    KVLayerJson1x* layout = showWidgets({
        widget("Panel", "box", "'width': 200, 'height': 100, 'clipAble': true, 'anchorPointY': 0",
               {widget("ImageView", "picture", "'x': 90, 'y': 50, 'ZOrder': 4, 'fileNameData': {'path': 'red.png'}")}),
        widget("Button", "button", "'normalData': {'path': 'red.png'}, 'pressedData': {'path': 'red.png'}"),
        widget("Label", "text", "'text': 'Hi', 'areaWidth': 0, 'areaHeight': 70, 'colorG': 5, 'fontSize': 24.9"),
        widget("LabelBMFont", "score", "'text': '77', 'fileNameData': {'path': 'digits.fnt'}"),
        widget("PageView", "pages", "'direction': 1, 'editorClipAble': true, 'width': 9, 'height': 9",
               {widget("Panel", "page")}),
        widget("ZVSpineView", "doll", doll + R"(, \'AtlasFile\': \'rig/doll.atlas\', \'Animation\': \'wave\'}')"),
        widget("ZVSpineView", "no atlas", doll + "}'", {widget("Panel", "inside")}),
        widget("LabelBMFont", "no text", "'fileNameData': {'path': 'digits.fnt'}"),
        widget("panel", "unknown"),
        "{'classname': 'Panel', 'options': {'name': 'no children'}}",
    });
    // The last four widgets are missing: a skeleton without an atlas, a bitmap label without text,
    // a class name in the wrong case and a panel without a child list. "inside" is lost along with
    // its parent.
    ASSERT_THAT(keysOf(layout), ElementsAre("box", "picture", "button", "text", "score", "pages", "page", "doll"));
    // Children are placed from the parent's anchor point. The box is 200 wide with its anchor in
    // the middle by default, so x is 90 + 100; its vertical anchor is 0, so y stays 50.
    EXPECT_THAT(layout->getSubBase("picture")->getSavedPosition(), IsAt(190, 50));
    EXPECT_EQ(layout->getSubNode("picture")->getLocalZOrder(), 4);
    EXPECT_EQ(pixelAt({195, 50}), kRed);
    // The box clips at its right edge, x = 200, which cuts the picture between the two points
    // tested.
    EXPECT_THAT(pixelAt({205, 50}), IsColor(0, 0, 0));

    const Label* text = layout->getSubLabel("text");
    // The font size loses its fraction, and an area with one side of 0 counts as no area at all,
    // so the height of 70 is dropped.
    EXPECT_EQ(std::tuple(text->getFontSize(), text->getDimensions(), text->getTextColor().g),
              std::tuple(24, Size(), 5));
    EXPECT_EQ(text->getHorizontalAlignment(), TextHAlignment::Center);
    EXPECT_EQ(layout->getSubLabel("score")->getContentSize(), Size(20, 20));
    const KVScrollLayer* pages = layout->getSubScrollLayer("pages");
    EXPECT_EQ(std::tuple(pages->isHScrollbox(), pages->isPageMode(), pages->getItemCount()),
              std::tuple(false, true, 1));
    EXPECT_EQ(layout->getSubSkeleton("doll")->getPlayingAnimationName(), "wave");
    EXPECT_FALSE(layout->getSubSkeleton("doll")->isAnimationLoop());
}

TEST_F(KVLayerJson1xTest, WithSpriteSheetsPicturesAreFrameNames) {
    writePicture("ui/sheet.png", 16, 16, kBlue);
    files.write("ui/sheet.plist", R"(<plist><dict><key>frames</key><dict><key>red.png</key><dict>
        <key>frame</key><string>{{0,0},{8,6}}</string><key>sourceSize</key><string>{8,6}</string></dict></dict>
        <key>metadata</key><dict><key>format</key><integer>2</integer></dict></dict></plist>)");
    showWidgets({widget("ImageView", "picture", "'x': 50, 'y': 50, 'fileNameData': {'path': 'red.png'}")}, "",
                "'textures': ['sheet.plist'], 'texturesPng': ['sheet.png']");
    // Blue proves that the picture came from the sheet, where "red.png" names a frame, and not
    // from the red file of the same name.
    EXPECT_EQ(pixelAt({50, 50}), kBlue);
}

TEST_F(KVLayerJson1xTest, AnimationsStepFromKeyToKeyAndLoopByTheirOwnSwitch) {
    KVLayerJson1x* layout = showWidgets(
        {widget("Panel", "box", "'width': 200", {widget("ImageView", "walker")}), widget("ImageView", "blinker")},
        action("walk", "", "walker",
               "{'frameid': 0}, {'frameid': 10, 'positionx': 60, 'rotation': 90}, {'frameid': 30, 'scalex': 3}") +
            "," + action("blink", "'loop': true, 'unittime': 0.5,", "blinker", "{}, {'frameid': 1, 'opacity': 0}"));
    const Node* walker = layout->getSubNode("walker");
    // The last key is at 30 and a frame takes 0.1 seconds unless 'unittime' says otherwise.
    EXPECT_FLOAT_EQ(layout->getAnimationDuration("walk"), 3);

    // The second run shows that a play begins at the first key again, wherever the last one left
    // the node.
    for (int run = 0; run < 2; ++run) {
        // Asks for a loop, but the switch in the file decides: "walk" ends after 3 seconds while
        // "blink" goes on.
        EXPECT_FALSE(layout->playAllAnimation(false, true));
        wait(0.5F);
        // Half a second is frame 5 of 10, so the x of 60 is half reached: 30, plus 100 for the
        // anchor in the middle of the box.
        EXPECT_THAT(walker->getPosition(), IsAt(130, 0));
        EXPECT_NEAR(walker->getRotation(), 45, 0.1);
        wait(2.6F);
        EXPECT_EQ(walker->getScaleX(), 3);
        EXPECT_FALSE(layout->isAnimationPlaying("walk"));
        EXPECT_TRUE(layout->isAnimationPlaying("blink"));
    }
    layout->stopAllAnimation();
    EXPECT_FALSE(layout->isAnimationPlaying("blink"));

    // Unknown names must be harmless in each of these calls.
    layout->playAnimation("unknown");
    layout->stopAnimation("unknown");
    EXPECT_FALSE(layout->isAnimationLoop("unknown") || layout->getAnimationDuration("unknown") != 0);
    // The walker goes with its parent, so its animation has no node left to run on.
    layout->removeSubNode("box");
    frames();
    layout->playAnimation("walk");
    EXPECT_FALSE(layout->isAnimationPlaying("walk"));
}

TEST_F(KVLayerJson1xTest, HasItsOwnTweenNumbers) {
    for (const auto& [number, curve] : {std::pair{"21", Ease::CircInOut},
                                        {"22", Ease::ElasticIn},
                                        {"23", Ease::BackOut},
                                        {"27", Ease::BounceInOut},
                                        {"28", Ease::Linear}}) {
        const std::string key = "{'frameid': 10, 'positionx': 100, 'tweenType': " + std::string(number) + "}";
        KVLayerJson1x* layout = showWidgets({widget("ImageView", "dot")}, action("go", "", "dot", key));
        layout->playAnimation("go");
        // The key at frame 10 is reached after one second, and 42 frames are 0.7 of that. The same
        // 0.7 goes into the expected curve, where the numbers tell the curves apart.
        frames(42);
        EXPECT_THAT(layout->getSubNode("dot")->getPosition(), IsAt(100 * ease(curve, 0.7F), 0)) << number;
    }
}

}  // namespace
}  // namespace hollimo
