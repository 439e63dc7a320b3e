#pragma once

#include <string>

#include "game/data/config/ConfigDataTemplate.h"

namespace hollimo {

/// The level at which a performer may use an item ("role02_cloth07", "P004_6_12").
struct LockTemplate {
    std::string Key;
    int Level = 1;

    static void InitData();
};

}  // namespace hollimo
