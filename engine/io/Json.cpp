/*
 * Turns JSON text into a tree of Json items and answers typed questions about it. The parser sends
 * events to Builder, which hangs each new item under the innermost open array or object; the
 * finished root is then moved out. Lookups that find nothing return one shared absent item, so
 * chains such as root["a"]["b"] need no checks in between.
 */
#include "engine/io/Json.h"

#include <algorithm>
#include <limits>

#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"

namespace engine {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Folds ASCII letters only, whatever the locale; other UTF-8 bytes must match exactly.
char lowerCase(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, lowerCase, lowerCase);
}

template <class Number>
Number clampedTo(double value) {
    using Limits = std::numeric_limits<Number>;
    // Casting a double that is out of range is undefined, so it is clamped first: 3e9 becomes
    // 2147483647 as an int. The cast then cuts towards zero, so -2.7 becomes -2.
    return static_cast<Number>(std::clamp<double>(value, Limits::lowest(), Limits::max()));
}

const Json& absentItem() {
    static const auto* const s_absent = new Json;
    return *s_absent;
}

}  // namespace

/// Grows the tree from the parser's events. The parser dictates the names of the handlers.
class Json::Builder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Builder> {
public:
    Json takeRoot() { return std::move(m_root); }

    bool Null() { return addScalar(Type::Null, 0); }
    bool Bool(bool value) { return addScalar(Type::Bool, value ? 1 : 0); }
    bool Int(int value) { return Double(value); }
    bool Uint(unsigned value) { return Double(value); }
    // Numbers are all kept as doubles, so integers beyond 2^53 can lose their last digits:
    // 9007199254740993 is stored as 9007199254740992.
    bool Int64(std::int64_t value) { return Double(static_cast<double>(value)); }
    bool Uint64(std::uint64_t value) { return Double(static_cast<double>(value)); }
    bool Double(double value) { return addScalar(Type::Number, value); }

    bool String(const char* text, rapidjson::SizeType length, bool /*copy*/) {
        add(Type::String).m_text.assign(text, length);
        return true;
    }

    // A key arrives just before its value and waits in m_key until add() takes it.
    bool Key(const char* text, rapidjson::SizeType length, bool /*copy*/) {
        m_key.assign(text, length);
        return true;
    }

    bool StartObject() { return open(Type::Object); }
    bool EndObject(rapidjson::SizeType /*count*/) { return close(); }
    bool StartArray() { return open(Type::Array); }
    bool EndArray(rapidjson::SizeType /*count*/) { return close(); }

private:
    Json& add(Type type) {
        Json& item = m_open.empty() ? m_root : m_open.back()->m_items.emplace_back();
        item.m_type = type;
        // The new item's name is empty, so the swap also clears m_key. In {"a":[1]} the array
        // takes "a" and the 1 inside gets no name.
        item.m_name.swap(m_key);
        return item;
    }

    bool addScalar(Type type, double number) {
        add(type).m_number = number;
        return true;
    }

    bool open(Type type) {
        m_open.push_back(&add(type));
        // False at the 257th open level makes the parser stop with a termination error.
        return m_open.size() <= kMaxDepth;
    }

    bool close() {
        m_open.pop_back();
        return true;
    }

    Json m_root;
    /// Only the innermost grows, so the addresses of those around it hold.
    std::vector<Json*> m_open;
    std::string m_key;
};

std::optional<Json> Json::parse(std::string_view text, std::string_view source) {
    // The offset in the log line below counts from after this mark.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

    Builder builder;
    rapidjson::MemoryStream stream(text.data(), text.size());
    // The iterative mode keeps its state on the heap, so deep nesting can't exhaust the call stack
    // before the depth limit stops it.
    const rapidjson::ParseResult result = rapidjson::Reader().Parse<rapidjson::kParseIterativeFlag>(stream, builder);
    if (!result.IsError()) return builder.takeRoot();

    // open() is the only handler that can return false, so termination always means depth.
    const bool tooDeep = result.Code() == rapidjson::kParseErrorTermination;
    logError("%s is no JSON at byte %zu: %s", std::string(source).c_str(), result.Offset(),
             tooDeep ? "Nested too deeply." : rapidjson::GetParseError_En(result.Code()));
    return std::nullopt;
}

std::optional<Json> Json::load(const std::string& file) {
    const Data data = FileUtils::instance().getDataFromFile(file);
    // An empty file that exists goes on to parse(), which logs it; a missing one has been logged
    // by the read.
    if (data.empty() && !FileUtils::instance().isFileExist(file)) return std::nullopt;
    return parse(asText(data), file);
}

int Json::asInt(int fallback) const {
    return isNumber() || isBool() ? clampedTo<int>(m_number) : fallback;
}

float Json::asFloat(float fallback) const {
    return isNumber() || isBool() ? clampedTo<float>(m_number) : fallback;
}

std::string Json::asString(std::string_view fallback) const {
    return isString() ? m_text : std::string(fallback);
}

bool Json::asBool(bool fallback) const {
    // A present item of another kind gives false and not the fallback: even the number 1 or a null
    // does.
    return exists() ? isBool() && m_number != 0 : fallback;
}

// Items that are not numbers or literals become 0 instead of being skipped, so positions still
// match the array.
std::vector<float> Json::asFloats() const {
    std::vector<float> numbers(size());
    std::ranges::transform(m_items, numbers.begin(), [](const Json& item) { return item.asFloat(); });
    return numbers;
}

const Json& Json::at(std::size_t index) const {
    return index < size() ? m_items[index] : absentItem();
}

const Json* Json::find(std::string_view key) const {
    // Items in an array have empty names, so without this test an empty key would match the first
    // of them.
    if (!isObject()) return nullptr;
    // A linear scan in document order. Of duplicate keys the first wins, though iteration still
    // shows the others.
    const auto found =
        std::ranges::find_if(m_items, [key](const Json& item) { return equalsIgnoringCase(item.m_name, key); });
    return found == m_items.end() ? nullptr : &*found;
}

const Json& Json::operator[](std::string_view key) const {
    const Json* item = find(key);
    return item ? *item : absentItem();
}

}  // namespace engine
