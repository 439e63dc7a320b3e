#pragma once

#include "engine/particles/ParticleSettings.h"

namespace engine {

/// One particle: what it drew by lot at birth, and how far it has come.
class Particle {
public:
    /// `birthplace` is where the emitter stands, in the space in which its particles stay behind.
    Particle(const ParticleSettings& settings, Vec2 birthplace);

    void advance(const ParticleSettings& settings, float seconds);
    bool isAlive() const { return m_age < m_life; }

    Vec2 getBirthplace() const { return m_birthplace; }
    /// From the birthplace.
    Vec2 getOffset() const { return m_offset; }
    float getSize() const { return m_size.at(getProgress()); }
    /// Degrees, clockwise.
    float getSpin() const { return m_spin.at(getProgress()); }
    Color4F getColor() const { return m_color.at(getProgress()); }

private:
    /// A quantity that changes evenly over the particle's life.
    template <class T>
    struct Ramp {
        T start{};
        T end{};

        T at(float progress) const { return start * (1 - progress) + end * progress; }
    };

    static Ramp<float> drawExtent(const Varying<float>& start, const Varying<float>& end);
    float getProgress() const { return m_age / m_life; }
    void fly(Vec2 gravity, float seconds);
    void circle();

    Vec2 m_birthplace;
    Vec2 m_offset;
    float m_age = 0;
    float m_life;
    float m_angle;  ///< Radians.
    Ramp<float> m_size;
    Ramp<float> m_spin;
    Ramp<Color4F> m_color;

    Vec2 m_velocity;
    float m_radialAcceleration = 0;
    float m_tangentialAcceleration = 0;

    Ramp<float> m_radius;
    float m_radiansPerSecond = 0;
};

}  // namespace engine
