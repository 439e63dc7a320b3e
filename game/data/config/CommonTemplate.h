#pragma once

#include <string>

#include "game/data/config/ConfigDataTemplate.h"

namespace hollimo {

/// A row of the common settings: identifiers, store links and e-mail texts.
struct CommonTemplate {
    std::string Key;
    std::string Value;

    static void InitData();
    /// The value of a setting; empty when there is none.
    static std::string valueOf(const std::string& key);
};

}  // namespace hollimo
