#pragma once
// The SQLite side of the settings store: one table of typed rows, written one
// frame at a time. Only SettingsStore uses it; everything here is bound
// parameters on prepared statements, so no key ever becomes SQL text.
#include "platform/store/StoredValue.h"

#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace rl {

class SqliteSettingsFile {
public:
    enum class OpenStatus {
        Ok,
        Damaged, // not a database, corrupt, or a foreign schema: move it aside
        Failed,  // could not be opened or created at all
    };

    // Opens (creating if needed) and loads every row into `values`.
    static std::unique_ptr<SqliteSettingsFile> open(const std::string& path, StoredValueMap& values,
                                                    OpenStatus& status, std::string& error);
    ~SqliteSettingsFile();
    SqliteSettingsFile(const SqliteSettingsFile&) = delete;
    SqliteSettingsFile& operator=(const SqliteSettingsFile&) = delete;

    // One frame's writes: begin(), any put/erase/eraseAll, then finish().
    // After any failure call abandon() to roll the frame back.
    bool begin();
    bool put(std::string_view key, const StoredValue& value);
    bool erase(std::string_view key);
    bool eraseAll();
    bool finish();
    void abandon();

    // The last failure in words; a full disk (or store size limit) says "disk full".
    std::string lastError() const;
    // Another writer holds the file: trying again at once only waits again.
    bool lastFailureWasBusy() const;
    // Caps the file at about `bytes` (0: no cap), as a disk with that much
    // room would; at least the pages already in use stay writable.
    bool setSizeLimit(std::size_t bytes);

private:
    explicit SqliteSettingsFile(sqlite3* db) : db_(db) {}
    // Sets `problem` when the file is readable but not a usable store.
    int inspect(std::string& problem);
    int configure(std::string& journalMode);
    int prepareStatements();
    int loadAll(StoredValueMap& values);
    int queryText(const char* sql, std::string& out);
    // Runs a fully bound statement to completion and resets it for reuse.
    bool run(sqlite3_stmt* statement);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* selectAll_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* eraseOne_ = nullptr;
    sqlite3_stmt* eraseAll_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
};

} // namespace rl
