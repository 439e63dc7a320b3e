// What mud, blocks and shoes do to a racer.
#include "framework/media/KVSkeletonAnimation.h"
#include "game/data/Common.h"
#include "game/minigames/p002/P002Base.h"
#include "game/minigames/p002/P002Role.h"
#include "game/minigames/p002/P002Sound.h"

namespace hollimo {
namespace {

/// Where the camera puts the scene: a racer in trouble falls back on the screen, and a boosted one surges ahead.
constexpr float kCameraMin = -300;
constexpr float kCameraStandard = 0;
constexpr float kCameraMax = 200;

}  // namespace

void P002Role::roleHandle(BuffType type) {
    // Shoes count even during a boost, while mud and blocks then do nothing to the racer, though
    // isCollision has already made them react.
    if (type == BuffType::Shoes) return playShoesAnimation();
    if (isBoosted()) return;
    if (type == BuffType::Mud) playRailingAnimation();
    if (type == BuffType::Block) playBananaAnimation();
}

void P002Role::removeCollision() {
    // isCollision and jumpAI skip whatever is marked as collided.
    for (P002Buff* buff : getBuffs()) buff->setCollided(true);
}

// Mud and blocks

void P002Role::playRailingAnimation() {
    constexpr float kHoldSeconds = 2;
    countMishap();
    m_railingTime = kHoldSeconds;
    // This must come before playOnce, which calls its callback at once if the animation doesn't
    // start; the touch would otherwise be blocked after it was given back.
    handleObsBegin();
    playOnce(kSkid, [this] { onRailingComplete(); });
}

void P002Role::onRailingComplete() {
    rideOn();
    // The camera is left to roleMotion, which brings it back when the mud's hold runs out.
    endMishap(2, false);
}

void P002Role::playBananaAnimation() {
    countMishap();
    // A hold left over from mud would make roleMotion set the mud speed and pull the crashed racer
    // along.
    m_railingTime = 0;
    m_speed = 0;
    // handleObsBegin raises this to 3, so with m_avoid set a block brings the paparazzi all the
    // way.
    m_validCount = 2;
    handleObsBegin();
    playOnce(kCrash, [this] { onBananaComplete(); });
}

void P002Role::onBananaComplete() {
    // The speed stays 0 through the crash and the daze that follows it.
    playOnce(kDazed, [this] {
        rideOn();
        endMishap(2.5F, true);
    });
}

void P002Role::countMishap() {
    stopLeadSound(P002Sound::kRolling);
    if (getLead()) P002Base::playTipsClash();
    ++m_totalCount;
    ++m_conCount;
}

void P002Role::rideOn() {
    getRole()->playAnimation("aniTorun");
    // Until this queued loop takes over, isPlayingParam(kRun) is false and a jump is refused.
    getRole()->addAnimation(kRun, true);
}

void P002Role::endMishap(float cameraSeconds, bool moveCamera) {
    constexpr float kFadeSeconds = 0.2F;
    handleObsEnd(cameraSeconds, moveCamera);
    armJumpCheck();
    playLeadSound(P002Sound::kRolling);
    if (getLead()) Common::sound.setVolumeFadeTo(P002Sound::kRolling, kFadeSeconds, 1, 0, false);
}

void P002Role::handleObsBegin() {
    // A rival's mishap must not move the camera or block the child's touch.
    if (!isOnCamera()) return;
    P002Base& race = getOwner();
    race.getActionNode()->stopAllActions();
    race.moveCameraToMinByAction(kCameraMin, kCameraStandard);
    race.setTouchInValid(true);
    // The count is raised before the test: from 0 it becomes 1 and they come halfway, from its
    // starting value of 1 it becomes 2 and they come all the way.
    if (m_avoid) ++m_validCount > 1 ? race.movePaparazziToMax() : race.movePaparazziToMid();
}

void P002Role::handleObsEnd(float cameraSeconds, bool moveCamera) {
    if (!isOnCamera()) return;
    P002Base& race = getOwner();
    race.setTouchInValid(false);
    if (moveCamera) race.moveCameraToStandardByAction(cameraSeconds, kCameraStandard);
    if (m_avoid && m_validCount <= 1) race.movePaparazziToMin();
}

// Shoes

void P002Role::playShoesAnimation() {
    constexpr float kBoostSeconds = 3;
    // The rush cuts a mishap's animation short, whose end would have given the steering back.
    if (isPlayingParam(kSkid) || isPlayingParam(kCrash) || isPlayingParam(kDazed)) endMishap(0, false);
    m_conCount = 0;
    // In the air the rush has to wait, and roleMotion starts it after the landing. The test must
    // precede setShoesTime, which makes isBoosted true.
    if (!isBoosted() && !isPlayingParam(kJump)) changeAnimationByShoes();
    // A second pair sets the time back to 3 seconds instead of adding to it.
    setShoesTime(kBoostSeconds);
    m_railingTime = 0;
}

void P002Role::changeAnimationByShoes() {
    if (std::exchange(m_rushing, true)) return;
    showDash();
    getRole()->playAnimation("aniTorush");
    getRole()->addAnimation("aniRush", true);
    if (isOnCamera()) getOwner().moveCameraToMaxByAction(kCameraStandard, kCameraMax);
    playLeadSound(P002Sound::kRush);
}

void P002Role::endBoost() {
    constexpr float kCameraSeconds = 1.33F;
    stopLeadSound(P002Sound::kRush);
    hideDash();
    // Without this reset the next shoes would show neither the dash nor the rush.
    m_rushing = false;
    playLooping(kRun);
    if (isOnCamera()) getOwner().moveCameraToStandardByAction(kCameraSeconds, kCameraStandard);
}

void P002Role::showDash() {
    if (m_dash->isVisible()) return;
    m_dash->setVisible(true);
    m_dash->playAnimation("aniDashlight", true);
}

void P002Role::hideDash() {
    m_dash->stopAllAnimation();
    // The dash is reset before it is hidden, so that it doesn't reappear in the pose where it was
    // stopped.
    m_dash->setToSetupPose();
    m_dash->setVisible(false);
}

}  // namespace hollimo
