/*
 * Turns a text such as 1024x768 into a size, or into nothing unless both sides are whole numbers
 * within the limits.
 */
#include "host/services/Screen.h"

#include <charconv>

namespace host {
namespace {

// Both limits are also spelled out in kSizeOptionRule, so they must change together.
constexpr int kShortestSide = 64;
constexpr int kLongestSide = 8192;

std::optional<int> parseSide(std::string_view text) {
    int side = 0;
    const char* end = text.data() + text.size();
    // "640a" stops before the end and fails. An empty or overflowing side reaches the end but
    // leaves side at 0, which the range check refuses.
    const bool isNumber = std::from_chars(text.data(), end, side).ptr == end;
    return isNumber && side >= kShortestSide && side <= kLongestSide ? std::optional(side) : std::nullopt;
}

}  // namespace

std::optional<engine::Size> parseSizeOption(std::string_view text) {
    const auto cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    const std::optional<int> width = parseSide(text.substr(0, cross));
    // A second cross stays in this part, so 64x64x64 fails here.
    const std::optional<int> height = parseSide(text.substr(cross + 1));
    if (!width || !height) return std::nullopt;
    return engine::Size(*width, *height);
}

}  // namespace host
