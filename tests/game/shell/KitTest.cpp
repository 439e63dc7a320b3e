/*
 * Tries the small helpers that place, find, draw, move and animate nodes, read paths from files,
 * and work on pixels and digits. Kit puts a card of 100 x 50 into the scene. Its tests change that
 * card or ask for it, let time pass where an action runs, and compare position, scale, rotation or
 * a pixel on the screen. The last two tests need no stage and call the helpers with plain values.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/View.h"
#include "framework/nodes/KVLayer.h"
#include "framework/nodes/KVSprite.h"
#include "game/shell/kit/GameCommonFunc.h"
#include "game/shell/kit/InteractiveAnimation.h"
#include "game/shell/kit/YVCircleBy.h"
#include "game/shell/kit/YVGet.h"
#include "game/shell/kit/YVNode.h"
#include "game/shell/kit/YVRead.h"
#include "game/shell/kit/YVUtil.h"
#include "tests/support/Stage.h"

using namespace hollimo;

namespace {

struct Kit : Stage {
    KVSprite* sprite = add<KVSprite>(writePicture("card.png", 100, 50, {200, 100, 0, 255}));
};

TEST_F(Kit, PlacesAgainstTheEdgesOfANarrowScreen) {
    View::instance().setFrameSize({1024, 768});
    // The visible part runs from 169.5 to 1193.5 across and from 0 to 768 up. Inside keeps the
    // whole card within it, 1193.5 - 50 = 1143.5; outside puts the card just past the edge, 1193.5
    // + 50 = 1243.5. An anchor of 0.3 names no edge and gives (0, 0).
    const struct {
        Vec2 anchor;
        bool inside;
        Vec2 expected;
    } cases[] = {{{1, 1}, true, {1143.5, 743}},   {{1, 1}, false, {1243.5, 793}},    {{0, 0.5}, true, {219.5, 384}},
                 {{0.5, 0}, false, {681.5, -25}}, {{0.5, 0.5}, false, {681.5, 384}}, {{0.3, 0}, true, {0, 0}}};
    for (const auto& [anchor, inside, expected] : cases) {
        YVNode::set_pos_by_screen_anchor(sprite, anchor, 0, 0, inside);
        EXPECT_EQ(sprite->getPosition(), expected);
    }
}

TEST_F(Kit, ChangesParentAndAnchorWithoutAJump) {
    Node* shelf = add();
    shelf->setPosition({300, 100});
    sprite->setPosition({400, 400});
    sprite->setScale(2);
    const Rect before = sprite->getWorldBoundingBox();
    YVNode::change_parent_without_move(sprite, shelf);
    // At scale 2 the box is 200 x 100, so taking the anchor from the centre to the upper left has
    // to shift the position by (-100, 50) to keep the card still. The third argument is the anchor
    // used until now.
    YVNode::change_anchor(sprite, {0, 1}, sprite->getAnchorPoint());
    EXPECT_EQ(sprite->getParent(), shelf);
    EXPECT_EQ(sprite->getWorldBoundingBox(), before);
}

TEST_F(Kit, LookupsAnswerNullForAnotherClass) {
    sprite->setName("card");
    EXPECT_EQ(YVGet::kv_sprite("card", scene), sprite);
    // The name matches but the class doesn't, and a sprite must not be handed out as a layer.
    EXPECT_EQ(YVGet::kv_layer("card", scene), nullptr);
    // A path ends in null at its first unknown name, with no step to the names after it.
    EXPECT_EQ(YVGet::child(scene, {"card", "none", "deeper"}), nullptr);
}

TEST_F(Kit, DrawsAHiddenNodeOnceAndLeavesItAsItWas) {
    sprite->setPosition({900, 600});
    sprite->setVisible(false);
    auto* picture = create<RenderTexture>(Size{100, 100});
    picture->begin();
    YVNode::visit_node(sprite, true);
    picture->end();
    EXPECT_FALSE(sprite->isVisible());
    EXPECT_THAT(sprite->getPosition(), IsAt(900, 600));

    scene->addChild(GameCommonFunc::createSpriteWithHSLChange(picture, 0.5F));
    // The sprite is centred on the corner, so this point shows (60, 60) of the picture, above the
    // card's 50 rows. Moved to (50, 50), it shows (10, 10) on the card: the largest channel stays
    // 200 and the others come halfway to it, 100 to 150 and 0 to 100.
    EXPECT_THAT(pixelAt({10, 10}), IsColor(0, 0, 0));
    scene->getChildren().back()->setPosition({50, 50});
    EXPECT_THAT(pixelAt({10, 10}), IsColor(200, 150, 100));
}

TEST_F(Kit, GiftPathsAreShiftedAndBadCurvesDropped) {
    // A point holds its position and two handles, and a curve names two points by index. There is
    // no point 7, so only the second curve is kept.
    files.write("path.plist", R"(<plist><dict>
        <key>points</key><array><string>{0,0}|{0,0}|{0,80}</string><string>{100,0}|{100,80}|{0,0}</string></array>
        <key>curves</key><array><string>0,7</string><string>0,1</string></array></dict></plist>)");
    Vec2 first;
    const auto curves = YVRead::readBezierLine("path.plist", 1, {10, 20}, false, first);
    ASSERT_EQ(curves.size(), 1U);
    EXPECT_THAT(first, IsAt(10, 20));
    sprite->runAction(sequence(curves[0]));
    // Halfway, the curve itself is at (50, 60), as the two handles at height 80 weigh 3/8 each;
    // the shift of (10, 20) makes that (60, 80).
    wait(0.5F);
    EXPECT_THAT(sprite->getPosition(), IsAt(60, 80));
    EXPECT_TRUE(YVRead::readBezierLine("card.png", 1, {}, false, first).empty());
}

TEST_F(Kit, CirclesClockwiseFromTheTop) {
    sprite->runAction(create<YVCircleBy>(1.F, Vec2{100, 100}, 50.F, true, false));
    frames(16);
    // The top is (100, 150), and a quarter turn clockwise leads to the right side.
    EXPECT_THAT(sprite->getPosition(), IsAt(150, 100));
}

TEST_F(Kit, APresetReplacesItsOwnFamilyAndStoppingUndoesIt) {
    sprite->setScale(2);
    sprite->saveCurrentProperties();
    InteractiveAnimation::move(sprite, ZVAniTypeMove::Slow, {500, 0});
    // This move takes the place of the first, while breathing and swinging belong to other
    // families and run beside it.
    InteractiveAnimation::move(sprite, ZVAniTypeMove::Overshoot, {0, 300});
    InteractiveAnimation::idleDefault(sprite, ZVAniTypeIdle::Breathing);
    InteractiveAnimation::tip(sprite, ZVAniTypeTip::Swing, 0.2F, 0, true);
    wait(1.2F);
    EXPECT_THAT(sprite->getPosition(), IsAt(0, 300));
    EXPECT_NEAR(sprite->getRotation(), -30, 0.1);
    EXPECT_GT(sprite->getScale(), 2.05);

    InteractiveAnimation::stopTip(sprite);
    InteractiveAnimation::stopIdle(sprite);
    wait(1);
    // Stopping leads back to the rotation 0 and the scale 2 that the sprite had before, not to a
    // scale of 1.
    EXPECT_EQ(sprite->getRotation(), 0);
    EXPECT_EQ(sprite->getScale(), 2);
    // 0 tells that no hint was started, here because a plain node can't show one.
    EXPECT_EQ(InteractiveAnimation::tipRepeat(add(), ZVAniTypeTip::Pulse), 0);

    auto* layer = add<KVLayer>();
    InteractiveAnimation::tipRepeat(layer, ZVAniTypeTip::Pulse);
    EXPECT_EQ(InteractiveAnimation::tipRepeat(layer, ZVAniTypeTip::TextureBlink), 0);
    wait(0.15F);
    EXPECT_GT(layer->getScale(), 1.05) << "a blink that can't be shown leaves the running hint alone";
}

TEST_F(Kit, HidingRemovesUnlessToldNotTo) {
    // The sprite stays in the scene after this one, which the second hide relies on; that one
    // removes it and then the scene is empty.
    InteractiveAnimation::hideNotCleanUp(sprite, ZVAniTypeHide::ShrinkOut);
    wait(0.5F);
    EXPECT_FALSE(sprite->isVisible());
    bool ended = false;
    InteractiveAnimation::hideWithEndFunc(sprite, ZVAniTypeHide::FadeOut, [&] { ended = true; });
    wait(0.5F);
    EXPECT_TRUE(ended);
    EXPECT_EQ(scene->getChildrenCount(), 0);
}

TEST(KitPixels, CoverageIsClearedAroundAPointOnly) {
    std::vector<uint8_t> pixels(4 * 4 * 2, 255);
    // Byte 3 is the alpha of the first pixel, so 7 of the 8 pixels start opaque.
    pixels[3] = 0;
    OpaquePixelMap map;
    int64_t count = 0;
    GameCommonFunc::convertPixel(map, pixels, {4, 2}, count);
    // This call is refused and must clear nothing, though 9 x 9 would cover the whole map. The
    // next one clears the second pixel of the first row, and 7 becomes 6.
    EXPECT_FALSE(GameCommonFunc::clearCollisionPixel(map, {4, 2}, {1.2, 0}, count, 9, 9));
    EXPECT_TRUE(GameCommonFunc::clearCollisionPixel(map, {4, 2}, {0, 0}, count, 1, 2));
    EXPECT_THAT(map, testing::ElementsAre("0011", "1111"));
    EXPECT_EQ(count, 6);
}

TEST(KitDigits, CutAndPad) {
    // A width of 3 pads 7 to 007 and cuts 1234 to its last digits, 234.
    EXPECT_EQ(YVUtil::to_string(7, 3) + YVUtil::to_string(1234, 3) + YVUtil::to_string(-42), "007234-42");
    EXPECT_EQ(YVUtil::cut_int(-567, 2, true), 67);
    // With false the last two digits come out in reverse, 34 as 43, but a cut as long as the
    // number leaves it as it is.
    EXPECT_EQ(YVUtil::cut_int(1234, 2, false), 43);
    EXPECT_EQ(YVUtil::cut_int(1234, 4, false), 1234);
    EXPECT_FLOAT_EQ(YVUtil::to_float(-45), -0.45F);
}

}  // namespace
