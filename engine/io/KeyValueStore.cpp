/*
 * Keeps typed values in a map in memory and hands them to an SQLite file in batches. The setters
 * all end in set, which changes the map and notes the key; flush passes the noted keys to the
 * file, and open and the destructor call flush so that pending changes go out first. Without an
 * open file the map works just the same.
 */
#include "engine/io/KeyValueStore.h"

#include <filesystem>

#include "engine/io/StoreFile.h"

namespace engine {
namespace {

constexpr const char* kFileName = "progress.db";

template <class T>
T valueOr(const T* value, const T& fallback) {
    return value ? *value : fallback;
}

}  // namespace

KeyValueStore& KeyValueStore::instance() {
    static KeyValueStore store;
    return store;
}

KeyValueStore::KeyValueStore() = default;

KeyValueStore::~KeyValueStore() {
    flush();
}

KeyValueStore::OpenResult KeyValueStore::open(const std::string& folder) {
    flush();
    // The old database has to close before the new one opens, as its exclusive lock would also
    // keep out a second connection to the same folder.
    m_file.reset();
    m_values.clear();
    m_unsavedKeys.clear();

    std::error_code ignored;  // Opening the file fails too, and says why.
    std::filesystem::create_directories(folder, ignored);

    auto file = std::make_unique<StoreFile>(std::filesystem::path(folder) / kFileName);
    StoreFile::Status status = file->load(m_values);
    // One retry only: once the damaged file is renamed, load creates a new one under the old name.
    if (status == StoreFile::Status::Damaged && file->moveAside()) status = file->load(m_values);
    if (status != StoreFile::Status::Loaded) {
        return status == StoreFile::Status::InUse ? OpenResult::InUse : OpenResult::Unwritable;
    }
    m_file = std::move(file);
    return OpenResult::Opened;
}

bool KeyValueStore::getBool(const std::string& key, bool fallback) const {
    return valueOr(find<bool>(key), fallback);
}

int KeyValueStore::getInt(const std::string& key, int fallback) const {
    return valueOr(find<int>(key), fallback);
}

float KeyValueStore::getFloat(const std::string& key, float fallback) const {
    return valueOr(find<float>(key), fallback);
}

std::string KeyValueStore::getString(const std::string& key, const std::string& fallback) const {
    return valueOr(find<std::string>(key), fallback);
}

void KeyValueStore::set(const std::string& key, StoredValue value) {
    const auto found = m_values.find(key);
    // Equality covers the type too, so int 1 over float 1 counts as a change.
    if (found != m_values.end() && found->second == value) return;
    m_values.insert_or_assign(key, std::move(value));
    m_unsavedKeys.insert(key);
}

bool KeyValueStore::flush() {
    if (m_unsavedKeys.empty()) return true;
    // The keys stay noted when saving fails. With no file there is nothing to wait for, and they
    // are dropped.
    if (m_file && !m_file->save(m_values, m_unsavedKeys)) return false;
    m_unsavedKeys.clear();
    return true;
}

}  // namespace engine
