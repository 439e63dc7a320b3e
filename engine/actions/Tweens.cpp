// The actions that change one thing about a node.

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

using Begin = std::function<TweenStep(Node&)>;
using Reverse = std::function<TimedAction*()>;

// Asks m_begin for a fresh step at every start, so a repeated tween sets out from the node's state
// at that moment and not from the state at its creation.
class Tween : public TimedAction {
public:
    Tween(float seconds, Begin begin, Reverse reverse = {})
        : TimedAction(seconds), m_begin(std::move(begin)), m_reverse(std::move(reverse)) {}

    TimedAction* clone() const override { return create<Tween>(*this); }
    TimedAction* reverse() const override { return m_reverse ? m_reverse() : nullptr; }

    void start(Node* target) override {
        TimedAction::start(target);
        m_step = m_begin(*target);
    }
    void update(float t) override {
        // The steps made below hold the node by reference, so none may run once the target has
        // been cleared.
        if (getTarget()) m_step(t);
    }

private:
    Begin m_begin;
    Reverse m_reverse;
    TweenStep m_step;
};

class Call : public InstantAction {
public:
    explicit Call(std::function<void(Node*)> function, Reverse reverse = {})
        : m_function(std::move(function)), m_reverse(std::move(reverse)) {}

    TimedAction* clone() const override { return create<Call>(*this); }
    // Without a reverse of its own, a call happens just the same when played backwards.
    TimedAction* reverse() const override { return m_reverse ? m_reverse() : clone(); }

private:
    void perform(Node& target) override {
        if (m_function) m_function(&target);
    }

    std::function<void(Node*)> m_function;
    Reverse m_reverse;
};

/// Leads the node along a path that begins where it stands, shifted by whatever else moves it on the way.
template <class Path>
TweenStep follow(Node& node, Path path) {
    // Each step compares the node's position with the one it left behind and adds the difference
    // to shift. On a path from x = 0 to 100, the node stands at 50 at t = 0.5; if something pushes
    // it to 60, shift is 10 and t = 0.75 puts it at 85.
    return [&node, path, last = node.getPosition(), shift = Vec2{}](float t) mutable {
        shift += node.getPosition() - last;
        node.setPosition(path(t) + shift);
        // Read back from the node, so that a value changed by the setter isn't taken for a push
        // from outside.
        last = node.getPosition();
    };
}

// Adds a parabola to the straight way, 0 at both ends of a jump and `height` in its middle. With 2
// jumps of height 40, t = 0.125 gives phase 0.25 and a lift of 4 * 40 * 0.25 * 0.75 = 30. With 0
// jumps the phase stays 0, which leaves the plain line that moveTo() and moveBy() use.
TweenStep jump(Node& node, Vec2 to, float height, int jumps) {
    return follow(node, [=, from = node.getPosition()](float t) {
        const float phase = std::fmod(t * static_cast<float>(jumps), 1.F);
        return lerp(from, to, t) + Vec2{0, 4 * height * phase * (1 - phase)};
    });
}

TweenStep curve(Node& node, Vec2 control1, Vec2 control2, Vec2 to) {
    return follow(node,
                  [=, from = node.getPosition()](float t) { return bezierPoint(from, control1, control2, to, t); });
}

TweenStep scale(Node& node, Vec2 to) {
    return [&node, to, from = node.getScaleXY()](float t) { node.setScaleXY(lerp(from, to, t)); };
}

Vec2 rotationOf(const Node& node) {
    return {node.getRotationSkewX(), node.getRotationSkewY()};
}

TweenStep turn(Node& node, Vec2 from, Vec2 to) {
    return [&node, from, to](float t) { node.setRotationSkew(lerp(from, to, t)); };
}

uint8_t mix(int from, int to, float t) {
    return toByte(std::lerp(static_cast<float>(from), static_cast<float>(to), t));
}

// Starts from the opacity the node has, so a fade that follows a broken-off one goes on without a
// leap.
TimedAction* fade(float seconds, int opacity, Reverse reverse) {
    const auto begin = [opacity](Node& node) {
        return [&node, opacity, from = node.getOpacity()](float t) { node.setOpacity(mix(from, opacity, t)); };
    };
    return create<Tween>(seconds, begin, std::move(reverse));
}

}  // namespace

TimedAction* tween(float seconds, std::function<TweenStep(Node&)> begin) {
    return create<Tween>(seconds, std::move(begin));
}

TimedAction* moveTo(float seconds, Vec2 position) {
    return jumpTo(seconds, position, 0, 0);
}

TimedAction* moveBy(float seconds, Vec2 offset) {
    return jumpBy(seconds, offset, 0, 0);
}

TimedAction* jumpTo(float seconds, Vec2 position, float height, int jumps) {
    return tween(seconds, [=](Node& node) { return jump(node, position, height, jumps); });
}

TimedAction* jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    // The goal is worked out at the start of a run, so each repetition goes on from where the last
    // one ended.
    const auto begin = [=](Node& node) { return jump(node, node.getPosition() + offset, height, jumps); };
    // The reverse is built only on request; built at once, it would need its own reverse, and so
    // on without end.
    return create<Tween>(seconds, begin, [=] { return jumpBy(seconds, -offset, height, jumps); });
}

TimedAction* bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 position) {
    return tween(seconds, [=](Node& node) { return curve(node, control1, control2, position); });
}

TimedAction* bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 offset) {
    const auto begin = [=](Node& node) {
        const Vec2 from = node.getPosition();
        return curve(node, from + control1, from + control2, from + offset);
    };
    // Seen from the far end, the control points swap places. Controls (20, 50) and (80, 50) with
    // offset (100, 0) become (-20, 50) and (-80, 50) with offset (-100, 0).
    return create<Tween>(seconds, begin,
                         [=] { return bezierBy(seconds, control2 - offset, control1 - offset, -offset); });
}

TimedAction* scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

TimedAction* scaleTo(float seconds, float x, float y) {
    return tween(seconds, [=](Node& node) { return scale(node, {x, y}); });
}

TimedAction* scaleBy(float seconds, float factor) {
    return scaleBy(seconds, factor, factor);
}

TimedAction* scaleBy(float seconds, float x, float y) {
    const auto begin = [=](Node& node) { return scale(node, node.getScaleXY().scaled({x, y})); };
    // A factor of 2 is undone by 0.5, but nothing undoes 0, so such an action has no reverse.
    return create<Tween>(seconds, begin, [=] { return x != 0 && y != 0 ? scaleBy(seconds, 1 / x, 1 / y) : nullptr; });
}

TimedAction* rotateTo(float seconds, float degrees) {
    return rotateTo(seconds, degrees, degrees);
}

TimedAction* rotateTo(float seconds, float skewX, float skewY) {
    return tween(seconds, [to = Vec2{skewX, skewY}](Node& node) {
        const Vec2 way = to - rotationOf(node);
        // Shifts the beginning by full turns, so that the end is exactly `to`. From 350 to 10 the
        // way is -340, whose remainder is 20: the node turns from -10, which looks like 350, up to
        // 10.
        return turn(node, to - Vec2{std::remainder(way.x, 360.F), std::remainder(way.y, 360.F)}, to);
    });
}

TimedAction* rotateBy(float seconds, float degrees) {
    return rotateBy(seconds, degrees, degrees);
}

TimedAction* rotateBy(float seconds, float skewX, float skewY) {
    const auto begin = [=](Node& node) { return turn(node, rotationOf(node), rotationOf(node) + Vec2{skewX, skewY}); };
    return create<Tween>(seconds, begin, [=] { return rotateBy(seconds, -skewX, -skewY); });
}

TimedAction* fadeTo(float seconds, int opacity) {
    return fade(seconds, opacity, {});
}

TimedAction* fadeIn(float seconds) {
    return fade(seconds, 255, [=] { return fadeOut(seconds); });
}

TimedAction* fadeOut(float seconds) {
    return fade(seconds, 0, [=] { return fadeIn(seconds); });
}

TimedAction* delay(float seconds) {
    return create<DelayAction>(seconds);
}

TimedAction* call(std::function<void()> function) {
    return callWithTarget([function = std::move(function)](Node*) {
        // The wrapper around it is never empty, so the check in Call::perform() can't catch an
        // empty function.
        if (function) function();
    });
}

TimedAction* callWithTarget(std::function<void(Node*)> function) {
    return create<Call>(std::move(function));
}

TimedAction* show() {
    // The reverse is the function hide itself, called only when a reverse is asked for; hide()
    // names show in the same way.
    return create<Call>([](Node* node) { node->setVisible(true); }, hide);
}

TimedAction* hide() {
    return create<Call>([](Node* node) { node->setVisible(false); }, show);
}

TimedAction* place(Vec2 position) {
    return callWithTarget([position](Node* node) { node->setPosition(position); });
}

TimedAction* removeSelf(bool cleanup) {
    // The runner holds a reference to the node while it steps, so the node outlasts its own
    // removal here.
    return callWithTarget([cleanup](Node* node) { node->removeFromParent(cleanup); });
}

}  // namespace engine
