#pragma once
// The running game: the world, the settings store, the content, the frame loop.
#include <memory>
#include <string>

#include "Options.h"
#include "platform/console/ConsoleHost.h"
#include "platform/engine/World.h"
#include "platform/store/Prefs.h"

namespace rl::app {

class Game final : public ConsoleHost {
public:
    explicit Game(Options options);
    ~Game() override;

    // Opens the store, registers content and loads the first scene.
    // Content errors are thrown as ContentError; other failures return false.
    bool boot(std::string& error);
    // Runs until quit, --run seconds, or the end of the script; returns the exit status.
    int run();

    World& world() override { return world_; }
    SettingsStore& store() override { return *store_; }
    void advanceFrame() override;
    float frameSeconds() const override { return options_.dt; }

private:
    int runScript();
    int runLoop();

    Options options_;
    World world_;
    std::unique_ptr<SettingsStore> store_;
    std::unique_ptr<PrefsScope> prefsScope_;
};

} // namespace rl::app
