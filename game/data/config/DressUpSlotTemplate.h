#pragma once

#include <string>

#include "game/data/config/ConfigDataTemplate.h"

namespace hollimo {

/// The skeleton slots that one kind of clothing ("man:coat", "wman:shoes") takes over.
struct DressUpSlotTemplate {
    std::string Key;
    std::string Slots;      ///< Joined by ":".
    std::string MessSlots;  ///< Joined by ":"; may be empty.
    std::string Id;

    static void InitData();
};

}  // namespace hollimo
