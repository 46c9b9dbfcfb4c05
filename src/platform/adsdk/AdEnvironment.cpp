/*
 * Builds a line starting with the bracketed SDK name and passes it to logLine.
 */
#include "platform/adsdk/AdEnvironment.h"

#include <string>

#include "platform/engine/Log.h"

namespace rl {

void adLog(std::string_view sdk, std::string_view text) {
    std::string line = "[ads ";
    line += sdk;
    line += "] ";
    line += text;
    logLine(line);
}

} // namespace rl
