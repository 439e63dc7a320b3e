/*
 * Tests a 3D model node inside a 400 by 300 stage: which taps hit it, how its animations start and
 * stop, and what its debug lines look like. Hits are found by sending a real tap and seeing
 * whether the click handler ran. The boat stands at (100, 100), and the boxes given to it are
 * relative to that point.
 */
#include "engine/input/EventDispatcher.h"
#include "framework/media/DrawNode3D.h"
#include "framework/media/KVSprite3D.h"
#include "tests/support/Fixtures.h"
#include "tests/support/Stage.h"

using namespace hollimo;

namespace {

/// The boat's sail reaches 50 from its origin each way, and its sign from 30 to 130 to the right.
class KVSprite3DTest : public Stage {
protected:
    KVSprite3DTest() : Stage({400, 300}) {
        files.write("boat.gltf", readFixture("model/boat.gltf"));
        boat = add<KVSprite3D>("boat.gltf", writePicture("white.png", 2, 2, {255, 255, 255, 255}));
        boat->setPosition({100, 100});
        boat->setOnClick([this](Node*, KVTouchEvent*) { clicked = true; });
    }

    bool isHitAt(Vec2 point) {
        // Clearing the flag first keeps an earlier hit from counting for this point.
        clicked = false;
        tap(point);
        return clicked;
    }

    KVSprite3D* boat = nullptr;
    bool clicked = false;
};

TEST_F(KVSprite3DTest, IsPickedByItsVisibleMeshesOrACustomBox) {
    EXPECT_TRUE(isHitAt({220, 60}));
    EXPECT_FALSE(isHitAt({220, 160}));
    boat->getMeshes()[1].setVisible(false);
    EXPECT_FALSE(isHitAt({220, 60}));

    // On the stage this box covers 200 to 250 by 150 to 200. It replaces the meshes, so the boat's
    // own centre no longer answers.
    boat->setCustomizeTouchAABB({{100, 50, 0}, {150, 100, 0}});
    EXPECT_TRUE(isHitAt({220, 160}));
    EXPECT_FALSE(isHitAt({100, 100}));
    boat->cancelCustomizeTouchAABB();
    EXPECT_TRUE(isHitAt({100, 100}));
}

TEST_F(KVSprite3DTest, IsPickedThroughItsOwnCameraWhichACloneLacks) {
    Camera* camera = Camera::createPerspective(90, 4.F / 3, 10, 1000);
    camera->setPosition3D({100, 0, 300});
    boat->setCamera3d(camera);
    // At distance 300 a 90 degree view is 600 units high on 300 pixels, two units to a pixel.
    // Pixel (200, 200) therefore looks at (100, 100), the boat, and (200, 100) at (100, -100).
    EXPECT_TRUE(isHitAt({200, 200}));
    EXPECT_FALSE(isHitAt({200, 100}));

    const KVSprite3D* copy = boat->clone(true, false);
    EXPECT_EQ(copy->getCamera3d(), nullptr);
    EXPECT_EQ(copy->getModelTextureFileName(), "white.png");
    EXPECT_THAT(copy->getPosition(), IsAt(100, 100));
}

TEST_F(KVSprite3DTest, PlaysSoManyTimesOrForEverAndSurvivesAMissingAnimation) {
    boat->playAnimation(0, 0.5F, 2, false);
    boat->playAnimation("", "turn", 0, 0.5F, 0, false);
    // The last argument is true, yet a failed load must leave the two running animations alone.
    EXPECT_EQ(boat->playAnimation("none.gltf", "", 0, 1, 1, true), nullptr);
    wait(0.8F);
    EXPECT_EQ(boat->getNumberOfRunningActions(), 2);
    wait(2);
    EXPECT_EQ(boat->getNumberOfRunningActions(), 1);
    // A count of 0 runs for ever, and true as the last argument ends that run before this one
    // starts, so nothing is left after 1.2 s.
    boat->playAnimation(0, 1, 1, true);
    wait(1.2F);
    EXPECT_EQ(boat->getNumberOfRunningActions(), 0);
}

TEST_F(KVSprite3DTest, DebugDrawingShowsOneGreenCube) {
    boat->setCustomizeTouchAABB({{-80.5, -80.5, -5}, {80.5, 80.5, 5}});
    boat->setDebugDrawEnabled(true);
    boat->setDebugDrawEnabled(true);
    frames(2);
    ASSERT_EQ(boat->getChildrenCount(), 1);
    // A box has 12 edges with two ends each. More than 24 after two frames would mean that lines
    // pile up.
    EXPECT_EQ(dynamic_cast<DrawNode3D&>(*boat->getChildren()[0]).getVertices().size(), 24);
    // The half units put the lines at 19.5 and 180.5, through the middle of pixels 19 and 180.
    EXPECT_THAT(pixelAt({100, 180}), IsColor(0, 255, 0));
    EventDispatcher::instance().dispatchCustomEvent({"event_come_to_foreground"});
    EXPECT_THAT(pixelAt({19, 100}), IsColor(0, 255, 0));

    boat->setDebugDrawEnabled(false);
    frames();
    EXPECT_THAT(pixelAt({100, 180}), IsColor(0, 0, 0));
}

TEST_F(KVSprite3DTest, TheLineBufferDoublesAndKeepsItsRoom) {
    auto* lines = create<DrawNode3D>();
    for (int line = 1; line <= 257; ++line) {
        // Each line takes two vertices, so 256 lines fill 512 exactly and the 257th forces the
        // growth to 1024. The check comes before the line is drawn and still sees 512 on the last
        // pass.
        EXPECT_EQ(lines->getCapacity(), 512);
        lines->drawLine({}, {}, {});
    }
    lines->clear();
    EXPECT_EQ(lines->getCapacity(), 1024);
}

}  // namespace
