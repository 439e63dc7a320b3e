/*
 * A small model is loaded, drawn and posed, and the results are checked through pixels on the
 * screen or through the positions of its vertices. The fixture writes the model into the stage's
 * files, from which each test creates its own sprite. Cameras, rays and malformed files are tried
 * on the same stage. Expected positions follow from the measures of the boat given below.
 */
#include "engine/actions/Actions.h"
#include "engine/model/Camera.h"
#include "engine/model/Ray.h"
#include "engine/model/Sprite3D.h"
#include "tests/support/Fixtures.h"
#include "tests/support/Stage.h"

using namespace engine;

namespace {

/// The boat is two squares of 100: a skinned sail about the origin, red above and green below, and a blue sign that
/// is 80 to the right and 20 behind.
class Sprite3DTest : public Stage {
protected:
    Sprite3DTest() : Stage({400, 300}) { files.write("boat.gltf", readFixture("model/boat.gltf")); }
};

// Drops the depth, as the positions are compared in the plane.
Vec2 flat(Vec3 point) {
    return {point.x, point.y};
}

TEST_F(Sprite3DTest, DrawsTexturesAndColoursWithTheDepthTest) {
    auto* boat = add<Sprite3D>("boat.gltf");
    boat->setPosition({200, 150});
    // The sail spans 150 to 250 and the sign 230 to 330, which together makes 180 across.
    EXPECT_THAT(boat->getBoundingBox(), IsRect(150, 100, 180, 100));
    // At x = 240 the sail and the sign overlap, and the nearer sail hides the blue.
    EXPECT_THAT(pixelAt({240, 190}), IsColor(255, 0, 0));
    EXPECT_THAT(pixelAt({240, 110}), IsColor(0, 255, 0));
    EXPECT_THAT(pixelAt({300, 150}), IsColor(0, 0, 255));

    // Half a turn brings the sign to the left, from 70 to 170, and in front of the sail, so blue
    // now wins at x = 160.
    boat->setRotation3D({0, 180, 0});
    EXPECT_THAT(pixelAt({160, 190}), IsColor(0, 0, 255));
    // With the sign hidden the same pixel shows the sail from behind, so its back must be drawn
    // too.
    boat->getMeshes()[1].setVisible(false);
    boat->setTexture(writePicture("yellow.png", 2, 2, {255, 255, 0, 255}));
    EXPECT_THAT(pixelAt({160, 190}), IsColor(255, 255, 0));
}

TEST_F(Sprite3DTest, ReadsTheBinaryFormUnlessItIsCutShort) {
    const std::string binary = readFixture("model/boat.glb");
    files.write("boat.glb", binary);
    add<Sprite3D>("boat.glb");
    EXPECT_THAT(pixelAt({20, 40}), IsColor(255, 0, 0));

    const LogCapture log;
    // Steps of 7 sample cuts all along the file, from a single byte to nearly the whole, and each
    // must be refused.
    for (size_t length = 1; length < binary.size(); length += 7) {
        EXPECT_EQ(Model::parse(asBytes(binary.substr(0, length)), "cut.glb"), nullptr) << length;
    }
}

TEST_F(Sprite3DTest, AnimationsBendSkinsAndMoveNodes) {
    auto* boat = add<Sprite3D>("boat.gltf");
    boat->runAction(animate3D(Animation3D::load("boat.gltf"), 0.25F, 0.25F));
    wait(1);
    const auto& sail = boat->getMeshes()[0].getPositions();
    // The lower corner stays, one upper corner rises by 50 and the other by 25, because the
    // vertices follow the moving joint by different weights.
    EXPECT_THAT(flat(sail[1]), IsAt(50, -50));
    EXPECT_THAT(flat(sail[2]), IsAt(50, 100));
    EXPECT_THAT(flat(sail[3]), IsAt(-50, 75));

    // Held by reference, so it shows the result of each pose below.
    const auto& sign = boat->getMeshes()[1].getPositions();
    boat->pose(*Animation3D::load("boat.gltf", "grow"), 0.25F);
    // The sign grows about its own centre at x = 80: half a side of 50 becomes 65.625.
    EXPECT_THAT(flat(sign[2]), IsAt(80 + 50 * 1.3125, 50 * 1.3125));
    boat->pose(*Animation3D::load("boat.gltf", "turn"), 0.5F);
    // An eighth of a turn puts the corner straight above the centre, at 65.625 times the root of
    // 2. The size from "grow" is still there, as a pose changes just what its animation moves.
    EXPECT_THAT(flat(sign[2]), IsAt(80, 50 * 1.3125 * std::sqrt(2)));
}

TEST_F(Sprite3DTest, ACameraShowsItsNodesAndUnprojects) {
    Camera* camera = Camera::createPerspective(90, 4.F / 3, 10, 1000);
    camera->setCameraFlag(2);
    camera->setPosition3D({300, 0, 0});
    camera->lookAt({0, 0, 0});
    scene->addChild(camera);
    // The point is the top right corner of the screen at depth 0, which is the near plane. That
    // lies 10 before the camera, at x = 290. With 90 degrees upright, half its height is 10 and
    // half its width 10 * 4 / 3. Looking along -x, right is -z.
    const Vec3 corner = camera->unproject({400, 300}, {400, 0, 0});
    EXPECT_THAT(flat(corner), IsAt(290, 10));
    EXPECT_NEAR(corner.z, -40 / 3.0, 0.01);

    auto* boat = add<Sprite3D>("boat.gltf");
    boat->setRotation3D({0, 90, 0});
    boat->setCameraMask(2);
    // At a distance of 300 the camera sees 600 units on 300 pixels, so the sail reaches from 125
    // to 175: 170 is inside and 180 outside.
    EXPECT_THAT(pixelAt({200, 170}), IsColor(255, 0, 0)) << "at half size";
    EXPECT_THAT(pixelAt({200, 180}), IsColor(0, 0, 0));
    camera->removeFromParent();
    EXPECT_THAT(pixelAt({200, 170}), IsColor(0, 0, 0));
}

TEST_F(Sprite3DTest, ARayMeetsATurnedBoxOnlyAheadAndInsideItsFaces) {
    auto* node = add<Node3D>();
    node->setRotation(45);
    const OrientedBox diamond{{Vec3(-10), Vec3(10)}, node->getNodeToWorldTransform()};
    // Turned by 45 degrees, the box reaches 14.1 along the axes. So x = 13 hits, though it is
    // outside the unturned box, and (9, 9) misses, though it is inside that one.
    EXPECT_TRUE((Ray{{13, 0, 100}, {0, 0, -1}}.intersects(diamond)));
    EXPECT_FALSE((Ray{{9, 9, 100}, {0, 0, -1}}.intersects(diamond)));
    EXPECT_FALSE((Ray{{0, 0, 100}, {0, 0, 1}}.intersects(diamond)));
    // A default box is empty, so nothing can meet it.
    EXPECT_FALSE((Ray{{0, 0, 100}, {0.1, 0.1, -1}}.intersects(Aabb{})));
}

TEST_F(Sprite3DTest, RefusesMalformedModelsWithOneLogLine) {
    // Each pair replaces one piece of the good model, so a refusal is due to that fault. The count
    // of 4000000000 would overflow 32 bits once it is multiplied by the size of an element.
    const std::pair<std::string, std::string> kFaults[] = {
        {R"("name": "tip")", R"("name": "tip", "children": [1])"},
        {R"("children": [0])", R"("children": [9])"},
        {R"("count": 4)", R"("count": 4000000000)"},
        {R"("count": 4)", R"("count": 3)"},
        {R"("byteOffset": 0)", R"("byteOffset": 99999)"},
        {R"("joints": [1, 0])", R"("joints": [1])"},
        {R"("output": 7)", R"("output": 9)"},
        {R"("source": 0)", R"("source": 1)"},
        {R"("buffers")", "]"},
        {readFixture("model/boat.gltf"), ""},
        {R"("version")", R"("extras": )" + std::string(100000, '[') + std::string(100000, ']') + R"(, "version")"},
    };
    for (const auto& [from, to] : kFaults) {
        files.write("bad.gltf", edited(readFixture("model/boat.gltf"), from, to));
        const LogCapture log;
        EXPECT_EQ(create<Sprite3D>("bad.gltf"), nullptr) << from;
        EXPECT_THAT(log.lines, testing::ElementsAre(testing::HasSubstr("bad.gltf"))) << from;
    }
}

}  // namespace
