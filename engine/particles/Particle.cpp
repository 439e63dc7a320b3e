/*
 * Draws a particle's traits at random from the settings once, at birth, and from then on moves it
 * without further chance. Each step adds to the age, then either circles the birthplace or flies
 * under gravity. Size, spin and colour are worked out on demand from age over life, and a life
 * drawn at zero or below means the particle is never alive.
 */
#include "engine/particles/Particle.h"

#include "engine/core/Random.h"

namespace engine {
namespace {

float draw(const Varying<float>& quantity) {
    return quantity.mean + quantity.variance * randomFloat(-1, 1);
}

Color4F draw(const Varying<Color4F>& color) {
    const auto channel = [&](float Color4F::*member) {
        return std::clamp(draw(Varying<float>{color.mean.*member, color.variance.*member}), 0.F, 1.F);
    };
    return {channel(&Color4F::r), channel(&Color4F::g), channel(&Color4F::b), channel(&Color4F::a)};
}

}  // namespace

Particle::Particle(const ParticleSettings& settings, Vec2 birthplace)
    : m_birthplace(birthplace),
      m_life(draw(settings.life)),
      m_angle(toRadians(draw(settings.angle))),
      m_size(drawExtent(settings.startSize, settings.endSize)),
      m_spin{draw(settings.startSpin), draw(settings.endSpin)},
      m_color{draw(settings.startColor), draw(settings.endColor)} {
    if (settings.orbit) {
        m_radius = drawExtent(settings.orbit->startRadius, settings.orbit->endRadius);
        m_radiansPerSecond = toRadians(draw(settings.orbit->degreesPerSecond));
        // An orbiting particle needs no velocity or acceleration, since its place follows from its
        // age alone.
        return;
    }
    m_offset = settings.positionVariance.scaled({randomFloat(-1, 1), randomFloat(-1, 1)});
    m_velocity = Vec2{draw(settings.gravity.speed), 0}.rotated(m_angle);
    m_radialAcceleration = draw(settings.gravity.radialAcceleration);
    m_tangentialAcceleration = draw(settings.gravity.tangentialAcceleration);
    if (settings.gravity.facesItsWay) {
        const float heading = -toDegrees(m_velocity.angle());
        // The drawn change in spin is kept but starts from the heading: a draw of 10 to 40 with a
        // heading of -90 becomes -90 to -60.
        m_spin = {heading, heading + m_spin.end - m_spin.start};
    }
}

void Particle::advance(const ParticleSettings& settings, float seconds) {
    m_age += seconds;
    if (settings.orbit) {
        circle();
    } else {
        fly(settings.gravity.gravity, seconds);
    }
}

Particle::Ramp<float> Particle::drawExtent(const Varying<float>& start, const Varying<float>& end) {
    const float first = std::max(draw(start), 0.F);
    // The marker in the end's mean reuses the very size drawn for the start, so the extent stays
    // constant instead of being drawn twice.
    return {first, end.mean == ParticleSettings::kAsAtStart ? first : std::max(draw(end), 0.F)};
}

void Particle::fly(Vec2 gravity, float seconds) {
    const Vec2 outwards = m_offset.normalized();
    const Vec2 sideways{-outwards.y, outwards.x};
    const Vec2 acceleration = gravity + outwards * m_radialAcceleration + sideways * m_tangentialAcceleration;
    // Half the step's acceleration gives the average velocity: at speed 10 and acceleration 4,
    // half a second covers (10 + 4 * 0.25) * 0.5 = 5.5. The velocity must be updated afterwards.
    m_offset += (m_velocity + acceleration * (seconds / 2)) * seconds;
    m_velocity += acceleration * seconds;
}

/// The angle is the way that a particle faces when it looks at the emitter, so it lies on the opposite side.
void Particle::circle() {
    m_offset = Vec2{-m_radius.at(getProgress()), 0}.rotated(m_angle + m_radiansPerSecond * m_age);
}

}  // namespace engine
