#pragma once

#include <string>

#include "game/data/config/ConfigDataTemplate.h"

namespace hollimo {

/// A text that the game shows, read from the message file of the current language.
struct MessageTemplate {
    std::string Key;
    std::string Text;

    static void InitData();
    /// The text of a message; empty when there is none.
    static std::string textOf(const std::string& key);
};

}  // namespace hollimo
