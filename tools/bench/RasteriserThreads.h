#pragma once
// The software rasteriser starts a thread for every core of the machine, not
// for the cores the run is pinned to: pinned to three of fifteen, its fifteen
// threads share three cores and a frame's time swings with the scheduler.
// Unless the command chooses (LP_NUM_THREADS), a benchmark's GL context gets
// one rasteriser thread per core it may run on. Call before creating the window.
#include <cstdlib>
#include <string>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <sched.h>
#endif

namespace rl::bench {

inline void fitRasteriserToCores() {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (sched_getaffinity(0, sizeof cores, &cores) != 0) return;
    const int count = CPU_COUNT(&cores);
    if (count > 0) setenv("LP_NUM_THREADS", std::to_string(count).c_str(), 0);
#endif
}

} // namespace rl::bench
