#pragma once
// The game's audio over the sound kit on the null device: an in-memory store,
// a world whose scenes the tests write as scene files, and short stand-in
// clips (the generated music takes a while to build and is not what is tested).
//
// Scenes: "Startup" holds the audio object "Audio" with the stand-in clips and
// `storyClips` level tracks; "Menu" holds a second audio object (a duplicate
// that must give way) and "MenuRoot"; "Level" holds "GameController".
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "audio/AudioClipFiles.h"
#include "audio/GameAudioTypes.h"
#include "platform/audio/AudioTypes.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/SoundManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/reflect/SceneFile.h"
#include "platform/store/Prefs.h"

namespace ridgeline::test {

inline constexpr float kLevel = 0.4f;  // every stand-in clip holds this value: its peak at full gain
inline constexpr float kStep = 0.25f;  // seconds per frame
inline constexpr double kClickSeconds = 0.5;
inline constexpr int kMaxStoryClips = 5;

inline std::string levelClip(int i) { return "test_level_" + std::to_string(i); }

class GameAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        rl::DebugLog::instance().setEcho(false);
        rl::registerAudioTypes();
        registerGameAudioTypes();
        rl::ClipLibrary& clips = rl::ClipLibrary::shared();
        clips.add("test_click", steady(kClickSeconds));
        clips.add("test_other_click", steady(kClickSeconds));
        clips.add("test_menu", steady(2.0));
        for (int i = 0; i < kMaxStoryClips; ++i) clips.add(levelClip(i), steady(2.0));
        kit.attach(world);

        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root = std::filesystem::temp_directory_path() /
               ("ridgeline-game-audio-" + std::to_string(::getpid()) + "-" + info->name());
        std::filesystem::create_directories(root / "scenes");
        writeScenes(3);
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    static rl::ClipPtr steady(double seconds) {
        return rl::makeClip(std::vector<float>(static_cast<std::size_t>(seconds * rl::kSampleRate), kLevel), 1);
    }
    static std::string audioObject(int storyClips, const char* click = "test_click") {
        std::string list;
        for (int i = 0; i < storyClips; ++i) list += (i ? ", \"" : "\"") + levelClip(i) + "\"";
        return std::string(R"({ "name": "Audio", "components": [ { "type": "AudioClipFiles", "uiButtonClickAudioClip": ")") +
               click + R"(", "backgroundMusicAudioClip": "test_menu", "storyMusicAudioClip": [)" + list + "] } ] }";
    }
    void writeScenes(int storyClips) {
        scene("Startup", "{ \"objects\": [ " + audioObject(storyClips) + " ] }");
        scene("Menu", "{ \"objects\": [ " + audioObject(storyClips, "test_other_click") + R"(, { "name": "MenuRoot" } ] })");
        scene("Level", R"({ "objects": [ { "name": "GameController" } ] })");
    }
    void scene(const std::string& name, const std::string& text) {
        std::ofstream(root / "scenes" / (name + ".json")) << text;
        const std::string contentRoot = root.string();
        world.registerScene(name, [contentRoot, name] {
            return std::make_unique<rl::SceneFileBuilder>(contentRoot, "scenes/" + name + ".json");
        });
    }
    // The start-up scene through its first frame.
    void boot() {
        ASSERT_TRUE(world.loadSceneNow("Startup"));
        world.frame(kStep);
        ASSERT_TRUE(AudioClipFiles::instance);
    }
    void loadAsync(const std::string& name) {
        auto op = world.loadSceneAsync(name);
        for (int i = 0; i < 10 && !op->isDone; ++i) world.frame(kStep);
        ASSERT_TRUE(op->isDone) << name;
    }
    void seconds(float s) {
        for (float t = 0.0f; t < s - 1e-4f; t += kStep) world.frame(kStep);
    }

    AudioClipFiles& audio() const { return *AudioClipFiles::instance; }
    float peak() const { return device.lastPeak(); }
    float volume(rl::AudioBus kind) const { return kit.globalVolume(kind); }
    int playingMusic() const { return kit.playingCount(rl::AudioBus::Music); }
    bool playing(int id) const {
        auto entry = kit.audio(id);
        return entry && entry->isPlaying();
    }
    rl::ClipPtr clipOf(int id) const {
        auto entry = kit.audio(id);
        return entry ? entry->clip() : nullptr;
    }
    static rl::ClipPtr clip(const std::string& name) { return rl::ClipLibrary::shared().find(name); }

    std::filesystem::path root;
    std::unique_ptr<rl::SettingsStore> store = rl::SettingsStore::openMemory();
    rl::PrefsScope prefsScope{*store};
    rl::Mixer mixer;
    rl::NullAudioDevice device{mixer};
    rl::SoundManager kit{mixer, device};
    rl::World world; // last: torn down while the kit and the store are still there
};

} // namespace ridgeline::test
