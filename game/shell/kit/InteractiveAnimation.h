#pragma once

#include <functional>
#include <string>

#include "engine/core/Geometry.h"
#include "framework/Namespace.h"

namespace engine {
class Node;
}

namespace hollimo {

enum class ZVAniTypeChange { Press, Release };
enum class ZVAniTypeIdle { Breathing, Wobble };
enum class ZVAniTypeShow { PopIn, FadeIn, ShrinkIn };
enum class ZVAniTypeHide { ShrinkOut, FadeOut, GrowOut };
enum class ZVAniTypeTip { Pulse, FadeBlink, TextureBlink, FadeInBlink, Shake, Swing };
enum class ZVAniTypeMove { Quick, Slow, Plain, Medium, Drop, Overshoot, BackUp };
enum class ZVAniTypeScore { RisingNumbers };

/// Ready-made animations. Each family has an action tag of its own, so a preset replaces the running one of its
/// family and leaves the others alone. Each answers its tag, or 0 when it did nothing.
///
/// All but `move` and `score` need a framework node, and start from its saved scale and rotation.
/// `wait` is the delay before the beginning, and `factor` multiplies the durations.
class InteractiveAnimation {
public:
    using Callback = std::function<void()>;

    InteractiveAnimation() = delete;

    /// As the target of a shrinking hide: where the node stands.
    static constexpr Vec2 kNoTarget{-9999, -9999};

    // The squash of a press and the bounce of a release

    static int change(Node* node, ZVAniTypeChange type, float wait = 0, float factor = 1, Callback done = {});
    static int changeDefault(Node* node, ZVAniTypeChange type) { return change(node, type); }
    static int changeWithFunc(Node* node, ZVAniTypeChange type, Callback done) {
        return change(node, type, 0, 1, std::move(done));
    }

    // Endless signs of life

    static int idle(Node* node, ZVAniTypeIdle type, float wait = 0, float factor = 1, Callback eachRound = {});
    static int idleDefault(Node* node, ZVAniTypeIdle type) { return idle(node, type); }
    static int idleWithFunc(Node* node, ZVAniTypeIdle type, Callback eachRound) {
        return idle(node, type, 0, 1, std::move(eachRound));
    }
    static void stopIdle(Node* node);

    // Entrances

    static int show(Node* node, ZVAniTypeShow type, float wait = 0, float factor = 1, float fadeTime = kFadeTime,
                    Callback start = {}, Callback end = {});
    static int showDelay(Node* node, ZVAniTypeShow type, float wait) { return show(node, type, wait); }
    static int showWithStartFunc(Node* node, ZVAniTypeShow type, Callback start) {
        return showWithFunc(node, type, std::move(start), {});
    }
    static int showWithEndFunc(Node* node, ZVAniTypeShow type, Callback end) {
        return showWithFunc(node, type, {}, std::move(end));
    }
    static int showWithFunc(Node* node, ZVAniTypeShow type, Callback start, Callback end) {
        return show(node, type, 0, 1, kFadeTime, std::move(start), std::move(end));
    }

    // Exits. All but `hideNotCleanUp` remove the node.

    static int hide(Node* node, ZVAniTypeHide type, float wait = 0, float factor = 1, Vec2 target = kNoTarget,
                    bool remove = true, Callback start = {}, Callback end = {});
    static int hideNotCleanUp(Node* node, ZVAniTypeHide type) { return hide(node, type, 0, 1, kNoTarget, false); }
    static int hideDelay(Node* node, ZVAniTypeHide type, float wait) { return hide(node, type, wait); }
    static int hideWithStartFunc(Node* node, ZVAniTypeHide type, Callback start) {
        return hideWithFunc(node, type, std::move(start), {});
    }
    static int hideWithEndFunc(Node* node, ZVAniTypeHide type, Callback end) {
        return hideWithFunc(node, type, {}, std::move(end));
    }
    static int hideWithFunc(Node* node, ZVAniTypeHide type, Callback start, Callback end) {
        return hide(node, type, 0, 1, kNoTarget, true, std::move(start), std::move(end));
    }

    // Calls for attention. 0 repeats are the type's own number; the callback comes before each call.

    static int tip(Node* node, ZVAniTypeTip type, float wait = 0, int repeats = 0, bool forever = false,
                   float pause = kTipPause, float stepTime = 1, Callback before = {});
    static int tipDelay(Node* node, ZVAniTypeTip type, float wait) { return tip(node, type, wait); }
    static int tipRepeat(Node* node, ZVAniTypeTip type) { return tip(node, type, 0, 0, true); }
    static int tipWithFunc(Node* node, ZVAniTypeTip type, Callback before) {
        return tip(node, type, 0, 0, false, kTipPause, 1, std::move(before));
    }
    static void stopTip(Node* node);

    // Moves to target + offset. A duration of 0 is the type's own.

    static int move(Node* node, ZVAniTypeMove type, Vec2 target, float wait = 0, float duration = 0, Vec2 offset = {},
                    float factor = 1, Callback start = {}, Callback end = {});
    static int moveWithStartFunc(Node* node, ZVAniTypeMove type, Vec2 target, Callback start) {
        return moveWithFunc(node, type, target, std::move(start), {});
    }
    static int moveWithEndFunc(Node* node, ZVAniTypeMove type, Vec2 target, Callback end) {
        return moveWithFunc(node, type, target, {}, std::move(end));
    }
    static int moveWithFunc(Node* node, ZVAniTypeMove type, Vec2 target, Callback start, Callback end) {
        return move(node, type, target, 0, 0, {}, 1, std::move(start), std::move(end));
    }

    // Numbers that rise from the node, half a second apart. They run on labels of their own, and answer `kUntagged`.

    static constexpr int kUntagged = -1;

    static int score(Node* node, Vec2 position, ZVAniTypeScore type, const std::string& fontFile,
                     const std::string& text, int count, const Callback& eachNumber = {});
    static int scoreWithFunc(Node* node, const Callback& callback) {
        return score(node, {}, ZVAniTypeScore::RisingNumbers, "fonts/num.fnt", "+1", 1, callback);
    }
    static int scoreDefault(Node* node) { return scoreWithFunc(node, {}); }

private:
    static constexpr float kFadeTime = 0.3F;
    static constexpr float kTipPause = 5;
};

}  // namespace hollimo
