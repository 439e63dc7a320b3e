/*
 * Turns the time passed between two keys into progress. For a Bezier, x is time and y is progress,
 * so `progressAt` first solves x for the curve's parameter and then evaluates y there.
 */
#include "engine/skeleton/Curve.h"

#include <algorithm>
#include <cmath>

namespace engine::skeletal {

Curve Curve::stepped() {
    Curve curve;
    curve.m_kind = Kind::Stepped;
    return curve;
}

Curve Curve::bezier(float x1, float y1, float x2, float y2) {
    Curve curve;
    curve.m_kind = Kind::Bezier;
    // Control points outside the interval would make time run backwards.
    curve.m_x = Cubic::through(std::clamp(x1, 0.0f, 1.0f), std::clamp(x2, 0.0f, 1.0f));
    curve.m_y = Cubic::through(y1, y2);
    return curve;
}

float Curve::progressAt(float time) const {
    if (m_kind == Kind::Bezier) {
        return m_y.at(m_x.solve(time));
    }
    // A stepped curve stays at 0 until the next key takes over.
    return m_kind == Kind::Linear ? time : 0;
}

Curve::Cubic Curve::Cubic::through(float first, float second) {
    // The Bernstein form with ends 0 and 1, multiplied out; the three coefficients add up to 1.
    return {1 + 3 * (first - second), 3 * second - 6 * first, 3 * first};
}

/// Newton's method, which halves the bracket instead wherever the curve is too flat for it.
float Curve::Cubic::solve(float value) const {
    constexpr int kMaxSteps = 16;
    constexpr float kTolerance = 1e-5f;

    float low = 0;
    float high = 1;
    float t = value;
    for (int step = 0; step < kMaxSteps; ++step) {
        const float error = at(t) - value;
        if (std::abs(error) < kTolerance) {
            break;
        }
        (error < 0 ? low : high) = t;
        const float slope = slopeAt(t);
        // A flat slope yields `low`, which the next line refuses, so the bracket is halved.
        const float guess = slope > 0 ? t - error / slope : low;
        t = guess > low && guess < high ? guess : (low + high) / 2;
    }
    return t;
}

}  // namespace engine::skeletal
