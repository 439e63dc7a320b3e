#pragma once

#include "game/data/Singleton.h"
#include "game/data/sound/UtilSoundKey.h"
#include "game/data/sound/YVSound.h"

namespace hollimo {

/// The gate for the sounds of the houses page and its houses: open while that page is on stage.
class P032Sound : public YVSound, public UtilSoundKey, public Singleton<P032Sound> {
public:
    /// The birds, which are heard in place of the music.
    void playEnvironmentalAudio(bool on) {
        if (on) {
            play(m_common006, true);
        } else {
            stop(m_common006);
        }
    }
};

}  // namespace hollimo
