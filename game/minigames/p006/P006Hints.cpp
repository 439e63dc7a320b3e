// Showing a move: the teaching of the first play, and the pulse for a child who is stuck.
#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/scene/RenderTexture.h"
#include "framework/layout/KVLayerJson.h"
#include "game/data/Common.h"
#include "game/minigames/p006/IdeaNode.h"
#include "game/minigames/p006/P006.h"
#include "game/minigames/p006/RoleNode.h"
#include "game/shell/kit/GameCommonFunc.h"
#include "game/shell/kit/YVNode.h"

namespace hollimo {
namespace {

// The tag lets the pulse be stopped alone, without ending other actions of the gem, such as a
// charged bomb's blink.
constexpr int kPulseTag = 220;

}  // namespace

/// The board has settled, and there is a move.
void P006::playTeach() {
    setOnAction(false);
    // The exchange sets the flag and yields its old value, so only the first quiet board teaches.
    // The bubbles then enter on the next quiet board, after the child has made the move. Later
    // calls pass through here too, but playStartAnimation acts once.
    if (!std::exchange(s_bTeach, true)) return showTeaching();
    m_ideas->playStartAnimation();
    m_anySwapAllowed = true;
    m_idleHintArmed = true;
    m_lastSettleTime = KVUtils::millisecond();
}

// The teaching

void P006::showTeaching() {
    constexpr float kFingerPauseSeconds = 0.2F;
    const auto placeOf = [this](Cell cell) {
        return YVNode::pos_to_other(spriteOf(m_board.at(cell)), getLayout(), true);
    };

    Common::sound.play(RoleNode::kTeachingVoice);
    // The destination joins the tips, so that it gets a hole in the shade and pulses as well. It
    // must be added before the shade is drawn.
    if (std::ranges::count(m_hint->tips, m_hint->to) == 0) m_hint->tips.push_back(m_hint->to);
    shadeAllButTheHint();
    GameCommonFunc::startFingerTip(m_finger, placeOf(m_hint->from), placeOf(m_hint->to), kFingerPauseSeconds, true);
    playTipAnimation();
}

// Draws a dark picture of the window's size and erases a soft hole over each tip. It lies below
// the finger, which has a higher z. If the picture or the mask can't be made, the teaching goes on
// without a shade.
void P006::shadeAllButTheHint() {
    constexpr Color4F kShade{0, 0, 0, 0.6F};
    constexpr int kShadeZ = 100;
    constexpr float kHoleScale = 0.45F;

    auto* shade = create<RenderTexture>(getWinSize());
    auto* hole = create<KVSprite>("game/P002_scooter/mask.png");
    if (!shade || !hole) return;
    hole->setBlendFunc(kBlendErase);
    hole->setScale(kHoleScale);
    shade->beginWithClear(kShade);
    for (const Cell cell : m_hint->tips) {
        YVNode::visit_node(hole, YVNode::pos_to_other(spriteOf(m_board.at(cell)), getLayout(), true));
    }
    shade->end();
    shade->setPosition(getWinSize().center());
    getLayout()->addChild(shade, kShadeZ, "shade");
    m_teachingShade = shade;
}

// The pulse

void P006::checkIdleHint() {
    constexpr int64_t kPatienceMilliseconds = 15'000;
    // The hint comes at most once per quiet board: it disarms itself here, and playTeach arms it
    // again with a fresh start time.
    if (!m_idleHintArmed || m_onAction || KVUtils::millisecond() - m_lastSettleTime < kPatienceMilliseconds) return;
    m_idleHintArmed = false;
    playTipAnimation();
}

void P006::playTipAnimation() {
    if (!m_hint) return;
    for (const Cell cell : m_hint->tips) gemTip(spriteOf(m_board.at(cell)));
}

void P006::gemTip(ShapeSprite* gem) {
    // The factors apply to the saved scale, so each round ends at the gem's own size. Four beats
    // of 0.15 seconds and a rest of one second make a round of 1.6 seconds.
    const auto beat = [gem](float factor) {
        return scaleTo(0.15F, factor * gem->getSavedScaleX(), factor * gem->getSavedScaleY());
    };
    // A pulse that is still running has to stop first, or two would pull at the same scale.
    gem->stopActionByTag(kPulseTag);
    gem->runAction(repeatForever(sequence(beat(0.8F), beat(1.1F), beat(0.9F), beat(1), delay(1))), kPulseTag);
}

void P006::stopTipAnimation() {
    if (!m_hint) return;
    // The tips are cells and not gems, so this must run before the board moves anything; otherwise
    // the pulse would be stopped on the wrong gems.
    for (const Cell cell : m_hint->tips) {
        ShapeSprite* gem = spriteOf(m_board.at(cell));
        gem->stopActionByTag(kPulseTag);
        gem->restoreSavedScale();
    }
    // Without a hint, further calls return at once, which matters because update calls this on
    // each frame while it waits for the board.
    m_hint.reset();
}

void P006::stopHints() {
    // The exchange empties the member as it takes the shade, so a second call finds nothing to
    // remove.
    if (const RefPtr<Node> shade = std::exchange(m_teachingShade, nullptr)) shade->removeFromParent();
    GameCommonFunc::stopFingerTip(m_finger);
    stopTipAnimation();
}

}  // namespace hollimo
