// The countdown, the tutorial and the narrator's tips.
#include "engine/actions/Actions.h"
#include "engine/scene/RenderTexture.h"
#include "framework/media/KVSkeletonAnimation.h"
#include "framework/platform/KVUtils.h"
#include "game/data/Common.h"
#include "game/data/GameUtil.h"
#include "game/minigames/p002/P002Base.h"
#include "game/minigames/p002/P002Sound.h"
#include "game/shell/kit/CountIn.h"
#include "game/shell/kit/YVNode.h"

namespace hollimo {
namespace {

constexpr const char* kMaskTimer = "updateMask";

KVSprite* createMask() {
    constexpr float kWideOpen = 5;
    auto* mask = create<KVSprite>("game/P002_scooter/mask.png");
    // An empty sprite stands in for a missing picture, so the masks can be used without null
    // checks.
    if (!mask) mask = create<KVSprite>();
    mask->setScale(kWideOpen);
    // Hidden from normal drawing; updateMask draws it into the darkness by hand.
    mask->setVisible(false);
    // Adds no colour and scales down what is there: an opaque spot of the mask turns the darkness
    // of 0.6 into 0, a clear hole.
    mask->setBlendFunc({BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha});
    return mask;
}

void closeIn(KVSprite* mask, Vec2 position) {
    mask->setPosition(position);
    mask->runAction(scaleTo(0.3F, 1));
}

}  // namespace

// The countdown

void P002Base::playCountDown() {
    constexpr int kCounterZ = 150;
    constexpr float kClearOfFaces = 0.66F;
    auto* counter = create<CountIn>();
    counter->setPosition(m_visibleRect.center());
    counter->setSavedScale(kClearOfFaces);
    addChild(counter, kCounterZ, "counter");

    const auto showCount = [counter](const std::string& count) {
        changeTime(counter, CountIn::getPicture(count), "Common:countdown_" + count);
    };
    counter->start(showCount, [this] { countDownCallback(); });
}

void P002Base::changeTime(CountIn* counter, const std::string& picture, const std::string& sound) {
    counter->stamp(picture);
    Common::sound.play(sound);
}

// The tutorial

void P002Base::initCourse() {
    constexpr int kDarknessZ = 5;
    constexpr int kFingerZ = 100;

    m_darkness = create<RenderTexture>(m_visibleRect.size);
    if (m_darkness) {
        m_darkness->setPosition(m_visibleRect.center());
        m_darkness->setVisible(false);
        addChild(m_darkness, kDarknessZ, "darkness");
    }
    m_finger = KVSkeletonAnimation::createWithFile(GameUtil::kFingerSkeleton);
    m_finger->setVisible(false);
    addChild(m_finger, kFingerZ, "finger");
    m_racerMask = createMask();
    m_buffMask = createMask();
    addChild(m_racerMask);
    addChild(m_buffMask);
}

void P002Base::playHardCourse(P002Role* racer, P002Buff* buff) {
    // The lead is tested first, so that another racer reaching an obstacle doesn't use up the one
    // showing.
    if (!racer->getLead() || std::exchange(s_bTeach, true)) return;
    Common::sound.stop(P002Sound::kRolling);
    Common::sound.play(P002Sound::kHowToJump);
    m_teaching = true;
    // Holds the race until updateMask has seen both holes close.
    setEnabled(false, true);

    const float height = racer->getRoleSize().height * racer->getScale();
    // Raised by half the scaled height to centre the hole on the racer's body: 100 for a height of
    // 200.
    closeIn(m_racerMask, YVNode::pos_to_other(racer, this, true) + Vec2{0, height / 2});
    closeIn(m_buffMask, YVNode::pos_to_other(buff, this, true));
    schedule(kMaskTimer, [this](float) { updateMask(); });
}

// Runs on each tick while the holes shrink. The texture is cleared and cut afresh each time, or
// the earlier, wider holes would remain.
void P002Base::updateMask() {
    constexpr Color4F kDusk{0, 0, 0, 0.6F};
    if (m_darkness) {
        m_darkness->setVisible(true);
        m_darkness->beginWithClear(kDusk);
        // Subtracting the visible area's origin turns positions in this layer into positions in
        // the texture, which starts at its own corner.
        YVNode::visit_node(m_racerMask, false, true, -m_visibleRect.origin);
        YVNode::visit_node(m_buffMask, false, true, -m_visibleRect.origin);
        m_darkness->end();
    }
    // Tested after drawing, so the last picture has the holes at their final size. It stays up
    // until endCourse hides it.
    if (m_racerMask->getNumberOfRunningActions() + m_buffMask->getNumberOfRunningActions() > 0) return;
    unschedule(kMaskTimer);
    setEnabled(true, true);
    showFinger();
}

void P002Base::showFinger() {
    // Fractions of the visible area: on 960 by 640 the finger is at 640, 160 from its corner.
    constexpr Vec2 kPlaceOnScreen{2.F / 3, 1.F / 4};
    m_finger->setPosition(
        convertToNodeSpace(m_visibleRect.origin + m_visibleRect.size.toVec2().scaled(kPlaceOnScreen)));
    m_finger->setVisible(true);
    m_finger->playAnimation("aniTap", true);
}

void P002Base::endCourse() {
    // The rolling sound comes back only if the tutorial had stopped it, so a call without a
    // tutorial starts nothing.
    if (std::exchange(m_teaching, false)) Common::sound.play(P002Sound::kRolling);
    if (m_darkness) m_darkness->setVisible(false);
    m_finger->setVisible(false);
    // A child who taps before the first obstacle has shown the skill, so the tutorial is marked as
    // given, for later races too.
    m_firstHandle = s_bTeach = true;
}

void P002Base::playTipsClash() {
    Common::sound.play(P002Sound::kClashTips[KVUtils::randomInt(std::size(P002Sound::kClashTips))]);
}

}  // namespace hollimo
