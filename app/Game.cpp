#include "Game.h"

#include <cstdio>

#include "Registration.h"
#include "platform/console/Console.h"
#include "platform/engine/AppServices.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/reflect/ContentLibrary.h"

namespace rl::app {

Game::Game(Options options) : options_(std::move(options)) {}

Game::~Game() {
    if (store_) store_->commit();
}

bool Game::boot(std::string& error) {
    const bool scripted = !options_.script.empty();
    // Scripts start from a fresh store and seed 1 unless told otherwise.
    const std::string storeChoice = !options_.store.empty() ? options_.store : (scripted ? "memory" : "");
    if (storeChoice == "memory") {
        store_ = SettingsStore::openMemory();
    } else {
        const std::string path = storeChoice.empty() ? SettingsStore::defaultPath() : storeChoice;
        store_ = SettingsStore::openFile(path, &error);
        if (!store_) {
            error = "cannot open the settings store " + path + ": " + error;
            return false;
        }
    }
    prefsScope_ = std::make_unique<PrefsScope>(*store_);
    Random::global().seed(options_.seed.value_or(1));
    AppServices::instance().setRecordingOnly(options_.headless || scripted);

    registerAllTypes();
    const std::string content = defaultContentRoot();
    if (registerContentScenes(world_, content) == 0) {
        error = "no scenes found in " + content + "/scenes (set RIDGELINE_CONTENT to the content folder)";
        return false;
    }
    world_.addPhaseHook(FramePhase::EndOfFrame, [this] { store_->commit(); });

    const std::string first = options_.scene.empty() ? "Startup" : options_.scene;
    if (!world_.loadSceneNow(first)) {
        error = "no scene named '" + first + "'";
        return false;
    }
    return true;
}

void Game::advanceFrame() { world_.frame(options_.dt); }

int Game::run() { return options_.script.empty() ? runLoop() : runScript(); }

int Game::runScript() {
    Console console(*this);
    const ScriptResult result = console.runScript(options_.script);
    return result.failed == 0 && result.ran ? 0 : 1;
}

int Game::runLoop() {
    // Headless: a fixed step as fast as the machine goes, until quit or --run.
    double elapsed = 0.0;
    while (!AppServices::instance().quitRequested()) {
        if (options_.runSeconds && elapsed >= *options_.runSeconds) break;
        advanceFrame();
        elapsed += options_.dt;
    }
    return 0;
}

} // namespace rl::app
