/*
 * Formats printf-style into a string of exactly the needed length, walking the arguments twice:
 * once to measure, once to write.
 */
#include "engine/core/Text.h"

#include <algorithm>
#include <cstdio>

namespace engine {

std::string format(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    std::string text = formatList(pattern, arguments);
    va_end(arguments);
    return text;
}

std::string formatList(const char* pattern, va_list arguments) {
    va_list measured;
    va_copy(measured, arguments);
    std::string text(std::max(std::vsnprintf(nullptr, 0, pattern, measured), 0), '\0');
    va_end(measured);
    // The extra byte is for the terminating zero, which lands on the string's own.
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    return text;
}

}  // namespace engine
