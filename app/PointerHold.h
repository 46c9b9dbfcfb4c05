#pragma once
// Whether the system holds the mouse for the game once the game has asked
// for relative motion (app/desktop/ or app/web/, chosen by CMake). A desktop
// grants SDL's relative mode at once. A browser grants the pointer lock only
// on a press in the page and takes it back on its own (Escape, another tab):
// until then the pointer is the player's, moving over the page and pressing
// to take the game back, not looking around or firing.

namespace rl::app {

bool pointerHeld();

} // namespace rl::app
