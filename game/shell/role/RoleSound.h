#pragma once

#include "game/data/sound/YVSoundNode.h"

namespace hollimo {

/// A performer's voice: a gate that is shut while another performer's house is open, and a countdown that lets the
/// performer speak now and then instead of at every loop.
class RoleSound : public YVSoundNode {
public:
    /// The only performer who may be heard; 0 for all.
    static inline int m_mainControlIndex = 0;
    static void setMainControl(int performer) { m_mainControlIndex = performer; }
    static void releaseMainControl() { m_mainControlIndex = 0; }

    bool init(int performer);

    /// From the next frame on the gate follows `m_mainControlIndex`.
    void openSound();
    void closeSound();

    /// Interrupts whatever the performer is saying.
    void playBeTouch();
    void stopBeTouch();
    /// These two give way to it.
    void playWiatOrHappy();
    void playSad();

    /// Starts or stops the countdown.
    void setMainLoopOpen(bool on);
    bool isRunMainLoop() const;
    void resetMainLoopOnceTime();
    /// Speaks if the countdown has run out.
    void playMainLoopVoice();

    /// A visitor has no countdown.
    bool getVisitStatus() const { return m_visiting; }
    void setVisitStatus(bool visiting) { m_visiting = visiting; }

private:
    enum Voice { Waiting, Happy, Sad, Touched };

    void updateOpenSound();
    void updateMainLoop(float seconds);

    int m_performer = 0;
    SoundIds m_voices;
    float m_countdown = 0;
    bool m_visiting = false;
};

}  // namespace hollimo
