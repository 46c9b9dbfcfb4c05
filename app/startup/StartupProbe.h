#pragma once
// `--startup-probe`: tells a launcher (tools/startup) when the game shows its
// first frame and when the menu is on screen and takes input, one line each
// on stdout as it happens, then quits:
//   stage NAME MS        (before the first frame: where the time goes)
//   first-frame SCENE
//   menu
// MS counts from the program's static start-up, so the stages add up to the
// part of the first frame the game itself spends.
#include <string>

namespace rl::app {

class StartupProbe {
public:
    explicit StartupProbe(std::string menuScene = "Menu") : menuScene_(std::move(menuScene)) {}
    // A step of the start-up done; only those before the first frame are told.
    void stage(const char* name);
    // After every presented frame.
    void frameShown(const std::string& activeScene);
    bool finished() const { return menuShown_; }

private:
    std::string menuScene_;
    bool firstShown_ = false;
    bool menuShown_ = false;
};

} // namespace rl::app
