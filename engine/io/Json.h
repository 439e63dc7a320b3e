#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One item of a parsed JSON document, with all that it holds. Keys are matched without regard to letter case.
///
/// Asking never fails: what is absent reads as an empty item, and an item of another kind gives the default.
///
///     for (const Json& bone : root["bones"]) add(bone.getString("name"), bone.getFloat("scaleX", 1));
///     for (const Json& skin : root["skins"]) addSkin(skin.getName(), skin);
class Json {
public:
    enum class Type { Absent, Null, Bool, Number, String, Array, Object };

    /// Deeper documents are refused, so that readers may walk a tree by recursion.
    static constexpr std::size_t kMaxDepth = 256;

    /// Nothing, and one log line that names `source`, when the text is no JSON.
    static std::optional<Json> parse(std::string_view text, std::string_view source = "text");
    /// Reads a resource, scrambled or not. Nothing, and one log line, when it is missing or damaged.
    static std::optional<Json> load(const std::string& file);

    // This item.

    Type getType() const { return m_type; }
    /// False for the item that stands for an absent one; true for a JSON null.
    bool exists() const { return m_type != Type::Absent; }
    bool isNull() const { return m_type == Type::Null; }
    bool isBool() const { return m_type == Type::Bool; }
    bool isNumber() const { return m_type == Type::Number; }
    bool isString() const { return m_type == Type::String; }
    bool isArray() const { return m_type == Type::Array; }
    bool isObject() const { return m_type == Type::Object; }

    /// The key under which it stands in its object, as written; empty in an array.
    const std::string& getName() const { return m_name; }

    /// Truncated, and clamped to what an int holds. The literals true and false count as 1 and 0.
    int asInt(int fallback = 0) const;
    float asFloat(float fallback = 0) const;
    std::string asString(std::string_view fallback = {}) const;
    /// The default when absent; otherwise true only for the literal true.
    bool asBool(bool fallback = false) const;
    /// The items of an array as numbers.
    std::vector<float> asFloats() const;

    // The items of an array or an object, in the document's order.

    std::size_t size() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }
    std::vector<Json>::const_iterator begin() const { return m_items.begin(); }
    std::vector<Json>::const_iterator end() const { return m_items.end(); }
    const Json& at(std::size_t index) const;

    /// The first item with that key, or null.
    const Json* find(std::string_view key) const;
    bool has(std::string_view key) const { return find(key) != nullptr; }
    const Json& operator[](std::string_view key) const;

    int getInt(std::string_view key, int fallback = 0) const { return (*this)[key].asInt(fallback); }
    float getFloat(std::string_view key, float fallback = 0) const { return (*this)[key].asFloat(fallback); }
    bool getBool(std::string_view key, bool fallback = false) const { return (*this)[key].asBool(fallback); }
    std::string getString(std::string_view key, std::string_view fallback = {}) const {
        return (*this)[key].asString(fallback);
    }

private:
    class Builder;

    Type m_type = Type::Absent;
    double m_number = 0;
    std::string m_name;
    std::string m_text;
    std::vector<Json> m_items;
};

}  // namespace engine
