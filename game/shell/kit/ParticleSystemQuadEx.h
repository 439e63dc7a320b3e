#pragma once

#include "engine/particles/ParticleSystem.h"
#include "framework/Namespace.h"

namespace hollimo {

/// A particle system that is born with a sound: "particles/gemboom.plist" plays "Effect:gemboom", if there is one.
class ParticleSystemQuadEx : public ParticleSystem {
public:
    bool init(const std::string& file);
    static void playSoundEffect(const std::string& file);
};

}  // namespace hollimo
