/*
 * Converts the stored alternative to the kind a caller asks for. Numbers go through `asDouble`,
 * which parses texts and turns down what isn't finite; `asInt` and `asFloat` clamp its result.
 * Lists, dictionaries and entries that aren't there come back as references to static empty
 * values, so lookups can be chained.
 */
#include "engine/core/Value.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>

#include "engine/core/Text.h"

namespace engine {

bool Value::asBool(bool fallback) const {
    // Texts go by spelling, not by value: "0.0" is true, and an empty text is false whatever the
    // fallback.
    if (const auto* text = std::get_if<std::string>(&m_data)) return !text->empty() && *text != "0" && *text != "false";
    return asDouble(fallback ? 1 : 0) != 0;
}

int Value::asInt(int fallback) const {
    // Clamped before the cast, which is undefined for a double outside the range of int.
    return static_cast<int>(std::clamp<double>(asDouble(fallback), INT_MIN, INT_MAX));
}

float Value::asFloat(float fallback) const {
    return static_cast<float>(std::clamp<double>(asDouble(fallback), -FLT_MAX, FLT_MAX));
}

double Value::asDouble(double fallback) const {
    double number = fallback;
    if (const auto* flag = std::get_if<bool>(&m_data)) number = *flag ? 1 : 0;
    if (const auto* stored = std::get_if<double>(&m_data)) number = *stored;
    if (const auto* text = std::get_if<std::string>(&m_data)) {
        // Reads a leading number, so "12px" gives 12; where there is none, `number` keeps the
        // fallback.
        std::from_chars(text->data(), text->data() + text->size(), number);
    }
    return std::isfinite(number) ? number : fallback;
}

std::string Value::asString(const std::string& fallback) const {
    if (const auto* text = std::get_if<std::string>(&m_data)) return *text;
    if (const auto* flag = std::get_if<bool>(&m_data)) return *flag ? "true" : "false";
    if (const auto* number = std::get_if<double>(&m_data)) return format("%.15g", *number);
    return fallback;
}

const ValueVector& Value::asVector() const {
    static const ValueVector kEmpty;
    return isVector() ? std::get<ValueVector>(m_data) : kEmpty;
}

const ValueMap& Value::asMap() const {
    static const ValueMap kEmpty;
    return isMap() ? std::get<ValueMap>(m_data) : kEmpty;
}

const Value& Value::operator[](std::string_view key) const {
    static const Value kNull;
    const auto found = asMap().find(key);
    return found == asMap().end() ? kNull : found->second;
}

}  // namespace engine
