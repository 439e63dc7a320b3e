#pragma once

#include "engine/scene/ColorLayer.h"

namespace engine {

/// A layer whose colour runs from a start colour, which is the node's colour, to an end colour along a direction.
class GradientLayer : public ColorLayer {
public:
    /// The default direction is from the top down.
    bool init(Color4B start = {0, 0, 0, 255}, Color4B end = {0, 0, 0, 255}, Vec2 vector = {0, -1});

    Color3B getStartColor() const { return getColor(); }
    Color3B getEndColor() const { return m_endColor; }
    uint8_t getStartOpacity() const { return m_startOpacity; }
    uint8_t getEndOpacity() const { return m_endOpacity; }
    Vec2 getVector() const { return m_vector; }

protected:
    std::array<Color4B, 4> getCornerColors() const override;

private:
    Color3B m_endColor;
    uint8_t m_startOpacity = 255;
    uint8_t m_endOpacity = 255;
    Vec2 m_vector;
};

}  // namespace engine
