#pragma once

#include <vector>

#include "engine/scene/Sprite.h"

namespace engine {

class TimedAction;

/// Shows a percentage of a sprite's picture, as a growing bar or as the sweep of a clock's hand.
class ProgressTimer : public Node {
public:
    enum class Type { Radial, Bar };

    /// Takes the sprite's size and is anchored at its centre. Of the sprite only the picture, flips, colour, opacity
    /// and blend function count, so it may be hidden or removed.
    bool init(Sprite* sprite, Type type = Type::Radial);

    Sprite* getSprite() const { return m_sprite; }
    Type getType() const { return m_type; }

    /// Kept within 0 to 100.
    void setPercentage(float percentage);
    float getPercentage() const { return m_percentage; }

    /// In fractions of the picture: where a bar starts, or what the hand turns about, clockwise from the top.
    void setMidpoint(Vec2 midpoint);
    /// How much of a bar's width and height follows the percentage: (1, 0) grows in width only.
    void setBarChangeRate(Vec2 rate) { m_barChangeRate = rate; }

    void draw(Renderer& renderer, const Mat4& toWorld) override;

private:
    /// The shown part as a triangle fan, in fractions of the picture.
    std::vector<Vec2> getBarFan() const;
    std::vector<Vec2> getRadialFan(const Rect& stored) const;
    Color4B getVertexColor() const;

    RefPtr<Sprite> m_sprite;
    Type m_type = Type::Radial;
    float m_percentage = 0;
    Vec2 m_midpoint{0.5f, 0.5f};
    Vec2 m_barChangeRate{1, 1};
};

/// Actions for a progress timer; they leave any other node alone.
TimedAction* progressTo(float seconds, float percentage);
TimedAction* progressFromTo(float seconds, float from, float to);

}  // namespace engine
