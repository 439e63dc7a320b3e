#include "engine/scene/GradientLayer.h"

namespace engine {

bool GradientLayer::init(Color4B start, Color4B end, Vec2 vector) {
    m_startOpacity = start.a;
    m_endColor = end.rgb();
    m_endOpacity = end.a;
    m_vector = vector;
    return ColorLayer::init(withAlpha(start.rgb()));
}

std::array<Color4B, 4> GradientLayer::getCornerColors() const {
    // Scaled so that, whatever the direction, the two farthest corners have the start and the end colour.
    const float reach = std::abs(m_vector.x) + std::abs(m_vector.y);
    const Color3B start = getDisplayedColor();
    const auto colorAt = [&](Vec2 corner) {
        const float t = reach > 0 ? (corner.dot(m_vector) / reach + 1) / 2 : 0;
        const auto mix = [t](float from, float to) { return std::lerp(from, to, t); };
        return Color4B{toByte(mix(start.r, m_endColor.r)), toByte(mix(start.g, m_endColor.g)),
                       toByte(mix(start.b, m_endColor.b)),
                       toByte(mix(m_startOpacity, m_endOpacity) * getDisplayedOpacity() / 255)};
    };
    return {colorAt({-1, -1}), colorAt({1, -1}), colorAt({-1, 1}), colorAt({1, 1})};
}

}  // namespace engine
