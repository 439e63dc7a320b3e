#pragma once

namespace engine::skeletal {

/// How a value travels from one key to the next.
class Curve {
public:
    static Curve linear() { return {}; }
    static Curve stepped();
    /// A cubic Bezier from (0, 0) to (1, 1) with these two control points.
    static Curve bezier(float x1, float y1, float x2, float y2);

    /// The share of the way covered when `time` (0 to 1) of the interval has passed.
    float progressAt(float time) const;

private:
    enum class Kind { Linear, Stepped, Bezier };

    /// One coordinate of the Bezier as a polynomial.
    struct Cubic {
        float a = 0;
        float b = 0;
        float c = 0;

        static Cubic through(float first, float second);
        float at(float t) const { return ((a * t + b) * t + c) * t; }
        float slopeAt(float t) const { return (3 * a * t + 2 * b) * t + c; }
        float solve(float value) const;
    };

    Kind m_kind = Kind::Linear;
    Cubic m_x;
    Cubic m_y;
};

}  // namespace engine::skeletal
