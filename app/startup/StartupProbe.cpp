#include "startup/StartupProbe.h"

#include <cstdio>

#include "platform/engine/AppServices.h"

namespace rl::app {

void StartupProbe::frameShown(const std::string& activeScene) {
    if (!firstShown_) {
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
