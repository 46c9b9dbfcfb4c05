// ridgeline: the game executable.
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "Bench.h"
#include "Failure.h"
#include "Game.h"
#include "Options.h"

int main(int argc, char** argv) {
    using namespace rl::app;
    std::string error;
    std::optional<Options> options = parseOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "ridgeline: %s\n", error.c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(usageText(), stdout);
        return 0;
    }
    if (options->version) {
        std::printf("ridgeline %s\n", RIDGELINE_VERSION);
        return 0;
    }
    if (options->bench) return runBenchmarks(argv[0], options->benchFilter);

    // Pictures need no display: without one, draw offscreen (Mesa's EGL).
    const bool capture = !options->screenshot.empty() || !options->tour.empty();
    if (capture && !options->headless && !std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY") &&
        !std::getenv("WAYLAND_DISPLAY")) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
    }
    if (capture && options->headless) {
        std::fprintf(stderr, "ridgeline: --screenshot and --tour draw pictures; drop --headless\n");
        return 2;
    }

    try {
        // On the heap: the browser's frame loop keeps the game after main's stack is gone.
        auto game = std::make_unique<Game>(*options);
        if (!game->boot(error)) {
            std::fprintf(stderr, "ridgeline: %s\n", error.c_str());
            return 2;
        }
        return game->run();
    } catch (...) {
        return reportFailure();
    }
}
