#include "platform/engine/SystemBrowser.h"

#include <emscripten.h>

#include "platform/engine/Log.h"

namespace rl {

// A new tab that cannot reach back into the game's page. Outside a page (the
// tests under Node) there is no window and nothing opens.
EM_JS(int, rl_open_window, (const char* url), {
    if (typeof window === 'undefined' || !window.open) return 0;
    const tab = window.open(UTF8ToString(url), '_blank');
    if (!tab) return 0;
    tab.opener = null;
    return 1;
});

bool launchSystemBrowser(const std::string& url) {
    if (rl_open_window(url.c_str())) return true;
    logLine("app.openUrl: the browser did not open a tab (a pop-up blocker, or no page)");
    return false;
}

} // namespace rl
