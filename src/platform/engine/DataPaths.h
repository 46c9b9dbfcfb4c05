#pragma once
// Where the game's read-only data lives. A build-tree binary reads the source
// tree's folders; an installed one (PREFIX/bin/ridgeline) reads
// PREFIX/share/ridgeline/, found from its own location so it runs from any
// working folder.
#include <filesystem>
#include <optional>

namespace rl {

// The folder holding the running executable, or empty when it cannot be told.
std::filesystem::path executableDir();

// PREFIX/share/ridgeline for an executable at PREFIX/bin/, if that folder
// holds the game's content; `exeDir` defaults to the running executable's.
std::optional<std::filesystem::path> installedDataDir(const std::filesystem::path& exeDir = executableDir());

} // namespace rl
