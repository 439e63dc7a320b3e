/*
 * Runs a performer's moods as chains of animations. Most moods set a listener with loopWith and
 * start a first animation; each time one completes, the listener picks the next, so the mood goes
 * on without a timer. The voice is a child node that speaks along with the cheers and the unhappy
 * loop, and is kept out of the main loop while a finger holds the performer.
 */
#include "game/shell/role/Role.h"

#include "engine/core/Random.h"
#include "framework/platform/KVUtils.h"

namespace hollimo {
namespace {

constexpr const char* kShadowSlot = "diying";
constexpr const char* kCheers[] = {"aniHappy01", "aniHappy02"};

}  // namespace

bool Role::init(int performer, bool wearSaved) {
    return init(RoleUtil::getRoleSkeletonName(performer), performer, wearSaved);
}

bool Role::init(const std::string& skeleton, int performer, bool wearSaved) {
    // A failure here leaves m_voice unset, and the moods use it unchecked, so they may only be
    // called after init has returned true.
    if (!KVSkeletonAnimation::init(skeleton)) return false;
    m_performer = performer;
    setRoleSkin(performer);
    update(0);

    m_voice = create<RoleSound>(performer);
    m_voice->setVisible(false);
    addChild(m_voice);

    if (wearSaved) loadAllDrees();
    update(0);
    return true;
}

// Moods

void Role::loopWith(void (Role::*next)()) {
    setCompleteListener([this, next](int /*track*/, int /*loops*/) { (this->*next)(); });
}

void Role::cheer() {
    playAnimation(kCheers[KVUtils::randomInt(2)]);
}

void Role::setMainLoop(int kind, bool happy) {
    if (kind != kHouseLoop) return;
    stopAllAnimation();
    loopWith(happy ? &Role::aniLoopForMainHppy01Complete : &Role::aniLoopForMainUnHappy01Complete);
    playAnimation(happy ? "aniIdle" : "aniUnhappy");
}

void Role::aniLoopForMainHppy01Complete() {
    constexpr float kIdleShare = 0.65F;
    // A draw of 0.4 stands idle and one of 0.8 cheers with the voice. The listener stays the same,
    // so each completion draws again.
    randomUnit() < kIdleShare ? normalStandby() : aniLoopFinishSucceedComplete();
}

void Role::aniLoopForMainUnHappy01Complete() {
    playAnimation("aniUnhappy");
    m_voice->playMainLoopVoice();
}

void Role::setDressUpLoop() {
    loopWith(&Role::aniLoopForDressComplete);
}

void Role::playDressUpHappy() {
    if (std::ranges::count(kCheers, getPlayingAnimationName()) == 0) cheer();
}

void Role::setFinishDialogLoop(bool success) {
    stopAllAnimation();
    if (!success) return setMainUnHappyingLoop();
    loopWith(&Role::aniLoopFinishSucceedComplete);
    aniLoopFinishSucceedComplete();
}

void Role::aniLoopFinishSucceedComplete() {
    cheer();
    m_voice->playMainLoopVoice();
}

// Being held

void Role::doTouchAble() {
    stopAllAnimation();
    loopWith(&Role::aniLoopForTouchComplete);
    playAnimation("aniBehold");
    m_voice->playBeTouch();
    m_voice->setMainLoopOpen(false);
    setShadowFade(false);
}

void Role::aniLoopForTouchComplete() {
    const std::string completed = getAnimationName();
    // Both animations lead back to being held; after any other one nothing new is started.
    if (completed == "aniPose02" || completed == "aniBehold") playAnimation("aniBehold");
}

void Role::doTouchEnd() {
    setMainLoop(kHouseLoop, true);
    m_voice->stopBeTouch();
    m_voice->setMainLoopOpen(true);
    setShadowFade(true);
}

// The shadow

void Role::setShadowVisible(bool visible) {
    showSlot(kShadowSlot, visible);
}

void Role::setShadowFade(bool visible) {
    constexpr float kFadeSeconds = 0.3F;
    // A quick touch and release would otherwise have two fades pulling the shadow's opacity in
    // opposite directions.
    stopSlotFadeTo(kShadowSlot);
    slotFadeTo(kShadowSlot, kFadeSeconds, visible ? 255 : 0);
}

}  // namespace hollimo
