/*
 * Counts a random wait down by the time that the caller passes in, then plays the sound and draws
 * the next wait. Blockers put the play off, and a stopped timer stands still.
 */
#include "game/data/sound/SoundTime.h"

#include <algorithm>
#include <utility>

#include "framework/platform/KVUtils.h"
#include "game/data/Common.h"

namespace hollimo {

SoundTime::SoundTime(std::string id, float minimum, float range)
    : m_id(std::move(id)), m_minimum(std::max(minimum, 0.0F)), m_range(std::max(range, 0.0F)) {
    randomNew();
}

void SoundTime::randomNew() {
    constexpr int kSteps = 1 << 16;
    // With a minimum of 2, a range of 4 and a draw of 32768 the wait is 2 + 4 * 0.5 = 4 seconds.
    m_countdown = m_minimum + m_range * static_cast<float>(KVUtils::randomInt(kSteps)) / kSteps;
}

bool SoundTime::updateTime(float seconds) {
    m_countdown -= seconds;
    return m_countdown <= 0;
}

void SoundTime::updateAndPlay(float seconds, const SoundIds& blockers, bool redrawIfBlocked) {
    if (m_stop || !updateTime(seconds)) return;
    if (YVSound::isPlaying(&blockers)) {
        // Without a new draw the countdown stays at or below zero, so the first call without a
        // blocker plays.
        if (redrawIfBlocked) randomNew();
        return;
    }
    Common::sound.play(m_id);
    randomNew();
    m_stop = m_playOnceStop;
}

}  // namespace hollimo
