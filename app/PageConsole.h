#pragma once
// The console for the page around the game (app/desktop/ or app/web/). In the
// browser, Module.ridgelineConsole(line) runs one console line between frames
// and returns its output ("error: ..." when it failed): the browser tests ask
// the game what it shows through it, as scenario scripts do, and a developer
// can use it from the browser's devtools. The desktop has its own overlay and
// --script, so there it is not offered.

namespace rl {
class Console;
}

namespace rl::app {

void offerConsoleToPage(Console& console);

} // namespace rl::app
