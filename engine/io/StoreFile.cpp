#include "engine/io/StoreFile.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>

#include <sqlite3.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

/// The "type" column, in the order of StoredValue's alternatives.
constexpr std::array kTypeNames = {"bool", "int", "float", "string"};
static_assert(kTypeNames.size() == std::variant_size_v<StoredValue>);

/// The table may still be lacking at a flush, when the disk was full at the first start.
constexpr const char* kBeginWriting =
    "BEGIN EXCLUSIVE;"
    "CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY, type TEXT NOT NULL, value) WITHOUT ROWID;";

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

Statement prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return {statement, &sqlite3_finalize};
}

bool lacksTable(sqlite3* database) {
    const Statement select = prepare(database, "SELECT 1 FROM sqlite_master WHERE name = 'store'");
    return select && sqlite3_step(select.get()) == SQLITE_DONE;
}

std::string readText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

/// Nothing when the column doesn't hold what its type says, which makes the key absent.
std::optional<StoredValue> readValue(sqlite3_stmt* row, int column, std::string_view type) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: {
            const sqlite3_int64 number = sqlite3_column_int64(row, column);
            if (type == "bool") return number != 0;
            if (type == "int" && std::in_range<int>(number)) return static_cast<int>(number);
            [[fallthrough]];
        }
        case SQLITE_FLOAT:
            if (type == "float") return static_cast<float>(sqlite3_column_double(row, column));
            return std::nullopt;
        case SQLITE_TEXT:
            if (type == "string") return readText(row, column);
            return std::nullopt;
        default: return std::nullopt;
    }
}

void bindColumn(sqlite3_stmt* statement, int index, int value) {
    sqlite3_bind_int(statement, index, value);
}

void bindColumn(sqlite3_stmt* statement, int index, float value) {
    sqlite3_bind_double(statement, index, value);
}

void bindColumn(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

StoreFile::Status classify(int error) {
    switch (error) {
        case SQLITE_BUSY: return StoreFile::Status::InUse;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_ERROR: return StoreFile::Status::Damaged;  // The last: a database, but without our columns.
        default: return StoreFile::Status::Unwritable;
    }
}

}  // namespace

void StoreFile::Close::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

StoreFile::StoreFile(std::string path) : m_path(std::move(path)) {}

StoreFile::Status StoreFile::load(StoredValues& values) {
    StoredValues rows;
    int result = connect();
    if (result == SQLITE_FULL) {
        // No reason to turn the child away: what was saved can be read, and a later flush may find room.
        logError("Can't save %s: %s", m_path.c_str(), sqlite3_errstr(result));
        execute("ROLLBACK");
        result = lacksTable(m_database.get()) ? SQLITE_OK : readRows(rows);
    } else if (result == SQLITE_OK) {
        result = readRows(rows);
    }
    if (result != SQLITE_OK) {
        // Of the other failures it is the host that tells the user.
        const auto log = classify(result) == Status::Damaged ? logWarning : logDebug;
        log("Can't open %s: %s", m_path.c_str(), sqlite3_errstr(result));
        m_database.reset();
        return classify(result);
    }
    values = std::move(rows);
    return Status::Loaded;
}

int StoreFile::connect() {
    sqlite3* database = nullptr;
    const int result = sqlite3_open(m_path.c_str(), &database);
    m_database.reset(database);
    if (result != SQLITE_OK) return result;

    // The exclusive lock is what turns a second copy of the game away. With a write-ahead log a flush waits for the
    // disk once instead of three times. Writing the version finds a read-only file now instead of at the first flush.
    for (const char* step : {"PRAGMA locking_mode = EXCLUSIVE", "PRAGMA synchronous = FULL",
                             "PRAGMA journal_mode = WAL", kBeginWriting, "PRAGMA user_version = 1"}) {
        if (const int failure = execute(step); failure != SQLITE_OK) return failure;
    }
    return execute("COMMIT");
}

int StoreFile::readRows(StoredValues& values) {
    const Statement select = prepare(m_database.get(), "SELECT key, type, value FROM store");
    if (!select) return sqlite3_errcode(m_database.get());

    int result = SQLITE_OK;
    while ((result = sqlite3_step(select.get())) == SQLITE_ROW) {
        if (auto value = readValue(select.get(), 2, readText(select.get(), 1))) {
            values.emplace(readText(select.get(), 0), std::move(*value));
        }
    }
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

bool StoreFile::save(const StoredValues& values, const std::set<std::string>& keys) {
    if (execute(kBeginWriting) == SQLITE_OK && writeRows(values, keys) && execute("COMMIT") == SQLITE_OK) return true;
    logError("Can't save %s: %s", m_path.c_str(), sqlite3_errmsg(m_database.get()));
    execute("ROLLBACK");
    return false;
}

bool StoreFile::writeRows(const StoredValues& values, const std::set<std::string>& keys) {
    const Statement insert = prepare(m_database.get(), "REPLACE INTO store (key, type, value) VALUES (?, ?, ?)");
    if (!insert) return false;

    for (const std::string& key : keys) {
        const StoredValue& value = values.at(key);
        bindColumn(insert.get(), 1, key);
        bindColumn(insert.get(), 2, kTypeNames[value.index()]);
        std::visit([&](const auto& held) { bindColumn(insert.get(), 3, held); }, value);
        if (sqlite3_step(insert.get()) != SQLITE_DONE) return false;
        sqlite3_reset(insert.get());
    }
    return true;
}

bool StoreFile::moveAside() {
    std::error_code error;
    std::string target;
    int number = 0;
    do {
        target = m_path + ".damaged-" + std::to_string(++number);
    } while (std::filesystem::exists(target, error));

    // The log, when there is one, holds the newest changes and must not be replayed into a fresh database.
    std::filesystem::rename(m_path + "-wal", target + "-wal", error);
    std::filesystem::rename(m_path, target, error);
    if (!error) logWarning("Starting afresh; the damaged progress is kept as %s", target.c_str());
    return !error;
}

int StoreFile::execute(const char* sql) {
    return sqlite3_exec(m_database.get(), sql, nullptr, nullptr, nullptr);
}

}  // namespace engine
