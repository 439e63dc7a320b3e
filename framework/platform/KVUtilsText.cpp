/*
 * Edits and parses strings: replacing, appending padded numbers, splitting, and reading lists,
 * positions and colours. The overloads that return a string copy their input and run the in-place
 * version on the copy. The parsers are lenient and take 0 where no number stands.
 */
#include <algorithm>
#include <cstdlib>

#include "engine/core/Text.h"
#include "framework/platform/KVUtils.h"

namespace hollimo {
namespace {

constexpr auto kNowhere = std::string_view::npos;

// atoi needs a terminated string, which a view does not promise, hence the copy.
int leadingInt(std::string_view text) {
    return std::atoi(std::string(text).c_str());
}

float leadingFloat(std::string_view text) {
    return std::strtof(std::string(text).c_str(), nullptr);
}

}  // namespace

bool KVUtils::replace(std::string& text, std::string_view from, std::string_view to) {
    const auto place = text.find(from);
    if (place == kNowhere) return false;
    text.replace(place, from.size(), to);
    return true;
}

std::string KVUtils::replace(const std::string& text, std::string_view from, std::string_view to) {
    std::string copy = text;
    replace(copy, from, to);
    return copy;
}

void KVUtils::replaceAll(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty()) return;

    // Searching again would never end with a replacement that holds what it replaces, so that one is stepped over.
    // Any other longer one may still feed on itself ("ab" by "bbaa"), so it gets one turn for each character.
    const bool stepsOver = to.find(from) != kNowhere;
    std::size_t turns = to.size() > from.size() ? text.size() : kNowhere;
    for (auto place = text.find(from); place != kNowhere && turns > 0; --turns) {
        text.replace(place, from.size(), to);
        // Steps back by up to the length of the searched text, since a replacement can form a new
        // match with what stands before it: removing ab from aabb leaves ab, which is found from
        // position 0 and removed too.
        place = text.find(from, stepsOver ? place + to.size() : place - std::min(place, from.size()));
    }
}

std::string KVUtils::replaceAll(const std::string& text, std::string_view from, std::string_view to) {
    std::string copy = text;
    replaceAll(copy, from, to);
    return copy;
}

void KVUtils::stringAddInt(std::string& text, int n, int width) {
    // printf takes a negative width as left alignment, so it is raised to 0. The number 7 with
    // width 3 appends 007; a longer number is not cut.
    text += format("%0*d", std::max(width, 0), n);
}

std::string KVUtils::stringAddInt(const std::string& text, int n, int width) {
    std::string copy = text;
    stringAddInt(copy, n, width);
    return copy;
}

// Appends to the list. Separators in a row count as one and trailing ones add nothing, but a
// leading one gives an empty first piece: ,a,,b, splits into an empty text, a and b. An empty text
// gives one empty piece.
void KVUtils::split(std::string_view text, std::string_view separators, std::vector<std::string>& out) {
    for (std::size_t start = 0; start != kNowhere;) {
        const auto end = text.find_first_of(separators, start);
        out.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
}

void KVUtils::parseIntString(std::string_view text, std::vector<int>& out) {
    for (std::size_t start = 0; start < text.size();) {
        const auto end = std::min(text.find(',', start + 1), text.size());
        out.push_back(leadingInt(text.substr(start, end - start)));
        start = end + 1;
    }
}

// The first and last characters are dropped, whatever they are: {10,20} gives 10 and 20. A text
// that is too short or has no comma leaves x and y untouched.
void KVUtils::parsePositionString(std::string_view text, float& x, float& y) {
    if (text.size() < 2) return;
    const std::string_view numbers = text.substr(1, text.size() - 2);
    const auto comma = numbers.find(',');
    if (comma == kNowhere) return;
    x = leadingFloat(numbers.substr(0, comma));
    y = leadingFloat(numbers.substr(comma + 1));
}

void KVUtils::parsePositionCString(const char* text, float& x, float& y) {
    if (text) parsePositionString(text, x, y);
}

// Needs two bars, as in 255|128|0, or the result is black. Each number ends at the next bar
// because atoi stops there. Only the low eight bits are kept, so 256 gives 0.
Color3B KVUtils::parseColorString(std::string_view text) {
    const auto first = text.find('|');
    const auto second = first == kNowhere ? kNowhere : text.find('|', first + 1);
    if (second == kNowhere) return {0, 0, 0};

    const auto channelAt = [text](std::size_t start) {
        return static_cast<std::uint8_t>(leadingInt(text.substr(start)));
    };
    return {channelAt(0), channelAt(first + 1), channelAt(second + 1)};
}

}  // namespace hollimo
