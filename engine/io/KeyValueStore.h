#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

namespace engine {

class StoreFile;

using StoredValue = std::variant<bool, int, float, std::string>;
using StoredValues = std::map<std::string, StoredValue>;

/// Settings and saved progress. A write is seen at once and becomes durable with the next flush; a store that was
/// never opened lives in memory only. Engine thread only.
class KeyValueStore {
public:
    enum class OpenResult {
        Opened,
        InUse,       ///< Another running copy of the game has this folder.
        Unwritable,  ///< The folder or the file in it can't be made or written.
    };

    static KeyValueStore& instance();

    KeyValueStore();
    /// Flushes.
    ~KeyValueStore();

    /// Replaces all values by those saved in the folder, which is made when missing. A damaged file is moved aside
    /// and the store starts empty.
    OpenResult open(const std::string& folder);

    /// A key that is absent, or holds a value of another type, gives the fallback.
    bool getBool(const std::string& key, bool fallback = false) const;
    int getInt(const std::string& key, int fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0) const;
    std::string getString(const std::string& key, const std::string& fallback = {}) const;
    /// Null instead of a fallback, for callers that must tell an absent key from any value.
    template <class T>
    const T* find(const std::string& key) const {
        const auto found = m_values.find(key);
        return found == m_values.end() ? nullptr : std::get_if<T>(&found->second);
    }
    const StoredValues& getValues() const { return m_values; }

    void setBool(const std::string& key, bool value) { set(key, value); }
    void setInt(const std::string& key, int value) { set(key, value); }
    void setFloat(const std::string& key, float value) { set(key, value); }
    void setString(const std::string& key, const std::string& value) { set(key, value); }

    /// Saves every change since the last flush, all or nothing. After a failure the next flush tries them again.
    bool flush();

private:
    void set(const std::string& key, StoredValue value);

    StoredValues m_values;
    std::set<std::string> m_unsavedKeys;
    std::unique_ptr<StoreFile> m_file;
};

}  // namespace engine
