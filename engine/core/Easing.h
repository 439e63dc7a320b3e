#pragma once

#include <optional>

namespace engine {

/// The easing curves of actions and timelines. From `Linear` to `BounceInOut` the values are the editor's tween
/// numbers.
enum class Ease {
    // clang-format off
    Linear,
    SineIn, SineOut, SineInOut,
    QuadIn, QuadOut, QuadInOut,
    CubicIn, CubicOut, CubicInOut,
    QuartIn, QuartOut, QuartInOut,
    QuintIn, QuintOut, QuintInOut,
    ExpoIn, ExpoOut, ExpoInOut,
    CircIn, CircOut, CircInOut,
    ElasticIn, ElasticOut, ElasticInOut,
    BackIn, BackOut, BackInOut,
    BounceIn, BounceOut, BounceInOut,
    /// Powers of a rate: t^rate, t^(1 / rate), and t^rate mirrored about the middle.
    In, Out, InOut,
    // clang-format on
};

/// The progress at time `t`, from exactly 0 at 0 to exactly 1 at 1.
/// `parameter` is the rate of `In`, `Out` and `InOut` (2 if not given) or the period of the elastic curves (0.3).
float ease(Ease curve, float t, std::optional<float> parameter = {});

}  // namespace engine
