#pragma once

#include <string>

#include "engine/core/Text.h"

namespace hollimo {

/// A mix-in that writes numbers with at least one, two or three digits, as file names and store keys have them.
class ToNumberComplete {
public:
    static std::string to1Number(int number) { return engine::format("%d", number); }
    static std::string to2Number(int number) { return engine::format("%02d", number); }
    static std::string to3Number(int number) { return engine::format("%03d", number); }
};

}  // namespace hollimo
