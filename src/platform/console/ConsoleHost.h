#pragma once
// What the automation console needs from the running game. The app
// implements it; tests can implement it over a bare World.
#include <string>

namespace rl {

class World;
class SettingsStore;

class ConsoleHost {
public:
    virtual ~ConsoleHost() = default;
    virtual World& world() = 0;
    virtual SettingsStore& store() = 0;
    // Runs exactly one frame of the game loop (fixed step headless).
    virtual void advanceFrame() = 0;
    // Unscaled seconds one advanceFrame() adds.
    virtual float frameSeconds() const = 0;
    // Writes the current frame as PNG; false with a reason when nothing renders.
    virtual bool screenshot(const std::string& file, std::string& error) {
        error = "screenshots need rendering: run with a window or offscreen";
        return false;
    }
};

} // namespace rl
