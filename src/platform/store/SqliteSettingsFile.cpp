#include "platform/store/SqliteSettingsFile.h"

#include "platform/engine/Log.h"
#include "platform/store/FloatBits.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace rl {

namespace {

// WAL with synchronous=FULL: COMMIT returns after the WAL is synced, so a
// committed frame survives a killed process and a power cut alike. NORMAL would
// already be safe against a kill (the frame sits in the OS page cache) and
// saves the fsync; switch here if a device's flash makes commits too slow.
constexpr const char* kSynchronous = "PRAGMA synchronous=FULL";
// Another instance holding the write lock briefly should not fail a frame.
constexpr int kBusyTimeoutMs = 250;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type INTEGER NOT NULL,"
    " value"
    ") WITHOUT ROWID";

constexpr const char* kSelectAll = "SELECT key, type, value FROM settings";

int primaryCode(int rc) { return rc & 0xff; }

bool isDamage(int rc) {
    return primaryCode(rc) == SQLITE_NOTADB || primaryCode(rc) == SQLITE_CORRUPT;
}

// An empty string_view may carry a null pointer, which SQLite would bind as
// NULL; the empty key and the empty string are real values.
int bindText(sqlite3_stmt* statement, int index, std::string_view text) {
    const char* data = text.empty() ? "" : text.data();
    return sqlite3_bind_text64(statement, index, data, text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::string columnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    const int bytes = sqlite3_column_bytes(statement, column);
    return text ? std::string(text, static_cast<std::size_t>(bytes)) : std::string();
}

} // namespace

std::unique_ptr<SqliteSettingsFile> SqliteSettingsFile::open(const std::string& path,
                                                             StoredValueMap& values,
                                                             OpenStatus& status,
                                                             std::string& error) {
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        error = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close(db);
        status = OpenStatus::Failed;
        return nullptr;
    }
    std::unique_ptr<SqliteSettingsFile> file(new SqliteSettingsFile(db));

    // Inspected before anything writes, so a damaged file is set aside untouched.
    std::string problem;
    rc = file->inspect(problem);
    std::string journalMode;
    if (rc == SQLITE_OK && problem.empty()) rc = file->configure(journalMode);
    if (rc == SQLITE_OK && problem.empty()) rc = file->prepareStatements();
    if (rc == SQLITE_OK && problem.empty()) rc = file->loadAll(values);

    if (!problem.empty() || isDamage(rc)) {
        error = problem.empty() ? file->lastError() : problem;
        values.clear();
        status = OpenStatus::Damaged;
        return nullptr;
    }
    if (rc != SQLITE_OK) {
        error = file->lastError();
        values.clear();
        status = OpenStatus::Failed;
        return nullptr;
    }
    if (journalMode != "wal") {
        logLine("settings store: WAL journal unavailable for " + path + ", using " + journalMode);
    }
    status = OpenStatus::Ok;
    return file;
}

SqliteSettingsFile::~SqliteSettingsFile() {
    for (sqlite3_stmt* statement :
         {selectAll_, upsert_, eraseOne_, eraseAll_, begin_, commit_, rollback_}) {
        sqlite3_finalize(statement);
    }
    sqlite3_close(db_);
}

int SqliteSettingsFile::inspect(std::string& problem) {
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    // A file that is no database fails on its header here; the store is small
    // enough that reading every page at open is cheap.
    std::string integrity;
    int rc = queryText("PRAGMA quick_check", integrity);
    if (rc != SQLITE_OK) return rc;
    if (integrity != "ok") {
        problem = "integrity check: " + integrity;
        return SQLITE_OK;
    }
    std::string objects;
    std::string ourTables;
    rc = queryText("SELECT count(*) FROM sqlite_master", objects);
    if (rc == SQLITE_OK) {
        rc = queryText("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'settings'",
                       ourTables);
    }
    if (rc != SQLITE_OK) return rc;
    if (ourTables == "0" && objects != "0") {
        problem = "a database of another program";
    } else if (ourTables != "0") {
        sqlite3_stmt* probe = nullptr;
        if (sqlite3_prepare_v2(db_, kSelectAll, -1, &probe, nullptr) != SQLITE_OK) {
            problem = "settings table of another layout: " + lastError();
        }
        sqlite3_finalize(probe);
    }
    return SQLITE_OK;
}

int SqliteSettingsFile::configure(std::string& journalMode) {
    int rc = queryText("PRAGMA journal_mode=WAL", journalMode);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db_, kSynchronous, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db_, kCreateTable, nullptr, nullptr, nullptr);
    return rc;
}

int SqliteSettingsFile::prepareStatements() {
    struct Entry {
        sqlite3_stmt** statement;
        const char* sql;
    };
    const Entry entries[] = {
        {&selectAll_, kSelectAll},
        {&upsert_, "INSERT OR REPLACE INTO settings (key, type, value) VALUES (?1, ?2, ?3)"},
        {&eraseOne_, "DELETE FROM settings WHERE key = ?1"},
        {&eraseAll_, "DELETE FROM settings"},
        {&begin_, "BEGIN IMMEDIATE"},
        {&commit_, "COMMIT"},
        {&rollback_, "ROLLBACK"},
    };
    for (const Entry& entry : entries) {
        const int rc = sqlite3_prepare_v3(db_, entry.sql, -1, SQLITE_PREPARE_PERSISTENT,
                                          entry.statement, nullptr);
        if (rc != SQLITE_OK) return rc;
    }
    return SQLITE_OK;
}

int SqliteSettingsFile::loadAll(StoredValueMap& values) {
    values.clear();
    int rc;
    while ((rc = sqlite3_step(selectAll_)) == SQLITE_ROW) {
        std::string key = columnText(selectAll_, 0);
        switch (static_cast<StoredValueType>(sqlite3_column_int(selectAll_, 1))) {
        case StoredValueType::Int:
            values.insert_or_assign(std::move(key), StoredValue(sqlite3_column_int(selectAll_, 2)));
            break;
        case StoredValueType::Float: {
            // Floats are kept as their bit pattern so every value, NaN included, returns exactly.
            const auto bits = static_cast<std::int32_t>(sqlite3_column_int(selectAll_, 2));
            values.insert_or_assign(std::move(key), StoredValue(floatFromBits(static_cast<std::uint32_t>(bits))));
            break;
        }
        case StoredValueType::String:
            values.insert_or_assign(std::move(key), StoredValue(columnText(selectAll_, 2)));
            break;
        default:
            break; // a type a later version added: leave the row alone
        }
    }
    sqlite3_reset(selectAll_);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int SqliteSettingsFile::queryText(const char* sql, std::string& out) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(statement);
        if (rc == SQLITE_ROW) {
            out = columnText(statement, 0);
            rc = SQLITE_OK;
        } else if (rc == SQLITE_DONE) {
            rc = SQLITE_OK;
        }
    }
    sqlite3_finalize(statement);
    return rc;
}

bool SqliteSettingsFile::run(sqlite3_stmt* statement) {
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc == SQLITE_DONE;
}

bool SqliteSettingsFile::begin() { return run(begin_); }

bool SqliteSettingsFile::put(std::string_view key, const StoredValue& value) {
    bindText(upsert_, 1, key);
    sqlite3_bind_int(upsert_, 2, static_cast<int>(typeOf(value)));
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
        sqlite3_bind_int(upsert_, 3, *i);
    } else if (const auto* f = std::get_if<float>(&value)) {
        sqlite3_bind_int(upsert_, 3, static_cast<std::int32_t>(floatBits(*f)));
    } else {
        bindText(upsert_, 3, std::get<std::string>(value));
    }
    return run(upsert_);
}

bool SqliteSettingsFile::erase(std::string_view key) {
    bindText(eraseOne_, 1, key);
    return run(eraseOne_);
}

bool SqliteSettingsFile::eraseAll() { return run(eraseAll_); }

bool SqliteSettingsFile::finish() { return run(commit_); }

void SqliteSettingsFile::abandon() {
    if (!sqlite3_get_autocommit(db_)) run(rollback_);
}

std::string SqliteSettingsFile::lastError() const {
    // SQLite reports some writes a full disk refused as "disk I/O error";
    // the system's error number tells them apart.
    const int code = sqlite3_extended_errcode(db_);
    const int system = sqlite3_system_errno(db_);
    if (primaryCode(code) == SQLITE_FULL || system == ENOSPC || system == EDQUOT) {
        return std::string("disk full (") + sqlite3_errmsg(db_) + ")";
    }
    return sqlite3_errmsg(db_);
}

bool SqliteSettingsFile::lastFailureWasBusy() const {
    const int code = primaryCode(sqlite3_extended_errcode(db_));
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

bool SqliteSettingsFile::setSizeLimit(std::size_t bytes) {
    std::string pageSize;
    if (queryText("PRAGMA page_size", pageSize) != SQLITE_OK) return false;
    const long long page = std::max(1LL, std::atoll(pageSize.c_str()));
    // SQLite's own ceiling stands in for "no cap".
    const long long pages = bytes == 0 ? 4294967294LL : std::max(1LL, static_cast<long long>(bytes) / page);
    std::string applied;
    return queryText(("PRAGMA max_page_count=" + std::to_string(pages)).c_str(), applied) == SQLITE_OK;
}

} // namespace rl
