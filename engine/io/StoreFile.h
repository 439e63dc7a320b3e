#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/io/KeyValueStore.h"

struct sqlite3;

namespace engine {

/// The SQLite database behind the key-value store. It stays locked against other processes while it is loaded.
class StoreFile {
public:
    enum class Status { Loaded, InUse, Unwritable, Damaged };

    explicit StoreFile(std::string path);

    /// Opens or creates the database and reads all of it; `values` changes only on success.
    Status load(StoredValues& values);
    /// Writes the values of these keys in one transaction.
    bool save(const StoredValues& values, const std::set<std::string>& keys);
    /// Renames a damaged database to the first free "<path>.damaged-N", so that it can still be rescued by hand.
    bool moveAside();

private:
    struct Close {
        void operator()(sqlite3* database) const;
    };

    int connect();
    int readRows(StoredValues& values);
    bool writeRows(const StoredValues& values, const std::set<std::string>& keys);
    int execute(const char* sql);

    std::string m_path;
    std::unique_ptr<sqlite3, Close> m_database;
};

}  // namespace engine
