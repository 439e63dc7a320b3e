#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::map<std::string, Value, std::less<>>;

/// What a property list holds: nothing, a flag, a number, a text, a list or a dictionary.
/// Asking for the wrong kind converts where that makes sense and gives the fallback where it doesn't.
class Value {
public:
    Value() = default;
    Value(bool flag) : m_data(flag) {}
    Value(int number) : m_data(static_cast<double>(number)) {}
    Value(double number) : m_data(number) {}
    Value(const char* text) : m_data(std::string(text)) {}
    Value(std::string text) : m_data(std::move(text)) {}
    Value(ValueVector list) : m_data(std::move(list)) {}
    Value(ValueMap dictionary) : m_data(std::move(dictionary)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(m_data); }
    bool isNumber() const { return std::holds_alternative<double>(m_data); }
    bool isString() const { return std::holds_alternative<std::string>(m_data); }
    bool isVector() const { return std::holds_alternative<ValueVector>(m_data); }
    bool isMap() const { return std::holds_alternative<ValueMap>(m_data); }

    bool asBool(bool fallback = false) const;
    int asInt(int fallback = 0) const;
    float asFloat(float fallback = 0) const;
    /// Always finite.
    double asDouble(double fallback = 0) const;
    std::string asString(const std::string& fallback = {}) const;
    /// Empty for any other kind.
    const ValueVector& asVector() const;
    const ValueMap& asMap() const;

    /// A dictionary's entry; the null value when there is none.
    const Value& operator[](std::string_view key) const;

private:
    std::variant<std::monostate, bool, double, std::string, ValueVector, ValueMap> m_data;
};

}  // namespace engine
