#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Geometry.h"

namespace host {

inline constexpr char kSizeOptionRule[] = "a size looks like 1024x768, with each side from 64 to 8192";

/// Reads the value of `--size`; nothing when it breaks the rule above.
std::optional<engine::Size> parseSizeOption(std::string_view text);

}  // namespace host
