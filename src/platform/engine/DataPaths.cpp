/*
 * Finds game data from the binary's location: the link in /proc/self/exe names the binary, and the
 * folder beside its own counts only if it holds content/scenes.
 */
#include "platform/engine/DataPaths.h"

#include <system_error>

namespace rl {

std::filesystem::path executableDir() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return {};
    return exe.parent_path();
}

std::optional<std::filesystem::path> installedDataDir(const std::filesystem::path& exeDir) {
    if (exeDir.empty()) return std::nullopt;
    // /opt/bin gives /opt/share/ridgeline.
    const std::filesystem::path data = exeDir.parent_path() / "share" / "ridgeline";
    std::error_code ec;
    if (!std::filesystem::is_directory(data / "content" / "scenes", ec)) return std::nullopt;
    return data;
}

} // namespace rl
