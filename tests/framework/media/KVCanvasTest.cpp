/*
 * Draws on a KVCanvas with simulated touches and compares the painted area with exact rectangles.
 * Touches and screenshots use stage coordinates, while painted() reads the canvas's own image,
 * whose origin is at (50, 50) on the stage; a touch at (60, 70) therefore paints around (10, 20).
 * The pen's picture is centred on the point, so a stroke reaches 2 beyond its ends on each side.
 */
#include "framework/media/KVCanvas.h"
#include "framework/media/KVPenDouble.h"
#include "tests/support/Pictures.h"
#include "tests/support/Stage.h"

using namespace hollimo;
using namespace pictures;
using testing::ElementsAre;

namespace {

/// A canvas of 100 x 100 at (50, 50), with a red pen of 4 x 4.
class KVCanvasTest : public Stage {
protected:
    KVCanvasTest() : Stage({200, 200}) {
        canvas->setPosition({50, 50});
        canvas->setPen(create<KVPen>(writePicture("red.png", 4, 4, kRed)));
        canvas->setTouchDrawEnabled(true);
    }

    // The smallest box around the pixels of one colour in the canvas image; an empty Rect means
    // that there are none.
    Rect painted(Color4B color = kRed) const { return boxOf(*canvas->getCanvasImageNew(), color); }

    KVCanvas* canvas = add<KVCanvas>(100.0F, 100.0F);
};

TEST_F(KVCanvasTest, AFingerPaintsWhereItGoesAndTheEraserTakesItAway) {
    std::string calls;
    const auto note = [&calls](char mark) { return [&calls, mark](KVCanvas*, const Touch&) { calls += mark; }; };
    canvas->setOnTouchDrawBegan(note('b'));
    canvas->setOnTouchDrawBeganAfter(note('a'));
    canvas->setOnTouchDrawing(note('m'));
    canvas->setOnTouchDrawEnd(note('e'));
    drag({60, 70}, {100, 70}, 2);
    // The two steps of the drag give two "m" between the start and the end.
    EXPECT_EQ(calls, "bamme");
    EXPECT_EQ(boxOf(*screenshot(), kRed), Rect(58, 68, 44, 4));

    canvas->getPen()->setPenEraserMode(true);
    drag({60, 70}, {80, 70}, 2);
    // The stroke covered x 8 to 52 in the canvas. The eraser went over 8 to 32, which leaves 32 to
    // 52.
    EXPECT_EQ(painted(), Rect(32, 18, 20, 4));
}

// Each stroke starts on a cleared canvas, so the box shows the effect of the current settings
// alone.
TEST_F(KVCanvasTest, TouchSettingsMoveOrRefuseTheStroke) {
    const auto stroke = [this](Vec2 from, Vec2 to) {
        canvas->clear(0, 0, 0, 0);
        drag(from, to, 2);
        return painted();
    };
    EXPECT_EQ(stroke({40, 70}, {60, 70}), Rect());
    canvas->setTouchDrawOutside(true);
    // The finger comes from x = -10, outside the canvas, and only the part from its edge on is
    // painted.
    EXPECT_EQ(stroke({40, 70}, {60, 70}), Rect(0, 18, 12, 4));

    canvas->setTouchDrawEnabled(true, false, false, true);
    canvas->setTouchDrawFlipY(true);
    // With the fourth argument set, only the stamp at the starting point appears, although the
    // finger moves on. The flip turns y = 20 into 100 - 20 = 80.
    EXPECT_EQ(stroke({60, 70}, {90, 70}), Rect(8, 78, 4, 4));
    canvas->setTouchDrawFlipY(false);
    canvas->setScale(2);
    canvas->setTouchDrawOffset({20, 0});
    // The canvas is scaled around its middle, so the touch at (100, 100) still hits (50, 50). The
    // offset counts in canvas units here and moves it to 70; with false, below, it counts in stage
    // units, which the scale halves to 10.
    EXPECT_EQ(stroke({100, 100}, {100, 100}), Rect(68, 48, 4, 4));
    canvas->setTouchDrawOffset({20, 0}, false);
    EXPECT_EQ(stroke({100, 100}, {100, 100}), Rect(58, 48, 4, 4));
    canvas->setEnabled(false);
    EXPECT_EQ(stroke({100, 100}, {100, 100}), Rect());
}

// A stroke can lose its end when drawing is switched off or the canvas leaves the scene. The
// canvas must forget it, or it would take no further touch.
TEST_F(KVCanvasTest, AStrokeThatIsBrokenOffDoesNotBlockTheNext) {
    down({60, 60});
    canvas->setTouchDrawEnabled(false);
    up({60, 60});
    EXPECT_FALSE(canvas->isTouchDrawing());

    canvas->setTouchDrawEnabled(true);
    down({60, 60});
    canvas->removeFromParent(false);
    scene->addChild(canvas);
    up({60, 60});
    tap({90, 90});
    // Two separate stamps, around (10, 10) and (40, 40), span this box.
    EXPECT_EQ(painted(), Rect(8, 8, 34, 34));
}

// Taking the pen away in the middle of a preview has to remove what the preview has shown so far.
TEST_F(KVCanvasTest, AStrokeEndsWhenItsPenIsTakenAway) {
    canvas->setTouchDrawEnabled(true, true);
    down({60, 70});
    canvas->setPen(nullptr);
    up({60, 70});
    EXPECT_EQ(boxOf(*screenshot(), kRed), Rect());
}

// The second argument turns on the preview: the stroke is visible on the stage while the finger is
// down and is gone afterwards.
TEST_F(KVCanvasTest, APreviewShowsUntilTheFingerLifts) {
    canvas->setTouchDrawEnabled(true, true);
    down({60, 60});
    move({80, 60});
    EXPECT_EQ(boxOf(*screenshot(), kRed), Rect(58, 58, 24, 4));
    up({80, 60});
    EXPECT_EQ(boxOf(*screenshot(), kRed), Rect());
}

TEST_F(KVCanvasTest, ASmoothStrokeIsRedrawnThroughItsCorners) {
    canvas->setTouchDrawEnabled(true, false, true);
    down({60, 70});
    for (const Vec2 point : {Vec2{62, 70}, {80, 70}, {100, 70}, {120, 70}, {120, 90}, {120, 110}, {120, 130}})
        move(point);
    // Until the finger lifts, the canvas image itself stays empty.
    EXPECT_EQ(painted(), Rect());
    up({120, 130});
    // Eight points were touched, but the one at x = 62 is only 2 away from the start and is left
    // out.
    EXPECT_EQ(canvas->getTouchDrawPoints().size(), 7U);
    // The smooth stroke is led through the two ends and the corner alone, given in canvas
    // coordinates.
    EXPECT_THAT(canvas->getTouchDrawSmoothPoints(), ElementsAre(Vec2(10, 20), Vec2(70, 20), Vec2(70, 80)));
    EXPECT_THAT(pixelAt({120, 70}), Shows(kRed));
    EXPECT_THAT(pixelAt({95, 70}), Shows(kOpaqueBlack)) << "the raw stroke is gone";

    canvas->clear(0, 0, 0, 0);
    canvas->getPen()->setPenAutoRotate(true);
    // A tap has a single point and so no direction to turn the pen to, yet it must leave a stamp.
    tap({100, 100});
    EXPECT_THAT(pixelAt({100, 100}), Shows(kRed));
}

TEST_F(KVCanvasTest, ADoublePensSecondLayerLiesOverAllOfTheFirst) {
    canvas->setPen(create<KVPenDouble>(writePicture("wide.png", 12, 12, kBlue), uint8_t{255}, "red.png"));
    // The blue stamps are wider than the red ones. If both were laid down in turn at every step,
    // later blue stamps would cover earlier red ones.
    drag({60, 70}, {100, 70}, 4);
    EXPECT_EQ(painted(kBlue), Rect(4, 14, 52, 12));
    EXPECT_EQ(painted(kRed), Rect(8, 18, 44, 4));
    EXPECT_THAT(pixelAt({69, 70}), Shows(kRed));
}

TEST_F(KVCanvasTest, UndoTakesBackStrokesUpToItsLimit) {
    using enum CanvasUndoType;
    std::vector<CanvasUndoType> events;
    canvas->setEnableUndo(true, 2);
    canvas->setOnUndoChanged([&events](KVCanvas*, CanvasUndoType type) { events.push_back(type); });
    for (const int x : {60, 80, 100}) tap({x, 60});
    EXPECT_TRUE(canvas->undo());
    // The stamps are at x = 10, 30 and 50. Without the last one, 8 to 32 remains.
    EXPECT_EQ(painted(), Rect(8, 8, 24, 4));
    // Widening by 20 keeps the picture in the middle, so it moves by 10. The stored states have to
    // move along, as the next undo shows.
    canvas->setCanvasSize(120, 100);
    EXPECT_EQ(painted(), Rect(18, 8, 24, 4));
    EXPECT_TRUE(canvas->undo());
    EXPECT_EQ(painted(), Rect(18, 8, 4, 4));
    // Three strokes were made but only two states are kept, so the first stroke stays. The refused
    // undo sends no event.
    EXPECT_FALSE(canvas->undo());
    canvas->clearUndo(true);
    EXPECT_THAT(events, ElementsAre(Pushed, Pushed, PushedOverOldest, Undone, Undone, Cleared));
}

TEST_F(KVCanvasTest, ACloneHasThePictureAndAPenOfItsOwn) {
    canvas->setEnableUndo(true, 3);
    // With a single colour to choose from, the random choice is certain to be green.
    canvas->setRandomCanvasColorArray({{0, 255, 0}});
    canvas->clearWithRandomColor();
    canvas->drawSprite(create<Sprite>(plainTexture(10, kBlue)), {80, 30});
    canvas->getPen()->setPenSize(2);
    tap({60, 60});

    // From here on the helpers work on the clone. The original is removed before the clone is
    // used, so the clone cannot lean on its pen or picture.
    KVCanvas* original = std::exchange(canvas, canvas->clone(true, true));
    original->removeFromParent();
    scene->addChild(canvas);
    EXPECT_EQ(canvas->getUndoSize(), 0);
    tap({90, 60});
    EXPECT_EQ(painted(kGreen), Rect(0, 0, 100, 100));
    EXPECT_EQ(painted(kBlue), Rect(75, 25, 10, 10));
    // Pen size 2 doubles the stamp to 8 x 8. The second stamp, at (40, 10), was made by the clone
    // and has the same size, so its pen kept the setting.
    EXPECT_EQ(painted(), Rect(6, 6, 38, 8));
    // The clone starts without undo steps but has undo switched on, so its first stroke is
    // recorded.
    EXPECT_EQ(canvas->getUndoSize(), 1);
}

}  // namespace
