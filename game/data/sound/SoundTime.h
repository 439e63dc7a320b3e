#pragma once

#include <string>

#include "game/data/sound/YVSound.h"

namespace hollimo {

/// Plays a sound id again and again, each time after a wait of `minimum` to `minimum + range` seconds.
class SoundTime {
public:
    SoundTime(std::string id, float minimum, float range);

    /// Whether the next play is the last.
    bool getPlayOnceStop() const { return m_playOnceStop; }
    void setPlayOnceStop(bool playOnceStop) { m_playOnceStop = playOnceStop; }
    bool getStop() const { return m_stop; }
    void setStop(bool stop) { m_stop = stop; }

    /// Draws a new wait.
    void randomNew();
    /// Lets time pass; true once the wait is over.
    bool updateTime(float seconds);
    /// Lets time pass and plays when the wait is over. While a blocker sounds, it waits anew or, without
    /// `redrawIfBlocked`, plays as soon as it can.
    void updateAndPlay(float seconds, const SoundIds& blockers, bool redrawIfBlocked);

private:
    std::string m_id;
    float m_minimum;
    float m_range;
    float m_countdown = 0;
    bool m_playOnceStop = false;
    bool m_stop = false;
};

}  // namespace hollimo
