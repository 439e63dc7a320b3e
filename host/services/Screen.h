#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"

// The screens that either host may give the game.

namespace host {

inline constexpr engine::Size kGameSize{1363, 768};

/// Width over height. A screen of another shape gets black bars, since a wider view would cut off the item bar.
inline constexpr float kNarrowestShape = 4.F / 3;
inline constexpr float kWidestShape = kGameSize.width / kGameSize.height;

inline constexpr char kSizeOptionRule[] = "a size looks like 1024x768, with each side from 64 to 8192";

/// Reads the value of `--size`; nothing when it breaks the rule above.
std::optional<engine::Size> parseSizeOption(std::string_view text);

/// The check of a command line's `--size`: it stores the size, or answers with the rule.
inline auto sizeReader(engine::Size& size) {
    return [&size](const std::string& text) {
        size = parseSizeOption(text).value_or(engine::Size());
        return std::string(size.isEmpty() ? kSizeOptionRule : "");
    };
}

}  // namespace host
