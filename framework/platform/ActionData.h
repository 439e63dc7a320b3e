#pragma once

#include <string>

// How values are written into the flat data text of a platform action.

namespace hollimo {

/// What the platform answers for "yes".
inline constexpr char kYes[] = "Y";

inline std::string toField(const std::string& text) {
    return text;
}

inline std::string toField(const char* text) {
    return text;
}

inline std::string toField(char letter) {
    return {letter};
}

inline std::string toField(bool flag) {
    return flag ? "1" : "0";
}

inline std::string toField(int number) {
    return std::to_string(number);
}

/// With six decimals.
inline std::string toField(float number) {
    return std::to_string(number);
}

template <class First, class... Rest>
std::string joinFields(char separator, const First& first, const Rest&... rest) {
    std::string text = toField(first);
    ((text += separator, text += toField(rest)), ...);
    return text;
}

}  // namespace hollimo
