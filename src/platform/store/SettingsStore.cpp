/*
 * Keeps the values in a map and queues only the names of changed keys; commit() looks each value
 * up as it writes, so a key set twice is written once and one missing from the map is erased. The
 * whole queue goes in one transaction first, then, unless the file was locked, key by key. Entries
 * leave the queue only after their transaction finishes, which is what makes a retry possible. A
 * null file_ marks an in-memory store, which queues nothing.
 */
#include "platform/store/SettingsStore.h"

#include "platform/engine/Log.h"
#include "platform/store/FloatBits.h"
#include "platform/store/SqliteSettingsFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

namespace rl {

namespace {

namespace fs = std::filesystem;

// Bitwise for floats: -0.0 over 0.0, or a NaN, is a real change to store.
bool sameValue(const StoredValue& a, const StoredValue& b) {
    // Equal indices mean b holds a float whenever a does, so the std::get below cannot throw.
    if (a.index() != b.index()) return false;
    if (const auto* f = std::get_if<float>(&a)) {
        return floatBits(*f) == floatBits(std::get<float>(b));
    }
    return a == b;
}

// Renames a damaged file (and its WAL, which belongs to it) to a free
// `.damaged-<unix time>` name; the shared-memory index is only a cache.
bool moveAside(const std::string& path, std::string& aside, std::string& error) {
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    const std::string base = path + ".damaged-" + std::to_string(now);
    aside = base;
    std::error_code ec;
    // Within one second the names run .damaged-1000, .damaged-1000-2, .damaged-1000-3.
    // symlink_status counts a dangling link as taken, where following it would report the name as
    // free.
    for (int n = 2; fs::exists(fs::symlink_status(aside, ec)); ++n) {
        aside = base + "-" + std::to_string(n);
    }
    fs::rename(path, aside, ec);
    if (ec) {
        error = "cannot move damaged file aside: " + ec.message();
        return false;
    }
    // SQLite looks for a WAL under the database's name plus -wal, so it must follow the rename;
    // left behind, it would sit beside the fresh store.
    if (fs::exists(path + "-wal", ec)) fs::rename(path + "-wal", aside + "-wal", ec);
    fs::remove(path + "-shm", ec);
    return true;
}

// Folders made here are the player's alone; existing ones are left as they are.
bool makePrivateFolders(const fs::path& folder, std::error_code& ec) {
    // The recursion ends at the first folder that exists, or at an empty path, which a bare file
    // name gives. Parents are then created on the way back.
    if (folder.empty() || fs::exists(folder, ec)) return !ec;
    if (!makePrivateFolders(folder.parent_path(), ec)) return false;
    fs::create_directory(folder, ec);
    // create_directory's mode depends on the umask, so the owner-only mode is set explicitly
    // afterwards.
    if (!ec) fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, ec);
    return !ec;
}

// The file holds the player's name and progress: created 0600 before SQLite
// opens it (its journal files take the same mode), an older wider one narrowed.
bool makePrivateFile(const std::string& path, std::string& error) {
    // Without O_TRUNC an existing file keeps its contents, and the 0600 applies only when this
    // call creates it.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    ::close(fd);
    std::error_code ec;
    fs::permissions(path, fs::perms::group_all | fs::perms::others_all, fs::perm_options::remove, ec);
    return true;
}

} // namespace

SettingsStore::SettingsStore(std::unique_ptr<SqliteSettingsFile> file, StoredValueMap values, std::string path)
    : file_(std::move(file)), values_(std::move(values)), path_(std::move(path)) {}

// The last attempt: what this commit cannot write is lost with the store.
SettingsStore::~SettingsStore() { commit(); }

std::unique_ptr<SettingsStore> SettingsStore::openMemory() {
    return std::unique_ptr<SettingsStore>(new SettingsStore(nullptr, {}));
}

std::unique_ptr<SettingsStore> SettingsStore::openFile(const std::string& path, std::string* error) {
    const auto fail = [&](const std::string& reason) {
        if (error) *error = "settings store: cannot open " + path + ": " + reason;
        return nullptr;
    };

    std::error_code ec;
    if (!makePrivateFolders(fs::path(path).parent_path(), ec)) return fail(ec.message());

    StoredValueMap values;
    auto status = SqliteSettingsFile::OpenStatus::Failed;
    std::string reason;
    if (!makePrivateFile(path, reason)) return fail(reason);
    auto file = SqliteSettingsFile::open(path, values, status, reason);
    // Only damage earns a second attempt, and only one. The check after this block judges
    // whichever open ran last, so a fresh file that fails too is reported instead of being moved
    // aside again.
    if (status == SqliteSettingsFile::OpenStatus::Damaged) {
        std::string aside;
        if (!moveAside(path, aside, reason)) return fail(reason);
        logLine("settings store: damaged file " + path + " (" + reason + ") moved aside to " + aside +
                ", starting empty");
        if (!makePrivateFile(path, reason)) return fail(reason);
        file = SqliteSettingsFile::open(path, values, status, reason);
    }
    if (status != SqliteSettingsFile::OpenStatus::Ok) return fail(reason);
    return std::unique_ptr<SettingsStore>(new SettingsStore(std::move(file), std::move(values), path));
}

std::string SettingsStore::defaultPath() {
    // The data-home variable only counts when absolute, as the XDG rules say.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    std::string base;
    if (dataHome && dataHome[0] == '/') {
        base = dataHome;
    } else if (home && home[0] == '/') {
        base = std::string(home) + "/.local/share";
    } else {
        return {}; // not the working folder: saves there would be lost or scattered
    }
    return base + "/ridgeline/settings.db";
}

// The pointer leads into values_, so use it before the map changes.
const StoredValue* SettingsStore::find(std::string_view key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

int SettingsStore::getInt(std::string_view key, int defaultValue) const {
    const StoredValue* value = find(key);
    const auto* i = value ? std::get_if<std::int32_t>(value) : nullptr;
    return i ? *i : defaultValue;
}

float SettingsStore::getFloat(std::string_view key, float defaultValue) const {
    const StoredValue* value = find(key);
    const auto* f = value ? std::get_if<float>(value) : nullptr;
    return f ? *f : defaultValue;
}

std::string SettingsStore::getString(std::string_view key, std::string_view defaultValue) const {
    const StoredValue* value = find(key);
    const auto* s = value ? std::get_if<std::string>(value) : nullptr;
    return s ? *s : std::string(defaultValue);
}

// The braces refuse a narrowing conversion, so a platform with a wider int fails to compile
// instead of cutting values short.
void SettingsStore::setInt(std::string_view key, int value) { set(key, StoredValue(std::int32_t{value})); }

void SettingsStore::setFloat(std::string_view key, float value) { set(key, StoredValue(value)); }

void SettingsStore::setString(std::string_view key, std::string_view value) {
    set(key, StoredValue(std::string(value)));
}

bool SettingsStore::hasKey(std::string_view key) const { return find(key) != nullptr; }

// The key is queued although its value is gone: finding nothing in the map is what tells the write
// to erase it. An unknown key queues nothing.
void SettingsStore::deleteKey(std::string_view key) {
    const auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    markChanged(key);
}

void SettingsStore::deleteAll() {
    values_.clear();
    if (!file_) return;
    // The clear covers every key queued so far. Setting a, clearing, then setting b leaves the
    // clear and b, so pendingWrites() is 2.
    changedKeys_.clear();
    clearPending_ = true;
}

void SettingsStore::set(std::string_view key, StoredValue value) {
    const auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else if (sameValue(it->second, value)) {
        return; // games rewrite unchanged settings often; keep those frames free
    } else {
        it->second = std::move(value);
    }
    markChanged(key);
}

void SettingsStore::markChanged(std::string_view key) {
    if (file_ && changedKeys_.find(key) == changedKeys_.end()) changedKeys_.emplace(key);
}

void SettingsStore::commit() {
    if (!file_ || pendingWrites() == 0) return;
    if (writePending()) {
        changedKeys_.clear();
        clearPending_ = false;
    } else {
        failureReason_ = file_->lastError();
        const bool busy = file_->lastFailureWasBusy();
        file_->abandon();
        // Key by key helps against a full disk, not against a lock: each try would wait out the lock again.
        if (!busy) writeKeysOneByOne();
    }
    // Asked again instead of trusting the batch's result, because the key-by-key pass may have
    // emptied the queue. If even one key is left, the commit counts as failed and the observer is
    // not called.
    if (pendingWrites() == 0) {
        if (lastCommitFailed_) logLine("settings store: commits work again");
        lastCommitFailed_ = false;
        failureReason_.clear();
        if (commitObserver_) commitObserver_();
        return;
    }
    // One line per run of failures, not one per frame.
    if (!lastCommitFailed_) logLine("settings store: commit failed, retrying next frame: " + failureReason_);
    lastCommitFailed_ = true;
}

void SettingsStore::writeKeysOneByOne() {
    if (clearPending_) {
        // Keys written after the clear must not land before it.
        if (!file_->begin() || !file_->eraseAll() || !file_->finish()) {
            file_->abandon();
            return;
        }
        clearPending_ = false;
    }
    // A copy, since the loop below erases from changedKeys_ as it goes.
    std::vector<std::string> keys(changedKeys_.begin(), changedKeys_.end());
    // A rough cost for sorting: the key's length plus the text's, or 4 bytes for numbers and
    // deletions. "volume" with an int costs 10, "name" with 100 bytes of text 104.
    const auto bytes = [this](const std::string& key) {
        const StoredValue* value = find(key);
        const auto* text = value ? std::get_if<std::string>(value) : nullptr;
        return key.size() + (text ? text->size() : sizeof(std::int32_t));
    };
    std::stable_sort(keys.begin(), keys.end(), [&](const auto& a, const auto& b) { return bytes(a) < bytes(b); });
    for (const std::string& key : keys) {
        if (writeKey(key)) {
            // Dropped at once, so a later key's failure does not make this one be written again.
            changedKeys_.erase(changedKeys_.find(key));
            continue;
        }
        failureReason_ = file_->lastError();
        const bool busy = file_->lastFailureWasBusy();
        file_->abandon();
        // A lock would hold up the remaining keys as well, so they wait for the next commit; after
        // another kind of failure the loop goes on to the next key.
        if (busy) return;
    }
}

// A false return can leave the transaction open; the caller reads the error and then calls
// abandon(). The same holds for writePending().
bool SettingsStore::writeKey(const std::string& key) {
    if (!file_->begin()) return false;
    const StoredValue* value = find(key);
    if (!(value ? file_->put(key, *value) : file_->erase(key))) return false;
    return file_->finish();
}

// A pending clear counts as one setting, so a clear and one changed key are reported as "2
// settings".
std::string SettingsStore::unsavedReport() const {
    const std::size_t n = pendingWrites();
    if (n == 0) return {};
    return std::to_string(n) + (n == 1 ? " setting" : " settings") + " could not be saved to " + path_ +
           (failureReason_.empty() ? "" : ": " + failureReason_);
}

void SettingsStore::limitFileSize(std::size_t bytes) {
    if (file_) file_->setSizeLimit(bytes);
}

bool SettingsStore::writePending() {
    if (!file_->begin()) return false;
    // Must come before the puts, or it would wipe the values written in the same transaction.
    if (clearPending_ && !file_->eraseAll()) return false;
    for (const std::string& key : changedKeys_) {
        const StoredValue* value = find(key);
        const bool written = value ? file_->put(key, *value) : file_->erase(key);
        if (!written) return false;
    }
    // The queue is left untouched here; commit() empties it once this returns true.
    return file_->finish();
}

std::size_t SettingsStore::pendingWrites() const {
    return changedKeys_.size() + (clearPending_ ? 1 : 0);
}

} // namespace rl
