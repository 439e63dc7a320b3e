#pragma once

#include <functional>
#include <vector>

#include "game/shell/pages/PBase.h"

namespace hollimo {

class KVSkeletonAnimation;
class TipArrowSprite;

/// A page that shows an idle child what to do: with a finger, with a breathing node, or with arrows.
class GNVBaseExtension : public PBase {
public:
    // The finger. The page's two callbacks say what the hint is; these operations say when it runs.

    /// The finger begins transparent: the tip callback shows and moves it.
    void createTipFinger();
    KVSkeletonAnimation* getTipFinger() const { return m_tipFinger; }
    void setTipSomething(std::function<void()> callback) { m_onTip = std::move(callback); }
    void setStopTipSomething(std::function<void()> callback) { m_onStopTip = std::move(callback); }

    void beginTipSomething();
    void stopTipSomething();
    bool isTipping() const { return m_tipping; }
    /// Begins the hint after the wait, which starts afresh with every call. Nothing while a hint is running.
    void delayTipSomething(float seconds);
    void stopDelayTipSomething();
    bool isTipDelayed() const { return m_tipDelayed; }

    /// Lets a framework node grow and shrink, for ever.
    static void beginShakeTip(Node* node);
    /// Returns it to the scale that it had; its actions are the caller's to stop.
    static void stopShakeTip(Node* node);

    /// An arrow that points at the place from a random side.
    void showTipArrow(const Vec2& worldPosition);
    void showTipArrow(Node* node);
    void hideTipArrows();

    void drawNodeFrame(Node* /*node*/) {}

private:
    RefPtr<KVSkeletonAnimation> m_tipFinger;
    bool m_tipping = false;
    bool m_tipDelayed = false;
    std::function<void()> m_onTip, m_onStopTip;
    std::vector<RefPtr<TipArrowSprite>> m_tipArrows;
};

}  // namespace hollimo
