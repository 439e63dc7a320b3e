/*
 * Plays a performer's voice clips and drives two named timers. The gate timer keeps setting the
 * node open or shut from the shared m_mainControlIndex, while the countdown timer lowers
 * m_countdown. A countdown that has run out only makes speech due: playMainLoopVoice has to be
 * called to speak and to draw the next wait. init must come first, as it sets the performer and
 * the clip ids.
 */
#include "game/shell/role/RoleSound.h"

#include "engine/core/Random.h"
#include "engine/core/Text.h"

namespace hollimo {
namespace {

constexpr std::string_view kGateTimer = "gate";
constexpr std::string_view kCountdownTimer = "countdown";

}  // namespace

bool RoleSound::init(int performer) {
    m_performer = performer;
    // The order has to match the Voice enum, which indexes this list.
    m_voices = {format("common:role%02d_wait", performer), format("common:role%02d_happy", performer),
                format("common:role%02d_sad", performer), format("P032:role%02d_betouch", performer)};
    resetMainLoopOnceTime();
    return true;
}

void RoleSound::openSound() {
    schedule(kGateTimer, [this](float) { updateOpenSound(); });
}

void RoleSound::closeSound() {
    unschedule(kGateTimer);
    setOpen(false);
}

void RoleSound::updateOpenSound() {
    setOpen(m_mainControlIndex == 0 || m_mainControlIndex == m_performer);
}

void RoleSound::playBeTouch() {
    stop(&m_voices);
    play(m_voices[Touched]);
}

void RoleSound::stopBeTouch() {
    stop(m_voices[Touched]);
}

void RoleSound::playWiatOrHappy() {
    play(m_voices[Happy], &m_voices, true);
}

void RoleSound::playSad() {
    play(m_voices[Sad], &m_voices, true);
}

void RoleSound::setMainLoopOpen(bool on) {
    if (!on) {
        resetMainLoopOnceTime();
        unschedule(kCountdownTimer);
    } else if (!m_visiting) {
        schedule(kCountdownTimer, [this](float seconds) { updateMainLoop(seconds); });
    }
}

bool RoleSound::isRunMainLoop() const {
    return isScheduled(kCountdownTimer);
}

void RoleSound::resetMainLoopOnceTime() {
    // The performer in main control waits 5 to 10 seconds, the others 10 to 20.
    const float shortest = m_mainControlIndex != 0 && m_mainControlIndex == m_performer ? 5 : 10;
    m_countdown = randomFloat(shortest, 2 * shortest);
}

void RoleSound::updateMainLoop(float seconds) {
    // setVisitStatus leaves a running timer alone, so a new visitor's countdown is stopped here,
    // at its next tick.
    if (m_visiting) return setMainLoopOpen(false);
    m_countdown = std::max(m_countdown - seconds, 0.F);
}

void RoleSound::playMainLoopVoice() {
    if (!isRunMainLoop() || m_countdown > 0) return;
    resetMainLoopOnceTime();
    playWiatOrHappy();
}

}  // namespace hollimo
