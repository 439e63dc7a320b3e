/*
 * Forwards the pausing of music straight to the platform, and that of single ids to
 * `Common::sound`, which keeps their play state.
 */
#include "game/data/sound/UtilSoundKey.h"

#include "framework/platform/KVUtils.h"
#include "game/data/Common.h"

namespace hollimo {

void UtilSoundKey::pauseBackgroundMusic() {
    KVUtils::pauseBackgroundMusic();
}

void UtilSoundKey::resumeBackgroundMusic() {
    KVUtils::resumeBackgroundMusic();
}

void UtilSoundKey::pause(const std::string& id) {
    Common::sound.setPaused(id, true);
}

void UtilSoundKey::resume(const std::string& id) {
    Common::sound.setPaused(id, false);
}

}  // namespace hollimo
