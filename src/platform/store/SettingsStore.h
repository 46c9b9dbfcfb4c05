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
#include <functional>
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
    // The file is the player's alone (0600), as are the folders made for it (0700).
    static std::unique_ptr<SettingsStore> openFile(const std::string& path,
                                                   std::string* error = nullptr);
    // $XDG_DATA_HOME/ridgeline/settings.db, else ~/.local/share/ridgeline/settings.db;
    // empty when neither variable names an absolute folder.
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
    // when nothing changed or in memory. When that fails (disk full, file
    // locked) each key is tried alone, smallest first, so one big value cannot
    // hold back the small ones; what still fails stays pending (a key written
    // again keeps only its latest value) and the next commit tries again.
    void commit();
    // True from a failed commit until one succeeds: the player should be told.
    bool commitFailing() const { return lastCommitFailed_; }
    // Why the last commit failed ("disk full (...)", ...), empty when none did.
    const std::string& failureReason() const { return failureReason_; }
    // "N settings could not be saved to PATH: REASON", or empty when nothing
    // is pending: what the game reports when it quits.
    std::string unsavedReport() const;
    // Simulates a disk with room for a store file of about `bytes` (0: no
    // limit), for tests and the console; no-op in memory.
    void limitFileSize(std::size_t bytes);
    // Keys changed since the last commit, plus one for a pending deleteAll.
    // Always 0 for an in-memory store.
    std::size_t pendingWrites() const;
    // Called after each commit that wrote to the file (not for one with nothing
    // to write, a failed one, or an in-memory store): where a file is not yet
    // durable when written (the browser's save folder), this is when to persist it.
    void setCommitObserver(std::function<void()> observer) { commitObserver_ = std::move(observer); }

private:
    SettingsStore(std::unique_ptr<SqliteSettingsFile> file, StoredValueMap values, std::string path = {});
    const StoredValue* find(std::string_view key) const;
    void set(std::string_view key, StoredValue value);
    void markChanged(std::string_view key);
    bool writePending();
    // After a failed batch: a pending clear first, then one key per transaction.
    void writeKeysOneByOne();
    bool writeKey(const std::string& key);

    std::unique_ptr<SqliteSettingsFile> file_; // null for an in-memory store
    StoredValueMap values_;
    StoreKeySet changedKeys_; // the map holds their values; absent means deleted
    bool clearPending_ = false;
    bool lastCommitFailed_ = false;
    std::string failureReason_;
    std::string path_;
    std::function<void()> commitObserver_;
};

} // namespace rl
