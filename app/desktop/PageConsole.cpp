#include "PageConsole.h"

namespace rl::app {

// No page around a desktop game.
void offerConsoleToPage(Console&) {}

} // namespace rl::app
