/*
 * Turns the elapsed share of the time between two keys into the progress of the value, through a
 * standard easing or, for the custom tween, a Bezier curve with time as x and progress as y.
 */
#include "engine/timeline/Frame.h"

#include "engine/core/Easing.h"
#include "engine/core/Geometry.h"
#include "engine/timeline/Timeline.h"

namespace engine {
namespace {

/// The height at `x` of the curve from (0, 0) to (1, 1).
float bezierHeight(Vec2 control1, Vec2 control2, float x) {
    // Twenty halvings pin the curve parameter down to about a millionth. The search needs x to
    // rise along the curve, as it does while both controls have an x from 0 to 1.
    constexpr int kHalvings = 20;
    const auto pointAt = [&](float t) { return bezierPoint({0, 0}, control1, control2, {1, 1}, t); };
    float low = 0;
    float high = 1;
    for (int i = 0; i < kHalvings; ++i) {
        const float middle = (low + high) / 2;
        (pointAt(middle).x < x ? low : high) = middle;
    }
    return pointAt(low).y;
}

float customProgress(const std::vector<float>& parameters, float t) {
    constexpr size_t kControlsAlone = 4;
    constexpr size_t kWithEnds = 8;
    if (parameters.size() < kControlsAlone) return t;
    // With eight numbers the first two are the curve's start, so the controls begin at index 2.
    const float* controls = &parameters[parameters.size() >= kWithEnds ? 2 : 0];
    return bezierHeight({controls[0], controls[1]}, {controls[2], controls[3]}, t);
}

}  // namespace

float Frame::easedProgress(float t) const {
    if (m_tweenType == kCustomTween) return customProgress(m_easingParameters, t);
    const bool known = m_tweenType >= 0 && m_tweenType <= static_cast<int>(Ease::BounceInOut);
    return known ? ease(static_cast<Ease>(m_tweenType), t) : t;
}

Node* Frame::getNode() const {
    return m_timeline ? m_timeline->getNode() : nullptr;
}

}  // namespace engine
