#pragma once

#include "game/minigames/p001/P001.h"

namespace hollimo {

/// One photographer of the catwalk: a dashed frame with a countdown, and a camera whose bubble may ask for a pose.
class P001::DashedFrame {
public:
    /// From the layout's node; everything begins out of sight.
    explicit DashedFrame(Node* layer);

    /// The picture of a pose, on its button and in the bubble.
    static std::string getPoseFile(int pose);

    Node* getLayer() const { return m_layer; }
    /// The frame itself, which also runs the photographer's actions.
    KVSprite* getSprite() const { return m_sprite; }
    Label* getCountdown() const { return m_countdown; }

    void setRequest(int pose) { m_request = pose; }
    bool accepts(int pose) const;

    TimedAction* showCameraBubbleAction();
    /// A photographer who asked for a pose and didn't get it is heartbroken first.
    TimedAction* hideCameraBubbleAction(bool good);

    /// Stops the countdown and whatever was to follow.
    void hold();
    /// Fades away for good.
    void dismiss();

private:
    TimedAction* moveCamera(Vec2 offset);
    TimedAction* playBubble(const char* animation);
    TimedAction* heartbreakAction();

    RefPtr<Node> m_layer;
    RefPtr<KVSprite> m_sprite, m_camera, m_icon;
    RefPtr<Label> m_countdown;
    RefPtr<KVSkeletonAnimation> m_bubble;
    int m_request = 0;
};

}  // namespace hollimo
