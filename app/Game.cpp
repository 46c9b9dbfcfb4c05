#include "Game.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "adview/AdNetworks.h"
#include "ConsoleOverlay.h"
#include "FrameLoop.h"
#include "InputPump.h"
#include "PageConsole.h"
#include "Presentation.h"
#include "SavePersistence.h"
#include "registration/AllTypes.h"
#include "SaveNotice.h"
#include "startup/StartupProbe.h"
#include "adview/AdInput.h"
#include "adview/AdPainter.h"
#include "platform/adsdk/AdSystem.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/audio/deferred/DeferredAudioDevice.h"
#include "platform/audio/SoundManager.h"
#include "platform/audio/ViewpointListener.h"
#include "platform/console/Console.h"
#include "platform/engine/AppServices.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/input/BindingsFile.h"
#include "platform/kits/shooter/KitControls.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/reflect/ContentLibrary.h"
#include "platform/render/scene/Camera.h"
#include "platform/ui/SpriteCatalog.h"
#include "platform/ui/UiSystem.h"
#include "progress/DisplayChoices.h"

namespace rl::app {

Game::Game(Options options) : options_(std::move(options)), world_(std::make_unique<World>()) {
    if (options_.startupProbe) probe_ = std::make_unique<StartupProbe>();
}

Game::~Game() {
    // Input and tools first, then the scene (its components may still talk to
    // sound and renderer), then the renderer, then sound.
    input_.reset();
    adInput_.reset();
    adPainter_.reset();
    overlay_.reset();
    console_.reset();
    if (UiSystem* ui = UiSystem::find(*world_)) ui->sprites().releaseTextures();
    world_.reset();
    ads_.reset();
    presentation_.reset();
    sound_.reset();
    audioDevice_.reset();
    if (store_) store_->commit();
    ClipLibrary::shared().finishBuilds();
    if (!options_.headless) ui::FontSet::standard().keepBakedGlyphs();
}

bool Game::openStore(std::string& error) {
    const bool scripted = !options_.script.empty();
    // Scripts start from a fresh store unless told otherwise.
    const std::string choice = !options_.store.empty() ? options_.store : (scripted ? "memory" : "");
    if (choice == "memory") {
        store_ = SettingsStore::openMemory();
        return true;
    }
    const std::string path = choice.empty() ? SettingsStore::defaultPath() : choice;
    if (path.empty()) {
        error = "no folder for the settings store: neither XDG_DATA_HOME nor HOME names one "
                "(set one, or use --store PATH or --store memory)";
        return false;
    }
    store_ = SettingsStore::openFile(path, &error);
    if (!store_) {
        error = "cannot open the settings store " + path + ": " + error;
        return false;
    }
    persistStore(*store_);
    return true;
}

bool Game::boot(std::string& error) {
    if (!openStore(error)) return false;
    prefsScope_ = std::make_unique<PrefsScope>(*store_);
    stageDone("store");
    Random::global().seed(options_.seed.value_or(1));
    const bool capture = !options_.screenshot.empty() || !options_.tour.empty();
    AppServices::instance().setRecordingOnly(options_.headless || !options_.script.empty() || capture);

    PresentationConfig pc;
    pc.headless = options_.headless;
    pc.fullscreen = options_.fullscreen;
    pc.width = options_.width;
    pc.height = options_.height;
    pc.vsync = !options_.uncapped;
    presentation_ = Presentation::create(pc, error);
    if (!presentation_) return false;
    stageDone("window");

    if (options_.headless || capture) {
        audioDevice_ = openAudioDevice(mixer_, true);
    } else {
        // Opened after the first frame (see frame()).
        auto deferred = std::make_unique<DeferredAudioDevice>(mixer_);
        deferredAudio_ = deferred.get();
        audioDevice_ = std::move(deferred);
    }
    sound_ = std::make_unique<SoundManager>(mixer_, *audioDevice_);
    sound_->attach(*world_);
    stageDone("sound");

    // The simulated ad networks; a full-screen ad holds the game's frames.
    PresenterSettings adSettings;
    adSettings.autoComplete = options_.headless || !options_.script.empty() || capture;
    ads_ = std::make_unique<AdSystem>(adSettings);
    installAdFrameHook(*world_, *ads_);

    registerAllTypes();
    stageDone("types");
    const std::string content = defaultContentRoot();
    std::string adsProblem;
    if (!configureAdNetworks(*ads_, content, adsProblem)) logLine("ads: " + adsProblem);
    installControls(content);
    stageDone("settings");
    if (registerContentScenes(*world_, content) == 0) {
        error = "no scenes found in " + content + "/scenes (set RIDGELINE_CONTENT to the content folder)";
        return false;
    }
    stageDone("scenes");
    world_->addPhaseHook(FramePhase::EndOfFrame, [this] { store_->commit(); });
    world_->addPhaseHook(FramePhase::Events, [this] { followDisplayChoices(); });
    // The player hears the level from the view camera.
    world_->addPhaseHook(FramePhase::Render, [this] {
        if (const Camera* camera = Camera::main(*world_)) mixer_.setListener(listenerAt(camera->gameObject()));
    });
    installPhysics(*world_);
    stageDone("physics");

    console_ = std::make_unique<Console>(*this);
    overlay_ = std::make_unique<ConsoleOverlay>(*console_);
    offerConsoleToPage(*console_);
    adInput_ = std::make_unique<AdInput>(ads_->presenter());
    // Play asks for the mouse; the console, a full-screen ad or a lost focus holds it back.
    world_->input().setCaptureHold([this] {
        return ads_->blocksGame() || overlay_->open() || (input_ && !input_->focused());
    });
    presentation_->install(
        *world_,
        [this](Renderer& r) {
            const AdScreenMapping mapping(glm::vec2(presentation_->viewportSize()));
            adPainter_->draw(r, ads_->presenter().describe(), mapping, adInput_->pressed());
        },
        [this](Renderer& r) {
            drawSaveNotice(r, *store_, glm::vec2(presentation_->viewportSize()));
            overlay_->draw(r);
        });
    // The ads draw their sprites through the UI's library, which owns the textures.
    adPainter_ = std::make_unique<AdPainter>(UiSystem::forWorld(*world_).sprites(), ui::FontSet::standard());
    if (Window* window = presentation_->window()) {
        input_ = std::make_unique<InputPump>(*world_, UiSystem::forWorld(*world_), window->sdlWindow(), overlay_.get(),
                                             adInput_.get());
        // Leaving and coming back is what the ad networks hear as the app's state (the app-open ad).
        input_->onApplicationState([this](bool foreground) {
            ads_->first().appStateNotifier().report(foreground ? ApplicationState::Foreground : ApplicationState::Background);
        });
    }

    stageDone("tools");
    const std::string first = options_.scene.empty() ? "Startup" : options_.scene;
    if (!world_->loadSceneNow(first)) {
        error = "no scene named '" + first + "'";
        return false;
    }
    stageDone("first-scene");
    return true;
}

void Game::installControls(const std::string& contentRoot) {
    std::string problem;
    useKitControls(readBindingsOrDefaults(contentRoot + "/settings/controls.json", defaultKitControls(), problem));
    if (!problem.empty()) logLine("controls: " + problem + " (the default bindings are used)");
    for (const BindingClash& clash : bindingClashes(kitControls(), kitExclusiveActions()))
        logLine("controls: " + describe(clash) + " share an input (one press works both)");
}

void Game::frame(float seconds) {
    const auto start = std::chrono::steady_clock::now();
    if (input_) input_->poll();
    if (framesDrawn_ == 0) stageDone("input");
    // While a full-screen ad is up only the ad advances, as a phone holds a game under it.
    const bool held = ads_->blocksGame();
    ads_->stepFrame(*world_, seconds);
    if (framesDrawn_ == 0) stageDone("world-frame");
    // No world frame, so no picture: show the last one again with the ad over it.
    if (held) presentation_->presentStill();
    // The world's programs and the pictures the next screens need are made
    // between frames, one a frame, instead of all at once when first shown.
    if (!presentation_->headless() && framesDrawn_ > 0 && !presentation_->renderer().prepareOne()) {
        ui::SpriteCatalog::instance().prepareOne();
    }
    if (deferredAudio_ && framesDrawn_ > 0) deferredAudio_->open();
    // The music themes are made on a background job, one at a time, from the
    // second frame on: the first waits for none of them.
    if (framesDrawn_ > 0) ClipLibrary::shared().advanceBuilds();
    ++framesDrawn_;
    if (probe_) {
        // Timed like the bare program it is compared with: once the pixels are there.
        if (framesDrawn_ == 1) presentation_->waitUntilShown();
        probe_->frameShown(world_->activeSceneName());
    }
    stats_.record(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
}

void Game::stageDone(const char* name) {
    if (probe_) probe_->stage(name);
}

void Game::followDisplayChoices() {
    const ridgeline::DisplayChoices choices = ridgeline::readDisplayChoices(*store_);
    presentation_->renderer().setQuality(choices.highGraphics ? RenderQuality::High : RenderQuality::Low);
    pacer_.setTarget(options_.uncapped ? 0 : choices.frameRate);
}

void Game::advanceFrame() { frame(options_.dt); }

bool Game::screenshot(const std::string& file, std::string& error) { return presentation_->screenshot(file, error); }

int Game::run() {
    int status = runMode();
    if (options_.stats) std::printf("%s\n", stats_.summary(peakRssMegabytes()).c_str());
    // Progress that never reached the disk is said, not dropped in silence.
    store_->commit();
    if (const std::string unsaved = store_->unsavedReport(); !unsaved.empty()) {
        std::fprintf(stderr, "ridgeline: %s\n", unsaved.c_str());
        if (status == 0) status = kUnsavedStatus;
    }
    return status;
}

int Game::runMode() {
    if (!options_.script.empty()) return runScript();
    if (!options_.screenshot.empty() || !options_.tour.empty()) return runCapture();
    return runLoop();
}

int Game::runScript() {
    const ScriptResult result = console_->runScript(options_.script);
    if (!result.ran) return 2; // no script to speak of: a usage error, like a bad option
    return result.failed == 0 ? 0 : 1;
}

int Game::runLoop() {
    return runFrameLoop([this](float realSeconds) { return loopFrame(realSeconds); }, [this] { return restAfterFrame(); });
}

bool Game::loopFrame(float realSeconds) {
    if (AppServices::instance().quitRequested()) return false;
    if (options_.runSeconds && elapsed_ >= *options_.runSeconds) return false;
    // Real time in a window, clamped so a stall does not become a leap.
    const float dt = presentation_->headless() ? options_.dt : std::clamp(realSeconds, 0.0f, 0.1f);
    overlay_->runPending();
    frame(dt);
    elapsed_ += dt;
    return true;
}

FramePacer::Clock::duration Game::restAfterFrame() {
    // Fixed-step headless runs go as fast as they can; a real window is held
    // to the chosen rate, and a minimised one draws nothing anyone sees.
    if (presentation_->headless()) return FramePacer::Clock::duration::zero();
    const auto paced = pacer_.waitBeforeNextFrame(FramePacer::Clock::now());
    const FramePacer::Clock::duration idle = std::chrono::milliseconds(presentation_->window()->isMinimized() ? 16 : 0);
    return std::max(paced, idle);
}

int Game::runCapture() {
    // Fixed steps, so the pictures are the same every time.
    if (!options_.screenshot.empty()) {
        const float seconds = options_.runSeconds.value_or(1.0f);
        for (double t = 0.0; t < seconds; t += options_.dt) advanceFrame();
        std::string error;
        if (!screenshot(options_.screenshot, error)) {
            std::fprintf(stderr, "ridgeline: %s\n", error.c_str());
            return 2;
        }
        std::printf("wrote %s\n", options_.screenshot.c_str());
        return 0;
    }
    // A tour: one picture of every scene the game reaches, a moment after it arrives.
    namespace fs = std::filesystem;
    fs::create_directories(options_.tour);
    const float total = options_.runSeconds.value_or(20.0f);
    std::string scene;
    double arrived = 0.0;
    bool taken = false;
    int count = 0;
    for (double t = 0.0; t < total && !AppServices::instance().quitRequested(); t += options_.dt) {
        advanceFrame();
        if (world_->activeSceneName() != scene) {
            scene = world_->activeSceneName();
            arrived = t;
            taken = false;
        }
        if (!taken && t - arrived >= 1.5) {
            char name[64];
            std::snprintf(name, sizeof name, "%02d-%s.png", ++count, scene.c_str());
            const std::string file = (fs::path(options_.tour) / name).string();
            std::string error;
            if (screenshot(file, error)) {
                std::printf("wrote %s\n", file.c_str());
            } else {
                std::fprintf(stderr, "ridgeline: %s\n", error.c_str());
            }
            taken = true;
        }
    }
    return 0;
}

} // namespace rl::app
