#include "PointerHold.h"

namespace rl::app {

bool pointerHeld() { return true; }

} // namespace rl::app
