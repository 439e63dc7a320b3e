/*
 * Loads a particle system and, once that has succeeded, plays the sound named after its file.
 */
#include "game/shell/kit/ParticleSystemQuadEx.h"

#include "game/data/Common.h"

namespace hollimo {

bool ParticleSystemQuadEx::init(const std::string& file) {
    if (!ParticleSystem::init(file)) return false;
    playSoundEffect(file);
    return true;
}

void ParticleSystemQuadEx::playSoundEffect(const std::string& file) {
    const size_t slash = file.rfind('/');
    const size_t dot = file.rfind('.');
    // The dot must follow the last slash: in "fx.d/boom" it belongs to the folder, so nothing
    // plays.
    if (slash == std::string::npos || dot == std::string::npos || dot < slash) return;
    const std::string id = "Effect:" + file.substr(slash + 1, dot - slash - 1);
    if (hasSoundKey(id)) Common::sound.play(id);
}

}  // namespace hollimo
