/*
 * Turns a parsed property list into checked ParticleSettings. `load` parses the file and passes
 * the dictionary to `read`, which tests the particle count and the emitter type before it fills in
 * anything else. The small readers build their keys from a stem and fixed suffixes, so the
 * spelling of those suffixes is part of the file format. The order in `read` matters in one place:
 * the emission rate is worked out from fields that were filled earlier.
 */
#include "engine/particles/ParticleSettings.h"

#include "engine/core/Log.h"
#include "engine/core/Value.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PropertyList.h"

namespace engine {
namespace {

constexpr int kGravityMode = 0;
constexpr int kRadiusMode = 1;

// The stem "speed" reads the keys "speed" and "speedVariance".
Varying<float> readVarying(const Value& dictionary, const std::string& key) {
    return {dictionary[key].asFloat(), dictionary[key + "Variance"].asFloat()};
}

Vec2 readPoint(const Value& dictionary, const std::string& key) {
    return {dictionary[key + "x"].asFloat(), dictionary[key + "y"].asFloat()};
}

// "Variance" goes before the channel: the stem "startColor" gives "startColorRed" and
// "startColorVarianceRed".
Varying<Color4F> readColor(const Value& dictionary, const std::string& key) {
    const auto read = [&](const std::string& stem) {
        return Color4F{dictionary[stem + "Red"].asFloat(), dictionary[stem + "Green"].asFloat(),
                       dictionary[stem + "Blue"].asFloat(), dictionary[stem + "Alpha"].asFloat()};
    };
    return {read(key), read(key + "Variance")};
}

// The two accelerations are spelled out because their variance keys shorten the stem to "Accel",
// which `readVarying` would not find.
ParticleSettings::Gravity readGravity(const Value& dictionary) {
    return {readPoint(dictionary, "gravity"),
            readVarying(dictionary, "speed"),
            {dictionary["radialAcceleration"].asFloat(), dictionary["radialAccelVariance"].asFloat()},
            {dictionary["tangentialAcceleration"].asFloat(), dictionary["tangentialAccelVariance"].asFloat()},
            dictionary["rotationIsDir"].asBool()};
}

ParticleSettings::Orbit readOrbit(const Value& dictionary) {
    return {readVarying(dictionary, "maxRadius"), readVarying(dictionary, "minRadius"),
            readVarying(dictionary, "rotatePerSecond")};
}

/// Unless the file gives a rate, particles are born as fast as they die when all of them are alive.
float readRate(const Value& dictionary, const ParticleSettings& settings) {
    constexpr float kShortestLife = 0.001F;
    // 100 particles with a mean life of 2 s give 50 births a second. The lower bound on the life
    // keeps a mean of zero from dividing by zero.
    const float steadyRate = static_cast<float>(settings.maxParticles) / std::max(settings.life.mean, kShortestLife);
    const float rate = dictionary["emissionRate"].asFloat();
    return rate > 0 ? rate : steadyRate;
}

/// The picture lies beside the file, unless its name leads to one as it stands.
std::string findTexture(const std::string& name, const std::string& file) {
    const std::string beside = FileUtils::getFolderOf(file) + name;
    const FileUtils& files = FileUtils::instance();
    // When neither path exists, the answer is still the one beside the file.
    return !files.isFileExist(beside) && files.isFileExist(name) ? name : beside;
}

}  // namespace

std::optional<ParticleSettings> ParticleSettings::load(const std::string& file) {
    const Value dictionary = PropertyList::load(file);
    return dictionary.isNull() ? std::nullopt : read(dictionary, file);
}

std::optional<ParticleSettings> ParticleSettings::read(const Value& dictionary, const std::string& file) {
    ParticleSettings settings;
    settings.maxParticles = dictionary["maxParticles"].asInt();
    const int mode = dictionary["emitterType"].asInt(kGravityMode);
    // Comes before the other fields are read, since the steady rate and the room for births both
    // count on a positive maximum.
    if (settings.maxParticles <= 0 || settings.maxParticles > kMaxParticles) {
        logError("%s: no sensible number of particles", file.c_str());
        return std::nullopt;
    }
    if (mode != kGravityMode && mode != kRadiusMode) {
        logError("%s: unknown emitter type %d", file.c_str(), mode);
        return std::nullopt;
    }

    settings.duration = dictionary["duration"].asFloat(kForever);
    settings.position = readPoint(dictionary, "sourcePosition");
    settings.positionVariance = readPoint(dictionary, "sourcePositionVariance");
    settings.life = readVarying(dictionary, "particleLifespan");
    // Must follow `maxParticles` and `life`, from which the steady rate is computed.
    settings.particlesPerSecond = readRate(dictionary, settings);
    settings.angle = readVarying(dictionary, "angle");
    settings.startSize = readVarying(dictionary, "startParticleSize");
    settings.endSize = readVarying(dictionary, "finishParticleSize");
    settings.startSpin = readVarying(dictionary, "rotationStart");
    settings.endSpin = readVarying(dictionary, "rotationEnd");
    settings.startColor = readColor(dictionary, "startColor");
    settings.endColor = readColor(dictionary, "finishColor");
    settings.gravity = readGravity(dictionary);
    // Whether `orbit` is set is the only trace of the mode that the settings keep; `gravity` is
    // filled in both modes.
    if (mode == kRadiusMode) {
        settings.orbit = readOrbit(dictionary);
    }
    // As an unsigned number, -1 lies above all known factors, so it yields the straight-alpha
    // fallback. A stored 770 is 0x302, hence `SrcAlpha`.
    settings.blend = {toBlendFactor(dictionary["blendFuncSource"].asInt(-1), kBlendStraight.src),
                      toBlendFactor(dictionary["blendFuncDestination"].asInt(-1), kBlendStraight.dst)};
    settings.textureFile = findTexture(dictionary["textureFileName"].asString(), file);
    return settings;
}

}  // namespace engine
