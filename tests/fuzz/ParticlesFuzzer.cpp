/*
 * Reads the input as particle settings and runs a system for 2.02 seconds, starting with a step of
 * no time, then converts the colours of the particles still there.
 */
#include "engine/io/Data.h"
#include "engine/io/PropertyList.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Texture.h"

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    if (const auto settings = ParticleSettings::read(PropertyList::parse(asText({bytes, size})), "input")) {
        const auto system = makeRef<ParticleSystem>(*settings, makeRef<Texture>(1, 1).get());
        for (const float seconds : {0.F, 0.02F, 1.F, 1.F}) system->update(seconds);
        for (const Particle& particle : system->getParticles()) toColor4B(particle.getColor());
    }
    return 0;
}
