/*
 * Hands the URL to xdg-open in a detached process; a positive spawn result counts as success,
 * whatever xdg-open does afterwards.
 */
#include "platform/engine/SystemBrowser.h"

#include <cerrno>
#include <cstring>

#include "platform/engine/DetachedProcess.h"
#include "platform/engine/Log.h"

namespace rl {

bool launchSystemBrowser(const std::string& url) {
    if (spawnDetached("xdg-open", url) > 0) return true;
    std::string line = "app.openUrl: could not start xdg-open: ";
    line += std::strerror(errno);
    logLine(line);
    return false;
}

} // namespace rl
