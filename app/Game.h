#pragma once
// The running game: world, settings store, content, sound, presentation,
// input and the frame loop.
#include <memory>
#include <string>

#include "Options.h"
#include "platform/audio/Mixer.h"
#include "platform/console/ConsoleHost.h"
#include "platform/engine/FramePacer.h"
#include "platform/engine/World.h"
#include "platform/engine/stats/FrameTimes.h"
#include "platform/engine/stats/ProcessMemory.h"
#include "platform/store/Prefs.h"

namespace rl {
class AdSystem;
class AudioDevice;
class DeferredAudioDevice;
class Console;
class SoundManager;
}

namespace rl::app {

class AdInput;
class AdPainter;
class ConsoleOverlay;
class InputPump;
class Presentation;
class StartupProbe;

class Game final : public ConsoleHost {
public:
    explicit Game(Options options);
    ~Game() override;

    // Opens the store, sound and window, registers content and loads the
    // first scene. Content errors are thrown as ContentError; other failures
    // return false with a reason.
    bool boot(std::string& error);
    // Runs until quit, --run seconds, or the end of the script; returns the
    // exit status, kUnsavedStatus when settings could not be saved. The
    // browser's frame loop keeps the game and never returns (FrameLoop.h).
    int run();
    static constexpr int kUnsavedStatus = 4;

    World& world() override { return *world_; }
    SettingsStore& store() override { return *store_; }
    void advanceFrame() override;
    float frameSeconds() const override { return options_.dt; }
    bool screenshot(const std::string& file, std::string& error) override;

private:
    bool openStore(std::string& error);
    // The player's bindings file over the kit's defaults; a wrong file is logged and the defaults stay.
    void installControls(const std::string& contentRoot);
    int runScript();
    int runLoop();
    bool loopFrame(float realSeconds); // one frame of the windowed loop; false ends it
    FramePacer::Clock::duration restAfterFrame();
    int runCapture();
    int runMode();
    void frame(float seconds);
    // The stored display choices, read each frame: the render quality and the frame cap.
    void followDisplayChoices();
    // Tells the start-up probe, if any, that a step of the start-up is done.
    void stageDone(const char* name);

    Options options_;
    double elapsed_ = 0.0; // game seconds the windowed loop has run (--run)
    Mixer mixer_;
    std::unique_ptr<AudioDevice> audioDevice_;
    DeferredAudioDevice* deferredAudio_ = nullptr; // audioDevice_ until it opens, in a window
    std::unique_ptr<SoundManager> sound_;
    std::unique_ptr<AdSystem> ads_;
    std::unique_ptr<AdInput> adInput_;     // taps and the back key on the ads
    std::unique_ptr<AdPainter> adPainter_; // the ads over the game's picture
    std::unique_ptr<World> world_;
    std::unique_ptr<SettingsStore> store_;
    std::unique_ptr<PrefsScope> prefsScope_;
    std::unique_ptr<Presentation> presentation_;
    std::unique_ptr<Console> console_;
    std::unique_ptr<ConsoleOverlay> overlay_;
    std::unique_ptr<InputPump> input_;
    FrameTimes stats_;
    FramePacer pacer_;
    long long framesDrawn_ = 0;
    std::unique_ptr<StartupProbe> probe_;
};

} // namespace rl::app
