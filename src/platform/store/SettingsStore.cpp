#include "platform/store/SettingsStore.h"

#include "platform/engine/Log.h"
#include "platform/store/SqliteSettingsFile.h"

#include <bit>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace rl {

namespace {

namespace fs = std::filesystem;

// Bitwise for floats: -0.0 over 0.0, or a NaN, is a real change to store.
bool sameValue(const StoredValue& a, const StoredValue& b) {
    if (a.index() != b.index()) return false;
    if (const auto* f = std::get_if<float>(&a)) {
        return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(b));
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
    for (int n = 2; fs::exists(fs::symlink_status(aside, ec)); ++n) {
        aside = base + "-" + std::to_string(n);
    }
    fs::rename(path, aside, ec);
    if (ec) {
        error = "cannot move damaged file aside: " + ec.message();
        return false;
    }
    if (fs::exists(path + "-wal", ec)) fs::rename(path + "-wal", aside + "-wal", ec);
    fs::remove(path + "-shm", ec);
    return true;
}

} // namespace

SettingsStore::SettingsStore(std::unique_ptr<SqliteSettingsFile> file, StoredValueMap values)
    : file_(std::move(file)), values_(std::move(values)) {}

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
    const fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);
    if (ec) return fail(ec.message());

    StoredValueMap values;
    auto status = SqliteSettingsFile::OpenStatus::Failed;
    std::string reason;
    auto file = SqliteSettingsFile::open(path, values, status, reason);
    if (status == SqliteSettingsFile::OpenStatus::Damaged) {
        std::string aside;
        if (!moveAside(path, aside, reason)) return fail(reason);
        logLine("settings store: damaged file " + path + " (" + reason + ") moved aside to " + aside +
                ", starting empty");
        file = SqliteSettingsFile::open(path, values, status, reason);
    }
    if (status != SqliteSettingsFile::OpenStatus::Ok) return fail(reason);
    return std::unique_ptr<SettingsStore>(new SettingsStore(std::move(file), std::move(values)));
}

std::string SettingsStore::defaultPath() {
    // The data-home variable only counts when absolute, as the XDG rules say.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    std::string base;
    if (dataHome && dataHome[0] == '/') {
        base = dataHome;
    } else if (home && home[0] != '\0') {
        base = std::string(home) + "/.local/share";
    } else {
        base = ".";
    }
    return base + "/ridgeline/settings.db";
}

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

void SettingsStore::setInt(std::string_view key, int value) { set(key, StoredValue(std::int32_t{value})); }

void SettingsStore::setFloat(std::string_view key, float value) { set(key, StoredValue(value)); }

void SettingsStore::setString(std::string_view key, std::string_view value) {
    set(key, StoredValue(std::string(value)));
}

bool SettingsStore::hasKey(std::string_view key) const { return find(key) != nullptr; }

void SettingsStore::deleteKey(std::string_view key) {
    const auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    markChanged(key);
}

void SettingsStore::deleteAll() {
    values_.clear();
    if (!file_) return;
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
        if (lastCommitFailed_) logLine("settings store: commits work again");
        lastCommitFailed_ = false;
        return;
    }
    const std::string reason = file_->lastError();
    file_->abandon();
    // One line per run of failures, not one per frame.
    if (!lastCommitFailed_) logLine("settings store: commit failed, retrying next frame: " + reason);
    lastCommitFailed_ = true;
}

bool SettingsStore::writePending() {
    if (!file_->begin()) return false;
    if (clearPending_ && !file_->eraseAll()) return false;
    for (const std::string& key : changedKeys_) {
        const StoredValue* value = find(key);
        const bool written = value ? file_->put(key, *value) : file_->erase(key);
        if (!written) return false;
    }
    return file_->finish();
}

std::size_t SettingsStore::pendingWrites() const {
    return changedKeys_.size() + (clearPending_ ? 1 : 0);
}

} // namespace rl
