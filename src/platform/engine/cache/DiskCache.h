#pragma once
// Generated data kept between runs: pictures, sounds and anything else the
// game makes from code and would rather not make again at every start.
//
// An entry is found by its key, which must name every input of the generator
// that made it (name, size, quality, ...); the game's version is checked
// too, so a new build never reads what an older one made. Every entry carries
// its key, its version, its length and a checksum: a damaged, truncated or
// stale file reads as missing (and is removed), so the caller makes the data
// again and stores it. Writes go to a temporary file renamed into place, so
// a killed process or two processes at once never leave half a file.
//
// The folder is $XDG_CACHE_HOME/ridgeline/, else ~/.cache/ridgeline/;
// RIDGELINE_CACHE=off turns the cache off (everything is generated).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rl {

class DiskCache {
public:
    // The game's own cache in the user's cache folder.
    static DiskCache& shared();
    // An empty folder turns the cache off: loads miss, stores do nothing.
    DiskCache(std::filesystem::path folder, std::string version);

    std::optional<std::vector<std::uint8_t>> load(std::string_view key) const;
    // False when the entry cannot be written; the game goes on without it.
    // Safe from any thread.
    bool store(std::string_view key, std::span<const std::uint8_t> bytes) const;

    // Whether an entry is there, without reading or checking it.
    bool has(std::string_view key) const;
    bool enabled() const { return !folder_.empty(); }
    const std::filesystem::path& folder() const { return folder_; }
    // Where the entry of `key` lives (tests damage it on purpose).
    std::filesystem::path fileOf(std::string_view key) const;

private:
    std::filesystem::path folder_;
    std::string version_;
};

// The version entries are stored under: the release plus this build's
// executable (size and time), so a rebuilt game with changed generators
// never reads pictures its predecessor made.
std::string buildIdentity();

} // namespace rl
