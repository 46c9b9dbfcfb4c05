#include "FrameLoop.h"

#include <emscripten.h>

#include <utility>

#include "Failure.h"

namespace rl::app {
namespace {

struct PageLoop {
    FrameStep step;
    double last = 0.0;
};

void finish(int status) {
    emscripten_cancel_main_loop();
    // A page stays (and may show that the game has ended); under Node the
    // process ends with the game's status, as on the desktop.
    const bool inPage = EM_ASM_INT({ return typeof window !== 'undefined'; });
    if (!inPage) emscripten_force_exit(status);
    EM_ASM({ if (Module['onGameEnded']) Module['onGameEnded']($0); }, status);
}

void onFrame(void* arg) {
    auto& loop = *static_cast<PageLoop*>(arg);
    const double now = emscripten_get_now();
    const float seconds = static_cast<float>((now - loop.last) / 1000.0);
    loop.last = now;
    try {
        if (!loop.step(seconds)) finish(0);
    } catch (...) {
        finish(reportFailure());
    }
}

} // namespace

int runFrameLoop(FrameStep step, FrameRest) {
    // The browser paces the frames, and stops a hidden tab's, by itself.
    static PageLoop loop;
    loop.step = std::move(step);
    loop.last = emscripten_get_now();
    emscripten_set_main_loop_arg(onFrame, &loop, 0, 1);
    return 0; // not reached: the page runs the loop
}

} // namespace rl::app
