#pragma once
// The platform's way to show a web address outside the game: AppServices'
// default launcher. Desktop: xdg-open, started without a shell; browser build:
// a new tab through window.open.
#include <string>

namespace rl {

// Starts showing `url` (already checked by AppServices); false, with a log
// line, when nothing could be started.
bool launchSystemBrowser(const std::string& url);

} // namespace rl
