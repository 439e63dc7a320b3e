/*
 * Small value types for plane geometry, with the arithmetic that goes with them. `Rect` is built
 * from a `Vec2` and a `Size`, and its edges and centre are worked out from these on each call, so
 * nothing can get out of step. Operations return new values, apart from the compound assignments
 * of `Vec2`. Comparisons are exact, without a tolerance for rounding.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

inline constexpr float kPi = 3.14159265358979323846F;

constexpr float toRadians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float toDegrees(float radians) {
    return radians * (180 / kPi);
}

/// A point or a direction; y points up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    /// Takes any kind of number, so that `{column * 80, 0.5}` needs no casts.
    template <class X, class Y>
    requires std::is_arithmetic_v<X> && std::is_arithmetic_v<Y>
    constexpr Vec2(X x, Y y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    // The divisor isn't checked, which is why `normalized` tests the length first.
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }

    // Zero for directions at right angles, and the squared length for a vector with itself, which
    // `length` builds on.
    constexpr float dot(Vec2 other) const { return x * other.x + y * other.y; }
    // Positive when `other` lies anticlockwise from this direction, negative when clockwise, zero
    // when they are parallel: (1, 0) with (0, 1) gives 1.
    constexpr float cross(Vec2 other) const { return x * other.y - y * other.x; }
    constexpr Vec2 scaled(Vec2 factors) const { return {x * factors.x, y * factors.y}; }
    float length() const { return std::sqrt(dot(*this)); }
    float distance(Vec2 other) const { return (*this - other).length(); }
    /// Radians, anticlockwise from the x axis.
    float angle() const { return std::atan2(y, x); }
    /// The same direction with length 1; zero stays zero.
    Vec2 normalized() const { return length() > 0 ? *this / length() : Vec2{}; }
    /// Turned anticlockwise about the origin.
    Vec2 rotated(float radians) const {
        // A quarter turn takes (1, 0) to (0, 1). Both parts need the old x and y, so the result is
        // a new vector.
        return {x * std::cos(radians) - y * std::sin(radians), x * std::sin(radians) + y * std::cos(radians)};
    }
};

constexpr Vec2 operator*(float factor, Vec2 vector) {
    return vector * factor;
}
// `t` isn't clamped: 0.25 between 0 and 8 gives 2, and 1.5 goes on past the end to 12.
constexpr Vec2 lerp(Vec2 from, Vec2 to, float t) {
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

/// The point at `t` (0 to 1) of a cubic Bezier curve.
constexpr Vec2 bezierPoint(Vec2 from, Vec2 control1, Vec2 control2, Vec2 to, float t) {
    const float u = 1 - t;
    // The four weights add up to 1; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8. At 0 and 1 only the
    // end points count, so the curve starts and ends exactly there.
    return from * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + to * (t * t * t);
}

inline constexpr Vec2 kAnchorMiddle{0.5F, 0.5F};

/// A width and a height.
struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    template <class W, class H>
    requires std::is_arithmetic_v<W> && std::is_arithmetic_v<H>
    constexpr Size(W width, H height) : width(static_cast<float>(width)), height(static_cast<float>(height)) {}

    constexpr bool operator==(const Size&) const = default;
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }

    // Put as a negation so that a NaN counts as empty too, just like a zero or negative side.
    constexpr bool isEmpty() const { return !(width > 0 && height > 0); }
    constexpr Vec2 toVec2() const { return {width, height}; }
    // Measured from the size's own corner: 80 by 40 gives (40, 20). `Rect::center` adds the
    // origin.
    constexpr Vec2 center() const { return {width / 2, height / 2}; }
};

/// An upright rectangle; `origin` is its lower left corner, and its edges belong to it.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Vec2 origin, Size size) : origin(origin), size(size) {}
    template <class X, class Y, class W, class H>
    constexpr Rect(X x, Y y, W width, H height) : origin(x, y), size(width, height) {}

    constexpr bool operator==(const Rect&) const = default;

    constexpr float minX() const { return origin.x; }
    constexpr float midX() const { return origin.x + size.width / 2; }
    // With a negative width this falls below `minX`, and `contains` is then false for every point.
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float minY() const { return origin.y; }
    constexpr float midY() const { return origin.y + size.height / 2; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Vec2 center() const { return {midX(), midY()}; }

    constexpr bool contains(Vec2 point) const {
        // A point on a shared edge is in both neighbours: (10, 5) belongs to a 10 by 10 square at
        // (0, 0) and to one at (10, 0).
        return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
    }
    constexpr bool intersects(const Rect& other) const {
        // Two spans meet when each starts no later than the other ends, and this must hold on both
        // axes. Touching is enough, so this can be true although `intersection` has no area.
        return minX() <= other.maxX() && other.minX() <= maxX() && minY() <= other.maxY() && other.minY() <= maxY();
    }
    /// The smallest rectangle around both.
    constexpr Rect united(const Rect& other) const {
        // A rectangle without size still counts as a point, so uniting with a default `Rect` draws
        // in the point (0, 0). `transformRect` uses this to grow a box corner by corner.
        const Vec2 low{std::min(minX(), other.minX()), std::min(minY(), other.minY())};
        return {low, {std::max(maxX(), other.maxX()) - low.x, std::max(maxY(), other.maxY()) - low.y}};
    }
    /// What both cover; of no size when they lie apart.
    constexpr Rect intersection(const Rect& other) const {
        const Vec2 low{std::max(minX(), other.minX()), std::max(minY(), other.minY())};
        const Vec2 high{std::min(maxX(), other.maxX()), std::min(maxY(), other.maxY())};
        // Spans from 0 to 10 and from 20 to 25 give low 20 and high 10; the difference of -10
        // becomes 0. Each axis is clamped by itself, so one side may stay positive, and `isEmpty`
        // is the test for no overlap.
        return {low, {std::max(high.x - low.x, 0.F), std::max(high.y - low.y, 0.F)}};
    }
};

}  // namespace engine
