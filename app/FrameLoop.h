#pragma once
// The platform's frame loop (app/desktop/ or app/web/, chosen by CMake).
//
// Desktop: a loop that returns when `step` says stop, resting after each frame
// as long as `rest` says (the frame rate cap, a minimised window). Browser:
// each frame returns to the page (requestAnimationFrame, which paces the
// frames to the display by itself), so runFrameLoop hands `step` to the page and never
// returns to its caller; the page keeps the game, which must therefore live
// on the heap. An exception out of `step` ends the loop with reportFailure's
// message.
#include <chrono>
#include <functional>

namespace rl::app {

// One frame: the real seconds since the previous one; false ends the loop.
using FrameStep = std::function<bool(float realSeconds)>;
using FrameRest = std::function<std::chrono::steady_clock::duration()>;

// The exit status: 0 when `step` ended the loop.
int runFrameLoop(FrameStep step, FrameRest rest);

} // namespace rl::app
