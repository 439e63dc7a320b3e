/*
 * Checks the parts of KVUtils that deal with time, chance, angles, files, the node tree, Bezier
 * paths and particles. The first tests need no scene and set the simulated clock themselves. The
 * others run on a stage, where wait lets delayed calls, transitions and actions proceed, and where
 * small files written by the test serve as input. Expected positions and sizes are mostly worked
 * out by hand from the numbers in the test.
 */
#include "engine/actions/Actions.h"
#include "engine/core/Clock.h"
#include "engine/io/FileUtils.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "framework/nodes/KVLayer.h"
#include "framework/nodes/KVSprite.h"
#include "framework/platform/KVUtils.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/Stage.h"

using namespace hollimo;
using namespace testing;

namespace {

TEST(KVUtilsTime, ARefusedClickNeverLengthensTheWait) {
    Clock::simulate(1'000'000);
    EXPECT_TRUE(KVUtils::canClick("photo", 500));
    EXPECT_TRUE(KVUtils::canClick("other", 500));
    Clock::advance(0.5);
    // Exactly 500 milliseconds are not enough, the wait has to be longer. If this refusal
    // restarted it, the click 2 milliseconds later would be refused as well.
    EXPECT_FALSE(KVUtils::canClick("photo", 500));
    Clock::advance(0.002);
    EXPECT_TRUE(KVUtils::canClick("photo", 500));
    EXPECT_FALSE(KVUtils::canClick("photo", 500));
}

TEST(KVUtilsTime, DatesAndChanceFollowTheClock) {
    // In this notation the sign is reversed, so "EAST-8" lies eight hours ahead of UTC. The C
    // library takes the change over in tzset().
    setenv("TZ", "EAST-8", 1);
    tzset();
    const auto rollAt = [](std::int64_t milliseconds) {
        Clock::simulate(milliseconds);
        KVUtils::randomize();
        std::vector<int> dice(60);
        std::ranges::generate(dice, [] { return KVUtils::randomInt(6); });
        return dice;
    };
    // The seed changes with whole seconds: 5000 and 5999 share one, and 6000 begins the next.
    EXPECT_EQ(rollAt(5000), rollAt(5999));
    EXPECT_NE(rollAt(5000), rollAt(6000));
    // This roll must stay the last, because the dates below read the clock as it leaves it: one
    // second before 2025 in UTC, which is 07:59:59 on 1 January in the zone set above.
    EXPECT_THAT(rollAt(1'735'689'599'000), AllOf(Each(AllOf(Ge(0), Le(5))), Contains(0), Contains(5)));
    EXPECT_EQ(KVUtils::randomInt(0), 0);
    EXPECT_EQ(KVUtils::getSystemYMDHMS(), "20250101075959");
    EXPECT_EQ(KVUtils::getSystemYMD(), "20250101");
}

TEST(KVUtilsGeometry, DirectionsGoRoundTheWholeCircle) {
    const std::pair<Vec2, float> cases[] = {{{1, 0}, 0},    {{1, 1}, 45},   {{0, 1}, 90},
                                            {{-1, 1}, 135}, {{-1, 0}, 180}, {{-1, -1}, 225},
                                            {{0, -1}, 270}, {{1, -1}, 315}, {{0, 0}, 180}};
    const Vec2 from{3, 4};
    for (const auto& [step, degrees] : cases)
        EXPECT_NEAR(KVUtils::twoPointDegreeNormal(from + step, from), degrees, 0.01);

    // The smaller way round counts: 350 - 10 = 340, and 360 - 340 = 20, in either order.
    EXPECT_EQ(KVUtils::subDegree(10, 350), 20);
    EXPECT_EQ(KVUtils::subDegree(350, 10), 20);
    EXPECT_EQ(KVUtils::subDegree(10, 100), 90);

    Rect rect(10, 20, 100, 40);
    KVUtils::zoomRect(rect, 2);
    // The middle (60, 40) stays where it is while the size doubles, so x = 60 - 100 = -40 and y =
    // 40 - 40 = 0.
    EXPECT_EQ(rect, Rect(-40, 0, 200, 80));
}

class KVUtilsOnStage : public Stage {
protected:
    Node* addChildTo(Node* parent, int tag = 0, const std::string& name = {}) {
        Node* child = create<Node>();
        child->setName(name);
        parent->addChild(child, 0, tag);
        return child;
    }

    /// A square of 90 with straight sides, and after its first curve one that is too short and one that is damaged.
    std::string writePath() {
        // Each point holds its position, its incoming and its outgoing control, in that order. The
        // controls lie at thirds of the sides, so equal steps along a curve give equal distances.
        // The last curve is damaged because it names point 3, while the points end at 2.
        return files.write("path.plist", R"(<plist><dict><key>points</key><array>
            <string>{0,0}|{30,30}|{30,0}</string>
            <string>{90,0}|{60,0}|{90,30}</string>
            <string>{90,90}|{90,60}|{60,60}</string>
            </array><key>curves</key><array>
            <string>0,1,2</string> <string>1</string> <string>0,3</string></array></dict></plist>)");
    }
};

TEST_F(KVUtilsOnStage, ADelayedCallRunsOnceAndOutlivesTheScene) {
    std::string calls;
    // The transition takes 0.3 seconds, so this call falls due after the scene it was made in has
    // been replaced.
    KVUtils::delayExecute(0.5F, [&](float) { calls += "late "; });
    KVUtils::delayExecute(0, [&](float) { calls += "soon "; });
    const RefPtr<Scene> next = create<Scene>();
    KVUtils::showScene(next, 0.3F);

    wait(0.2F);
    EXPECT_EQ(Director::instance().getIncomingScene(), next);
    wait(0.25F);
    EXPECT_EQ(calls, "soon ");
    wait(2);
    EXPECT_EQ(calls, "soon late ");
    EXPECT_EQ(Director::instance().getRunningScene(), next);
}

TEST_F(KVUtilsOnStage, MakesFoldersAndCopiesFiles) {
    const std::string folder = KVUtils::getWritableFolderPath("a/b/c");
    EXPECT_EQ(folder, files.path("writable/a/b/c/"));
    EXPECT_EQ(KVUtils::getCachesFolderPath(), files.path("writable/"));

    // The length is given because the text would otherwise end at its zero byte.
    const std::string bytes("a\0\xAFZV", 5);
    EXPECT_TRUE(KVUtils::copyFile(files.write("from", bytes), folder + "to"));
    // A failed copy leaves the existing target as it was, which the next line confirms.
    EXPECT_FALSE(KVUtils::copyFile(files.path("missing"), folder + "to"));
    EXPECT_EQ(FileUtils::instance().getStringFromFile(folder + "to"), bytes);
    EXPECT_TRUE(KVUtils::deleteFile(folder + "to"));
    EXPECT_FALSE(KVUtils::fileExists(folder + "to"));
}

TEST_F(KVUtilsOnStage, ThePlatformListsAPackagedFolder) {
    FakePlatform platform;
    const auto list = [](KVFileOrder order) {
        std::vector<std::string> paths;
        KVUtils::getFolderFiles("pen", paths, ".png", order);
        return paths;
    };
    EXPECT_THAT(list(KVFileOrder::AsListed), IsEmpty());
    EXPECT_THAT(platform.takeSent(), ElementsAre("28? pen|.png"));

    // The separator at the end must not produce an empty fourth entry.
    platform.answers[PlatformAction::FolderFiles] = "b.png|a.png|c.png|";
    EXPECT_THAT(list(KVFileOrder::Ascending), ElementsAre("pen/a.png", "pen/b.png", "pen/c.png"));
    // Reversed turns the listed order b, a, c round; it does not sort downwards.
    EXPECT_THAT(list(KVFileOrder::Reversed), ElementsAre("pen/c.png", "pen/a.png", "pen/b.png"));
}

TEST_F(KVUtilsOnStage, WorldPropertiesGatherUpTheAncestors) {
    Node* parent = add();
    Node* node = addChildTo(parent);
    parent->setPosition({100, 100});
    parent->setScale(0.5F, 2);
    node->setScale(2);
    node->setContentSize({10, 10});
    // Scales multiply along the way up: 0.5 * 2 = 1 and 2 * 2 = 4, so the node's 10 x 10 covers 10
    // x 40 in the world.
    EXPECT_THAT(KVUtils::getNodeToWorldScale(node), IsAt(1, 4));
    EXPECT_EQ(KVUtils::calculateAABBInWorld(node), Rect(100, 100, 10, 40));
    // The second node has no size but still counts as a point at the origin and stretches the box
    // to it.
    EXPECT_EQ(KVUtils::combineAABBInWorld({node, addChildTo(scene)}), Rect(0, 0, 110, 140));

    parent->setRotation(30);
    node->setRotationSkew({5, 15});
    EXPECT_THAT(KVUtils::getNodeToWorldRotationXY(node), IsAt(35, 45));

    EXPECT_TRUE(KVUtils::isVisibleInParent(node));
    // The node's own flag is untouched; hiding an ancestor is enough.
    scene->setVisible(false);
    EXPECT_FALSE(KVUtils::isVisibleInParent(node));
}

TEST_F(KVUtilsOnStage, ANewAnchorLeavesTheNodeWhereItIs) {
    Node* node = add();
    node->setContentSize({100, 40});
    node->setPosition({300, 200});
    node->setScale(2, 3);
    // To keep the picture still, the position has to move by 0.5 * 100 * 2 = 100 and 1 * 40 * 3 =
    // 120.
    KVUtils::setNodeAnchorPoint(node, {0.5F, 1});
    EXPECT_THAT(node->convertToWorldSpace({}), IsAt(300, 200));

    // On a turned node the shift must be turned too, which a check of the far corner reveals.
    node->setRotation(70);
    const Vec2 corner = node->convertToWorldSpace({100, 40});
    KVUtils::setNodeAnchorPoint2(node, {0.1F, 0.2F});
    EXPECT_THAT(node->getAnchorPoint(), IsAt(0.1, 0.2));
    EXPECT_THAT(node->convertToWorldSpace({100, 40}), IsAt(corner.x, corner.y));
}

TEST_F(KVUtilsOnStage, ASearchPrefersDirectChildrenAndThenGoesDeepFirst) {
    Node* first = addChildTo(scene);
    addChildTo(first, 1, "gem_deep");
    Node* deepest = addChildTo(addChildTo(first), 2);
    Node* direct = addChildTo(scene, 1, "gem_direct");
    addChildTo(direct, 2);

    // The child of first with tag 1 comes earlier in the tree, but a direct child wins.
    EXPECT_EQ(KVUtils::findChildByTag(scene, 1), direct);
    // No direct child has tag 2, so the search exhausts the first branch, three levels down,
    // before it looks into the second.
    EXPECT_EQ(KVUtils::findChildByTag(scene, 2), deepest);
    EXPECT_EQ(KVUtils::findChildByTag(scene, 3), nullptr);
    EXPECT_EQ(KVUtils::findChildByNameStartWith(scene, "gem"), direct);
}

TEST_F(KVUtilsOnStage, BezierPositionsAreSpacedByAnEstimateThatLeavesOutTheLastStretch) {
    const auto curves = KVUtils::readBezierPonitsFromPlist(writePath(), 26, 10);

    // Unusable curves leave empty lists, so the indices still match those in the plist.
    ASSERT_THAT(curves, ElementsAre(_, IsEmpty(), IsEmpty()));
    // Each side is estimated from nine of ten stretches, 81 instead of 90. With a spacing of 26
    // that makes 81 / 26, or 3 steps a side and 7 positions, the shared corner counted once.
    EXPECT_THAT(curves[0], ElementsAre(IsAt(0, 0), IsAt(30, 0), IsAt(60, 0), IsAt(90, 0), IsAt(90, 30), IsAt(90, 60),
                                       IsAt(90, 90)));
    // With 29 it makes 81 / 29, or 2 steps a side and 5 positions; the true length of 90 would
    // have given 3.
    EXPECT_THAT(KVUtils::readBezierPonitsFromPlist(writePath(), 29, 10)[0], SizeIs(5));
    EXPECT_THAT(KVUtils::preReadBezierPlist("missing.plist"), IsEmpty());
}

TEST_F(KVUtilsOnStage, ASmallBezierFileCannotAskForAnyNumberOfPositions) {
    files.write("far.plist",
                "<plist><dict><key>points</key><array><string>{0,0}</string><string>{900000,0}</string></array>"
                "<key>curves</key><array><string>0,1</string><string>1,0</string></array></dict></plist>");
    // At a spacing of 1 each curve would need hundreds of thousands of positions, and the result
    // is an empty list instead.
    EXPECT_TRUE(KVUtils::readBezierPonitsFromPlist("far.plist", 1, 100).empty());
}

TEST_F(KVUtilsOnStage, AClosedBezierPathEndsAtItsFirstPoint) {
    Node* open = add();
    Node* closed = add();
    open->runAction(sequence(KVUtils::readBezierActionPlist(writePath(), 1, false)[0]));
    closed->runAction(sequence(KVUtils::readBezierActionPlist(writePath(), 1, true)[0]));

    wait(1.5F);
    // Halfway, the closing stretch from (90, 90) to (0, 0) with the controls (60, 60) and (30, 0)
    // is at x = (90 + 180 + 90) / 8 = 45 and y = (90 + 180) / 8 = 33.75. A straight way back would
    // pass (45, 45).
    EXPECT_LT(closed->getPosition().distance({45, 33.75}), 3) << "pulled by the last point's outgoing control";
    wait(1);
    EXPECT_THAT(open->getPosition(), IsAt(90, 90));
    EXPECT_THAT(closed->getPosition(), IsAt(0, 0));
}

TEST_F(KVUtilsOnStage, ParticlesPlayAtTheMiddleOfWhatTheirParentShowsAndThenGo) {
    writePicture("dot.png", 20, 20, {255, 255, 255, 255});
    files.write("puff.plist", R"(<plist><dict><key>maxParticles</key><integer>5</integer>
        <key>duration</key><real>0.2</real><key>particleLifespan</key><real>0.2</real>
        <key>textureFileName</key><string>dot.png</string></dict></plist>)");
    Node* plain = add();
    plain->setContentSize({100, 40});
    auto* layer = add<KVLayer>();
    auto* picture = create<KVSprite>("dot.png");
    picture->setPosition({300, 200});
    layer->addChild(picture);

    EXPECT_THAT(KVUtils::playParticle("puff.plist", plain)->getPosition(), IsAt(50, 20));
    // The layer's middle is that of the picture it holds. The last argument keeps the finished
    // particles in their parent.
    EXPECT_THAT(KVUtils::playParticle("puff.plist", layer, 0, false)->getPosition(), IsAt(300, 200));
    EXPECT_EQ(KVUtils::playParticle("missing.plist", plain), nullptr);
    // Emission and lifespan take 0.2 seconds each, so the effect is over well within this second.
    wait(1);
    EXPECT_EQ(plain->getChildrenCount(), 0);
    // The particle node carries the plist's name, by which it can be found again.
    EXPECT_NE(layer->getChildByName("puff.plist"), nullptr);
}

}  // namespace
