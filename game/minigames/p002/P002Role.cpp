/*
 * Keeps a racer's speed and distance and derives its progress, its place and the cue for the
 * tutorial from them. The race calls advance before roleMotion, so a frame's way uses the speed
 * left by the frame before. roleMotion then sets the next speed from the first state that applies:
 * boost, mud, crash or plain riding.
 */
#include "game/minigames/p002/P002Role.h"

#include "framework/media/KVSkeletonAnimation.h"
#include "game/minigames/p002/P002Base.h"

namespace hollimo {

bool P002Role::init(P002Base* owner, const std::string& skeleton, bool lead) {
    constexpr int kDashZ = 2;
    if (!RoleBase::init(owner, skeleton)) return false;
    setLead(lead);
    setScale(kScale);

    m_dash = KVSkeletonAnimation::createWithFile("game/skeleton/P002/dash/dash");
    m_dash->setVisible(false);
    addChild(m_dash, kDashZ, "dash");
    getRole()->bindNodeToBone(m_dash, "chongjibo");
    return true;
}

// Speed and distance

float P002Role::advance(float seconds) {
    const float way = m_speed * seconds;
    m_distance += way;
    return way;
}

void P002Role::roleMotion(float seconds) {
    constexpr float kCameraSeconds = 2;
    if (isBoosted()) {
        // Shoes that were caught in the air wait for the landing.
        if (isPlayingParam(kJump)) return;
        // Called on each frame of the boost, but m_rushing lets it start the rush just once.
        changeAnimationByShoes();
        setShoesTime(getShoesTime() - seconds);
        m_speed = kBoostSpeed;
        if (!isBoosted()) endBoost();
    } else if (m_railingTime > 0) {
        m_railingTime -= seconds;
        m_speed = kMudSpeed;
        // The camera returns here, when the hold runs out, and not at the end of the skid
        // animation.
        if (m_railingTime <= 0) handleObsEnd(kCameraSeconds, true);
    } else if (!isPlayingParam(kCrash) && !isPlayingParam(kDazed)) {
        // Crash and daze never get here, so the zero speed set by a block lasts until the racer
        // rides on.
        setCurBuffType(BuffType::None);
        changeSpeedByAcc(seconds);
    }
}

void P002Role::changeSpeedByAcc(float seconds) {
    constexpr float kBraking = 150;
    constexpr float kAcceleration = 100;
    // With a target of 600, slowing from 1000 takes about 2.7 seconds and starting from 0 takes 6.
    m_speed = m_speed > m_targetSpeed ? std::max(m_speed - kBraking * seconds, m_targetSpeed)
                                      : std::min(m_speed + kAcceleration * seconds, m_targetSpeed);
}

void P002Role::playJumpAnimation() {
    if (isBoosted()) return;
    if (getLead() && isPlayingParam(kRun)) {
        // A slow jump would come down on the obstacle.
        m_speed = std::max(m_speed, kCruisingSpeed);
        m_targetSpeed = std::max(m_targetSpeed, kCruisingSpeed);
    }
    RoleBase::playJumpAnimation();
}

// Progress

void P002Role::changeProgress() {
    // The distance keeps growing after the finish, so the share is capped at 1.
    if (m_flag && m_endDistance > 0) m_flag->setPositionX(std::min(m_distance / m_endDistance, 1.F) * m_progressLength);
}

bool P002Role::checkGameOver(int& placeCounter) {
    if (m_place != 0 || m_distance < m_endDistance) return false;
    // The counter is shared, so of two racers finishing in one frame the one asked first is placed
    // better.
    m_place = ++placeCounter;
    setGameOver(true);
    return true;
}

void P002Role::playCourse() {
    if (!getLead() || getOwner().getFirstHandle()) return;
    const auto due = std::ranges::find_if(getBuffs(), [this](P002Buff* buff) { return isWithinSafeRange(buff); });
    if (due == getBuffs().end()) return;
    // Later frames return early while this flag is set, so the lesson doesn't start again.
    getOwner().setFirstHandle(true);
    getOwner().playHardCourse(this, *due);
}

}  // namespace hollimo
