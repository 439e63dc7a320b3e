#pragma once

#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/BlendFunc.h"

namespace engine {

class Value;

/// A quantity that differs from particle to particle, by up to `variance` either way.
template <class T>
struct Varying {
    T mean{};
    T variance{};
};

/// What a particle file says. Angles are degrees, anticlockwise but for the spin; times are seconds.
struct ParticleSettings {
    static constexpr int kMaxParticles = 10000;
    /// As a duration: until it is stopped.
    static constexpr float kForever = -1;
    /// As the mean of an end size or an end radius: each particle keeps the one it started with.
    static constexpr float kAsAtStart = -1;

    /// Particles are thrown, and then pulled.
    struct Gravity {
        Vec2 gravity;
        Varying<float> speed;
        Varying<float> radialAcceleration;
        Varying<float> tangentialAcceleration;
        bool facesItsWay = false;
    };

    /// Particles circle the emitter.
    struct Orbit {
        Varying<float> startRadius;
        Varying<float> endRadius;
        Varying<float> degreesPerSecond;
    };

    /// Both answer nothing, after one log line that names the file, when it describes no particle system.
    /// Safe on any thread.
    static std::optional<ParticleSettings> load(const std::string& file);
    static std::optional<ParticleSettings> read(const Value& dictionary, const std::string& file);

    int maxParticles = 0;
    float particlesPerSecond = 0;
    float duration = kForever;
    Vec2 position;
    Vec2 positionVariance;
    Varying<float> life;
    Varying<float> angle;
    Varying<float> startSize, endSize;
    Varying<float> startSpin, endSpin;
    Varying<Color4F> startColor, endColor;
    Gravity gravity;
    std::optional<Orbit> orbit;  ///< Set in radius mode, where `gravity` does not count.
    BlendFunc blend = kBlendStraight;
    std::string textureFile;
};

}  // namespace engine
