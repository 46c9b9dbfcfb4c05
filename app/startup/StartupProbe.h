#pragma once
// `--startup-probe`: tells a launcher (tools/startup) when the game shows its
// first frame and when the menu is on screen and takes input, one line each
// on stdout as it happens, then quits:
//   first-frame SCENE
//   menu
#include <string>

namespace rl::app {

class StartupProbe {
public:
    explicit StartupProbe(std::string menuScene = "Menu") : menuScene_(std::move(menuScene)) {}
    // After every presented frame.
    void frameShown(const std::string& activeScene);
    bool finished() const { return menuShown_; }

private:
    std::string menuScene_;
    bool firstShown_ = false;
    bool menuShown_ = false;
};

} // namespace rl::app
