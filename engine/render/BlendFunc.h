#pragma once

namespace engine {

/// A weight in the blending of a pixel with what lies under it. The values are GL's, which files store too.
enum class BlendFactor : unsigned {
    Zero = 0,
    One = 1,
    SrcColor = 0x300,
    OneMinusSrcColor = 0x301,
    SrcAlpha = 0x302,
    OneMinusSrcAlpha = 0x303,
    DstAlpha = 0x304,
    OneMinusDstAlpha = 0x305,
    DstColor = 0x306,
    OneMinusDstColor = 0x307,
    SrcAlphaSaturate = 0x308,
};

/// The factor that a file's number stands for, or `fallback` when it stands for none.
constexpr BlendFactor toBlendFactor(int number, BlendFactor fallback) {
    const auto factor = static_cast<BlendFactor>(number);
    const bool known =
        factor <= BlendFactor::One || (factor >= BlendFactor::SrcColor && factor <= BlendFactor::SrcAlphaSaturate);
    return known ? factor : fallback;
}

/// How the two weighted colours are combined. The values are GL's.
enum class BlendEquation : unsigned { Add = 0x8006, Subtract = 0x800A, ReverseSubtract = 0x800B };

/// The weights of what is drawn (`src`) and of what is already there (`dst`).
struct BlendFunc {
    BlendFactor src = BlendFactor::One;
    BlendFactor dst = BlendFactor::OneMinusSrcAlpha;

    bool operator==(const BlendFunc&) const = default;
};

inline constexpr BlendFunc kBlendPremultiplied{BlendFactor::One, BlendFactor::OneMinusSrcAlpha};
inline constexpr BlendFunc kBlendStraight{BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha};
inline constexpr BlendFunc kBlendAdditive{BlendFactor::SrcAlpha, BlendFactor::One};
/// Clears what it covers.
inline constexpr BlendFunc kBlendErase{BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha};
/// Replaces what it covers, alpha included.
inline constexpr BlendFunc kBlendReplace{BlendFactor::One, BlendFactor::Zero};

}  // namespace engine
