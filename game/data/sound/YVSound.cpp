/*
 * Holds a play back while the gate is closed or a blocker sounds, and otherwise hands it to
 * `Common::sound`. The overloads end in the one for a single id, which checks the gate itself.
 */
#include "game/data/sound/YVSound.h"

#include <algorithm>

#include "game/data/Chance.h"
#include "game/data/Common.h"

namespace hollimo {

bool YVSound::isPlaying(const std::string& id) {
    return Common::sound.isPlaying(id);
}

bool YVSound::isPlaying(const SoundIds* ids) {
    return ids && std::ranges::any_of(*ids, [](const std::string& id) { return isPlaying(id); });
}

void YVSound::stop(const std::string& id) {
    Common::sound.stop(id);
}

void YVSound::stop(const SoundIds* ids) {
    if (!ids) return;
    for (const std::string& id : *ids) stop(id);
}

int YVSound::play(const std::string& id, bool skipIfPlaying) {
    if (!isOpen() || (skipIfPlaying && isPlaying(id))) return kRefused;
    return Common::sound.play(id);
}

int YVSound::play(const std::string& id, const SoundIds* blockers, bool skipIfPlaying) {
    return isPlaying(blockers) ? kRefused : play(id, skipIfPlaying);
}

int YVSound::play(const SoundIds& ids, bool blockIfAnyPlaying, bool skipIfPlaying) {
    // An empty list is turned away before `pickOne` would have to draw from it.
    if (!isOpen() || ids.empty() || (blockIfAnyPlaying && isPlaying(&ids))) return kRefused;
    return play(pickOne(ids), skipIfPlaying);
}

}  // namespace hollimo
