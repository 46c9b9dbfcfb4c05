/*
 * Prints start-up progress to stdout: stages until the first presented frame, that frame's scene,
 * then the menu, after which it asks the application to quit. Each line is flushed so that a
 * launcher reading a pipe gets it at once.
 */
#include "startup/StartupProbe.h"

#include <chrono>
#include <cstdio>

#include "platform/engine/AppServices.h"

namespace rl::app {

namespace {

const auto kProgramStart = std::chrono::steady_clock::now();

double sinceStart() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kProgramStart).count();
}

} // namespace

void StartupProbe::stage(const char* name) {
    if (firstShown_) return;
    std::printf("stage %s %.1f\n", name, sinceStart());
    std::fflush(stdout);
}

void StartupProbe::frameShown(const std::string& activeScene) {
    if (!firstShown_) {
        // Must come before firstShown_ is set, because stage() prints nothing afterwards.
        stage("frame");
        firstShown_ = true;
        std::printf("first-frame %s\n", activeScene.c_str());
        std::fflush(stdout);
    }
    if (!menuShown_ && activeScene == menuScene_) {
        menuShown_ = true;
        std::printf("menu\n");
        std::fflush(stdout);
        AppServices::instance().quit();
    }
}

} // namespace rl::app
