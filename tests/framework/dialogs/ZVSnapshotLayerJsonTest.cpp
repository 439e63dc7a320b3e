/*
 * Builds a layout file and a photo on disk, opens them as a snapshot dialog and checks its sizes,
 * its timelines and its removal. The helper showDialog varies the width of the frame and the
 * timelines; everything else in the layout stays the same. Weak pointers tell whether the dialog
 * has gone.
 */
#include "engine/input/EventDispatcher.h"
#include "engine/text/Label.h"
#include "framework/dialogs/ZVSnapshotLayerJson.h"
#include "framework/nodes/KVSprite.h"
#include "tests/framework/layout/LayoutStage.h"

namespace hollimo {
namespace {

using testing::ElementsAre;

class ZVSnapshotLayerJsonTest : public LayoutStage {
protected:
    /// A picture area of 800 x 400, whose frame is 40 x `frameScale` wide; the photo is 4:3.
    ZVSnapshotLayerJson* showDialog(const std::string& frameScale, const Animation& animation) {
        const std::string red = "'FileData': {'Path': 'red.png'}, ";
        const std::string caption =
            object("Text", "caption", "'IsCustomSize': true, 'Size': {'X': 40, 'Y': 30}, 'Position': {'Y': 20}");
        writeLayout("frame.json",
                    {object("Panel", "mainLayer", "",
                            {object("Sprite", "bg", red + "'Scale': {'ScaleX': " + frameScale + "}"),
                             object("Panel", "pic", "'Size': {'X': 800, 'Y': 400}, 'ComboBoxIndex': 1"),
                             object("Sprite", "close", red + "'Position': {'X': 900, 'Y': 500}"),
                             object("Sprite", "button_save", red + "'Position': {'Y': 500}", {caption})})},
                    animation);
        const std::string photo = files.path(writePicture("photo.png", 160, 120, kBlue));
        return ZVSnapshotLayerJson::snapShow("frame.json", photo, nullptr, 5);
    }

    // Flash and show take the first 60 frames together, and closing takes another 30; the frame
    // counts in the tests follow from these ranges.
    const Animation kTimelines{90, {}, {range("aniFlash", 0, 29), range("aniShow", 30, 59), range("aniClose", 60, 90)}};
};

TEST_F(ZVSnapshotLayerJsonTest, ThePictureAndTheButtonsKeepTheirShapeInAFrameThatFitsTheScreen) {
    ZVSnapshotLayerJson* dialog = showDialog("56.25", kTimelines);
    // The frame is 40 x 56.25 = 2250 wide, and the whole layout shrinks by this factor. The 160 x
    // 120 photo is limited by the height of its 800 x 400 area: 400 / 120 x 160 = 1600 / 3 wide
    // before shrinking.
    const float shrunk = 1363 / 1500.F;
    EXPECT_THAT(dialog->getPictureSprite()->getWorldBoundingBox().size.toVec2(),
                IsAt(1600 / 3.F * shrunk, 400 * shrunk));
    for (const char* name : {"close", "button_save"}) {
        EXPECT_THAT(dialog->getLayerJson()->getSubNode(name)->getWorldBoundingBox().size.toVec2(),
                    IsAt(40 * shrunk, 20 * shrunk));
    }
    EXPECT_EQ(pixelAt({200, 200}), kBlue);
}

TEST_F(ZVSnapshotLayerJsonTest, FlashesShowsAndClosesByItsTimelines) {
    const WeakPtr<ZVSnapshotLayerJson> dialog = showDialog("1", kTimelines);
    std::vector<std::string> heard;
    dialog->setOnDialogClose([&](ZVModalDialog*) { heard.emplace_back("closing"); });
    dialog->setOnButtonClick([&](Node* node, KVTouchEvent*) { heard.push_back(node->getName()); });
    dialog->setButtonLabelString("caption", "Save");
    EXPECT_EQ(dialog->getLayerJson()->getSubLabel("caption")->getString(), "Save");
    frames(55);
    // The flash is over by now, but the dialog counts as shown after the second timeline has ended
    // too.
    EXPECT_FALSE(dialog->isShown());
    frames(5);
    EXPECT_TRUE(dialog->isShown());

    tap({20, 540});
    tap({620, 510});
    // The dialog reports that it is closing before the click on "close" is passed on.
    EXPECT_THAT(heard, ElementsAre("button_save", "closing", "close"));
    frames(30);
    // The closing timeline spans 30 frames, so the dialog must still exist here and be gone ten
    // frames later.
    EXPECT_TRUE(dialog);
    frames(10);
    EXPECT_FALSE(dialog);
}

TEST_F(ZVSnapshotLayerJsonTest, AnUnfitLayoutNeverLeavesTheScreenBlocked) {
    const WeakPtr<ZVSnapshotLayerJson> dialog = showDialog("1", {});
    // Without timelines there is nothing to wait for, so the dialog is shown at once and the back
    // key can still remove it.
    EXPECT_TRUE(dialog->isShown());
    wait(1);
    EventDispatcher::instance().dispatchKey(Key::Back);
    wait(0.5F);
    EXPECT_FALSE(dialog);

    // Layout and photo are each broken in turn, while the other one is left over from showDialog
    // above. A failed call returns null and must leave no child in the scene.
    EXPECT_FALSE(ZVSnapshotLayerJson::snapShow(writeLayout("bare.json", {}), files.path("photo.png"), scene, 0));
    EXPECT_FALSE(ZVSnapshotLayerJson::snapShow("frame.json", files.path("absent.png"), scene, 0));
    EXPECT_EQ(scene->getChildrenCount(), 0);
}

}  // namespace
}  // namespace hollimo
