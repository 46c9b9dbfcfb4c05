/*
 * Keeps generated data as one file per key, named by a hash of that key. A file holds a four-byte
 * tag, the key, the version, the payload's length and checksum, then the payload. store() writes
 * these in the order load() checks them, so the two must change together. Keys whose hashes
 * collide share one file; the full key in the header then makes the other's entry read as missing.
 * An empty folder makes load, store and has fail early.
 */
#include "platform/engine/cache/DiskCache.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>

#include <unistd.h>


namespace rl {
namespace {

constexpr char kMagic[4] = {'R', 'L', 'C', '1'};

std::uint64_t hashBytes(const std::uint8_t* data, std::size_t size) {
    // FNV-1a over 64-bit words, then the tail: fast enough to check megabytes at start-up.
    std::uint64_t h = 0xcbf29ce484222325ull;
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, data + i, 8);
        h = (h ^ word) * 0x100000001b3ull;
        // Multiplication carries bits only upwards, so the high ones are folded back down before
        // the next word is mixed in.
        h ^= h >> 29;
    }
    for (; i < size; ++i) h = (h ^ data[i]) * 0x100000001b3ull;
    return h;
}

std::uint64_t hashText(std::string_view text) {
    return hashBytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

// Low byte first, mirrored by getU64: 0x0102 is stored as 02 01 and six zero bytes.
void putU64(std::vector<std::uint8_t>& out, std::uint64_t v) {
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

bool getU64(const std::vector<std::uint8_t>& in, std::size_t& at, std::uint64_t& v) {
    if (at + 8 > in.size()) return false;
    v = 0;
    for (int i = 0; i < 8; ++i) v |= static_cast<std::uint64_t>(in[at + i]) << (8 * i);
    at += 8;
    return true;
}

void putText(std::vector<std::uint8_t>& out, std::string_view text) {
    putU64(out, text.size());
    out.insert(out.end(), text.begin(), text.end());
}

// The stored length must equal the wanted one and fit the buffer before any bytes are compared, so
// a damaged length cannot lead the read past the end.
bool textMatches(const std::vector<std::uint8_t>& in, std::size_t& at, std::string_view want) {
    std::uint64_t size = 0;
    if (!getU64(in, at, size) || size != want.size() || at + size > in.size()) return false;
    const bool same = std::memcmp(in.data() + at, want.data(), want.size()) == 0;
    at += size;
    return same;
}

// An empty path is how the cache gets turned off. A variable that is set but empty counts as
// unset, so an empty XDG_CACHE_HOME falls through to HOME.
std::filesystem::path userCacheFolder() {
    if (const char* off = std::getenv("RIDGELINE_CACHE"); off && std::string_view(off) == "off") return {};
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "ridgeline";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".cache" / "ridgeline";
    return {};
}

} // namespace

// Any failing lookup falls back to the bare release string, and rebuilds of one release then share
// their entries.
std::string buildIdentity() {
    std::string id = RIDGELINE_VERSION;
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return id;
    const auto size = std::filesystem::file_size(exe, ec);
    if (ec) return id;
    const auto time = std::filesystem::last_write_time(exe, ec);
    if (ec) return id;
    // libc++ counts file times in 128 bits, which to_string does not take.
    const auto ticks = static_cast<long long>(time.time_since_epoch().count());
    return id + " " + std::to_string(size) + " " + std::to_string(ticks);
}

// Folder and identity are worked out once, at the first call; later changes to the environment
// have no effect on this cache.
DiskCache& DiskCache::shared() {
    static DiskCache cache(userCacheFolder(), buildIdentity());
    return cache;
}

DiskCache::DiskCache(std::filesystem::path folder, std::string version)
    : folder_(std::move(folder)), version_(std::move(version)) {}

std::filesystem::path DiskCache::fileOf(std::string_view key) const {
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.bin", static_cast<unsigned long long>(hashText(key)));
    return folder_ / name;
}

bool DiskCache::has(std::string_view key) const {
    std::error_code ec;
    return enabled() && std::filesystem::exists(fileOf(key), ec);
}

std::optional<std::vector<std::uint8_t>> DiskCache::load(std::string_view key) const {
    if (!enabled()) return std::nullopt;
    const std::filesystem::path file = fileOf(key);
    // Opened at its end so that tellg() gives the length; a failed tellg() gives -1 and so an
    // empty buffer.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const std::streamoff length = in.tellg();
    std::vector<std::uint8_t> bytes(length > 0 ? static_cast<std::size_t>(length) : 0);
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!in) bytes.clear(); // unreadable: judged below like a damaged file
    in.close();

    std::size_t at = 0;
    std::uint64_t size = 0, checksum = 0;
    // The chain reads the header in file order while `at` moves along it: with key "ab" and
    // version "1" the payload starts at 4 + 10 + 9 + 8 + 8 = 39. The length is compared with what
    // remains before hashing, which keeps the hash inside the buffer.
    const bool valid = bytes.size() >= sizeof kMagic && std::memcmp(bytes.data(), kMagic, sizeof kMagic) == 0 &&
                       (at = sizeof kMagic, textMatches(bytes, at, key)) && textMatches(bytes, at, version_) &&
                       getU64(bytes, at, size) && getU64(bytes, at, checksum) && bytes.size() - at == size &&
                       hashBytes(bytes.data() + at, size) == checksum;
    if (!valid) {
        // Stale (another build), damaged or cut short: made again by the caller.
        std::error_code ec;
        std::filesystem::remove(file, ec);
        return std::nullopt;
    }
    // Drops the header. An empty payload comes back as an empty vector, which is not the same as a
    // miss.
    bytes.erase(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
    return bytes;
}

bool DiskCache::store(std::string_view key, std::span<const std::uint8_t> payload) const {
    if (!enabled()) return false;
    std::vector<std::uint8_t> header(kMagic, kMagic + sizeof kMagic);
    putText(header, key);
    putText(header, version_);
    putU64(header, payload.size());
    putU64(header, hashBytes(payload.data(), payload.size()));

    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    const std::filesystem::path file = fileOf(key);
    // A name of this process's own, so two games writing at once do not mix their bytes.
    std::filesystem::path temporary = file;
    // Threads of one process share its pid, so the counter keeps their temporary names apart.
    static std::atomic<unsigned> serial{0};
    temporary += ".tmp" + std::to_string(static_cast<long long>(getpid())) + "-" + std::to_string(serial++);
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(header.data()), static_cast<std::streamsize>(header.size()));
        out.write(reinterpret_cast<const char*>(payload.data()), static_cast<std::streamsize>(payload.size()));
        if (!out) {
            out.close();
            std::filesystem::remove(temporary, ec);
            return false;
        }
    }
    // Leaving the block has closed the stream. The rename stays within one folder and replaces an
    // older entry in one step, so a reader opens either the old file or the new one.
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

} // namespace rl
