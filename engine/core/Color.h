#pragma once

#include <cstdint>

namespace engine {

/// A colour without opacity, a byte a channel.
struct Color3B {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;

    constexpr bool operator==(const Color3B&) const = default;
};

/// A colour with opacity, a byte a channel.
struct Color4B {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    constexpr bool operator==(const Color4B&) const = default;
    constexpr Color3B rgb() const { return {r, g, b}; }
};

/// A colour with opacity, each channel from 0 to 1.
struct Color4F {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    constexpr bool operator==(const Color4F&) const = default;
    constexpr Color4F operator+(Color4F other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color4F operator*(Color4F other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color4F operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
};

inline constexpr Color3B kWhite{255, 255, 255};
inline constexpr Color3B kBlack{0, 0, 0};

/// The nearest byte to a channel value on the scale of 0 to 255; what is no number gives 0.
constexpr uint8_t toByte(float value) {
    return value >= 255 ? 255 : value > 0 ? static_cast<uint8_t>(value + 0.5F) : 0;  // NOLINT(*-incorrect-roundings)
}

constexpr Color4B withAlpha(Color3B color, uint8_t alpha = 255) {
    return {color.r, color.g, color.b, alpha};
}
constexpr Color4F toColor4F(Color4B c) {
    return {c.r / 255.F, c.g / 255.F, c.b / 255.F, c.a / 255.F};
}
constexpr Color4B toColor4B(Color4F c) {
    return {toByte(c.r * 255), toByte(c.g * 255), toByte(c.b * 255), toByte(c.a * 255)};
}

}  // namespace engine
