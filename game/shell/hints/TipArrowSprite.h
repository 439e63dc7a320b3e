#pragma once

#include "framework/nodes/KVSprite.h"

namespace engine {
class TimedAction;
}

namespace hollimo {

enum class ZVAniTypeArrow { Nudge, Pulse, Slide, Swing };

/// A hint arrow that shows itself, moves three times and disappears. Every play starts from its saved properties.
class TipArrowSprite : public KVSprite {
public:
    bool init(const std::string& file, Vec2 position, float rotation, float scale);
    /// Takes the place of a layout's sprite, which leaves its parent; the caller adds the arrow.
    bool init(KVSprite* model);

    /// Each sets and saves.
    void updateRotation(float degrees);
    void updatePosition(Vec2 position);
    void updateScale(float scale);

    /// On: a play starts at once, whatever wait it asks for.
    bool getFirstTimeNotWait() const { return m_firstTimeNotWait; }
    void setFirstTimeNotWait(bool on) { m_firstTimeNotWait = on; }

    void playTipAni(ZVAniTypeArrow kind, bool forever, float wait, float pause);
    void playTipAniRapeat(ZVAniTypeArrow kind, float wait = 0) { playTipAni(kind, true, wait, 3); }
    void playTipAniRapeatNotDelay(ZVAniTypeArrow kind, float wait = 0) { playTipAni(kind, true, wait, 0); }
    void stopTipAni();

    void onEnter() override;

private:
    void rewind();
    TimedAction* makeAnimation(ZVAniTypeArrow kind);

    bool m_firstTimeNotWait = false;
};

}  // namespace hollimo
