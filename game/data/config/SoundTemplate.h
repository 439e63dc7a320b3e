#pragma once

#include <string>

#include "game/data/config/ConfigDataTemplate.h"

namespace hollimo {

/// A row of the sound table: the files of one sound id and the rules for playing it.
struct SoundTemplate {
    std::string Key;    ///< "group:name", case included.
    std::string Files;  ///< Joined by ":"; each play picks one.
    /// How the file is picked: "Order", "NoRepetitionRandom", or anything else for plain chance.
    std::string PlayMode = "NoRepetitionRandom";
    float Duration = 0;  ///< Seconds after which the sound is stopped; 0 for no limit.
    float Delay = 0;     ///< Seconds before it starts.
    bool Loop = false;
    std::string Exclusive{};  ///< Ids, joined by ",", that keep this one from starting while they sound.
    float Volume = 1;

    static void InitData();
};

/// Whether the sound table has a row for the id.
bool hasSoundKey(const std::string& id);

}  // namespace hollimo
