#pragma once
// The sound kit over the null device, with a world whose scenes are built in
// code or from scene text. Frames of a quarter second: the device mixes each
// one at the end of its frame, so fades and clip ends move with the frames.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/AudioTypes.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/SoundManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/reflect/SceneFile.h"

namespace rl::test {

using Roots = std::vector<std::unique_ptr<GameObject>>;

class CodeScene final : public SceneBuilder {
public:
    explicit CodeScene(std::function<void(Roots&)> build) : build_(std::move(build)) {}
    bool step() override {
        if (build_) build_(roots_);
        build_ = nullptr;
        return true;
    }
    float progress() const override { return build_ ? 0.0f : 1.0f; }
    Roots takeRoots() override { return std::move(roots_); }

private:
    std::function<void(Roots&)> build_;
    Roots roots_;
};

// What the suites' clips hold: their peak at full gain.
inline constexpr float kLevel = 0.4f;

// A mono clip holding one value for `seconds`: its peak is the voice's gain times that value.
inline ClipPtr steadyClip(float value, double seconds) {
    return makeClip(std::vector<float>(static_cast<std::size_t>(seconds * kSampleRate), value), 1);
}

inline constexpr float kFrameStep = 0.25f;

class SoundKitTest : public ::testing::Test {
protected:
    static constexpr float kStep = kFrameStep;

    void SetUp() override {
        DebugLog::instance().setEcho(false);
        registerAudioTypes();
        kit.attach(world);
    }
    void TearDown() override {
        if (!contentRoot.empty()) std::filesystem::remove_all(contentRoot);
    }

    // Scene `name` holds one empty root per name given.
    void scene(const std::string& name, std::vector<std::string> rootNames = {"Thing"}) {
        world.registerScene(name, [rootNames] {
            return std::make_unique<CodeScene>([rootNames](Roots& roots) {
                for (const auto& n : rootNames) roots.push_back(std::make_unique<GameObject>(n));
            });
        });
    }
    // Scene `name` from scene-file text, written to a scratch content folder.
    void sceneText(const std::string& name, const std::string& text) {
        if (contentRoot.empty()) {
            const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
            contentRoot = std::filesystem::temp_directory_path() /
                          ("ridgeline-sound-" + std::to_string(::getpid()) + "-" + info->name());
            std::filesystem::create_directories(contentRoot / "scenes");
        }
        std::ofstream(contentRoot / "scenes" / (name + ".json")) << text;
        const std::string root = contentRoot.string();
        world.registerScene(name, [root, name] { return std::make_unique<SceneFileBuilder>(root, "scenes/" + name + ".json"); });
    }
    // An asynchronous load, run until its scene is active.
    void loadAsync(const std::string& name) {
        auto op = world.loadSceneAsync(name);
        for (int i = 0; i < 10 && !op->isDone; ++i) world.frame(kStep);
        ASSERT_TRUE(op->isDone) << name;
    }
    void seconds(float s) {
        for (float t = 0.0f; t < s - 1e-4f; t += kStep) world.frame(kStep);
    }
    // Loudest sample of the last frame's mix.
    float peak() const { return device.lastPeak(); }
    bool playing(AudioId id) const {
        auto entry = kit.audio(id);
        return entry && entry->isPlaying();
    }

    Mixer mixer;
    NullAudioDevice device{mixer};
    SoundManager kit{mixer, device};
    World world; // after the kit: the kit outlives the world
    std::filesystem::path contentRoot;
};

} // namespace rl::test
