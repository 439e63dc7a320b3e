#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Easing.h"
#include "engine/core/Geometry.h"

/// The vocabulary of motion: `node->runAction(sequence(eased(Ease::BackOut, scaleTo(0.3F, 1)), call([] { ... })))`.
/// Times are in seconds and come first; angles are in degrees, clockwise. An action runs in one place at a time.
namespace engine {

// Moves add up: whatever else moves the node meanwhile shifts the rest of the way.

TimedAction* moveTo(float seconds, Vec2 position);
TimedAction* moveBy(float seconds, Vec2 offset);
TimedAction* jumpTo(float seconds, Vec2 position, float height, int jumps);
TimedAction* jumpBy(float seconds, Vec2 offset, float height, int jumps);
TimedAction* bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 position);
TimedAction* bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 offset);

TimedAction* scaleTo(float seconds, float scale);
TimedAction* scaleTo(float seconds, float x, float y);
TimedAction* scaleBy(float seconds, float factor);
TimedAction* scaleBy(float seconds, float x, float y);
/// Turns the shorter way round.
TimedAction* rotateTo(float seconds, float degrees);
TimedAction* rotateTo(float seconds, float skewX, float skewY);
TimedAction* rotateBy(float seconds, float degrees);
TimedAction* rotateBy(float seconds, float skewX, float skewY);

TimedAction* fadeTo(float seconds, int opacity);
TimedAction* fadeIn(float seconds);
TimedAction* fadeOut(float seconds);

TimedAction* delay(float seconds);

/// Any other change over time: `begin` looks at the target when the run starts, and gives what shows each fraction.
using TweenStep = std::function<void(float t)>;
TimedAction* tween(float seconds, std::function<TweenStep(Node& target)> begin);

// At once

TimedAction* call(std::function<void()> function);
TimedAction* callWithTarget(std::function<void(Node* target)> function);
TimedAction* show();
TimedAction* hide();
TimedAction* place(Vec2 position);
TimedAction* removeSelf(bool cleanup = true);

// Together. Null members are left out.

/// One after the other. When a step stops the sequence or removes its node, the instant steps right behind it still
/// happen, and nothing else does.
TimedAction* sequence(const std::vector<TimedAction*>& steps);
/// Side by side, for as long as the longest takes.
TimedAction* spawn(const std::vector<TimedAction*>& parts);

template <std::convertible_to<TimedAction*>... Steps>
TimedAction* sequence(Steps... steps) {
    return sequence(std::vector<TimedAction*>{steps...});
}

template <std::convertible_to<TimedAction*>... Parts>
TimedAction* spawn(Parts... parts) {
    return spawn(std::vector<TimedAction*>{parts...});
}

/// Waits, then calls.
TimedAction* after(float seconds, std::function<void()> function);
TimedAction* repeat(TimedAction* action, int times);
Action* repeatForever(TimedAction* action);
/// `parameter` is the curve's rate or period (see `ease`).
TimedAction* eased(Ease curve, TimedAction* action, std::optional<float> parameter = {});
/// Acts on another node than the one that runs it; only waits when that node is gone.
TimedAction* targeted(Node* target, TimedAction* action);

}  // namespace engine
