/*
 * Checks the two ways a mixer gets driven: by explicit time steps on the null device, and by the
 * sound library's own thread on the SDL device. Each test plays a short clip and watches its voice
 * end, which shows that the device really pulled frames. Opening through openAudioDevice also
 * covers the choice between them, for a headless run and for a driver that cannot be used. The SDL
 * tests steer that choice through an environment variable, which is put back afterwards.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "MixerTestSupport.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/SdlAudioDevice.h"
#include "platform/engine/Log.h"

namespace rl {
namespace {

TEST(NullAudioDevice, FixedStepsAdvanceWholeFramesAndEndVoicesOnTime) {
    struct Case {
        double step;
        int steps; // steps that add up to exactly one second
    };
    // At 44100 frames a second, a 1/60 step is 735 frames, but a 1/144 step is 306.25. The device
    // has to carry the fraction over, or 144 steps would give 144 * 306 = 44064 frames instead of
    // 44100.
    for (const Case c : {Case{1.0 / 60.0, 60}, Case{1.0 / 30.0, 30}, Case{0.01, 100}, Case{1.0 / 144.0, 144}}) {
        SCOPED_TRACE(c.step);
        Mixer mixer;
        NullAudioDevice device(mixer);
        const VoiceId voice = mixer.play(test::constantClip(0.5f, kSampleRate)); // one second
        // Stops one step short of the full second, so the voice must still be playing and its end
        // falls in the next advance.
        for (int i = 0; i + 1 < c.steps; ++i) device.advance(c.step);
        EXPECT_TRUE(mixer.isPlaying(voice));
        EXPECT_FLOAT_EQ(device.lastPeak(), 0.5f);
        device.advance(c.step);
        EXPECT_EQ(device.framesMixed(), kSampleRate);
        EXPECT_FALSE(mixer.isPlaying(voice));
        device.advance(c.step);
        EXPECT_EQ(device.lastPeak(), 0.0f);
    }
}

TEST(NullAudioDevice, HeadlessOpenGivesTheNullDevice) {
    Mixer mixer;
    const auto device = openAudioDevice(mixer, true);
    EXPECT_FALSE(device->isHardware());
    EXPECT_EQ(device->name(), "null");
}

// Restores an environment variable when the test ends.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied into a string because the pointer from getenv may no longer be valid once setenv
        // changes the variable.
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (old_.empty()) {
            unsetenv(name_);
        } else {
            setenv(name_, old_.c_str(), 1);
        }
    }

private:
    const char* name_;
    std::string old_;
};

TEST(SdlAudioDevice, OpensWithTheDummyDriverAndPullsTheMixer) {
    // A driver already chosen in the environment wins; dummy is used only when none is set, so the
    // test can run on a machine without sound hardware.
    const ScopedEnv driver("SDL_AUDIODRIVER", std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "dummy");
    Mixer mixer;
    std::string error;
    auto device = SdlAudioDevice::open(mixer, &error);
    ASSERT_NE(device, nullptr) << error;
    EXPECT_TRUE(device->isHardware());
    EXPECT_GT(device->bufferFrames(), 0);

    // The device's own thread must mix: a short clip ends without our help.
    const VoiceId voice = mixer.play(test::constantClip(0.1f, 2205));
    // The limit turns a device thread that does not mix into a failed test rather than an endless
    // wait. The clip needs only 2205 / 44100 = 0.05 s.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (mixer.isPlaying(voice) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FALSE(mixer.isPlaying(voice));
}

TEST(SdlAudioDevice, UnusableDriverFallsBackToTheNullDeviceWithALogLine) {
    const ScopedEnv driver("SDL_AUDIODRIVER", "no_such_driver");
    DebugLog::instance().setEcho(false);
    // The log is shared by the whole process, so the test compares with the count from before
    // instead of expecting exactly one line.
    const std::size_t before = DebugLog::instance().countContaining("audio: no sound device");
    Mixer mixer;
    const auto device = openAudioDevice(mixer, false);
    DebugLog::instance().setEcho(true);
    EXPECT_FALSE(device->isHardware());
    EXPECT_EQ(DebugLog::instance().countContaining("audio: no sound device"), before + 1);

    // 735 frames is exactly one 1/60 s step, so a single advance must finish the voice.
    const VoiceId voice = mixer.play(test::constantClip(0.1f, 735));
    device->advance(1.0 / 60.0);
    EXPECT_FALSE(mixer.isPlaying(voice)) << "the fallback still moves voices on";
}

} // namespace
} // namespace rl
