#pragma once

#include "game/data/Singleton.h"
#include "game/data/sound/UtilSoundKey.h"
#include "game/data/sound/YVSound.h"

namespace hollimo {

/// The sound gate of the houses page and its houses; open while the page is on stage.
class P032Sound : public YVSound, public UtilSoundKey, public Singleton<P032Sound> {
public:
    /// Starts or stops the loop that is heard in place of the music.
    void playEnvironmentalAudio(bool on) {
        if (on) {
            play(m_common006, true);
        } else {
            stop(m_common006);
        }
    }
};

}  // namespace hollimo
