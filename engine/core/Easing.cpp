#include "engine/core/Easing.h"

#include "engine/core/Geometry.h"

namespace engine {
namespace {

constexpr float kDefaultRate = 2;
constexpr float kDefaultPeriod = 0.3F;
/// Makes the back curves overshoot by a tenth.
constexpr float kBackPull = 1.70158F;

/// Four parabolas, each a quarter as high as the one before.
float bounceOut(float t) {
    const auto arc = [x = t * 2.75F](float middle, float depth) { return 1 - depth + (x - middle) * (x - middle); };
    return std::min({arc(0, 1), arc(1.5F, 1 / 4.F), arc(2.25F, 1 / 16.F), arc(2.625F, 1 / 64.F)});
}

/// Each family is given by the curve that starts slowly; its two siblings are mirror images of that.
float easeIn(Ease family, float t, float parameter) {
    switch (family) {
        case Ease::SineIn: return 1 - std::cos(t * kPi / 2);
        case Ease::QuadIn: return t * t;
        case Ease::CubicIn: return t * t * t;
        case Ease::QuartIn: return t * t * t * t;
        case Ease::QuintIn: return t * t * t * t * t;
        case Ease::ExpoIn: return std::exp2(10 * (t - 1));
        case Ease::CircIn: return 1 - std::sqrt(1 - t * t);
        case Ease::ElasticIn: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / parameter);
        case Ease::BackIn: return t * t * ((kBackPull + 1) * t - kBackPull);
        case Ease::BounceIn: return 1 - bounceOut(1 - t);
        default: return std::pow(t, parameter);
    }
}

}  // namespace

float ease(Ease curve, float t, std::optional<float> parameter) {
    if (curve <= Ease::Linear || curve > Ease::InOut) return t;
    if (t <= 0 || t >= 1) return std::clamp(t, 0.F, 1.F);

    const int sibling = (static_cast<int>(curve) - 1) % 3;
    const auto family = static_cast<Ease>(static_cast<int>(curve) - sibling);
    const float fallback = family == Ease::In ? kDefaultRate : kDefaultPeriod;
    const float shape = parameter > 0.F ? *parameter : fallback;

    if (curve == Ease::Out) return std::pow(t, 1 / shape);
    if (sibling == 0) return easeIn(family, t, shape);
    if (sibling == 1) return 1 - easeIn(family, 1 - t, shape);
    return t < 0.5F ? easeIn(family, 2 * t, shape) / 2 : 1 - easeIn(family, 2 - 2 * t, shape) / 2;
}

}  // namespace engine
