/*
 * Checks how a button's animations scale it, when they hold back clicks and sounds, and how its
 * title behaves. The buttons start at half size, so an animation that worked from scale 1 instead
 * of the entry scale would give visibly wrong ranges. Taps make the animations start, and the
 * scale is then sampled frame by frame or read once it has settled.
 */
#include "engine/audio/AudioEngine.h"
#include "engine/text/Label.h"
#include "framework/nodes/KVButton.h"
#include "framework/platform/KVUtils.h"
#include "tests/framework/nodes/NodeStage.h"
#include "tests/support/Sounds.h"

namespace hollimo {
namespace {

class KVButtonTest : public NodeStage {
protected:
    static constexpr Vec2 kHere{300, 300};

    KVButton* addHalfSizeButton() {
        auto* button = create<KVButton>(square);
        button->setPosition(kHere);
        button->setScale(0.5F);
        button->setOnClick(record("click"));
        scene->addChild(button);
        return button;
    }

    /// The smallest and the largest horizontal scale of the next seconds.
    Vec2 scaleRangeOver(const Node* node, float seconds) {
        Vec2 range{node->getScaleX(), node->getScaleX()};
        // Counts 60 frames to the second, so 2 seconds give 120 samples besides the scale at the
        // start.
        for (int frame = 0; frame < seconds * 60; ++frame) {
            frames();
            range = {std::min(range.x, node->getScaleX()), std::max(range.y, node->getScaleX())};
        }
        return range;
    }
};

TEST_F(KVButtonTest, APopWorksFromTheEntryScaleAndDropsClicksWhileItRuns) {
    // The default is taken up by buttons made afterwards, so it has to be set before the button
    // exists. The second tap falls into the running pop and is dropped; 0.7 seconds later the pop
    // is over and clicks count again.
    KVButton::setDefaultClickAniType(KVButton::ClickAniType::ScalePop);
    KVButton* button = addHalfSizeButton();
    tap(kHere);
    tap(kHere);
    EXPECT_EQ(heard(), "click");
    EXPECT_THAT(scaleRangeOver(button, 0.7F), IsAt(0.5, 0.6));
    tap(kHere);
    EXPECT_EQ(heard(), "click");
}

TEST_F(KVButtonTest, OnlyAClickThatCountsPlaysTheClickSound) {
    KVButton* button = addHalfSizeButton();
    const Sounds sounds;
    KVUtils::addEffect("tick", sounds.writeTone("tick.mp3", 2));
    tap(kHere);
    EXPECT_THAT(AudioEngine::instance().getPlayingFiles(), testing::IsEmpty());

    button->setClickSoundName("tick");
    button->setClickAniType(KVButton::ClickAniType::ScalePop);
    // The second tap comes during the pop and is no click, so the sound must appear once in the
    // list, not twice.
    tap(kHere);
    tap(kHere);
    EXPECT_THAT(AudioEngine::instance().getPlayingFiles(), testing::ElementsAre("tick.mp3"));
}

TEST_F(KVButtonTest, APressedButtonSquashesUnderTheFingerAndNeverMoves) {
    KVButton* button = addHalfSizeButton();
    button->setClickAniType(KVButton::ClickAniType::PressAndRelease);
    button->setNormalAniType(KVButton::NormalAniType::Breathe);
    const auto settledScaleWithFingerAt = [&](Vec2 point) {
        move(point);
        wait(0.7F);
        return button->getScaleXY();
    };

    down(kHere);
    // Pressing widens to 0.5 * 1.1 = 0.55 and flattens to 0.5 * 0.8 = 0.4. Leaving and returning
    // must reach the same values, or errors would build up with each pass.
    EXPECT_THAT(settledScaleWithFingerAt(kHere), IsAt(0.55, 0.4));
    EXPECT_THAT(settledScaleWithFingerAt({500, 300}), IsAt(0.5, 0.5));
    EXPECT_THAT(settledScaleWithFingerAt(kHere), IsAt(0.55, 0.4));
    EXPECT_THAT(settledScaleWithFingerAt({500, 300}), IsAt(0.5, 0.5));
    up({500, 300});
    EXPECT_THAT(button->getPosition(), IsAt(300, 300));
    EXPECT_THAT(scaleRangeOver(button, 2), IsAt(0.5, 0.5));

    // Only a touch that ends on the button brings the idle animation back.
    tap(kHere);
    EXPECT_EQ(heard(), "click");
    wait(0.6F);
    EXPECT_THAT(scaleRangeOver(button, 2), IsAt(0.4, 0.5));
}

TEST_F(KVButtonTest, EachIdleAnimationKeepsToItsRangeAndAJumpTakesItsPlace) {
    using enum KVButton::NormalAniType;
    // Relative to the entry scale of 0.5 the extremes are 1.2, 0.8 and 0.95. Six seconds are
    // enough for each animation to reach both ends of its range.
    const std::pair<KVButton::NormalAniType, Vec2> cases[] = {
        {Pop, {0.5F, 0.6F}}, {Breathe, {0.4F, 0.5F}}, {Squash, {0.475F, 0.5F}}};
    for (const auto& [type, range] : cases) {
        KVButton* button = addHalfSizeButton();
        button->setNormalAniType(type);
        EXPECT_LT(scaleRangeOver(button, 6).distance(range), 0.005) << static_cast<int>(type);

        // The jump stops the idle animation where it is: the scale of this moment must still hold
        // 0.9 seconds later, while the position has changed.
        button->playJumpAni();
        const float scale = button->getScaleX();
        wait(0.9F);
        EXPECT_NEAR(button->getPosition().y, kHere.y - 5, 0.5);
        EXPECT_EQ(button->getScaleX(), scale);
    }
}

TEST_F(KVButtonTest, TheTitleStandsInTheMiddleAndHidesWhenEmpty) {
    KVButton* button = addHalfSizeButton();
    button->setTitleFontSize(30);
    EXPECT_FALSE(button->getTitleControl()->isVisible());
    button->setTitle("Go");
    // Changing the font leaves the text alone, whatever the first argument says.
    button->setTitleSystemFont("ignored", "", 12, kBlack);

    const Label* title = button->getTitleControl();
    EXPECT_TRUE(title->isVisible());
    EXPECT_EQ(title->getString(), "Go");
    EXPECT_THAT(title->getWorldBoundingBox().center(), IsAt(300, 300));
    button->setTitle("");
    EXPECT_FALSE(title->isVisible());
}

}  // namespace
}  // namespace hollimo
