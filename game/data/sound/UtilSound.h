#pragma once

#include <string>

#include "game/data/Common.h"

namespace hollimo {

/// Plays a sound id without any gate.
class UtilSound {
public:
    /// -1 when nothing starts.
    static int play(const std::string& id, bool skipIfPlaying = false) {
        return skipIfPlaying && isPlaying(id) ? -1 : Common::sound.play(id);
    }
    static bool isPlaying(const std::string& id) { return Common::sound.isPlaying(id); }
};

}  // namespace hollimo
