#pragma once
// The settings store: typed values (32-bit int, 32-bit float, UTF-8 string)
// under text keys.
//
// Reads come from an in-memory map and never touch the disk. Writes change the
// map at once and are remembered; the frame loop calls commit() at the end of
// each frame, which writes them to the SQLite file (WAL) in one transaction, so
// a killed process loses at most the writes of its last frame.
//
// A value read with another type than it was written with reads as the
// default; writing a key with a new type replaces it. Not thread-safe: the
// frame loop owns the store.
#include "platform/store/StoredValue.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace rl {

class SqliteSettingsFile;

class SettingsStore {
public:
    // In-memory store, nothing on disk (`--store memory`, scripts' default).
    static std::unique_ptr<SettingsStore> openMemory();
    // SQLite file store at `path`, parent folders created. A damaged file (or one
    // that is no settings database) is renamed to `path.damaged-<unix time>`,
    // kept, logged in one line, and the store starts empty. Returns nullptr, with
    // the reason in `error`, only when the file cannot be opened or created.
    static std::unique_ptr<SettingsStore> openFile(const std::string& path,
                                                   std::string* error = nullptr);
    // $XDG_DATA_HOME/ridgeline/settings.db, else ~/.local/share/ridgeline/settings.db.
    static std::string defaultPath();

    ~SettingsStore(); // commits pending writes
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    int getInt(std::string_view key, int defaultValue = 0) const;
    float getFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string getString(std::string_view key, std::string_view defaultValue = {}) const;
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);
    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();

    // Writes everything changed since the last commit in one transaction. No-op
    // when nothing changed or in memory. A failed commit (disk full, file locked)
    // keeps the writes pending, so the next frame tries again.
    void commit();
    // Keys changed since the last commit, plus one for a pending deleteAll.
    // Always 0 for an in-memory store.
    std::size_t pendingWrites() const;

private:
    SettingsStore(std::unique_ptr<SqliteSettingsFile> file, StoredValueMap values);
    const StoredValue* find(std::string_view key) const;
    void set(std::string_view key, StoredValue value);
    void markChanged(std::string_view key);
    bool writePending();

    std::unique_ptr<SqliteSettingsFile> file_; // null for an in-memory store
    StoredValueMap values_;
    StoreKeySet changedKeys_; // the map holds their values; absent means deleted
    bool clearPending_ = false;
    bool lastCommitFailed_ = false;
};

} // namespace rl
