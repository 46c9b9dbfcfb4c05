/*
 * Asks the browser whether pointer lock is active; a failed query means no.
 */
#include "PointerHold.h"

#include <emscripten/html5.h>

namespace rl::app {

bool pointerHeld() {
    EmscriptenPointerlockChangeEvent status{};
    return emscripten_get_pointerlock_status(&status) == EMSCRIPTEN_RESULT_SUCCESS && status.isActive;
}

} // namespace rl::app
